#pragma once

#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/ShapeDesc.h"
#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace gw {
class Collider;
class Rigidbody;
class WheelCollider;
}  // namespace gw

namespace gw::physics_detail {

class PhysicsBody;

// The world's record of one enabled collider. What every step reads of it comes first, so it
// lies in as few cache lines as can be.
struct ColliderEntry {
    Collider* collider = nullptr;
    PhysicsBody* body = nullptr;  // the body it is part of; null until placed
    bool dirty = true;            // needs placing again
    bool appliedTrigger = false;
    bool bodyPart = false;  // placed as a part of a Rigidbody's body (else on its own)
    int layer = 0;
    ShapeDesc applied;
    // Version stamp of the transforms between this collider and its body's object (or its
    // whole chain, when it stands alone): a change means it may have moved or changed parent.
    uint64_t stamp = 0;
    Ref<Collider> ref;
    uint32_t id = 0;             // stable order for contacts and compound children
    Rigidbody* owner = nullptr;  // the Rigidbody it moves with, or null when static
    std::unique_ptr<ShapeHolder> shape;
    Vec3 appliedScale{1.f};
    // The shape's pose in the frame of its body's object (children of a Rigidbody).
    btTransform local = btTransform::getIdentity();
    const LayerMatrix* layers = nullptr;  // read by the compound child filter
    uint64_t poseStamp = 0;  // standalone: the world version its body was last placed at
};

// The world's record of one enabled wheel.
struct WheelEntry {
    WheelCollider* wheel = nullptr;
    uint32_t id = 0;
    PhysicsBody* body = nullptr;  // the chassis it belongs to
    uint64_t stamp = 0;
    bool dirty = true;
    // Top of the suspension and the wheel's axes in the frame of the chassis object.
    btVector3 top{0, 0, 0};
    btQuaternion rotation = btQuaternion::getIdentity();
    Vec3 appliedCenter{0.f};
};

}  // namespace gw::physics_detail
