/*
 * Checks the numbers Transform gives for rotation, world and local poses, parenting, world
 * versions and inherited active state. Each test builds its own Engine, takes Transforms by
 * reference from the objects it creates, changes one and reads it or a dependent one back without
 * running a frame, so results must be right at once. The expected values use +Z as forward and +X
 * as right, with a yaw of 90 degrees turning +Z onto +X.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace gw::test {
namespace {

constexpr float kTol = 1e-4f;

void expectVec(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, kTol) << what;
    EXPECT_NEAR(a.y, b.y, kTol) << what;
    EXPECT_NEAR(a.z, b.z, kTol) << what;
}

TEST(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 set;
        Vec3 read;
    };
    // Each angle is wrapped on its own: -10 reads back as 350, 370 as 10 and -5 as 355. Pitch
    // stays between -10 and 45, where a rotation has one plain reading; near 90 yaw and roll would
    // mix.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{0, 90, 0}, {0, 90, 0}},         {{0, -90, 0}, {0, 270, 0}},
        {{30, 45, 60}, {30, 45, 60}}, {{-10, 370, -5}, {350, 10, 355}}, {{0, 0, -45}, {0, 0, 315}},
        {{45, 0, 0}, {45, 0, 0}},
    };
    Engine e;
    Transform& t = e.createObject("T")->transform();
    for (const Case& c : cases) {
        t.setLocalEulerAngles(c.set);
        expectVec(t.localEulerAngles(), c.read, "euler");
    }
}

TEST(TransformTest, YawTurnsForwardTowardRight) {
    Engine e;
    Transform& t = e.createObject("T")->transform();
    expectVec(t.forward(), {0, 0, 1}, "forward at rest");
    t.setEulerAngles({0, 90, 0});
    expectVec(t.forward(), {1, 0, 0}, "forward after yaw 90");
    expectVec(t.right(), {0, 0, -1}, "right after yaw 90");
    expectVec(t.up(), {0, 1, 0}, "up after yaw 90");
}

TEST(TransformTest, WorldPoseComposesThroughParentsAndInvertsToLocal) {
    Engine e;
    Transform& parent = e.createObject("P")->transform();
    Transform& child = e.createObject("C", &parent)->transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    child.setLocalPosition({0, 0, 1});
    // The parent doubles (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds its position,
    // giving x = 12.
    expectVec(child.position(), {12, 0, 0}, "child world position");
    expectVec(parent.inverseTransformPoint({12, 0, 0}), {0, 0, 1}, "world to local");
    expectVec(child.eulerAngles(), {0, 90, 0}, "child inherits rotation");
    child.setPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); the yaw leaves it alone and the scale of 2
    // halves it.
    expectVec(child.localPosition(), {0, 2, 0}, "world set becomes local");
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Engine e;
    Transform& hook = e.createObject("Hook")->transform();
    hook.setPosition({0, 5, 0});
    hook.setEulerAngles({0, 180, 0});
    Transform& load = e.createObject("Load")->transform();
    load.setPosition({1, 1, 1});

    // Keeping the world pose rewrites the local one: under a hook at height 5 turned by 180
    // degrees, (1, 1, 1) becomes (-1, -4, -1). Raising the hook to 10 then gives a world height of
    // 10 - 4 = 6.
    load.setParent(&hook, true);
    expectVec(load.position(), {1, 1, 1}, "kept world position");
    expectVec(load.eulerAngles(), {0, 0, 0}, "kept world rotation");
    hook.setPosition({0, 10, 0});
    expectVec(load.position(), {1, 6, 1}, "rides along with the hook");

    load.setParent(nullptr, false);
    expectVec(load.position(), load.localPosition(), "unparented without keeping: local is world");
    EXPECT_EQ(hook.childCount(), 0u);
}

TEST(TransformTest, ParentCannotBecomeItsOwnDescendant) {
    Engine e;
    Transform& a = e.createObject("A")->transform();
    Transform& b = e.createObject("B", &a)->transform();
    // The request would close a loop, so it is refused and both existing links stay as they were.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(TransformTest, WorldVersionGrowsWhenAnAncestorMoves) {
    Engine e;
    Transform& a = e.createObject("A")->transform();
    Transform& b = e.createObject("B", &a)->transform();
    const uint64_t before = b.worldVersion();
    a.setPosition({1, 0, 0});
    // Versions are compared for growth, not for an exact step, so one change may raise the number
    // by more than one.
    EXPECT_GT(b.worldVersion(), before);
    const uint64_t mid = b.worldVersion();
    b.setParent(nullptr);
    EXPECT_GT(b.worldVersion(), mid);
}

TEST(TransformTest, DeactivatingAParentDeactivatesTheHierarchyButNotTheChildsOwnFlag) {
    Engine e;
    GameObject* a = e.createObject("A");
    GameObject* b = e.createObject("B", &a->transform());
    a->setActive(false);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    // The child's own flag was true throughout, so leaving the inactive parent is enough to make
    // it active again.
    b->transform().setParent(nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
}

// World poses are kept between reads: every change below (the grandparent's rotation, the
// parent's scale, a re-parent, a detach) must reach a grandchild that was read before it.
TEST(TransformTest, KeptWorldPoseFollowsEveryChangeAboveIt) {
    Engine e;
    Transform& a = e.createObject("A")->transform();
    Transform& b = e.createObject("B", &a)->transform();
    Transform& c = e.createObject("C", &b)->transform();
    Transform& other = e.createObject("Other")->transform();
    b.setLocalPosition({0, 0, 2});
    c.setLocalPosition({1, 0, 0});
    expectVec(c.position(), {1, 0, 2}, "first read");
    a.setEulerAngles({0, 90, 0});
    // The offset (1, 0, 2) turns as a whole: 2 forward becomes x = 2 and 1 to the right becomes z
    // = -1.
    expectVec(c.position(), {2, 0, -1}, "grandparent turned");
    b.setLocalScale({2, 2, 2});
    expectVec(c.position(), {2, 0, -2}, "parent scaled");
    other.setPosition({10, 0, 0});
    b.setParent(&other, false);
    // The local values are kept, so b adds (0, 0, 2) and its scale of 2 turns c's offset into (2,
    // 0, 0), on top of x = 10. The turn of a no longer counts.
    expectVec(c.position(), {12, 0, 2}, "re-parented");
    other.setPosition({20, 0, 0});
    expectVec(c.position(), {22, 0, 2}, "new parent moved");
    expectVec(c.lossyScale(), {2, 2, 2}, "scale");
    b.setParent(nullptr, false);
    expectVec(c.position(), {2, 0, 2}, "detached");
}

}  // namespace
}  // namespace gw::test
