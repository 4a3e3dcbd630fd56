/*
 * Exercises tweens made from code: their timing, pausing, loops, killing and the ways they measure
 * start and end. The fixture holds one engine, a box to move and a counter raised when a moveX
 * tween completes. A test makes a tween, advances the engine by whole frames of 1/60 s and
 * compares the box with the curve. Tweens run on scaled time unless told otherwise, and a finished
 * one is removed by default, which ends its handle's activity.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FrameRunner.h"
#include "engine/fx/TweenSystem.h"
#include "engine/fx/Tweens.h"

namespace gw::test {

// Runs a piece of code in its first update, to make tweens in the middle of a frame.
class FirstUpdate : public Component {
    GW_COMPONENT_DECL(FirstUpdate)

public:
    std::function<void()> action;
    void update() override {
        // The action is taken out before it is called, so later updates find it empty and do
        // nothing. The check is needed because calling an empty std::function throws.
        if (action) std::exchange(action, nullptr)();
    }
};
GW_COMPONENT(FirstUpdate);

namespace {

constexpr float kTol = 1e-3f;

struct TweenFixture : ::testing::Test {
    Engine engine;
    Transform& box = engine.createObject("Box")->transform();
    int completions = 0;

    // Moves the box linearly to an absolute x, with y and z going to 0. Callers may chain further
    // settings on the returned Tween, and a later setEase replaces the linear one.
    Tween moveX(float x, float duration) {
        return Tweens::move(box, {x, 0, 0}, duration).setEase(Ease::Linear).onComplete([this] {
            completions++;
        });
    }
    float x() const { return box.position().x; }
};

TEST_F(TweenFixture, MoveFollowsItsCurveOnScaledTime) {
    struct Case {
        Ease curve;
        double timeScale, seconds;
        float x;
    };
    const Case cases[] = {
        {Ease::Linear, 1.0, 0.5, 5.f},   {Ease::InQuad, 1.0, 0.5, 2.5f},
        {Ease::OutQuad, 1.0, 0.5, 7.5f}, {Ease::Linear, 1.0, 1.0, 10.f},
        {Ease::Linear, 0.5, 1.0, 5.f},   {Ease::Linear, 0.0, 3.0, 0.f},
        {Ease::Linear, 2.0, 0.25, 5.f},
    };
    for (const Case& c : cases) {
        box.setPosition({0, 0, 0});
        engine.time().timeScale = c.timeScale;
        Tween t = moveX(10.f, 1.f).setEase(c.curve);
        run(engine, c.seconds);
        EXPECT_NEAR(x(), c.x, kTol) << "scale " << c.timeScale << " after " << c.seconds << " s";
        // Some cases stop before the end, and a tween left alive would go on moving the box in the
        // next case.
        t.kill();
    }
}

TEST_F(TweenFixture, TimeScaleZeroHoldsATweenAndOneLetsItFinish) {
    Tween t = moveX(10.f, 1.f);
    run(engine, 0.5);
    engine.time().timeScale = 0.0;
    run(engine, 2.0);
    EXPECT_NEAR(x(), 5.f, kTol);
    // Stopped time is not a pause: the tween still counts as playing, whereas after pause() it
    // does not.
    EXPECT_TRUE(t.isPlaying());
    engine.time().timeScale = 1.0;
    run(engine, 0.5);
    EXPECT_NEAR(x(), 10.f, kTol);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive()) << "complete tweens are removed by default";
}

TEST_F(TweenFixture, AnUnscaledTweenRunsThroughAPause) {
    moveX(10.f, 1.f).setUnscaled();
    engine.time().timeScale = 0.0;
    run(engine, 1.0);
    EXPECT_NEAR(x(), 10.f, kTol);
}

TEST_F(TweenFixture, ATweenMadeInsideAFrameEndsItsDurationLater) {
    auto* starter = engine.createObject("Starter")->addComponent<FirstUpdate>();
    double madeAt = -1.0, endedAt = -1.0;
    starter->action = [&] {
        madeAt = engine.time().time;
        moveX(10.f, 0.5f).onComplete([&] { endedAt = engine.time().time; });
    };
    run(engine, 1.0);
    // The duration is 30 frames counted from the frame after the one that made the tween. Counting
    // the frame of its making as well would end it one frame early, at 29/60 s.
    EXPECT_NEAR(endedAt - madeAt, 0.5, 1e-9);
}

TEST_F(TweenFixture, DelayWaitsAndTheStartIsWhereTheTargetIsWhenItEnds) {
    moveX(10.f, 1.f).setDelay(0.5f);
    run(engine, 0.25);
    // The box is moved during the delay. The start is read when the delay ends, so the tween runs
    // from 6 to 10 and is at 8 halfway.
    box.setPosition({6, 0, 0});
    run(engine, 0.25);
    EXPECT_NEAR(x(), 6.f, kTol);
    run(engine, 0.5);
    EXPECT_NEAR(x(), 8.f, kTol);
}

TEST_F(TweenFixture, PauseHoldsAndPlayResumesWhereItStopped) {
    Tween t = moveX(10.f, 1.f);
    run(engine, 0.25);
    t.pause();
    run(engine, 1.0);
    EXPECT_NEAR(x(), 2.5f, kTol);
    EXPECT_FALSE(t.isPlaying());
    t.play();
    run(engine, 0.5);
    EXPECT_NEAR(x(), 7.5f, kTol);
    run(engine, 0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, RestartGoesBackToTheStartAndPlaysItAllAgain) {
    // Without setAutoKill(false) the tween would be removed on completion and there would be
    // nothing to restart.
    Tween t = moveX(10.f, 1.f).setDelay(0.5f).setAutoKill(false);
    run(engine, 1.5);
    EXPECT_TRUE(t.isComplete());
    t.restart();
    EXPECT_NEAR(x(), 0.f, kTol) << "back at the start at once";
    run(engine, 0.5);
    // A restart repeats the delay as well: 0.5 s of waiting, then 0.5 s of moving to reach 5.
    EXPECT_NEAR(x(), 0.f, kTol) << "the delay comes again";
    run(engine, 0.5);
    EXPECT_NEAR(x(), 5.f, kTol);
    run(engine, 0.5);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenFixture, YoyoGoesBackAndForthWithoutEnd) {
    moveX(10.f, 1.f).setLoops(-1, LoopType::Yoyo);
    const float expected[] = {5.f, 10.f, 5.f, 0.f, 5.f, 10.f, 5.f, 0.f};
    for (size_t i = 0; i < std::size(expected); ++i) {
        run(engine, 0.5);
        EXPECT_NEAR(x(), expected[i], kTol) << "at " << 0.5 * double(i + 1) << " s";
    }
    run(engine, 100.0);
    // An endless tween does not report completion at the end of a cycle, even after more than 100
    // of them.
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenFixture, CountedLoopsEndWhereTheirLastCycleDoes) {
    struct Case {
        int cycles;
        LoopType type;
        float end;
    };
    // An even number of yoyo cycles ends at the start and an odd one at the target. Incremental
    // cycles each begin where the last ended: 3 * 10 = 30.
    const Case cases[] = {
        {2, LoopType::Restart, 10.f},
        {2, LoopType::Yoyo, 0.f},
        {3, LoopType::Yoyo, 10.f},
        {3, LoopType::Incremental, 30.f},
    };
    for (const Case& c : cases) {
        box.setPosition({0, 0, 0});
        completions = 0;
        moveX(10.f, 1.f).setLoops(c.cycles, c.type);
        run(engine, c.cycles - 0.5);
        EXPECT_EQ(completions, 0);
        run(engine, 0.5);
        EXPECT_EQ(completions, 1) << c.cycles << " cycles";
        EXPECT_NEAR(x(), c.end, kTol) << c.cycles << " cycles";
    }
}

TEST_F(TweenFixture, KillStopsWhereItIsOrFinishesFirstWhenAsked) {
    Tween a = moveX(10.f, 1.f);
    run(engine, 0.5);
    a.kill();
    run(engine, 1.0);
    EXPECT_NEAR(x(), 5.f, kTol);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(a.isActive());

    Tween b = moveX(20.f, 1.f);
    run(engine, 0.5);
    // Passing true jumps to the end value and calls the completion callback at once; the plain
    // kill above does neither.
    b.kill(true);
    EXPECT_NEAR(x(), 20.f, kTol);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, KillingTheTweensOfATransformLeavesOthersRunning) {
    Transform& other = engine.createObject("Other")->transform();
    moveX(10.f, 1.f);
    Tweens::scale(box, 2.f, 1.f);
    Tween kept = Tweens::move(other, {0, 5, 0}, 1.f);
    EXPECT_EQ(Tweens::count(box), 2);
    // The move and the scale both belong to the box, so both are counted and killed, whatever
    // property they change.
    EXPECT_EQ(Tweens::kill(box), 2);
    EXPECT_EQ(Tweens::count(box), 0);
    EXPECT_TRUE(kept.isActive());
    run(engine, 1.0);
    EXPECT_NEAR(other.position().y, 5.f, kTol);
    EXPECT_NEAR(x(), 0.f, kTol);
}

TEST_F(TweenFixture, ATweenWhoseTargetIsDestroyedGoesQuietly) {
    Tween t = moveX(10.f, 1.f);
    engine.destroy(&box.gameObject());
    run(engine, 1.0);
    // The box reference points to a destroyed object now, so the checks use just the handle, the
    // counter and the tween system.
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.system<TweenSystem>().size(), 0u);
}

TEST_F(TweenFixture, RotationsTakeTheShortWayOrCountEveryDegree) {
    Tweens::localRotate(box, {0, -25.2f, 0}, 2.f).setEase(Ease::Linear);
    run(engine, 1.0);
    // The short way from 0 to -25.2 passes -12.6, which reads back as 347.4 because angles are
    // given from 0 to 360.
    EXPECT_NEAR(box.localEulerAngles().y, 360.f - 12.6f, 1e-2f);
    run(engine, 1.0);
    EXPECT_NEAR(box.localEulerAngles().y, 360.f - 25.2f, 1e-2f);

    Transform& wheel = engine.createObject("Wheel")->transform();
    // By the short way 360 degrees would be no turn at all, so the Euler mode is what makes the
    // wheel pass 180 halfway.
    Tweens::rotate(wheel, {0, 0, 360}, 1.f).setEase(Ease::Linear).setRotateMode(RotateMode::Euler);
    run(engine, 0.5);
    EXPECT_NEAR(wheel.eulerAngles().z, 180.f, 1e-2f) << "a full turn, not none";
}

TEST_F(TweenFixture, RelativeAndFromTweensMeasureFromTheTarget) {
    box.setLocalScale({2, 2, 2});
    // The tween runs from the given value to the scale the box already had, 2. The 0 passed to
    // scale is not where it ends.
    Tweens::scale(box, 0.f, 1.f).setEase(Ease::Linear).from(Vec3(0.f));
    EXPECT_NEAR(box.localScale().x, 0.f, kTol) << "jumps to the from value at once";
    run(engine, 1.0);
    EXPECT_NEAR(box.localScale().x, 2.f, kTol);

    box.setPosition({1, 0, 0});
    Tweens::move(box, {3, 0, 0}, 1.f).setEase(Ease::Linear).setRelative();
    run(engine, 1.0);
    // Relative adds the value to the start, 1 + 3 = 4; an absolute move would have ended at 3.
    EXPECT_NEAR(x(), 4.f, kTol);
}

}  // namespace
}  // namespace gw::test
