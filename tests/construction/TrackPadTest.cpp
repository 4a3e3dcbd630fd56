/*
 * Checks how the touch pad turns pointer positions into two rate-limited outputs. A fixture test
 * queues pointer input, ticks the engine by a fixed 0.02 s and then reads the pad's public fields,
 * so the input has to come before the tick that is to see it. The static step function is checked
 * apart, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/construction/TrackPad.h"

namespace gw {
namespace {

constexpr double kFrame = 0.02;

// A full-screen pad on a canvas, driven through the real pointer input.
class TrackPadTest : public ::testing::Test {
protected:
    TrackPadTest() {
        GameObject* canvas = createUiObject(engine, "Canvas", nullptr);
        canvas->addComponent<Canvas>();
        GameObject* padObject = createUiObject(engine, "trackpad", canvas);
        padObject->addComponent<Image>();
        pad = padObject->addComponent<TrackPad>();
        pad->rotationSpeed = 1000.f;  // 20 px of change per 0.02 s frame
        engine.tick(kFrame);
    }
    UiInput& ui() { return engine.system<UiInput>(); }

    Engine engine;
    TrackPad* pad = nullptr;
};

TEST_F(TrackPadTest, FirstFrameOfAPressPullsTowardMinusThePointerWithinTheRateLimit) {
    ui().pointerDown(0, 640, 360);
    engine.tick(kFrame);
    EXPECT_TRUE(pad->pressed);
    EXPECT_FLOAT_EQ(pad->xValue, -20.f);
    EXPECT_FLOAT_EQ(pad->yValue, -20.f);
    EXPECT_EQ(pad->prevMousePos, Vec2(640, 360));
}

TEST_F(TrackPadTest, DragGivesTheReversedMovementAndAStillPointerReadsZero) {
    ui().pointerDown(0, 640, 360);
    engine.tick(kFrame);
    struct Step {
        Vec2 to;
        float x, y;
    };
    // Both outputs start at -20 from the press frame. The target is the previous position minus
    // the new one, so 640 to 650 gives -10. The third row goes from -30 to 0 in one frame, more
    // than the 20 px limit, so a still pointer skips the limiter.
    const Step steps[] = {
        {{650, 355}, -10.f, 0.f},    // x reaches -10 at once; y climbs from -20 toward 5
        {{700, 350}, -30.f, 5.f},    // 50 px right: 20 px of change from -10; y reaches 5
        {{700, 350}, 0.f, 0.f},      // held still
        {{700.05f, 350}, 0.f, 0.f},  // tremor under 0.1 px
    };
    for (const Step& s : steps) {
        ui().pointerMove(0, s.to.x, s.to.y);
        engine.tick(kFrame);
        // The tolerance lies well below the 0.05 px tremor, so a leak of it into the output would
        // fail.
        EXPECT_NEAR(pad->xValue, s.x, 1e-3) << s.to.x;
        EXPECT_NEAR(pad->yValue, s.y, 1e-3) << s.to.x;
    }
}

TEST_F(TrackPadTest, ReleaseZeroesBothOutputsInTheNextFrame) {
    ui().pointerDown(0, 640, 360);
    engine.tick(kFrame);
    ui().pointerUp(0);
    engine.tick(kFrame);
    EXPECT_FALSE(pad->pressed);
    EXPECT_EQ(pad->xValue, 0.f);
    EXPECT_EQ(pad->yValue, 0.f);
    EXPECT_EQ(pad->prevMousePos, Vec2(0.f));
}

// The third argument bounds the size of the step in either direction; a target nearer than that is
// reached exactly.
TEST(TrackPadMoveTowards, StepsByAtMostTheLimit) {
    EXPECT_EQ(TrackPad::moveTowards(0.f, 5.f, 10.f), 5.f);
    EXPECT_EQ(TrackPad::moveTowards(0.f, 50.f, 10.f), 10.f);
    EXPECT_EQ(TrackPad::moveTowards(0.f, -50.f, 10.f), -10.f);
}

}  // namespace
}  // namespace gw
