/*
 * Checks that MotionSound plays its AudioSource while one of the parts it watches moves, and stops
 * it once they have been still for a while. The fixture builds a machine with an arm, a second one
 * that is switched off, and a sound object holding both components. Tests move a part a little
 * before each tick, so speed is the step times 60, and then ask the source whether it plays.
 */
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MotionSound.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace gw::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Two arms, one of them on a machine parked out of the level, and the hydraulics' loop.
struct Hydraulics : ::testing::Test {
    Engine engine;
    Transform* arm = nullptr;
    Transform* parkedArm = nullptr;
    AudioSource* loop = nullptr;
    MotionSound* motion = nullptr;

    void SetUp() override {
        GameObject* machine = engine.createObject("Machine");
        arm = &engine.createObject("Arm", &machine->transform())->transform();
        GameObject* parked = engine.createObject("Parked");
        parkedArm = &engine.createObject("Arm", &parked->transform())->transform();
        parked->setActive(false);
        GameObject* sound = engine.createObject("Hydraulics");
        loop = sound->addComponent<AudioSource>();
        loop->clip.path = writeFile("hiss.wav", wavBytes(1, 8000, 16, 8000));
        loop->loop = true;
        // Off, so that a playing loop can only be the work of MotionSound.
        loop->playOnAwake = false;
        motion = sound->addComponent<MotionSound>();
        motion->source = loop;
        motion->parts = {arm, parkedArm};
    }
    // Frames in which the arm turns by `degreesPerFrame` about x.
    void turn(Transform& part, float degreesPerFrame, int frames) {
        // One tick per step lets the component see each small move by itself; a step of 0 degrees
        // makes frames in which the part stands still.
        for (int i = 0; i < frames; ++i) {
            part.setLocalRotation(part.localRotation() *
                                  quatFromEuler({degreesPerFrame, 0.f, 0.f}));
            engine.tick(kFrame);
        }
    }
};

TEST_F(Hydraulics, TheLoopPlaysWhileAPartMovesAndStopsOnceAllAreStill) {
    turn(*arm, 0.f, 5);
    EXPECT_FALSE(loop->isPlaying()) << "still";
    turn(*arm, 1.f, 5);  // 60 degrees a second
    EXPECT_TRUE(loop->isPlaying()) << "turning";
    // Three still frames are 0.05 s, within the hold; the ten that follow make it 13, about 0.22
    // s, which is past it.
    turn(*arm, 0.f, 3);
    EXPECT_TRUE(loop->isPlaying()) << "a moment's stop is not the end";
    turn(*arm, 0.f, 10);
    EXPECT_FALSE(loop->isPlaying()) << "still for longer than the hold";
    turn(*arm, 0.02f, 10);  // 1.2 degrees a second: settling, not working
    EXPECT_FALSE(loop->isPlaying()) << "creeping";
    // A slide of 0.1 in one frame is 6 units a second, and no turn is needed for it to count.
    arm->setLocalPosition({0.f, 0.1f, 0.f});
    engine.tick(kFrame);
    EXPECT_TRUE(loop->isPlaying()) << "sliding (a fork going up)";
}

TEST_F(Hydraulics, InactivePartsAndAPausedGameMakeNoSound) {
    // This arm turns at 120 degrees a second, twice the speed that starts the loop in the test
    // above, so only its inactive parent keeps it silent.
    turn(*parkedArm, 2.f, 10);
    EXPECT_FALSE(loop->isPlaying()) << "a part of a machine out of the level";
    Time::setTimeScale(0.f);
    turn(*arm, 2.f, 10);
    EXPECT_FALSE(loop->isPlaying()) << "paused";
    Time::setTimeScale(1.f);
}

}  // namespace
}  // namespace gw::test
