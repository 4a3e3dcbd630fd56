#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace gw {

// The shapes a mesh renderer draws. Each is centred on its object, sized by the renderer's
// `size` (full extents along the object's local axes).
enum class Primitive : int32_t { Box, Cylinder, Sphere, Capsule, Plane };

// Draws a primitive shape at its object's transform, in a flat colour or a picture texture tinted
// by that colour; or, with `model` set, the mesh of one node of that model with the model's
// materials, tinted by the colour. Turning the component off hides the mesh and its shadow.
class MeshRenderer final : public Component {
    GW_COMPONENT_DECL(MeshRenderer)

public:
    Primitive primitive = Primitive::Box;
    // Box: width, height, depth. Cylinder and capsule: diameter in x and z, total height in y.
    // Sphere: diameters. Plane: width in x and depth in z (y unused); it faces +Y.
    Vec3 size{1.f, 1.f, 1.f};
    Vec3 offset{0.f};  // centre of the shape in the object's local space
    Color color;
    AssetRef texture;             // "" = flat colour
    Vec2 textureScale{1.f, 1.f};  // repeats of the texture across each face
    bool castShadows = true;
    bool receiveShadows = true;
    AssetRef model;    // "" = the primitive shape; else a .glb whose node `node` is drawn
    std::string node;  // the node's name (primitive, size, offset and texture are unused)

    void fields(Fields& f) override;
    void validate(ValidationContext& v) const override;
};

const char* primitiveName(Primitive p);

}  // namespace gw
