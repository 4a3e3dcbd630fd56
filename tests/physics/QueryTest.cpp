/*
 * Casts rays and overlap boxes into small scenes and checks which collider is found and where.
 * Queries see colliders as of their creation or the last step: objects just made are found without
 * a tick, while later moves and edits show only after one. Most checks shoot straight down from y
 * = 10 and read the height of the top surface they meet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "PhysicsFixture.h"
#include "engine/core/FieldList.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace gw::test {
namespace {

class QueryTest : public ::testing::Test {
protected:
    // The ground's top is at y = 0, the trigger fills y from 0 to 2 around the origin, and the
    // crate at x = 10 reaches 1 m. Nothing here has a body, so the tests can rely on these
    // heights.
    void SetUp() override {
        ground = addGround(engine)->getComponent<BoxCollider>();
        GameObject* zone = addBox(engine, "Zone", {0.f, 1.f, 0.f}, Vec3(2.f), 0.f);
        trigger = zone->getComponent<BoxCollider>();
        trigger->isTrigger = true;
        GameObject* crate = addBox(engine, "Crate", {10.f, 0.5f, 0.f}, Vec3(1.f), 0.f);
        crate->setLayer(3);
        crateCollider = crate->getComponent<BoxCollider>();
    }

    PhysicsWorld& world() { return engine.system<PhysicsWorld>(); }

    Engine engine;
    // Set in `SetUp` and owned elsewhere; the tests compare query results with these pointers.
    BoxCollider* ground = nullptr;
    BoxCollider* trigger = nullptr;
    BoxCollider* crateCollider = nullptr;
};

TEST_F(QueryTest, ARayReportsTheNearestColliderItsPointNormalAndDistance) {
    struct Case {
        const char* what;
        Vec3 origin;
        uint32_t layers;
        QueryTriggers triggers;
        Collider* expected;
        float distance;
    };
    // Rays start at 10 m, so a distance is 10 minus the height of the top that is hit: 8 for the
    // trigger, 9 for the crate and 10 for the ground once the nearer collider is filtered out.
    const Case cases[] = {
        {"the ground", {5.f, 10.f, 0.f}, kAllLayers, QueryTriggers::Collide, ground, 10.f},
        {"a trigger", {0.f, 10.f, 0.f}, kAllLayers, QueryTriggers::Collide, trigger, 8.f},
        {"past an ignored trigger",
         {0.f, 10.f, 0.f},
         kAllLayers,
         QueryTriggers::Ignore,
         ground,
         10.f},
        {"a crate on layer 3",
         {10.f, 10.f, 0.f},
         kAllLayers,
         QueryTriggers::Collide,
         crateCollider,
         9.f},
        {"past a masked-out layer",
         {10.f, 10.f, 0.f},
         ~(1u << 3),
         QueryTriggers::Collide,
         ground,
         10.f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction is deliberately 2 long. Distances must still come out in metres, 8 and not
        // 4 for the trigger.
        ASSERT_TRUE(world().raycast(c.origin, {0.f, -2.f, 0.f}, hit, 100.f, c.layers, c.triggers))
            << c.what;
        EXPECT_EQ(hit.collider, c.expected) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(glm::distance(hit.point, c.origin - Vec3(0.f, c.distance, 0.f)), 0.f, 1e-3f)
            << c.what;
        EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f) << c.what;
    }
    RaycastHit hit;
    // The ground is 10 m below, and the ray may go only 5.
    EXPECT_FALSE(world().raycast({5.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit, 5.f)) << "too short";
    EXPECT_FALSE(world().raycast({5.f, 10.f, 0.f}, {0.f, 1.f, 0.f}, hit)) << "pointing away";
}

TEST_F(QueryTest, ARayNamesTheChildColliderOfABodyAndTheBody) {
    GameObject* root = engine.createObject("Crane");
    root->transform().setPosition({-10.f, 5.f, 0.f});
    auto* rb = root->addComponent<Rigidbody>();
    rb->isKinematic = true;
    root->addComponent<BoxCollider>();
    GameObject* bucket = engine.createObject("Bucket", &root->transform());
    // The bucket's centre ends up at (-10, 5, 3), right under the ray, 3 m along z from the root's
    // own box.
    bucket->transform().setLocalPosition({0.f, 0.f, 3.f});
    auto* sphere = bucket->addComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({-10.f, 20.f, 3.f}, {0.f, -1.f, 0.f}, hit));
    EXPECT_EQ(hit.collider, sphere);
    // The body sits on the parent, so the hit must name the child's collider and the root's
    // Rigidbody separately.
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
}

// The world hears of a static collider's moves from its transform: its own moves, its parents'
// and its layer all count at the next step, however often its pose was read in between (as the
// renderer reads it) and however long time stood still before.
TEST_F(QueryTest, AStaticColliderFollowsItsParentsItsOwnMovesAndItsLayerAtTheNextStep) {
    GameObject* shelf = engine.createObject("Shelf");
    shelf->transform().setPosition({20.f, 0.f, 0.f});
    GameObject* board = engine.createObject("Board", &shelf->transform());
    board->transform().setLocalPosition({0.f, 2.f, 0.f});
    auto* box = board->addComponent<BoxCollider>();
    box->size = {2.f, 0.2f, 2.f};
    engine.tick(kStep);
    // What a ray straight down at x finds: the board's top, or the ground (0).
    auto topAt = [&](float x, uint32_t layers = kAllLayers) {
        RaycastHit hit;
        if (!world().raycast({x, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit, 100.f, layers)) return -1.f;
        return hit.collider == box ? hit.point.y : 0.f;
    };
    EXPECT_NEAR(topAt(20.f), 2.1f, 1e-3f);

    // Only the last position, x = 30, may count. Reading the pose after each move makes sure that
    // doing so does not swallow the news of the change.
    for (float x : {24.f, 27.f, 30.f}) {  // three moves in one frame, each pose read
        shelf->transform().setPosition({x, 0.f, 0.f});
        (void)board->transform().position();
    }
    engine.tick(kStep);
    EXPECT_EQ(topAt(20.f), 0.f) << "it left";
    EXPECT_NEAR(topAt(30.f), 2.1f, 1e-3f) << "it went with its parent";

    board->transform().setLocalPosition({0.f, 4.f, 0.f});
    // The board's half width grows from 1 to 2 m, so it now spans x from 28 to 32. The ray at 31.5
    // would have missed it before.
    shelf->transform().setLocalScale({2.f, 1.f, 1.f});
    engine.tick(kStep);
    EXPECT_NEAR(topAt(30.f), 4.1f, 1e-3f) << "its own move";
    EXPECT_NEAR(topAt(31.5f), 4.1f, 1e-3f) << "twice as wide with its parent's scale";

    board->setLayer(3);
    engine.tick(kStep);
    // The mask has all bits set but bit 3, so the ray skips the board and goes on to the ground.
    EXPECT_EQ(topAt(30.f, ~(1u << 3)), 0.f) << "its new layer is masked out";
    board->setLayer(0);

    // Ticks go on but no physics step runs, so moves pile up unseen. The last one puts the shelf
    // at 40 + 4.99 = 44.99.
    engine.time().timeScale = 0.0;
    for (int i = 0; i < 500; ++i) {
        shelf->transform().setPosition({40.f + 0.01f * float(i), 0.f, 0.f});
        (void)board->transform().position();
        engine.tick(kStep);
    }
    // The board is still found at its old place, because the query answers from the last step and
    // not from the transforms.
    EXPECT_NEAR(topAt(30.f), 4.1f, 1e-3f) << "no step while time stands still";
    engine.time().timeScale = 1.0;
    // A single step must take in the whole backlog.
    engine.tick(kStep);
    EXPECT_EQ(topAt(30.f), 0.f);
    EXPECT_NEAR(topAt(44.99f), 4.1f, 1e-3f) << "where it was last put";
}

// A setting written on a live collider counts at the next step, whether code writes it or a
// fields visitor does (as the automation driver and copies do), on a body's part as on a
// static collider, though the world reads no collider's settings in steps where none was
// written.
TEST_F(QueryTest, AColliderSettingWrittenAtRunTimeCountsAtTheNextStep) {
    // One setting with the way to write it. `make` and `edit` are std::function because some of
    // the lambdas capture the helpers below.
    struct Case {
        const char* what;
        bool bodyPart;
        std::function<Collider*(GameObject&)> make;
        std::function<void(Collider&)> edit;
        float before, after;  // the top a ray straight down finds (0: only the ground)
    };
    auto box = [](GameObject& o) {
        auto* b = o.addComponent<BoxCollider>();
        b->size = {2.f, 0.2f, 2.f};
        return b;
    };
    auto asBox = [](Collider& c) -> BoxCollider& { return static_cast<BoxCollider&>(c); };
    // The object's origin is at y = 2, and the expected tops follow from it: a 0.2 m high box
    // gives 2.1, a 1 m high one 2.5, and a centre raised by 1 m gives 3.1. The trigger case ends
    // at 0 because the ray ignores triggers.
    const Case cases[] = {
        {"box size", false, box, [&](Collider& c) { asBox(c).size = {2.f, 1.f, 2.f}; }, 2.1f,
         2.5f},
        {"box centre", false, box, [&](Collider& c) { asBox(c).center = {0.f, 1.f, 0.f}; },
         2.1f, 3.1f},
        {"box size through its fields", false, box,
         [](Collider& c) {
             // Writes through the field's raw pointer, so no code of the collider runs at the
             // moment of the change. The world has to notice it all the same.
             for (const FieldInfo& f : fieldsOf(c))
                 if (std::string_view(f.name) == "size") *static_cast<Vec3*>(f.ptr) = {2.f, 1.f, 2.f};
         },
         2.1f, 2.5f},
        {"sphere radius", false, [](GameObject& o) { return o.addComponent<SphereCollider>(); },
         [](Collider& c) { static_cast<SphereCollider&>(c).radius = 1.f; }, 2.5f, 3.f},
        {"capsule height", false, [](GameObject& o) { return o.addComponent<CapsuleCollider>(); },
         [](Collider& c) { static_cast<CapsuleCollider&>(c).height = 4.f; }, 3.f, 4.f},
        {"trigger flag", false, box, [](Collider& c) { c.isTrigger = true; }, 2.1f, 0.f},
        {"box size of a body's part", true, box,
         [&](Collider& c) { asBox(c).size = {2.f, 1.f, 2.f}; }, 2.1f, 2.5f},
    };
    float x = 50.f;
    for (const Case& c : cases) {
        // Objects stay in the engine after their case, so each gets its own spot, 5 m from the
        // last and out of its ray's way.
        x += 5.f;
        GameObject* root = engine.createObject(c.what);
        root->transform().setPosition({x, 2.f, 0.f});
        // Kinematic, so the body does not fall during the ticks and the heights stay predictable.
        if (c.bodyPart) root->addComponent<Rigidbody>()->isKinematic = true;
        GameObject* holder = c.bodyPart ? engine.createObject("Part", &root->transform()) : root;
        Collider* collider = c.make(*holder);
        auto top = [&] {
            RaycastHit hit;
            if (!world().raycast({x, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit, 100.f, kAllLayers,
                                 QueryTriggers::Ignore))
                return -1.f;
            return hit.collider == collider ? hit.point.y : 0.f;
        };
        // Several steps pass with nothing written, so the edit reaches a collider that has long
        // been taken in and not one that is still new.
        for (int i = 0; i < 5; ++i) engine.tick(kStep);
        EXPECT_NEAR(top(), c.before, 1e-3f) << c.what;
        c.edit(*collider);
        engine.tick(kStep);
        EXPECT_NEAR(top(), c.after, 1e-3f) << c.what << ", edited";
    }
}

TEST_F(QueryTest, AnOverlapBoxFindsWhatItTouchesInAStableOrder) {
    // The box has a body but no tick follows, so it is still at x from 2 to 3 when the probe
    // looks.
    GameObject* box = addBox(engine, "Box", {2.5f, 0.5f, 0.f}, Vec3(1.f), 1.f);
    // The probe reaches from x = 0.9 into the zone (to x = 1) and the box (from x = 2).
    const auto found = world().overlapBox({1.5f, 0.5f, 0.f}, Vec3(0.6f, 0.4f, 0.6f));
    // The second argument is half the size, hence the reach from 0.9 to 2.1. In height the probe
    // covers 0.1 to 0.9, so it stays clear of the ground. The zone, created first, is expected
    // first.
    EXPECT_EQ(found, (std::vector<Collider*>{trigger, box->getComponent<BoxCollider>()}));
    // The rotation is the identity, with w first. It is spelled out only to reach the trigger
    // setting after it.
    EXPECT_EQ(world().overlapBox({1.5f, 0.5f, 0.f}, Vec3(0.6f, 0.4f, 0.6f),
                                 Quat(1.f, 0.f, 0.f, 0.f), kAllLayers, QueryTriggers::Ignore),
              std::vector<Collider*>{box->getComponent<BoxCollider>()});
    EXPECT_TRUE(world().overlapBox({30.f, 5.f, 0.f}, Vec3(1.f)).empty());
}

}  // namespace
}  // namespace gw::test
