#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics2d/Shape2D.h"

namespace gw {

namespace physics2d_detail {
struct Entry2D;
class Box2DScene;
}  // namespace physics2d_detail

// Base of the 2D colliders: outlines in the world x/y plane that follow their object's
// transform (position x, y and the turn about z; scale x, y). They answer point queries, and
// when two of them start to overlap both objects' components hear onTriggerEnter2D. Enabling
// and disabling the component adds it to and takes it out of the 2D world.
class Collider2D : public Component {
public:
    Vec2 offset{0.f};

    void fields(Fields& f) override { f("offset", offset); }
    void onEnable() override;
    void onDisable() override;

    // True when the world point lies inside the outline (as of the last step or query).
    bool overlapPoint(const Vec2& point) const;
    virtual Shape2D shape() const = 0;

private:
    friend class physics2d_detail::Box2DScene;
    physics2d_detail::Entry2D* entry_ = nullptr;
};

}  // namespace gw
