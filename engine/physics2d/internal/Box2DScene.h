#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Shape2D.h"

namespace gw {
class Collider2D;
class Engine;
}  // namespace gw

namespace gw::physics2d_detail {

// The world's record of one enabled 2D collider.
struct Entry2D {
    Collider2D* collider = nullptr;
    uint32_t id = 0;  // grows with each enabling
    b2Body* body = nullptr;
    Shape2D applied;
    std::vector<Vec2> appliedPoints;
    Vec2 appliedScale{1.f};
    int appliedLayer = 0;
    uint64_t poseStamp = 0;
    bool built = false;  // waits for the next step or query, so code can fill it in first
};

// Box2D behind Physics2DWorld. Every collider is a sensor on a body of its own that follows
// its transform; Box2D finds which pairs overlap, and this class turns the fixture contacts
// into one entry per collider pair.
class Box2DScene final : public b2ContactListener {
public:
    explicit Box2DScene(Engine& engine);
    ~Box2DScene() override;
    Box2DScene(const Box2DScene&) = delete;
    Box2DScene& operator=(const Box2DScene&) = delete;

    void add(Collider2D& c);
    void remove(Collider2D& c);
    // Colliders on one of these layers never touch each other (they still touch the others).
    void setLayersIgnoringThemselves(std::set<int> layers);
    void step(float dt);
    // Every collider containing the point, nearest to the camera first.
    std::vector<Collider2D*> overlapPoint(const Vec2& point);
    bool contains(Entry2D& entry, const Vec2& point);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    struct Begun {
        Ref<Collider2D> a, b;
        uint32_t idA, idB;
    };

    void build(Entry2D& e);
    void addFixtures(Entry2D& e);
    void follow(Entry2D& e);
    void applyFilter(Entry2D& e);
    // Builds new or changed outlines and moves every body to its object.
    void prepare();
    void deliver(const std::vector<Begun>& begun);
    static bool registered(const Ref<Collider2D>& c, uint32_t id);

    b2World world_;
    std::vector<std::unique_ptr<Entry2D>> entries_;
    std::map<uint64_t, int> touching_;  // touching fixture pairs per collider pair
    std::vector<Begun> begun_;
    uint32_t nextId_ = 1;
    std::set<int> selfIgnoring_;
};

}  // namespace gw::physics2d_detail
