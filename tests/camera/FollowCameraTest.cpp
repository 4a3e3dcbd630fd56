/*
 * Checks where the follow camera stands and looks as its target moves and its axis inputs change.
 * Every test sets the rig or the machine, runs frames and compares the camera with a place worked
 * out by hand. The fixture switches damping off, so one frame is enough to reach that place; the
 * tests on damping and on a change of target switch it on again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PlayerSettings.h"

namespace gw::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kTol = 1e-3f;

void expectVec(const Vec3& a, const Vec3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, kTol) << what;
    EXPECT_NEAR(a.y, b.y, kTol) << what;
    EXPECT_NEAR(a.z, b.z, kTol) << what;
}

// A machine at the origin facing +Z and an undamped rig on it, every ring 2 up and 10 out.
struct RigFixture : ::testing::Test {
    // The engine comes first because the two references below are initialised from objects it
    // creates.
    Engine engine;
    GameObject& machine = *engine.createObject("Truck");
    FollowCamera& rig = *engine.createObject("Cam")->addComponent<FollowCamera>();

    void SetUp() override {
        // With the three rings alike, the vertical axis value has no effect until a test gives
        // them different shapes.
        for (OrbitRig& r : rig.rigs) r = {2.f, 10.f, {}};
        rig.positionDamping = 0.f;
        rig.headingDamping = 0.f;
        rig.setTarget(&machine);
    }
    Vec3 camera() const { return rig.transform().position(); }
    void frame() { engine.tick(kFrame); }
    // Where the camera stands for a compass angle around the machine.
    Vec3 around(float degrees) const {
        // The angle is the direction the camera looks in, so it stands on the opposite side: 0
        // gives (0, 2, -10), behind a machine facing +Z, and 90 gives (-10, 2, 0).
        const float a = degrees * kDegToRad;
        return machine.transform().position() + Vec3(std::sin(a) * -10.f, 2.f, std::cos(a) * -10.f);
    }
};

TEST_F(RigFixture, TheHorizontalInputOrbitsTheCameraAndTheAngleWraps) {
    rig.xAxisSpeed = 90.f;
    struct Step {
        float input;
        double seconds;
        float value;
    };
    // The steps build on one another at 90 degrees a second: 1 s leads to 90, an input of 2 for
    // 1.5 s adds 270 and wraps 360 to 0, and half a second backwards gives -45, kept as 315. The
    // input of 2 is not cut down to 1.
    const Step steps[] = {{0.f, 0.5, 0.f}, {1.f, 1.0, 90.f}, {2.f, 1.5, 0.f}, {-1.f, 0.5, 315.f}};
    for (const Step& s : steps) {
        rig.xAxisInput = s.input;
        // Rounding gives whole frame counts such as 90 for 1.5 s; truncating could lose a frame
        // when the division falls just short.
        for (long i = std::lround(s.seconds / kFrame); i > 0; --i) frame();
        EXPECT_NEAR(rig.xAxisValue, s.value, 0.01f) << "input " << s.input;
        expectVec(camera(), around(s.value), "camera on the ring");
    }
}

// The player's camera settings: farther out by the distance share, and the orbit faster and
// the other way.
TEST_F(RigFixture, ThePlayersDistanceSpeedAndInversionShapeTheOrbit) {
    Prefs prefs = Prefs::inMemory();
    // The store is a local object, so it is taken out again at the end of the test, before it is
    // destroyed.
    PlayerPrefs::use(&prefs);
    PlayerSettings& player = engine.system<PlayerSettings>();
    player.set("cameradistance", 1.5f);
    player.set("orbitspeed", 2.f);
    player.set("invertorbit", 1.f);
    rig.xAxisSpeed = 45.f;
    rig.xAxisInput = 1.f;
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NEAR(rig.xAxisValue, 315.f, 0.01f);  // half a second at 90 degrees a second, back
    const float a = 315.f * kDegToRad;
    // The distance share of 1.5 scales radius and height alike: 10 becomes 15 and 2 becomes 3.
    expectVec(camera(), Vec3(std::sin(a) * -15.f, 3.f, std::cos(a) * -15.f), "half as far again");
    PlayerPrefs::use(nullptr);
}

TEST_F(RigFixture, TheVerticalValueBlendsBottomMiddleAndTopRings) {
    rig.rig(FollowCamera::Rig::Top) = {8.f, 2.f, {0, 2, 0}};
    rig.rig(FollowCamera::Rig::Middle) = {4.f, 6.f, {0, 1.4f, 0}};
    rig.rig(FollowCamera::Rig::Bottom) = {0.f, 4.f, {0, 0, 0}};
    struct Case {
        float y, height, radius, offsetY;
    };
    // The middle ring sits at 0.5, so 0.25 is halfway between bottom and middle: height (0 + 4) /
    // 2 = 2, radius (4 + 6) / 2 = 5, offset 0.7. A value of 3 is held at the top ring.
    const Case cases[] = {{0.f, 0.f, 4.f, 0.f},    {0.25f, 2.f, 5.f, 0.7f}, {0.5f, 4.f, 6.f, 1.4f},
                          {0.75f, 6.f, 4.f, 1.7f}, {1.f, 8.f, 2.f, 2.f},    {3.f, 8.f, 2.f, 2.f}};
    for (const Case& c : cases) {
        rig.yAxisValue = c.y;
        const OrbitRig r = rig.blendedRig();
        EXPECT_NEAR(r.height, c.height, kTol) << c.y;
        EXPECT_NEAR(r.radius, c.radius, kTol) << c.y;
        EXPECT_NEAR(r.trackedObjectOffset.y, c.offsetY, kTol) << c.y;
    }
    rig.yAxisValue = 0.5f;
    rig.yAxisInput = -1.f;
    rig.yAxisSpeed = 0.5f;
    // Half a second at 0.5 a second takes 0.25 off the value, which leads to the blend of height 2
    // and radius 5 checked above.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NEAR(rig.yAxisValue, 0.25f, 1e-3f);
    expectVec(camera(), {0, 2, -5}, "between the bottom and middle rings");
}

TEST_F(RigFixture, ItAimsAtTheLookAtTargetPlusTheTrackedOffset) {
    rig.rig(FollowCamera::Rig::Middle).trackedObjectOffset = {0, 1.4f, 0};
    machine.transform().setEulerAngles({0, 90, 0});
    frame();
    // The offset is purely vertical, so the machine's yaw moves the camera but not the aim point.
    const Vec3 aim = machine.transform().position() + Vec3(0, 1.4f, 0);
    expectVec(rig.transform().forward(), glm::normalize(aim - camera()), "looks at the aim point");
}

TEST_F(RigFixture, TargetForwardHeadingStaysBehindTheWayTheMachineFaces) {
    const float yaws[] = {0.f, 90.f, 200.f, -45.f};
    for (float yaw : yaws) {
        machine.transform().setEulerAngles({0, yaw, 0});
        frame();
        expectVec(camera(), around(yaw), "behind at yaw " + std::to_string(yaw));
    }
}

TEST_F(RigFixture, PositionDeltaHeadingWatchesAReversingMachineFromWhereItGoes) {
    // The machine faces +Z and backs toward -Z at 3 m/s.
    frame();
    expectVec(camera(), around(0.f), "behind before moving");
    rig.setHeadingMode(HeadingMode::PositionDelta);
    for (int i = 0; i < 10; ++i) {
        // Each frame moves the machine 0.05 units toward -Z, while the way it faces stays +Z.
        machine.transform().translate({0, 0, -3.f * float(kFrame)});
        frame();
    }
    // Movement toward -Z is a heading of 180, which puts the camera at +10 in z from the machine,
    // looking the way it goes.
    expectVec(camera(), around(180.f), "on the side it moves toward");
    // Standing still keeps the last heading.
    frame();
    expectVec(camera(), around(180.f), "still, the heading stays");
    rig.setHeadingMode(HeadingMode::TargetForward);
    frame();
    expectVec(camera(), around(0.f), "back behind when driving forward again");
}

TEST_F(RigFixture, DampingClosesTheGapOverTimeAndTimeScaleZeroHoldsIt) {
    // The camera first settles undamped, so the jump of the machine opens a gap of exactly 10.
    frame();
    rig.positionDamping = 0.5f;
    machine.transform().setPosition({0, 0, 10});
    frame();
    const float gapAfterOneFrame = glm::distance(camera(), around(0.f));
    EXPECT_GT(gapAfterOneFrame, 9.f);
    EXPECT_LT(gapAfterOneFrame, 10.f);
    // Frames without game time must not close the gap; if the easing went by frames, the camera
    // would drift while the game is paused.
    engine.time().timeScale = 0.0;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_NEAR(glm::distance(camera(), around(0.f)), gapAfterOneFrame, kTol);
    engine.time().timeScale = 1.0;
    // Five seconds are ten times the damping of 0.5, enough for the gap to all but vanish.
    for (int i = 0; i < 60 * 5; ++i) frame();
    EXPECT_LT(glm::distance(camera(), around(0.f)), 0.01f);
}

TEST_F(RigFixture, ANewTargetIsJoinedWithoutASwing) {
    rig.positionDamping = 1.f;
    // One frame on the old target gives the camera a place from which it could swing. With a
    // damping of 1 it would lag far behind, so standing at the crane's position plus (0, 2, -10)
    // after one frame shows that the jump was not eased.
    frame();
    GameObject& crane = *engine.createObject("GripCrane");
    crane.transform().setPosition({50, 0, 50});
    rig.setTarget(&crane);
    frame();
    expectVec(camera(), Vec3(50, 2, 40), "straight onto the new target's rig");
}

}  // namespace
}  // namespace gw::test
