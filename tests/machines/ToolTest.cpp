/*
 * Drives the machines' tools, such as tipping bodies, arms, the fork carriage, cutters and drills,
 * through the sliders and button functions a player would use. Most parts ease toward a target,
 * covering a fixed share of the remaining gap each frame, so the tests measure the gap before and
 * after one tick and again once it has closed. Parts and sliders have to be wired before the first
 * tick, because that is when the controller puts them at their starting pose. The button tests
 * check flags, log lines and tweens instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "MachineKinds.h"
#include "engine/core/Log.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/construction/gamemanager.h"
#include "game/machines/DiggerController.h"
#include "game/machines/DumpTruckController.h"
#include "game/machines/TruckController.h"
#include "game/machines/cranecontroller.h"
#include "game/machines/cranecuttercontroller.h"
#include "game/machines/cranedrillercontroller.h"
#include "game/machines/cutterController.h"
#include "game/machines/forkLifterController.h"
#include "game/machines/gripcrane.h"

namespace gw::test {
namespace {

// The frame time as a float, for the share covered in a frame: at a rate of 2 that is 2 × 0.02 =
// 0.04 of the gap.
constexpr float kDt = static_cast<float>(kStep);

// Degrees between two orientations (through the sine, which stays exact for small angles).
float angleBetween(const Quat& a, const Quat& b) {
    // d is the rotation that leads from a to b. Its vector part has the length of the sine of half
    // the angle and w is the cosine, so a gap of 90 degrees gives atan2(0.707, 0.707) = 45,
    // doubled to 90. The absolute value of w is needed because a quaternion and its negative are
    // the same orientation; without it a small gap could read as nearly 360.
    const Quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    return 2.f * std::atan2(glm::length(Vec3(d.x, d.y, d.z)), std::abs(d.w)) * kRadToDeg;
}

// A tween animation set up before it wakes: the object stays inactive until it is configured.
TweenAnimation* addAnimation(GameObject& on, TweenAnimationType type, const Vec3& end) {
    // The earlier state is put back at the end, so a button that was hidden before stays hidden.
    const bool active = on.activeSelf();
    on.setActive(false);
    auto* animation = on.addComponent<TweenAnimation>();
    animation->tweenType = type;
    animation->endValue = end;
    // Long enough that the tween is still under way at each check that asks whether it plays.
    animation->duration = 100.f;
    animation->ease = Ease::Linear;
    // With automatic play off, the animation waits for the controller to start it.
    animation->autoPlay = false;
    on.setActive(active);
    return animation;
}

// A controller on a held body, with one slider (whole steps 0..1) and one part to move.
struct ToolRig {
    Engine engine;
    Rig rig;
    Slider* slider = nullptr;
    Transform* part = nullptr;

    // The slider and the part are created but not yet connected to the controller; the test does
    // that before its first tick.
    explicit ToolRig(const MachineKind& kind) {
        rig = addRig(engine, kind);
        rig.body->isKinematic = true;
        slider = engine.createObject("Slider")->addComponent<Slider>();
        // Fractions have to be allowed, because the tests park the slider at 0.5, where a part is
        // left alone.
        slider->setWholeNumbers(false);
        part = &engine.createObject("Part", &rig.root->transform())->transform();
    }
    template <class C>
    C& controller() {
        // C has to be the controller that the kind added, since the result is dereferenced at
        // once.
        return *rig.root->getComponent<C>();
    }
};

// One part with its slider: at0 and at1 are its local Euler angles in degrees for slider values 0
// and 1, and k is the share of the gap covered per second.
struct ToolCase {
    const char* what;
    const char* controller;
    std::function<void(ToolRig&)> wire;  // puts the rig's slider and part in the fields
    Vec3 at0, at1;
    float k;
};

// Every part a two-position slider moves, with its targets and rate.
const std::vector<ToolCase>& toolCases() {
    // A controller with two such parts has two rows. Each row wires one part and leaves the other
    // unset, so the controllers must also run with some of their tools missing.
    static const std::vector<ToolCase> cases = {
        {"truck body",
         "TruckController",
         [](ToolRig& r) {
             r.controller<TruckController>().backbodySLider = r.slider;
             r.controller<TruckController>().backbody = r.part;
         },
         {0, 0, 0},
         {-45, 0, 0},
         1.5f},
        {"truck door",
         "TruckController",
         [](ToolRig& r) {
             r.controller<TruckController>().backdoorSlider = r.slider;
             r.controller<TruckController>().backdoor = r.part;
         },
         {-80, 0, 0},
         {0, 0, 0},
         1.5f},
        {"dump truck body",
         "DumpTruckController",
         [](ToolRig& r) {
             r.controller<DumpTruckController>().backbodySLider = r.slider;
             r.controller<DumpTruckController>().backbody = r.part;
         },
         {0, 0, 0},
         {-45, 0, 0},
         1.5f},
        {"dump truck door",
         "DumpTruckController",
         [](ToolRig& r) {
             r.controller<DumpTruckController>().backdoorSlider = r.slider;
             r.controller<DumpTruckController>().backdoor = r.part;
         },
         {-90, 0, 0},
         {0, 0, 0},
         1.5f},
        {"digger handle",
         "DiggerController",
         [](ToolRig& r) {
             r.controller<DiggerController>().diggerSlider = r.slider;
             r.controller<DiggerController>().diggerHandle = r.part;
         },
         {7.4f, 0, 0},
         {-60, 0, 0},
         2.f},
        {"crane second arm",
         "cranecontroller",
         [](ToolRig& r) {
             r.controller<cranecontroller>().arm1Slider = r.slider;
             r.controller<cranecontroller>().arm1 = r.part;
         },
         {0, 0, 0},
         {-90, 0, 0},
         2.f},
        {"crane bucket",
         "cranecontroller",
         [](ToolRig& r) {
             r.controller<cranecontroller>().bucketSlider = r.slider;
             r.controller<cranecontroller>().bucket = r.part;
         },
         {90, 0, 0},
         {-90, 0, 0},
         2.f},
        {"grip crane arm",
         "gripcrane",
         [](ToolRig& r) {
             r.controller<gripcrane>().armSlider = r.slider;
             r.controller<gripcrane>().arm = r.part;
         },
         {45, 0, 0},
         {0, 0, 0},
         2.f},
        {"grip crane second arm",
         "gripcrane",
         [](ToolRig& r) {
             r.controller<gripcrane>().arm1Slider = r.slider;
             r.controller<gripcrane>().arm1 = r.part;
         },
         {0, 0, 0},
         {-90, 0, 0},
         2.f},
        {"drill arm",
         "cranedrillercontroller",
         [](ToolRig& r) {
             r.controller<cranedrillercontroller>().craneDrillSlider = r.slider;
             r.controller<cranedrillercontroller>().craneDriller = r.part;
         },
         {30, 0, 0},
         {0, 0, 0},
         2.f},
    };
    return cases;
}

TEST(ToolTest, ASliderAtEitherEndPullsItsPartTowardThatTargetAndHalfWayFreezesIt) {
    for (const ToolCase& c : toolCases()) {
        ToolRig r(kindOf(c.controller));
        c.wire(r);
        // Half-way at the start keeps the first frame from placing the part at one of its ends.
        r.slider->setValue(0.5f);
        r.engine.tick(kStep);  // the controller starts with its slider half-way
        // A pose away from both targets, with some yaw in it, so that the whole orientation has to
        // be pulled in and not the pitch alone.
        r.part->setLocalEulerAngles({20, 10, 0});
        // Slider value 1 takes over from the pose in which value 0 has settled, so the second pass
        // covers the full travel.
        for (const auto& [value, target] : {std::pair{0.f, c.at0}, std::pair{1.f, c.at1}}) {
            r.slider->setValue(value);
            const Quat goal = quatFromEuler(target);
            const float before = angleBetween(r.part->localRotation(), goal);
            // At k = 1.5 a frame covers 0.03 of the gap, so 40 degrees would shrink to 38.8.
            r.engine.tick(kStep);
            // Each frame covers the share k × dt of what remains.
            EXPECT_NEAR(angleBetween(r.part->localRotation(), goal), before * (1 - c.k * kDt),
                        1e-2f)
                << c.what << " at " << value;
            // 300 frames at the slowest rate leave 0.97 to the power of 300, about 0.0001 of the
            // gap: even 180 degrees come down to 0.02.
            simulate(r.engine, 6.0);
            EXPECT_LT(angleBetween(r.part->localRotation(), goal), 0.05f)
                << c.what << " settles at " << value;
        }
        r.slider->setValue(0.5f);
        // Compared exactly afterwards: half-way the part must not be moved at all, not even by a
        // tiny step.
        const Quat held = r.part->localRotation();
        simulate(r.engine, 1.0);
        EXPECT_EQ(r.part->localRotation(), held) << c.what << " half-way";
    }
}

// As a level opens, each part stands where its slider starts: the first frame puts it there,
// so no door or arm swings into place while the intro is up.
TEST(ToolTest, PartsStartAtThePoseTheirSlidersStartAt) {
    for (const ToolCase& c : toolCases())
        for (const auto& [value, target] : {std::pair{0.f, c.at0}, std::pair{1.f, c.at1}}) {
            // Each end needs a rig of its own, because the jump to the starting pose belongs to
            // the first frame.
            ToolRig r(kindOf(c.controller));
            c.wire(r);
            r.part->setLocalEulerAngles({20, 10, 0});
            r.slider->setValue(value);
            r.engine.tick(kStep);
            // An ordinary eased frame would leave at least 96 percent of the gap, so this limit
            // can only be met by a direct placement.
            EXPECT_LT(angleBetween(r.part->localRotation(), quatFromEuler(target)), 1e-3f)
                << c.what << " at " << value;
        }
}

TEST(ToolTest, CraneHoldsSlewTheBodyAndMoveTheArmAndBothOfAPairStepLeftThenRight) {
    ToolRig r(kindOf("cranecontroller"));
    auto& crane = r.controller<cranecontroller>();
    Transform& body = *r.part;
    Transform& arm = r.engine.createObject("Arm", &r.rig.root->transform())->transform();
    crane.body = &body;
    crane.arm = &arm;
    arm.setLocalEulerAngles({20, 0, 0});
    const Quat left = quatFromEuler({0, -90, 0});
    const Quat right = quatFromEuler({0, 90, 0});

    // Both buttons are held through the same tick, which shows that body and arm move
    // independently.
    crane.leftbodyBtnFunc(true);
    crane.downArmBtnFunc(true);
    const float bodyBefore = angleBetween(body.localRotation(), left);
    const float armBefore = angleBetween(arm.localRotation(), quatFromEuler({45, 0, 0}));
    r.engine.tick(kStep);
    // The body turns at rate 1 and the arm at rate 2. The arm's gap from 20 to 45 degrees thus
    // goes from 25 to 24 in one frame.
    EXPECT_NEAR(angleBetween(body.localRotation(), left), bodyBefore * (1 - 1 * kDt), 1e-2f);
    EXPECT_NEAR(angleBetween(arm.localRotation(), quatFromEuler({45, 0, 0})),
                armBefore * (1 - 2 * kDt), 1e-2f);

    // Left is still held here, so the next frame has to handle both directions.
    crane.rightbodyBtnFunc(true);
    const Quat start = body.localRotation();
    r.engine.tick(kStep);
    // The expected pose takes the left step first and the right step from where that ended. The
    // steps do not cancel out: the second one starts from a slightly different gap.
    const Quat afterLeft = glm::slerp(start, left, kDt);
    EXPECT_LT(angleBetween(body.localRotation(), glm::slerp(afterLeft, right, kDt)), 1e-3f);

    crane.leftbodyBtnFunc(false);
    crane.rightbodyBtnFunc(false);
    // With both buttons released the body has to stay exactly where it was, with no easing back.
    const Quat released = body.localRotation();
    simulate(r.engine, 0.5);
    EXPECT_EQ(body.localRotation(), released);
}

// The two buttons are not symmetrical: pressing up clears down, while pressing down leaves up as
// it is. The flags change inside the calls, so the test needs no tick.
TEST(ToolTest, DownPressedWhileUpIsHeldKeepsBothAndReleasingUpLeavesDown) {
    Engine engine;
    Rig rig = addRig(engine, kindOf("cranecontroller"));
    auto& crane = *rig.root->getComponent<cranecontroller>();
    LogCapture log;
    crane.upArmBtnFunc(true);
    crane.downArmBtnFunc(true);
    EXPECT_TRUE(crane.upBool);
    EXPECT_TRUE(crane.downBool);
    crane.upArmBtnFunc(false);
    EXPECT_FALSE(crane.upBool);
    EXPECT_TRUE(crane.downBool);
    crane.upArmBtnFunc(true);
    EXPECT_FALSE(crane.downBool) << "pressing up takes over from down";
    // The line is logged on each call of the up function, release included: press, release and
    // press again make three.
    EXPECT_EQ(linesReading(log, "upFunction"), 3);
}

TEST(ToolTest, UpArmHandsTheTutorialToTheLeftButtonOnlyWithBothFlagsAndTheArmRaised) {
    struct Case {
        bool tutorial, leftText;
        float armPitch;
        bool handsOver;
    };
    // A pitch of 8.5 counts as raised and 10 does not, so the limit lies between them; 45 is the
    // arm fully lowered. The last two rows take away one flag each with the arm raised.
    const Case cases[] = {
        {true, true, 0.f, true},   {true, true, 8.5f, true},  {true, true, 45.f, false},
        {true, true, 10.f, false}, {false, true, 0.f, false}, {true, false, 0.f, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        gamemanager* manager = addManager(engine);
        manager->eightTutorialBool = c.tutorial;
        manager->leftTxtBool = c.leftText;
        GameObject* upButton = engine.createObject("craneupArmBtn");
        upButton->transform().setLocalScale(Vec3(1.3f));
        // An endless pulse on an enlarged button: the hand-over has to stop the tween and also
        // bring the scale back to 1.
        Tweens::scale(upButton->transform(), 1.f, 0.6f).setLoops(-1, LoopType::Yoyo);
        GameObject* leftButton = engine.createObject("cranleftBodyBtn");
        // Hidden before the animation is added, so the button can only appear through the
        // hand-over.
        leftButton->setActive(false);
        auto* pulse = addAnimation(*leftButton, TweenAnimationType::Scale, Vec3(1.2f));
        manager->craneupArmBtn = upButton;
        manager->cranleftBodyBtn = leftButton;

        Rig rig = addRig(engine, kindOf("cranecontroller"));
        auto& crane = *rig.root->getComponent<cranecontroller>();
        Transform& arm = engine.createObject("Arm", &rig.root->transform())->transform();
        arm.setLocalEulerAngles({c.armPitch, 0, 0});
        crane.arm = &arm;
        // Called after the rig is complete, since it reaches just the machines that exist by then.
        manager->handOverMachines();
        engine.tick(kStep);

        // Capturing starts after the first tick, so the counts below belong to the single button
        // press.
        LogCapture log;
        crane.upArmBtnFunc(true);
        const std::string label = "tutorial " + std::to_string(c.tutorial) + ", left text " +
                                  std::to_string(c.leftText) + ", arm " +
                                  std::to_string(c.armPitch);
        EXPECT_EQ(linesReading(log, "upFunction"), 1) << label;
        EXPECT_EQ(linesReading(log, "up"), c.handsOver ? 1 : 0) << label;
        // The up button disappears exactly in the cases where the left button appears; in the
        // others both stay as they were.
        EXPECT_EQ(upButton->activeSelf(), !c.handsOver) << label;
        EXPECT_EQ(leftButton->activeSelf(), c.handsOver) << label;
        EXPECT_EQ(pulse->isPlaying(), c.handsOver) << label;
        if (c.handsOver) {
            // Checked only after a hand-over, because otherwise the pulse is meant to go on.
            EXPECT_EQ(Tweens::count(upButton->transform()), 0) << label;
            EXPECT_EQ(upButton->transform().localScale(), Vec3(1.f)) << label;
        }
    }
}

TEST(ToolTest, EachToggleButtonStartsPausesAndResumesItsToolsTween) {
    // The controllers share no common interface for their tools, so each row brings its own
    // functions to wire the tool, press the button and read the flag.
    struct Case {
        const char* controller;
        std::function<void(Rig&, GameObject*)> wire;
        std::function<void(Rig&)> press;
        std::function<bool(Rig&)> flag;
    };
    const Case cases[] = {
        {"cutterController",
         [](Rig& r, GameObject* tool) { r.root->getComponent<cutterController>()->cutter = tool; },
         [](Rig& r) { r.root->getComponent<cutterController>()->cutterBtnFunc(); },
         [](Rig& r) { return r.root->getComponent<cutterController>()->cut; }},
        {"cranecuttercontroller",
         [](Rig& r, GameObject* tool) {
             r.root->getComponent<cranecuttercontroller>()->craneCutter = tool;
         },
         [](Rig& r) { r.root->getComponent<cranecuttercontroller>()->cutterBtnFunc(); },
         [](Rig& r) { return r.root->getComponent<cranecuttercontroller>()->cut; }},
        {"cranedrillercontroller",
         [](Rig& r, GameObject* tool) {
             r.root->getComponent<cranedrillercontroller>()->roadBreaker = tool;
         },
         [](Rig& r) { r.root->getComponent<cranedrillercontroller>()->drillerBtnFunc(); },
         [](Rig& r) { return r.root->getComponent<cranedrillercontroller>()->drill; }},
    };
    for (const Case& c : cases) {
        Engine engine;
        Rig rig = addRig(engine, kindOf(c.controller));
        rig.body->isKinematic = true;
        GameObject* tool = engine.createObject("Tool", &rig.root->transform());
        // 1 m a second along z while it runs.
        addAnimation(*tool, TweenAnimationType::LocalMove, Vec3(0.f, 0.f, 100.f));
        c.wire(rig, tool);
        // The controller starts in this tick; the tool stays still until the button is pressed.
        engine.tick(kStep);
        auto z = [tool] { return tool->transform().localPosition().z; };

        EXPECT_FALSE(c.flag(rig)) << c.controller;
        c.press(rig);
        EXPECT_TRUE(c.flag(rig)) << c.controller;
        simulate(engine, 0.5);
        const float running = z();
        // Half a second at 1 m a second makes about 0.5 m; the limit of 0.3 leaves room for a
        // frame or so at the start.
        EXPECT_GT(running, 0.3f) << c.controller << ": the first press starts it";

        c.press(rig);
        EXPECT_FALSE(c.flag(rig)) << c.controller;
        simulate(engine, 0.5);
        EXPECT_FLOAT_EQ(z(), running) << c.controller << ": the second press pauses it";

        c.press(rig);
        EXPECT_TRUE(c.flag(rig)) << c.controller;
        simulate(engine, 0.5);
        // Tells a resume from a restart: a tween begun anew would be back at about 0.5 m, short of
        // the earlier 0.5 plus 0.3.
        EXPECT_GT(z(), running + 0.3f) << c.controller << ": the third resumes it";
    }
}

// Unlike the parts in the table above, the carriage slides: its local position is eased, not its
// rotation.
TEST(ToolTest, TheForkCarriageRisesAndFallsWithTheSliderEndsAndStaysHalfWay) {
    ToolRig r(kindOf("forkLifterController"));
    auto& fork = r.controller<forkLifterController>();
    fork.lifterSlider = r.slider;
    fork.lifter = r.part;
    r.slider->setValue(0.5f);
    r.engine.tick(kStep);  // the controller starts with its slider half-way
    // Set 0.01 to the side, so the pull has to correct x as well as the height.
    r.part->setLocalPosition({0.01f, 0.f, 0.f});
    const struct {
        float value;
        Vec3 target;
    } ends[] = {{1.f, {0, 0.018f, 0.024f}}, {0.f, {0, -0.018f, 0.024f}}};
    for (const auto& e : ends) {
        r.slider->setValue(e.value);
        // For the upper end the gap starts at the root of 0.01² + 0.018² + 0.024², about 0.0316,
        // and one frame at rate 2 brings it to about 0.0304.
        const float before = glm::distance(r.part->localPosition(), e.target);
        r.engine.tick(kStep);
        EXPECT_NEAR(glm::distance(r.part->localPosition(), e.target), before * (1 - 2 * kDt), 1e-6f)
            << e.value;
        simulate(r.engine, 6.0);
        // After 300 frames at 0.96 each, about 0.000005 of the gap is left, well inside this
        // limit.
        EXPECT_LT(glm::distance(r.part->localPosition(), e.target), 1e-6f) << e.value;
    }
    // Back to the middle after settling at the lower end: the carriage must hold its position
    // exactly.
    r.slider->setValue(0.5f);
    const Vec3 held = r.part->localPosition();
    simulate(r.engine, 1.0);
    EXPECT_EQ(r.part->localPosition(), held);
}

}  // namespace
}  // namespace gw::test
