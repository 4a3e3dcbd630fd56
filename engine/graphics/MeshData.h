#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/MeshRenderer.h"

namespace gw {

class Terrain;

struct MeshVertex {
    Vec3 position{0.f};
    Vec3 normal{0.f, 1.f, 0.f};
    Vec2 uv{0.f};
    Vec4 color{1.f};  // multiplies the material's colour (models' vertex colours)
};

// Triangles ready for the GPU. Each triangle winds so that the right-hand rule,
// (b - a) x (c - a), points out of the shape.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    size_t triangleCount() const { return indices.size() / 3; }
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
};

// Shapes centred on the origin with the full extents `size` (see MeshRenderer::size).
MeshData makePrimitiveMesh(Primitive primitive, const Vec3& size);
MeshData makeBoxMesh(const Vec3& size);
MeshData makePlaneMesh(const Vec3& size);
MeshData makeSphereMesh(const Vec3& size);
MeshData makeCylinderMesh(const Vec3& size);
MeshData makeCapsuleMesh(const Vec3& size);
// The terrain's grid in its local space (a faulty grid comes out flat).
MeshData makeTerrainMesh(const Terrain& terrain);
// A sprite in the x/y plane facing -Z: the picture spans `size` around `offset`, and the
// triangles fill `outline` (the whole rectangle when it is empty), each point's texture
// coordinate being where it lies on the picture (v = 0 at its bottom edge, as textures are
// uploaded).
MeshData makeSpriteMesh(const Vec2& size, const Vec2& offset, const std::vector<Vec2>& outline);
// Gives every triangle its own corners with the triangle's normal (for meshes that come
// without normals: they are drawn faceted).
void computeFlatNormals(MeshData& mesh);

}  // namespace gw
