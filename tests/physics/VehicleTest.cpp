#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace gw::test {
namespace {

// Motor torque per wheel that a machine's controller asks for: Δt × ((600 div 6) × 1000).
constexpr float kDriveTorque = 2000.f;  // N·m
constexpr float kBrakeTorque = 5000.f;  // N·m on each rear wheel

class VehicleTest : public ::testing::Test {
protected:
    void SetUp() override {
        addGround(engine);
        machine = addMachine(engine, {0.f, 0.6f, 0.f});
        simulate(engine, 2.0);  // settle on the springs
    }

    // Drives straight for `seconds`, then lets go of the pedal.
    void driveFor(double seconds) {
        machine.drive(kDriveTorque);
        simulate(engine, seconds);
        machine.drive(0.f);
    }

    Engine engine;
    TestMachine machine;
};

TEST_F(VehicleTest, MotorTorqueDrivesTheMachineStraightAheadToAFewMetresASecond) {
    const Vec3 start = machine.root->transform().position();
    driveFor(4.0);
    const Vec3 moved = machine.root->transform().position() - start;
    EXPECT_GT(machine.forwardSpeed(), 3.f);
    EXPECT_LT(machine.forwardSpeed(), 8.f);
    EXPECT_GT(moved.z, 5.f);
    EXPECT_LT(std::abs(moved.x), 0.1f);
    for (WheelCollider* w : machine.wheels) EXPECT_TRUE(w->isGrounded());
}

TEST_F(VehicleTest, ASteerAngleTurnsTheMachineToItsSide) {
    struct Case {
        float steer;
        bool right;
    };
    for (const Case c : {Case{20.f, true}, Case{-20.f, false}}) {
        Engine e;
        addGround(e);
        TestMachine m = addMachine(e, {0.f, 0.6f, 0.f});
        simulate(e, 1.0);
        m.steer(c.steer);
        m.drive(kDriveTorque);
        simulate(e, 4.0);
        const float heading = deltaAngle(0.f, m.root->transform().eulerAngles().y);
        const float x = m.root->transform().position().x;
        if (c.right) {
            EXPECT_GT(heading, 20.f) << "steer " << c.steer;
            EXPECT_GT(x, 1.f);
        } else {
            EXPECT_LT(heading, -20.f) << "steer " << c.steer;
            EXPECT_LT(x, -1.f);
        }
    }
}

TEST_F(VehicleTest, BrakeTorqueStopsTheMachineWellBeforeItWouldRollOut) {
    driveFor(3.0);
    const float speed = machine.forwardSpeed();
    ASSERT_GT(speed, 2.f);
    machine.brake(kBrakeTorque);
    simulate(engine, 4.0);
    EXPECT_LT(std::abs(machine.forwardSpeed()), 0.05f);
    machine.brake(0.f);
    machine.drive(kDriveTorque);
    simulate(engine, 1.0);
    EXPECT_GT(machine.forwardSpeed(), 0.5f) << "it drives off again";
}

TEST_F(VehicleTest, WithDragOneACoastingMachineStopsWhereWithDragZeroItRollsOn) {
    struct Case {
        float drag;
        float most, least;  // bounds on the speed left after 3 s, as a share of the speed
    };
    const Case cases[] = {{0.f, 1.01f, 0.9f}, {1.f, 0.1f, 0.f}};
    for (const Case& c : cases) {
        Engine e;
        addGround(e);
        TestMachine m = addMachine(e, {0.f, 0.6f, 0.f});
        simulate(e, 1.0);
        m.drive(kDriveTorque);
        simulate(e, 3.0);
        m.drive(0.f);
        const float v0 = m.forwardSpeed();
        m.body->drag = c.drag;
        simulate(e, 3.0);
        const float share = m.forwardSpeed() / v0;
        EXPECT_LE(share, c.most) << "drag " << c.drag;
        EXPECT_GE(share, c.least) << "drag " << c.drag;
    }
}

TEST_F(VehicleTest, TheWheelDampingRateSlowsAFreeRollingMachineAsARollingResistance) {
    using T = MachineTuning;
    driveFor(3.0);
    const float v0 = machine.forwardSpeed();
    const float rate = 100.f;
    for (WheelCollider* w : machine.wheels) w->wheelDampingRate = rate;
    simulate(engine, 3.0);
    // Each wheel resists with rate × spin / radius = rate × v / r²: v decays exponentially.
    const float expected =
        std::exp(-4.f * rate / (T::wheelRadius * T::wheelRadius * T::mass) * 3.f);
    EXPECT_NEAR(machine.forwardSpeed() / v0, expected, 0.03f);
}

TEST_F(VehicleTest, WheelPosesHangInTheAirSitOnTheSpringsAndSpinWithTheTravel) {
    using T = MachineTuning;
    // Resting: each wheel carries a quarter of the weight on its spring.
    const float sag = T::mass * 9.81f / 4.f / T::spring;
    const Transform& root = machine.root->transform();
    Vec3 pose;
    Quat turn;
    machine.wheels[2]->getWorldPose(pose, turn);
    const Vec3 top = root.transformPoint(machine.wheels[2]->transform().localPosition());
    EXPECT_NEAR(top.y - pose.y, T::suspension - sag, 0.02f);
    EXPECT_NEAR(pose.y, T::wheelRadius, 0.02f) << "the wheel stands on the ground";

    // Rolling forward about 1 m turns the wheel by distance / radius about its axle.
    const float z0 = root.position().z;
    machine.wheels[2]->getWorldPose(pose, turn);
    const Quat before = glm::inverse(root.rotation()) * turn;
    const float angle0 = 2.f * std::atan2(before.x, before.w);
    machine.drive(400.f);
    while (root.position().z - z0 < 1.f) engine.tick(kStep);
    machine.drive(0.f);
    const float travelled = root.position().z - z0;
    machine.wheels[2]->getWorldPose(pose, turn);
    const Quat local = glm::inverse(root.rotation()) * turn;
    const float angle = 2.f * std::atan2(local.x, local.w);
    EXPECT_NEAR(angle - angle0, travelled / T::wheelRadius, 0.1f);

    // Steered front wheels turn their axle with the steer angle.
    machine.steer(25.f);
    engine.tick(kStep);
    machine.wheels[0]->getWorldPose(pose, turn);
    const Vec3 axle = glm::inverse(root.rotation()) * (turn * Vec3(1.f, 0.f, 0.f));
    EXPECT_NEAR(std::atan2(-axle.z, axle.x) * kRadToDeg, 25.f, 1.f);

    // Lifted off the ground the wheels drop to the end of their travel.
    machine.root->transform().setPosition(root.position() + Vec3(0.f, 3.f, 0.f));
    engine.tick(kStep);
    engine.tick(kStep);
    machine.wheels[2]->getWorldPose(pose, turn);
    const Vec3 lifted = root.transformPoint(machine.wheels[2]->transform().localPosition());
    EXPECT_NEAR(glm::distance(pose, lifted - root.up() * T::suspension), 0.f, 0.01f);
    EXPECT_FALSE(machine.wheels[2]->isGrounded());
}

TEST_F(VehicleTest, AFrozenMachineStandsStillUnderMotorTorqueAndDrivesWhenReleased) {
    const Vec3 at = machine.root->transform().position();
    machine.body->isKinematic = true;
    machine.drive(kDriveTorque);
    simulate(engine, 1.0);
    EXPECT_EQ(machine.root->transform().position(), at);
    machine.body->isKinematic = false;
    simulate(engine, 1.0);
    EXPECT_GT(machine.forwardSpeed(), 0.5f);
}

// The wheels of one machine look for ground among what lies around the first wheel's ray; a
// wheel far from it (a long low-loader's) must look again, and each wheel must find only what
// is under its own ray: two blocks under the front and back axles, 24 m apart, and nothing
// between them, hold the machine up on all four wheels, and a third block under one side
// alone lifts that side.
TEST_F(VehicleTest, WheelsFarApartEachFindTheBlockUnderTheirOwnRay) {
    using T = MachineTuning;
    for (const bool sideBlock : {false, true}) {
        Engine e;
        addBox(e, "Front", {0.f, -0.5f, 12.f}, {5.f, 1.f, 3.f}, 0.f);
        addBox(e, "Back", {0.f, -0.5f, -12.f}, {5.f, 1.f, 3.f}, 0.f);
        if (sideBlock) addBox(e, "Side", {-1.3f, 0.f, 12.f}, {1.f, 0.4f, 1.f}, 0.f);
        TestMachine m = addMachine(e, {0.f, 0.6f, 0.f});
        m.root->getComponent<BoxCollider>()->size = Vec3(2.4f, 1.2f, 26.f);
        const float z[] = {12.f, 12.f, -12.f, -12.f};
        for (int i = 0; i < 4; ++i) {
            Transform& w = m.wheels[i]->transform();
            w.setLocalPosition({w.localPosition().x, T::wheelTopHeight, z[i]});
        }
        simulate(e, 2.0);
        for (WheelCollider* w : m.wheels)
            EXPECT_TRUE(w->isGrounded()) << "side block " << sideBlock;
        EXPECT_GT(m.root->transform().position().y, 0.2f) << "it stands on its springs";
        const float roll = deltaAngle(0.f, m.root->transform().eulerAngles().z);
        if (sideBlock)
            EXPECT_GT(std::abs(roll), 1.f) << "the left front wheel stands on the side block";
        else
            EXPECT_LT(std::abs(roll), 0.5f);
    }
}

}  // namespace
}  // namespace gw::test
