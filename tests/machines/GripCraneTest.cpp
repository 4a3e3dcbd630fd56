#include <gtest/gtest.h>

#include "MachineKinds.h"
#include "engine/ui/Slider.h"
#include "game/construction/gamemanager.h"
#include "game/machines/gripcrane.h"

namespace gw::test {
namespace {

TEST(GripCraneTest, TheAutoButtonHidesItselfAndSlewsLowersAndSlewsBackOnItsTimetable) {
    Engine engine;
    gamemanager* manager = addManager(engine);
    manager->autoBtn = engine.createObject("autoBtn");
    Rig rig = addRig(engine, kindOf("gripcrane"));
    rig.body->isKinematic = true;
    auto& crane = *rig.root->getComponent<gripcrane>();
    Transform& body = engine.createObject("GripBody", &rig.root->transform())->transform();
    Transform& arm = engine.createObject("GripArm", &body)->transform();
    Transform& arm1 = engine.createObject("GripArm1", &arm)->transform();
    crane.body = &body;
    crane.arm = &arm;
    crane.arm1 = &arm1;
    // The arm's slider stays at work while the sequence runs; the second arm has none here.
    crane.armSlider = engine.createObject("armSlider")->addComponent<Slider>();
    crane.armSlider->setValue(0.f);
    manager->handOverMachines();
    engine.tick(kStep);

    crane.AutoBtnFunc();
    EXPECT_FALSE(manager->autoBtn->activeSelf());

    const auto slew = [&body] { return deltaAngle(0.f, body.localEulerAngles().y); };
    const auto reach = [&arm1] { return deltaAngle(0.f, arm1.localEulerAngles().x); };
    const struct {
        double at;          // seconds after the press
        float slew, reach;  // degrees
    } checks[] = {
        {2.2, -25.2f, 0.f},    // first slew done; the second arm waits for 2.5 s
        {4.7, -25.2f, -55.f},  // the second arm lowered; the body waits for 5 s
        {7.2, 41.5f, -55.f},   // slewed to the drop
        {12.0, 41.5f, -55.f},  // the sequence has ended: nothing more moves
    };
    double now = 0.0;
    for (const auto& c : checks) {
        simulate(engine, c.at - now);
        now = c.at;
        EXPECT_NEAR(slew(), c.slew, 0.05f) << c.at << " s";
        EXPECT_NEAR(reach(), c.reach, 0.05f) << c.at << " s";
    }
    EXPECT_NEAR(deltaAngle(0.f, arm.localEulerAngles().x), 45.f, 0.05f)
        << "the arm's slider went on pulling it down meanwhile";
}

TEST(GripCraneTest, MidwayThroughASlewTheBodyIsBetweenItsEnds) {
    Engine engine;
    Rig rig = addRig(engine, kindOf("gripcrane"));
    rig.body->isKinematic = true;
    auto& crane = *rig.root->getComponent<gripcrane>();
    Transform& body = engine.createObject("GripBody", &rig.root->transform())->transform();
    crane.body = &body;
    engine.tick(kStep);
    crane.AutoBtnFunc();  // no manager: there is no button to hide, the lift runs all the same
    simulate(engine, 1.0);
    const float slew = deltaAngle(0.f, body.localEulerAngles().y);
    EXPECT_LT(slew, -1.f);
    EXPECT_GT(slew, -25.f);
}

}  // namespace
}  // namespace gw::test
