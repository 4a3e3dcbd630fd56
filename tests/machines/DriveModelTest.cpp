/*
 * Runs the construction machines through the same drive checks, with the expected form of each
 * taken from its MachineKind entry. A test builds a rig, sets pedal, steering and brake, ticks one
 * physics step and compares wheels, body and heading with values worked out from the kind. The
 * camera test needs no tick, and the pitch test calls the drive functions directly without an
 * engine.
 */
#include <gtest/gtest.h>

#include "MachineKinds.h"
#include "engine/camera/FollowCamera.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/construction/gamemanager.h"
#include "game/drive/DriveModel.h"
#include "game/machines/DiggerController.h"

namespace gw::test {
namespace {

constexpr int32_t kCap = 5;  // maxSpeed of every rig below, m/s

// Torque is 20 times the whole-number quotient of speed and divisor, cut toward zero. 610 gives
// 101, 152 and 203 for the divisors 6, 4 and 3, hence 2020, 3040 and 4060. -7 gives -1, -1 and -2,
// hence -20, -20 and -40.
TEST(DriveModelTest, EachMachineGetsTheTorqueOfItsDivisorBelowTheCapNoneAboveItAndKeepsItAtIt) {
    struct Case {
        const char* what;
        int32_t speed;
        int move;
        float v;           // body speed when the step begins, m/s
        float d6, d4, d3;  // torque per wheel for divisor 6, 4 and 3, N·m
        float drag;
    };
    constexpr float kKept = 123.f;  // torque left on the wheels by the step before
    const Case cases[] = {
        {"forward", 600, 1, 0.f, 2000.f, 3000.f, 4000.f, 0.f},
        {"reverse", 600, -1, 0.f, -2000.f, -3000.f, -4000.f, 0.f},
        {"released", 600, 0, 0.f, 0.f, 0.f, 0.f, 1.f},
        {"speed below the divisor", 5, 1, 0.f, 0.f, 20.f, 20.f, 0.f},
        {"division truncates", 610, 1, 0.f, 2020.f, 3040.f, 4060.f, 0.f},
        {"toward zero", -7, 1, 0.f, -20.f, -20.f, -40.f, 0.f},
        {"just below the cap", 600, 1, 4.9f, 2000.f, 3000.f, 4000.f, 0.f},
        {"above the cap", 600, 1, 5.5f, 0.f, 0.f, 0.f, 0.f},
        {"exactly at the cap", 600, 1, 5.f, kKept, kKept, kKept, 0.f},
    };
    for (const MachineKind& kind : machineKinds()) {
        Engine engine;
        // One rig serves all cases of a kind, so state carries over from case to case. The
        // released case leaves a drag of 1, and the case after it expects 0, which shows that the
        // step clears it.
        Rig rig = addRig(engine, kind);
        rig.drive->maxSpeed = kCap;
        for (const Case& c : cases) {
            rig.drive->speed = c.speed;
            rig.drive->moveInputFunc(c.move);
            // The marker torque is put back before each step. At exactly the cap it must still be
            // there, since the step then writes neither a drive torque nor zero.
            for (const Ref<WheelCollider>& w : rig.drive->wheelsCoillider) w->motorTorque = kKept;
            rig.body->setVelocity(Vec3(0.f, 0.f, c.v));
            engine.tick(kStep);
            // A divisor other than 6 or 4 is read as 3, so a kind with a new divisor needs its own
            // column here.
            const float expected = kind.divisor == 6 ? c.d6 : kind.divisor == 4 ? c.d4 : c.d3;
            for (const Ref<WheelCollider>& w : rig.drive->wheelsCoillider)
                EXPECT_FLOAT_EQ(w->motorTorque, expected) << kind.controller << ": " << c.what;
            EXPECT_EQ(rig.body->drag, c.drag) << kind.controller << ": " << c.what;
        }
    }
}

TEST(DriveModelTest, EachMachineSteersAndBrakesInTheFormOfItsKind) {
    constexpr int32_t kMaxSteer = 20, kTurn = 10, kBrakeForce = 3000;
    for (const MachineKind& kind : machineKinds()) {
        for (const int move : {1, -1, 0}) {
            // A new engine for each pedal position keeps the turn of one run out of the next.
            Engine engine;
            Rig rig = addRig(engine, kind);
            rig.drive->maxSteer = kMaxSteer;
            rig.drive->turn = kTurn;
            rig.drive->brakeForce = kBrakeForce;
            rig.drive->maxSpeed = kCap;
            rig.drive->moveInputFunc(move);
            rig.drive->steerInputFunc(1);
            rig.drive->breakInputFunc(1);
            // The body's turn is measured against the heading before the step, so the result does
            // not depend on how addRig places the machine.
            const float before = heading(rig.root->transform());
            engine.tick(kStep);

            const std::string label = kind.controller + " pedal " + std::to_string(move);
            const float dt = static_cast<float>(kStep);
            float yaw = 0.f;
            switch (kind.yaw) {
                case BodyYaw::None:
                    break;
                // For one step of 0.02 s this is 10 × 0.02 = 0.2 degrees, with the sign following
                // the pedal. The next form takes the steering limit instead and gives 20 × 0.02 =
                // 0.4 degrees.
                case BodyYaw::ForwardReverseTurn:
                    yaw = float(move) * kTurn * dt;
                    break;
                case BodyYaw::ForwardReverseMaxSteer:
                    yaw = float(move) * kMaxSteer * dt;
                    break;
                // Here the sign does not follow the pedal: forward and reverse both turn the body
                // by -0.2 degrees, and standing still gives none.
                case BodyYaw::WhileMovingMinusTurn:
                    yaw = move != 0 ? -kTurn * dt : 0.f;
                    break;
            }
            EXPECT_NEAR(deltaAngle(before, heading(rig.root->transform())), yaw, 1e-3f) << label;

            const std::vector<Ref<WheelCollider>>& wheels = rig.drive->wheelsCoillider;
            for (size_t i = 0; i < wheels.size(); ++i) {
                // The first two wheels in the list are the front ones, so the order in which a rig
                // fills the list matters.
                const bool front = i < 2;
                const bool steered = (kind.wheelSteer == WheelSteer::Front && front) ||
                                     (kind.wheelSteer == WheelSteer::Rear && !front);
                // Machines that don't brake on all wheels brake on the rear ones, so the rear
                // wheels are braked in either form.
                const bool braked = kind.brakes == Brakes::All || !front;
                EXPECT_EQ(wheels[i]->steerAngle, steered ? float(kMaxSteer) : 0.f)
                    << label << " wheel " << i;
                EXPECT_EQ(wheels[i]->brakeTorque, braked ? float(kBrakeForce) : 0.f)
                    << label << " wheel " << i;
            }
        }
    }
}

TEST(DriveModelTest, TheDiggersBrakeLightsAreOnFromItsFirstPhysicsStepBrakingOrNot) {
    Engine engine;
    Rig rig = addRig(engine, kindOf("DiggerController"));
    auto* digger = rig.root->getComponent<DiggerController>();
    ASSERT_NE(digger, nullptr);
    for (const char* name : {"LeftLamp", "RightLamp"}) {
        auto* lamp =
            engine.createObject(name, &rig.root->transform())->addComponent<MeshRenderer>();
        // The lamps start switched off and no brake input is given, so it must be the step itself
        // that turns them on.
        lamp->setEnabled(false);
        digger->breakLights.emplace_back(lamp);
    }
    engine.tick(kStep);
    EXPECT_EQ(digger->brakeinput, 0);
    for (const Ref<MeshRenderer>& lamp : digger->breakLights) EXPECT_TRUE(lamp->enabled());
}

TEST(DriveModelTest, ReversingWatchesTheMachineFromWhereItGoesAndForwardOrStandingFromBehind) {
    const struct {
        int move;
        HeadingMode mode;
    } steps[] = {{-1, HeadingMode::PositionDelta},
                 {0, HeadingMode::TargetForward},
                 {-1, HeadingMode::PositionDelta},
                 {1, HeadingMode::TargetForward}};
    // No tick follows the pedal call, so the camera mode has to change within moveInputFunc
    // itself. Reverse comes up twice, once from the start and once after standing, to show that
    // the switch works again after it has gone back.
    for (const MachineKind& kind : machineKinds()) {
        Engine engine;
        gamemanager* manager = addManager(engine);
        Rig rig = addRig(engine, kind);
        manager->handOverMachines();
        for (const auto& s : steps) {
            rig.drive->moveInputFunc(s.move);
            EXPECT_EQ(manager->cam->headingMode, s.mode) << kind.controller << " pedal " << s.move;
        }
    }
}

// The pitch drops where the two ranges meet, from 0.9 just below a ratio of 2 to 2 / 3 at 2, and
// then climbs by a third of the ratio. At the cap the ratio is 3.6, which gives 1.2.
TEST(DriveModelTest, EnginePitchIsLowBelowTwoThenAThirdOfTheSpeedRatio) {
    const struct {
        float ratio, pitch;
    } cases[] = {{0.f, 0.9f}, {1.99f, 0.9f}, {2.f, 2.f / 3.f}, {3.f, 1.f}, {3.6f, 1.2f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(drive::enginePitch(c.ratio), c.pitch) << c.ratio;
    // The cap compares metres a second; the ratio reads kilometres an hour over it.
    EXPECT_FLOAT_EQ(drive::speedRatio(5.f, 5), 3.6f);
    // Half the cap gives 2.5 × 3.6 / 5 = 1.8, still in the low range, where the pitch is 0.9.
    EXPECT_FLOAT_EQ(drive::speedRatio(2.5f, 5), 1.8f);
}

}  // namespace
}  // namespace gw::test
