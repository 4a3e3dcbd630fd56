#pragma once

#include "engine/physics/Collider.h"

namespace gw {

// A triangle mesh from data: ramps, terrain pieces, odd-shaped volumes. On a static object the
// triangles collide as they are; under a Rigidbody (or with `convex` set) the mesh collides as
// the convex hull of its vertices, since moving bodies need convex parts.
class MeshCollider final : public Collider {
    GW_COMPONENT_DECL(MeshCollider)

public:
    std::vector<Vec3> vertices;      // object coordinates, m
    std::vector<int32_t> triangles;  // three vertex indices per triangle
    ColliderSetting<bool> convex = false;

    void fields(Fields& f) override {
        Collider::fields(f);
        ColliderEdits::note();
        f("vertices", vertices)("triangles", triangles)("convex", convex.edit());
    }
    // Replaces the mesh; the world rebuilds the shape at the next step.
    void setMesh(std::vector<Vec3> newVertices, std::vector<int32_t> newTriangles);
    // Tells the world that `vertices` or `triangles` were edited or replaced.
    void meshChanged() {
        revision_++;
        ColliderEdits::note();
    }
    ShapeDesc shape() const override;

private:
    uint64_t revision_ = 0;
};

}  // namespace gw
