#pragma once

#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ShapeDesc.h"

namespace gw::physics_detail {

// A collider's Bullet shape and the data Bullet reads from it (meshes and heightfields are
// referenced, not copied, by Bullet, so they live here as long as the shape).
struct ShapeHolder {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::vector<float> heights;
    // Where the shape's origin sits in the collider's frame (a heightfield is centred by
    // Bullet, while our grids start at the object's origin).
    btTransform offset = btTransform::getIdentity();
    float volume = 0.f;      // m³, shares a body's mass among its colliders
    bool fixedOnly = false;  // triangle meshes and heightfields cannot move
};

// Builds the shape of `desc` at the object's scale. `moving` asks for a shape a moving body
// can carry: a mesh then collides as its convex hull. Returns null and says why in `error`
// when the data cannot make a shape.
std::unique_ptr<ShapeHolder> buildShape(const ShapeDesc& desc, const Vec3& scale, bool moving,
                                        std::string& error);

}  // namespace gw::physics_detail
