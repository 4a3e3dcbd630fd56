#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch, seen from the side that receives the event.
struct ContactPoint {
    Vec3 point{0.f};
    Vec3 normal{0.f};        // points from the other collider toward this one
    float separation = 0.f;  // negative while the two overlap
};

// What onCollisionEnter and onCollisionExit tell a component: the other side of the contact.
// The pointers are valid for the length of the call.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the object carrying it
    Rigidbody* rigidbody = nullptr;    // the body it belongs to, if any
    // Velocity of the other side relative to this one just before the step, m/s.
    Vec3 relativeVelocity{0.f};
    std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace gw
