#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

// The volume of a collider in its object's own, unscaled coordinates. The physics world builds
// the library's shape from it, applying the object's scale, and builds it again when it changes.
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule, Mesh, Heightfield };

    Kind kind = Kind::Box;
    Vec3 center{0.f};
    Vec3 size{1.f};       // box: edge lengths; heightfield: width (x) and length (z), m
    float radius = 0.5f;  // sphere and capsule, m
    float height = 2.f;   // capsule, end to end with its caps, m
    int axis = 1;         // capsule: 0 along x, 1 along y, 2 along z
    // Mesh and heightfield samples stay owned by the collider; revision grows when they change.
    const std::vector<Vec3>* vertices = nullptr;
    const std::vector<int32_t>* triangles = nullptr;
    const std::vector<float>* heights = nullptr;
    size_t dataSize = 0;   // vertex or height count
    size_t indexSize = 0;  // triangle index count
    bool convex = false;
    int resolutionX = 0;
    int resolutionZ = 0;
    uint64_t revision = 0;

    bool operator==(const ShapeDesc&) const = default;
};

}  // namespace gw
