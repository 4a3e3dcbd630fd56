/*
 * Runs TweenAnimation components set up through their fields, from waking to completion, restart
 * or kill. The fixture fills the fields on an inactive object and then switches it on, which
 * starts the animation unless autoPlay is off. Tests run frames and compare the object's
 * transform, or the colour of a Tinted component beside it, with values on a linear curve.
 */
#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "engine/core/Log.h"
#include "engine/fx/TweenAnimation.h"

namespace gw::test {

// Something with a colour, as an image or a text has.
class Tinted : public Component {
    GW_COMPONENT_DECL(Tinted)

public:
    Color color{1.f, 1.f, 1.f, 1.f};
    // Tinted is unknown to the engine, so a fade can find the colour only through what is listed
    // here.
    void fields(Fields& f) override { f("color", color); }
};
GW_COMPONENT(Tinted);

namespace {

constexpr float kTol = 1e-3f;

// Builds an animated object the way a scene file does: fields first, then it wakes.
struct AnimationFixture : ::testing::Test {
    Engine engine;

    // The linear ease is set before setUp runs, so a test may still override it. Components that
    // the animation needs must be added inside setUp, before the object wakes.
    TweenAnimation& make(const std::function<void(TweenAnimation&)>& setUp) {
        GameObject* holder = engine.createObject("Panel");
        holder->setActive(false);
        auto* a = holder->addComponent<TweenAnimation>();
        a->ease = Ease::Linear;
        setUp(*a);
        holder->setActive(true);
        return *a;
    }
};

TEST_F(AnimationFixture, AutoPlayedMoveRunsFromItsSceneSetUp) {
    TweenAnimation& a = make([](TweenAnimation& t) {
        t.tweenType = TweenAnimationType::LocalMove;
        t.endValue = {0, 4, 0};
        t.duration = 2.f;
        t.delay = 1.f;
    });
    run(engine, 2.0);
    // After 2 s the delay has used 1 s and half of the 2 s move is done, so y is half of 4.
    EXPECT_NEAR(a.transform().localPosition().y, 2.f, kTol);
    run(engine, 1.0);
    EXPECT_NEAR(a.transform().localPosition().y, 4.f, kTol);
    EXPECT_TRUE(a.isComplete());
}

TEST_F(AnimationFixture, PlayPauseResumeRestartAndKill) {
    int completions = 0;
    TweenAnimation& a = make([](TweenAnimation& t) {
        t.tweenType = TweenAnimationType::Scale;
        // No duration is given, so the numbers below rest on the default of 1 s: from 1 to 3, half
        // a second reaches 2.
        t.endValue = {3, 3, 3};
        t.autoPlay = false;
    });
    a.completed.add([&completions] { completions++; });
    const auto scale = [&a] { return a.transform().localScale().x; };

    run(engine, 0.5);
    EXPECT_NEAR(scale(), 1.f, kTol) << "waits for play";
    a.play();
    run(engine, 0.5);
    EXPECT_NEAR(scale(), 2.f, kTol);
    a.pause();
    run(engine, 1.0);
    EXPECT_NEAR(scale(), 2.f, kTol);
    a.resume();
    run(engine, 0.5);
    EXPECT_NEAR(scale(), 3.f, kTol);
    EXPECT_EQ(completions, 1);

    // The animation has already completed here, yet it can be run again from its first value.
    a.restart();
    EXPECT_NEAR(scale(), 1.f, kTol) << "restart shows the beginning at once";
    run(engine, 0.25);
    EXPECT_NEAR(scale(), 1.5f, kTol);
    a.kill();
    // Kill leaves the scale where it was at that moment, and the cut-off second run adds no
    // completion.
    run(engine, 1.0);
    EXPECT_NEAR(scale(), 1.5f, kTol);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationFixture, AToggleButtonPausesAndResumesAnEndlessSpin) {
    TweenAnimation& a = make([](TweenAnimation& t) {
        t.tweenType = TweenAnimationType::LocalRotate;
        // Start and end are the same orientation, so the mode must count degrees for the object to
        // turn at all.
        t.rotateMode = RotateMode::Euler;
        t.endValue = {0, 0, 360};
        t.loops = -1;
        t.autoPlay = false;
    });
    const auto angle = [&a] { return a.transform().localEulerAngles().z; };
    a.play();
    run(engine, 0.25);
    EXPECT_NEAR(angle(), 90.f, 1e-2f);
    a.pause();
    run(engine, 0.5);
    EXPECT_NEAR(angle(), 90.f, 1e-2f);
    // After a pause, play goes on from 90 degrees instead of starting over; one more second adds
    // 360 and ends at the same angle.
    a.play();
    run(engine, 1.0);
    EXPECT_NEAR(angle(), 90.f, 1e-2f) << "one more full turn";
    EXPECT_TRUE(a.isPlaying());
}

TEST_F(AnimationFixture, AFadeRestartedFadesOutAgainFromItsStart) {
    Tinted* tint = nullptr;
    TweenAnimation& a = make([&tint](TweenAnimation& t) {
        tint = t.gameObject().addComponent<Tinted>();
        t.tweenType = TweenAnimationType::Fade;
        t.endAlpha = 0.f;
        t.duration = 1.f;
    });
    run(engine, 1.0);
    EXPECT_NEAR(tint->color.a, 0.f, kTol);
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    a.restart();
    // The start alpha of 1 must survive switching off and on. Had it been read again after the
    // first fade, the animation would run from 0 to 0.
    EXPECT_NEAR(tint->color.a, 1.f, kTol);
    run(engine, 0.5);
    EXPECT_NEAR(tint->color.a, 0.5f, kTol);
}

TEST_F(AnimationFixture, AnOpeningAnimationStartsFromItsEndValue) {
    TweenAnimation& a = make([](TweenAnimation& t) {
        t.tweenType = TweenAnimationType::Scale;
        t.endValue = {0, 0, 0};
        t.from = true;
        t.duration = 0.5f;
    });
    // With from set, endValue is where the scale begins, visible before a frame has run, and the
    // object's own scale of 1 is where it ends.
    EXPECT_NEAR(a.transform().localScale().x, 0.f, kTol);
    run(engine, 0.5);
    EXPECT_NEAR(a.transform().localScale().x, 1.f, kTol);
}

TEST_F(AnimationFixture, AFadeWithNothingToFadeSaysSo) {
    // The warning comes while make wakes the object, so the capture has to be in place first.
    LogCapture log;
    TweenAnimation& a = make([](TweenAnimation& t) { t.tweenType = TweenAnimationType::Fade; });
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "TweenAnimation /Panel: nothing to fade on /Panel"));
}

}  // namespace
}  // namespace gw::test
