#pragma once

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace gw {

struct ModelData;

// Shows a glTF model by building its node tree under this object. Each node becomes the child,
// named like the node, of its parent node's object (this object for the model's roots): the
// child that the scene or prefab already declares there, which keeps its own transform,
// components and references (the working parts that controllers and tweens move), or else a
// new object placed at the node's pose. Every node with geometry gets a MeshRenderer drawing
// it, unless its object already has one (a lamp the game switches on and off declares its own).
//
// Whatever is declared under this object must be a node of the model, at the node's position,
// so a renamed part or a moved pivot cannot slip by: the validator checks it.
class ModelRenderer final : public Component {
    GW_COMPONENT_DECL(ModelRenderer)

public:
    AssetRef model;  // a .glb file
    Color color;     // multiplies the model's own colours
    bool castShadows = true;
    bool receiveShadows = true;

    void fields(Fields& f) override;
    void awake() override;
    void validate(ValidationContext& v) const override;

private:
    void build(const ModelData& data, int node, Transform& parent);
};

}  // namespace gw
