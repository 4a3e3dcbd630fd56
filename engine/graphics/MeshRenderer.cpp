#include "engine/graphics/MeshRenderer.h"

namespace gw {

GW_COMPONENT(MeshRenderer);

namespace {
const EnumNames kPrimitiveNames{{"Box", "Cylinder", "Sphere", "Capsule", "Plane"}};
}

void MeshRenderer::fields(Fields& f) {
    Component::fields(f);
    f.enumeration("primitive", primitive, kPrimitiveNames);
    f("size", size)("offset", offset)("color", color);
    f.asset("texture", texture, AssetKind::Sprite);
    f("textureScale", textureScale)("castShadows", castShadows)("receiveShadows", receiveShadows);
}

const char* primitiveName(Primitive p) {
    const auto i = static_cast<size_t>(p);
    return i < kPrimitiveNames.names.size() ? kPrimitiveNames.names[i].c_str() : "?";
}

}  // namespace gw
