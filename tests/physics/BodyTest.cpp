/*
 * Builds small scenes of boxes, advances the engine in fixed steps of 0.02 s and compares the
 * resulting positions and speeds with values worked out by hand. Tests that compare several cases
 * create an Engine for each one, so that no body or speed carries over; the others use the
 * fixture's engine. A box given a mass of 0 is a plain collider without a Rigidbody, and a test
 * that needs a moving body gives a positive mass or adds the component later.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"

namespace gw::test {
namespace {

class BodyTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test begins with an empty engine.
    Engine engine;
};

TEST_F(BodyTest, ABoxDroppedOnTheGroundComesToRestOnItAndFallsAsleep) {
    addGround(engine);
    GameObject* box = addBox(engine, "Box", {0.f, 5.f, 0.f}, Vec3(1.f), 10.f);
    simulate(engine, 1.f);
    // The box has 4.5 m to fall before its underside touches the ground, which takes about 0.96 s,
    // so after one second it is down or nearly so.
    EXPECT_LT(box->transform().position().y, 1.f) << "it fell";
    simulate(engine, 4.f);
    auto* rb = box->getComponent<Rigidbody>();
    // A box 1 m high rests with its centre half a metre above the ground at 0.
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    EXPECT_TRUE(rb->isSleeping());
}

TEST_F(BodyTest, DragScalesTheVelocityByOneOverOnePlusDragTimesTheStep) {
    struct Case {
        float drag;
        float expectedAfterOneSecond;  // 10 m/s × (1 / (1 + drag × 0.02))^50
    };
    // Each step divides the speed by 1 + drag × 0.02. Over the 50 steps of one second a drag of 1
    // leaves 10 / 1.02^50, about 3.7 m/s, and a drag of 5 leaves about 0.09 m/s.
    const Case cases[] = {{0.f, 10.f},
                          {1.f, 10.f * std::pow(1.f / 1.02f, 50.f)},
                          {5.f, 10.f * std::pow(1.f / 1.1f, 50.f)}};
    for (const Case& c : cases) {
        Engine e;
        auto* rb = addBox(e, "Box", Vec3(0.f), Vec3(1.f), 1.f)->getComponent<Rigidbody>();
        rb->useGravity = false;
        rb->drag = c.drag;
        rb->setVelocity({10.f, 0.f, 0.f});
        simulate(e, 1.0);
        EXPECT_NEAR(rb->velocity().x, c.expectedAfterOneSecond, 0.01f * 10.f) << "drag " << c.drag;
    }
}

TEST_F(BodyTest, ForceModesChangeTheVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step of 0.02 s, 10 units on a 2 kg body
    };
    // Force and Acceleration act over the step, Impulse and VelocityChange at once; Force and
    // Impulse are divided by the mass. With 10 units on 2 kg the speeds are 0.1, 0.2, 5 and 10
    // m/s.
    const Case cases[] = {{ForceMode::Force, 10.f / 2.f * 0.02f},
                          {ForceMode::Acceleration, 10.f * 0.02f},
                          {ForceMode::Impulse, 10.f / 2.f},
                          {ForceMode::VelocityChange, 10.f}};
    for (const Case& c : cases) {
        Engine e;
        auto* rb = addBox(e, "Box", Vec3(0.f), Vec3(1.f), 2.f)->getComponent<Rigidbody>();
        rb->useGravity = false;
        rb->angularDrag = 0.f;
        e.tick(kStep);
        // Added between two steps, so the speed read below comes from exactly one step with the
        // force.
        rb->addForce({10.f, 0.f, 0.f}, c.mode);
        e.tick(kStep);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f) << "mode " << int(c.mode);
    }
}

TEST_F(BodyTest, MovingTheTransformByCodeTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* box = addBox(engine, "Box", Vec3(0.f), Vec3(1.f), 1.f);
    auto* rb = box->getComponent<Rigidbody>();
    rb->useGravity = false;
    rb->setVelocity({1.f, 0.f, 0.f});
    simulate(engine, 0.2);
    // By now the body has drifted to about x = 0.2. Setting the position puts it back to x = 0, so
    // after one more step at 1 m/s it must be at 0.02.
    box->transform().setPosition({0.f, 5.f, 0.f});
    engine.tick(kStep);
    EXPECT_NEAR(box->transform().position().x, 0.02f, 1e-4f);
    EXPECT_NEAR(box->transform().position().y, 5.f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-4f);
}

TEST_F(BodyTest, KinematicFreezesTheBodyWhereItIsFollowsItsTransformAndReleasesAgain) {
    addGround(engine);
    GameObject* box = addBox(engine, "Box", {0.f, 10.f, 0.f}, Vec3(1.f), 5.f);
    auto* rb = box->getComponent<Rigidbody>();
    simulate(engine, 0.5);
    const Vec3 frozenAt = box->transform().position();
    // Half a second of free fall is about 1.2 m, so the body is well under way, and has speed to
    // lose, when it is frozen.
    ASSERT_LT(frozenAt.y, 9.f);
    rb->isKinematic = true;
    simulate(engine, 1.0);
    // Compared without a tolerance: a kinematic body must not move at all unless its transform is
    // moved.
    EXPECT_EQ(box->transform().position(), frozenAt);
    EXPECT_EQ(rb->velocity(), Vec3(0.f));

    box->transform().setPosition({3.f, 4.f, 0.f});
    engine.tick(kStep);
    // Asks the body and not the transform, which would show the new position even if the body had
    // stayed behind.
    EXPECT_NEAR(glm::distance(rb->worldCenterOfMass(), Vec3(3.f, 4.f, 0.f)), 0.f, 1e-4f);

    // Released right after a jump of 3 m in one step. The jump must not turn into speed: the box
    // falls straight down and x stays at 3.
    rb->isKinematic = false;
    simulate(engine, 3.0);
    EXPECT_NEAR(box->transform().position().x, 3.f, 0.01f);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
}

TEST_F(BodyTest, AKinematicBodyMovedByCodePushesWhatIsInItsWay) {
    addGround(engine);
    GameObject* blade = addBox(engine, "Blade", {-2.f, 0.6f, 0.f}, {0.4f, 1.f, 3.f}, 1.f);
    blade->getComponent<Rigidbody>()->isKinematic = true;
    GameObject* stone = addBox(engine, "Stone", {0.f, 0.5f, 0.f}, Vec3(1.f), 20.f);
    for (int i = 0; i < 150; ++i) {  // 1 m/s for 3 s
        blade->transform().translate({0.02f, 0.f, 0.f});
        engine.tick(kStep);
    }
    // 150 steps of 0.02 m bring the blade from -2 to 1. Its front face is then at 1.2, so a stone
    // with a half width of 0.5 has been pushed to about 1.7.
    EXPECT_NEAR(blade->transform().position().x, 1.f, 1e-3f);
    EXPECT_GT(stone->transform().position().x, 1.6f) << "pushed ahead of the blade";
}

TEST_F(BodyTest, ALowCentreOfMassKeepsATiltedBodyUprightWhereAHighOneTipsOver) {
    struct Case {
        float centreHeight;  // in the body's frame; the box is 2 m tall
        bool staysUpright;
    };
    // Tilted 20°, the body pivots on its lowest corner: a centre of mass above the middle
    // falls outside it, one near the bottom pulls the body back onto its base.
    const Case cases[] = {{-0.9f, true}, {0.9f, false}};
    for (const Case& c : cases) {
        Engine e;
        addGround(e);
        // Turned by 20° the post reaches cos 20° + 0.5 × sin 20°, about 1.11 m, below its centre.
        // At 1.13 its lowest corner starts just above the ground and not inside it.
        GameObject* post = addBox(e, "Post", {0.f, 1.13f, 0.f}, {1.f, 2.f, 1.f}, 20.f);
        post->transform().setEulerAngles({0.f, 0.f, 20.f});
        post->getComponent<Rigidbody>()->setCenterOfMass({0.f, c.centreHeight, 0.f});
        simulate(e, 5.0);
        // The cosine of the tilt: 1 when upright, 0 when lying down. It starts at about 0.94, so a
        // result above 0.99 means that the post has straightened up.
        const float upright = post->transform().up().y;
        if (c.staysUpright)
            EXPECT_GT(upright, 0.99f) << "centre " << c.centreHeight;
        else
            EXPECT_LT(upright, 0.2f) << "centre " << c.centreHeight;
    }
}

TEST_F(BodyTest, CollidersOnChildrenMakeOneBodyCentredOnThemUnlessToldOtherwise) {
    addGround(engine);
    GameObject* root = engine.createObject("Dumbbell");
    root->transform().setPosition({0.f, 3.f, 0.f});
    auto* rb = root->addComponent<Rigidbody>();
    // The ends lie unevenly about the root, so their common centre, (-1 + 3) / 2 = 1, cannot be
    // mistaken for the root's own position.
    for (float x : {-1.f, 3.f}) {
        GameObject* end = engine.createObject("End", &root->transform());
        end->transform().setLocalPosition({x, 0.f, 0.f});
        end->addComponent<BoxCollider>()->size = Vec3(1.f);
    }
    engine.tick(kStep);
    // Read after a step and without setting a centre: the body has to take it from the colliders
    // of its children.
    EXPECT_NEAR(glm::distance(rb->centerOfMass, Vec3(1.f, 0.f, 0.f)), 0.f, 1e-4f);
    simulate(engine, 4.0);
    EXPECT_NEAR(root->transform().position().y, 0.5f, 0.03f);
    EXPECT_GT(root->transform().up().y, 0.999f) << "it rests on both ends";
}

TEST_F(BodyTest, ARigidbodyAddedAtRunTimeMakesAStaticColliderFall) {
    addGround(engine);
    GameObject* stone = addBox(engine, "Stone", {0.f, 4.f, 0.f}, Vec3(1.f), 0.f);
    simulate(engine, 0.5);
    // Without a Rigidbody the stone is static and must not have moved at all, so the comparison is
    // exact.
    ASSERT_EQ(stone->transform().position().y, 4.f);
    auto* rb = stone->addComponent<Rigidbody>();
    rb->mass = 50.f;
    simulate(engine, 3.0);
    EXPECT_NEAR(stone->transform().position().y, 0.5f, 0.03f);
    // Twice the weight of 50 kg, 981 N, leaves a net upward acceleration of 9.81 m/s², or about
    // 0.2 m/s after one step. A body still at 1 kg would reach over 19 m/s.
    rb->addForce({0.f, 50.f * 9.81f * 2.f, 0.f}, ForceMode::Force);
    engine.tick(kStep);
    EXPECT_NEAR(rb->velocity().y, 9.81f * 0.02f, 0.02f) << "it weighs 50 kg";
}

TEST_F(BodyTest, ABodyPutUnderAMovingHookRidesAlongAndFallsWhenTheHookStops) {
    struct Case {
        const char* hook;
        bool hookIsKinematicBody;
    };
    const Case cases[] = {{"plain object", false}, {"kinematic body", true}};
    for (const Case& c : cases) {
        Engine e;
        addGround(e);
        // A mass of 0 makes the hook a plain object; with a mass it gets a Rigidbody, which is
        // then made kinematic. The stone has to ride along under both.
        GameObject* hook =
            addBox(e, "Hook", {0.f, 10.f, 0.f}, Vec3(0.5f), c.hookIsKinematicBody ? 1.f : 0.f);
        if (c.hookIsKinematicBody) hook->getComponent<Rigidbody>()->isKinematic = true;
        GameObject* stone = addBox(e, "Stone", {0.f, 8.f, 0.f}, Vec3(1.f), 50.f);
        stone->transform().setParent(&hook->transform());
        // 5 m in 2 s. While its parent moves, the stone must keep its place 2 m below and not
        // fall.
        for (int i = 0; i < 100; ++i) {
            hook->transform().translate({0.05f, 0.f, 0.f});
            e.tick(kStep);
        }
        const Vec3 offset = stone->transform().position() - hook->transform().position();
        EXPECT_NEAR(glm::distance(offset, Vec3(0.f, -2.f, 0.f)), 0.f, 0.01f) << c.hook;
        // The hook is no longer moved from here on, and the stone, though still its child, has to
        // drop to the ground.
        simulate(e, 3.0);
        EXPECT_NEAR(stone->transform().position().y, 0.5f, 0.05f) << c.hook << ": it dropped";
        EXPECT_GT(stone->transform().position().x, 4.9f) << c.hook << ": it kept the hook's pace";
    }
}

TEST_F(BodyTest, ASleepingBodyWakesForAForceAndWhenWhatHeldItUpIsSwitchedOff) {
    addGround(engine);
    GameObject* shelf = addBox(engine, "Shelf", {0.f, 2.f, 0.f}, {4.f, 0.2f, 4.f}, 0.f);
    GameObject* box = addBox(engine, "Box", {0.f, 2.7f, 0.f}, Vec3(1.f), 1.f);
    auto* rb = box->getComponent<Rigidbody>();
    simulate(engine, 4.0);
    ASSERT_TRUE(rb->isSleeping());
    // 1 N·s gives the 1 kg box 1 m/s, enough to wake it but not to carry it off the 4 m shelf. The
    // check below comes before any step, so the force itself has to wake the body.
    rb->addForce({0.f, 0.f, 1.f}, ForceMode::Impulse);
    EXPECT_FALSE(rb->isSleeping());
    simulate(engine, 4.0);
    ASSERT_TRUE(rb->isSleeping());
    EXPECT_NEAR(box->transform().position().y, 2.6f, 0.03f) << "still on the shelf";
    // A sleeping body is left out of the simulation; if losing its support did not wake it, the
    // box would stay in the air at 2.6.
    shelf->getComponent<BoxCollider>()->setEnabled(false);
    simulate(engine, 2.0);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
}

// A kinematic body's bounds (a long boom turned 45°) cover a resting rock it never comes near:
// the rock sleeps while the boom shuffles along its length, and wakes when the boom reaches it.
TEST_F(BodyTest, AKinematicBodyWakesARestingBodyOnlyWhenItReachesIt) {
    addGround(engine);
    GameObject* rock = addBox(engine, "Rock", {2.f, 0.5f, 2.f}, Vec3(1.f), 300.f);
    GameObject* boom = addBox(engine, "Boom", {0.f, 0.6f, 0.f}, {8.f, 1.f, 0.5f}, 1.f);
    boom->getComponent<Rigidbody>()->isKinematic = true;
    boom->transform().setEulerAngles({0.f, 45.f, 0.f});
    const Vec3 along = boom->transform().right();
    const Vec3 across = glm::normalize(Vec3(1.f, 0.f, 1.f));  // towards the rock
    // Moving the boom along its length brings it no nearer to the rock, so the first loop cannot
    // touch it.
    ASSERT_NEAR(glm::dot(along, across), 0.f, 1e-5f);
    auto* rb = rock->getComponent<Rigidbody>();
    for (int i = 0; i < 250; ++i) {  // 5 s, to and fro by 10 cm
        // The sign changes every five steps: 5 × 2 cm one way, then the same back. After 250 steps
        // the boom is where it began.
        boom->transform().translate(along * ((i / 5) % 2 ? -0.02f : 0.02f));
        engine.tick(kStep);
    }
    EXPECT_TRUE(rb->isSleeping());
    EXPECT_NEAR(glm::distance(rock->transform().position(), Vec3(2.f, 0.5f, 2.f)), 0.f, 0.01f);
    for (int i = 0; i < 150; ++i) {  // 3 m across, through where the rock lies
        boom->transform().translate(across * 0.02f);
        engine.tick(kStep);
    }
    // The rock starts about 2.8 m from the boom's middle line. After 3 m the boom's front is at
    // 3.25 m, so the rock has to have been pushed well over half a metre.
    EXPECT_GT(glm::dot(rock->transform().position() - Vec3(2.f, 0.5f, 2.f), across), 0.5f)
        << "pushed ahead of the boom";
}

// What rests on a kinematic body sleeps while the body stands still, and falls when it moves
// out from under it.
TEST_F(BodyTest, WhatRestsOnAStillKinematicBodySleepsAndFallsWhenItMovesAway) {
    addGround(engine);
    GameObject* shelf = addBox(engine, "Shelf", {0.f, 2.f, 0.f}, {4.f, 0.2f, 4.f}, 1.f);
    shelf->getComponent<Rigidbody>()->isKinematic = true;
    GameObject* box = addBox(engine, "Box", {0.f, 2.7f, 0.f}, Vec3(1.f), 1.f);
    auto* rb = box->getComponent<Rigidbody>();
    simulate(engine, 4.0);
    ASSERT_TRUE(rb->isSleeping());
    EXPECT_NEAR(box->transform().position().y, 2.6f, 0.03f);
    // The shelf reaches 2 m to each side, so after 6 m its trailing edge is at x = 4, well clear
    // of where the box lay.
    for (int i = 0; i < 30; ++i) {  // 6 m aside in 0.6 s
        shelf->transform().translate({0.2f, 0.f, 0.f});
        engine.tick(kStep);
    }
    simulate(engine, 2.0);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
}

TEST_F(BodyTest, AMassThatIsNotPositiveIsReportedAndTheBodyStillMoves) {
    // Has to exist before the first step, or the warning would not be captured.
    LogCapture log;
    GameObject* box = addBox(engine, "Crate", {0.f, 5.f, 0.f}, Vec3(1.f), 1.f);
    // Set after addBox(), because a mass of 0 given there would make a box without a Rigidbody.
    box->getComponent<Rigidbody>()->mass = 0.f;
    simulate(engine, 0.5);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning,
                     "/Crate: Rigidbody: mass 0 is not positive; the body moves as 0.001 kg"));
    // The mass stays at 0 for all the steps of the half second, yet it is reported once and not at
    // every step.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    // Half a second of free fall takes the crate from 5 to about 3.8.
    EXPECT_LT(box->transform().position().y, 4.f);
}

}  // namespace
}  // namespace gw::test
