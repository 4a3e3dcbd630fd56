/*
 * Lists a mesh renderer's fields, checks that the node it names exists in its model and has a
 * mesh, and gives names to the primitive shapes.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/assets/ValidationContext.h"
#include "engine/graphics/Models.h"

namespace gw {

GW_COMPONENT(MeshRenderer);

namespace {
// In the order of the Primitive enumerators, because primitiveName() uses the enum's value as the
// index: Sphere is 2.
const EnumNames kPrimitiveNames{{"Box", "Cylinder", "Sphere", "Capsule", "Plane"}};
}

void MeshRenderer::fields(Fields& f) {
    Component::fields(f);
    f.enumeration("primitive", primitive, kPrimitiveNames);
    f("size", size)("offset", offset)("color", color);
    f.asset("texture", texture, AssetKind::Sprite);
    f("textureScale", textureScale)("castShadows", castShadows)("receiveShadows", receiveShadows);
    f.asset("model", model, AssetKind::Model);
    f("node", node);
}

void MeshRenderer::validate(ValidationContext& v) const {
    if (model.path.empty()) return;
    const std::shared_ptr<const ModelData> data = Models::check(v, "model", model.path);
    if (!data) return;
    const int n = data->findNode(node);
    if (n < 0)
        v.fault("node", model.path + " has no node called \"" + node + "\"");
    else if (data->nodes[static_cast<size_t>(n)].mesh < 0)
        v.fault("node", "node \"" + node + "\" of " + model.path + " has no mesh to draw");
}

const char* primitiveName(Primitive p) {
    // A negative value becomes a huge size_t, so one comparison catches both ends and gives "?".
    const auto i = static_cast<size_t>(p);
    return i < kPrimitiveNames.names.size() ? kPrimitiveNames.names[i].c_str() : "?";
}

}  // namespace gw
