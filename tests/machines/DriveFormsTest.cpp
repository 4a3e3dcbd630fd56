/*
 * Runs MachineDrive with settings chosen by the test, through a small component that takes them in
 * its constructor. Each case builds a fresh engine and rig, sets inputs and body state, ticks and
 * then reads wheels, body, light or log. Inputs and velocity must be set before the tick, because
 * the step works from what it finds there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MachineKinds.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

// The drive forms that no construction machine uses: a car that shares its torque among its
// wheels and damps them on release, a brake light with braking drag, down force, a lower tip
// limit, and a constant push. The construction kinds are checked by the controller table.
namespace gw {

// Adds nothing to MachineDrive but a free choice of settings, so what the tests see is the
// behaviour of the base class.
class FormDrive final : public MachineDrive {
    GW_COMPONENT_DECL(FormDrive)

public:
    FormDrive() : MachineDrive(DriveSettings{}) {}
    explicit FormDrive(const DriveSettings& settings) : MachineDrive(settings) {}
};

GW_COMPONENT(FormDrive);

namespace test {
namespace {

constexpr int32_t kCap = 5;  // m/s

using S = DriveSettings;

// Wraps the settings in a MachineKind so that addRig can build the rig as it does for the real
// machines. The lambda holds its own copy of the settings and hands it to the component when the
// rig is built.
Rig formRig(Engine& engine, const DriveSettings& settings) {
    MachineKind kind;
    kind.controller = FormDrive::staticTypeName();
    kind.add = [settings](GameObject& o) {
        return static_cast<MachineDrive*>(o.addComponent(std::make_unique<FormDrive>(settings)));
    };
    Rig rig = addRig(engine, kind);
    rig.drive->maxSpeed = kCap;
    return rig;
}

// Fields that are not named here keep the defaults of DriveSettings.
constexpr S kShared{
    .torque = S::Torque::SpeedOverWheels,
    .release = S::Release::WheelDamping,
    .lights = S::Lights::WhileBraking,
    .tipLimit = 0.65f,
    .righting = drive::Righting::Lift,
};

// The torque is 20 times the whole-number quotient of speed and wheel count: 4000 / 4 = 1000 gives
// 20000. 4003 / 4 is also 1000, and 3 / 4 is 0.
TEST(DriveFormsTest, SharedTorqueIsTheSpeedSplitOverTheWheelsAndReleaseDampsTheWheels) {
    struct Case {
        const char* what;
        int32_t speed;
        int move;
        float v;       // body speed when the step begins, m/s
        float torque;  // per wheel, N·m (4 wheels, Δt 0.02 s)
        float damping;
    };
    // A marker put on the wheels before the step. It survives at exactly 5 m/s, because the step
    // writes a torque below the cap and zero above it but leaves the wheels alone at the cap
    // itself.
    constexpr float kKept = 123.f;
    const Case cases[] = {
        {"forward", 4000, 1, 0.f, 20000.f, 0.5f},
        {"reverse", 4000, -1, 0.f, -20000.f, 0.5f},
        {"released", 4000, 0, 0.f, 0.f, 100.f},
        {"a speed below the wheel count gives nothing", 3, 1, 0.f, 0.f, 0.5f},
        {"the division truncates", 4003, 1, 0.f, 20000.f, 0.5f},
        {"above the cap", 4000, 1, 5.5f, 0.f, 0.5f},
        {"exactly at the cap", 4000, 1, 5.f, kKept, 0.5f},
    };
    for (const Case& c : cases) {
        Engine engine;
        Rig rig = formRig(engine, kShared);
        // A start value other than zero shows that the step clears the drag itself, even when the
        // pedal is released.
        rig.body->drag = 0.25f;
        rig.drive->speed = c.speed;
        rig.drive->moveInputFunc(c.move);
        for (const Ref<WheelCollider>& w : rig.drive->wheelsCoillider) w->motorTorque = kKept;
        rig.body->setVelocity(Vec3(0.f, 0.f, c.v));
        engine.tick(kStep);
        for (const Ref<WheelCollider>& w : rig.drive->wheelsCoillider) {
            EXPECT_FLOAT_EQ(w->motorTorque, c.torque) << c.what;
            EXPECT_EQ(w->wheelDampingRate, c.damping) << c.what;
        }
        EXPECT_EQ(rig.body->drag, 0.f) << c.what << ": only the brakes set the drag";
    }
}

TEST(DriveFormsTest, TheBrakeLightAndBrakingDragComeOnlyWithABrakeInputOfExactlyOne) {
    // An input of 2 separates the two effects: the rear wheels get 300 × 2 = 600 of brake torque,
    // yet the light stays dark and the drag stays 0.
    const struct {
        int brake;
        bool lit;
        float drag;
    } cases[] = {{1, true, 2.f}, {0, false, 0.f}, {2, false, 0.f}};
    for (const auto& c : cases) {
        Engine engine;
        Rig rig = formRig(engine, kShared);
        GameObject* light = engine.createObject("BrakeLight", &rig.root->transform());
        // The light starts in the opposite state, so the check passes only if the step has
        // switched it.
        light->setActive(!c.lit);
        rig.drive->brakeLight = light;
        rig.drive->brakeForce = 300;
        rig.drive->breakInputFunc(c.brake);
        engine.tick(kStep);
        EXPECT_EQ(light->activeSelf(), c.lit) << "brake " << c.brake;
        EXPECT_EQ(rig.body->drag, c.drag) << "brake " << c.brake;
        for (size_t i = 0; i < rig.drive->wheelsCoillider.size(); ++i)
            EXPECT_EQ(rig.drive->wheelsCoillider[i]->brakeTorque, i < 2 ? 0.f : 300.f * c.brake)
                << "brake " << c.brake << " wheel " << i;
    }
}

TEST(DriveFormsTest, DownForcePullsAlongTheCarsDownInProportionToItsSpeed) {
    for (const int32_t downForce : {0, 50}) {
        Engine engine;
        Rig rig = formRig(engine, kShared);
        rig.body->mass = 100.f;
        rig.drive->downForce = downForce;
        rig.body->setVelocity(Vec3(0.f, 0.f, 4.f));
        engine.tick(kStep);  // the step reads 4 m/s; the frame then adds 50 × 4 N downward
        engine.tick(kStep);  // which the next step spreads over 0.02 s
        // With 50 the velocity is -(50 × 4) / 100 × 0.02 = -0.04 m/s. With 0 it must stay 0, which
        // also shows that nothing else pulls the body down.
        const float expected = -static_cast<float>(downForce) * 4.f / 100.f * float(kStep);
        EXPECT_NEAR(rig.body->velocity().y, expected, 1e-4f) << "down force " << downForce;
    }
}

TEST(DriveFormsTest, ALowerTipLimitRightsALeanThatTheMachinesWouldRideOut) {
    // A 42° lean toward world X: angle.z ≈ 0.67, between the two limits.
    for (const float limit : {0.65f, 0.7f}) {
        S settings = kShared;
        settings.tipLimit = limit;
        Engine engine;
        LogCapture log;
        Rig rig = formRig(engine, settings);
        // A kinematic body isn't moved by forces, so the lean holds for the whole run and a change
        // of height can come only from the righting.
        rig.body->isKinematic = true;
        rig.root->transform().setEulerAngles({0, 0, 42});
        simulate(engine, 3.1);
        // The lean of about 0.67 is past the limit of 0.65 but short of 0.7, so the first machine
        // is righted once and lifted by 2 while the second stays where it is.
        const bool righted = limit < 0.67f;
        EXPECT_EQ(linesReading(log, "respawn"), righted ? 1 : 0) << limit;
        EXPECT_EQ(linesReading(log, "spawn"), righted ? 1 : 0) << limit;
        EXPECT_NEAR(rig.root->transform().position().y, righted ? 2.f : 0.f, 1e-4f) << limit;
    }
}

TEST(DriveFormsTest, AConstantPushNeverStopsWhateverThePedalAndTheSpeed) {
    constexpr S kTraffic{
        .torque = S::Torque::Constant,
        .constantTorque = 125000.f,
        .steered = S::Wheels::None,
        .braked = S::Wheels::None,
        .tipTest = S::TipTest::None,
        .engineSound = false,
    };
    // No pedal input is given, and 50 m/s is ten times the cap. The torque is 125000 × 0.02 = 2500
    // in both cases.
    for (const float v : {0.f, 50.f}) {
        Engine engine;
        Rig rig = formRig(engine, kTraffic);
        rig.body->drag = 0.25f;
        rig.body->setVelocity(Vec3(0.f, 0.f, v));
        // Steering and braking get real inputs and limits, so the zeros below come from the
        // settings and not from idle controls.
        rig.drive->steerInputFunc(1);
        rig.drive->breakInputFunc(1);
        rig.drive->maxSteer = 30;
        rig.drive->brakeForce = 300;
        engine.tick(kStep);
        for (const Ref<WheelCollider>& w : rig.drive->wheelsCoillider) {
            EXPECT_FLOAT_EQ(w->motorTorque, 2500.f) << v << " m/s";
            EXPECT_EQ(w->steerAngle, 0.f);
            EXPECT_EQ(w->brakeTorque, 0.f);
        }
        EXPECT_EQ(rig.body->drag, 0.25f);
    }
}

}  // namespace
}  // namespace test
}  // namespace gw
