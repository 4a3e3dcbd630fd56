#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/ColliderSetting.h"
#include "engine/physics/ShapeDesc.h"

namespace gw {

class Rigidbody;
namespace physics_detail {
struct ColliderEntry;
class PhysicsScene;
}  // namespace physics_detail

// Base of the 3D colliders. A collider moves with the nearest Rigidbody among its object and
// its parents; without one it is static. A trigger reports entries and exits instead of
// pushing back. Enabling and disabling the component adds it to and takes it out of the world.
class Collider : public Component {
public:
    // Settings take effect at the next physics step.
    ColliderSetting<bool> isTrigger = false;

    void fields(Fields& f) override { f("isTrigger", isTrigger.edit()); }
    void onEnable() override;
    void onDisable() override;

    // The Rigidbody this collider belongs to, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;
    // The volume, in the object's unscaled coordinates.
    virtual ShapeDesc shape() const = 0;
    // shape() == applied, for a volume this collider's shape() gave before; the physics world
    // asks it of every collider in a step after some collider's setting was written, so the
    // simple shapes answer from their fields.
    virtual bool hasShape(const ShapeDesc& applied) const { return shape() == applied; }

private:
    friend class physics_detail::PhysicsScene;
    physics_detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace gw
