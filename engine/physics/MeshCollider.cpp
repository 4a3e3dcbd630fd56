/*
 * Describes a mesh by pointers to its own vectors, with their sizes and a revision number.
 */
#include "engine/physics/MeshCollider.h"

namespace gw {

GW_COMPONENT(MeshCollider);

void MeshCollider::setMesh(std::vector<Vec3> newVertices, std::vector<int32_t> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    meshChanged();
}

ShapeDesc MeshCollider::shape() const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Mesh;
    // Pointers, not copies: the description must not outlive this collider.
    d.vertices = &vertices;
    d.triangles = &triangles;
    d.dataSize = vertices.size();
    d.indexSize = triangles.size();
    d.convex = convex;
    d.revision = revision_;
    return d;
}

}  // namespace gw
