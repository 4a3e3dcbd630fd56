#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace gw {

// The shapes a mesh renderer draws. Each is centred on its object, sized by the renderer's
// `size` (full extents along the object's local axes).
enum class Primitive : int32_t { Box, Cylinder, Sphere, Capsule, Plane };

// Draws a primitive shape at its object's transform, in a flat colour or a PNG texture tinted by
// that colour. Turning the component off hides the mesh and its shadow.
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

    void fields(Fields& f) override;
};

const char* primitiveName(Primitive p);

}  // namespace gw
