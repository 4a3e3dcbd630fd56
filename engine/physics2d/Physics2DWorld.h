#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace gw {

class Collider2D;
class Engine;
namespace physics2d_detail {
class Box2DScene;
}

// The 2D colliders of one engine (engine.system<Physics2DWorld>()). Each fixed step it moves
// the outlines to their objects, finds the pairs that began to overlap and tells both sides.
class Physics2DWorld final : public EngineSystem {
public:
    explicit Physics2DWorld(Engine& engine);
    ~Physics2DWorld() override;

    void physicsStep(Engine& engine, float dt) override;

    // The collider at this point: the nearest to the camera (lowest world z), then the most
    // recently enabled; nullptr when the point is on none.
    Collider2D* overlapPoint(const Vec2& point);
    // Every collider at the point, in the same order.
    std::vector<Collider2D*> overlapPointAll(const Vec2& point);
    // Colliders whose objects are on one of these layers raise no contacts with each other
    // (with colliders on other layers they do): pieces on a board, say, that only the board's
    // edges concern. Point queries find them all the same.
    void setLayersIgnoringThemselves(std::set<int> layers);

    physics2d_detail::Box2DScene& scene() { return *scene_; }

private:
    std::unique_ptr<physics2d_detail::Box2DScene> scene_;
};

}  // namespace gw
