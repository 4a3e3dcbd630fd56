/*
 * Checks that the spin follows game time, turning about the object's own axis and standing still
 * when the time scale is 0.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/boot/RotateAlongZ.h"

namespace gw {
namespace {

TEST(RotateAlongZTest, NinetyDegreesASecondIsAQuarterTurnAndStopsWithTheClock) {
    Engine engine;
    GameObject* spinner = engine.createObject("spinner");
    spinner->transform().setLocalEulerAngles({30.f, 0.f, 0.f});
    spinner->addComponent<RotateAlongZ>()->speed = 90.f;
    // Sixty ticks of 1/60 s at 90 degrees a second add 1.5 degrees each, 90 in all.
    for (int i = 0; i < 60; ++i) engine.tick(1.0 / 60);
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 90.f, 0.05f);
    // About its own forward axis: the tilt it was given stays.
    EXPECT_NEAR(spinner->transform().localEulerAngles().x, 30.f, 0.05f);

    // The same number of frames now carries no game time, so the angle must not move.
    Time::setTimeScale(0);
    for (int i = 0; i < 60; ++i) engine.tick(1.0 / 60);
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 90.f, 0.05f);
}

}  // namespace
}  // namespace gw
