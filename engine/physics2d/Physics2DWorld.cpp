/*
 * Owns the Box2D scene and passes the physics step, point queries and layer rules on to it.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include "engine/physics2d/internal/Box2DScene.h"

namespace gw {

Physics2DWorld::Physics2DWorld(Engine& engine)
    : scene_(std::make_unique<physics2d_detail::Box2DScene>(engine)) {}

// Defined here because destroying the scene needs its complete type, which the header only
// declares.
Physics2DWorld::~Physics2DWorld() = default;

void Physics2DWorld::physicsStep(Engine&, float dt) {
    scene_->step(dt);
}

Collider2D* Physics2DWorld::overlapPoint(const Vec2& point) {
    const std::vector<Collider2D*> all = scene_->overlapPoint(point);
    // The scene returns its hits sorted, so the first is the frontmost.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2DWorld::overlapPointAll(const Vec2& point) {
    return scene_->overlapPoint(point);
}

void Physics2DWorld::setLayersIgnoringThemselves(std::set<int> layers) {
    scene_->setLayersIgnoringThemselves(std::move(layers));
}

}  // namespace gw
