/*
 * Drives coroutines and timers through a real Engine, one tick at a time, and checks in which
 * frame each step lands. Sequencer's coroutines append a Mark around their waits; a test starts
 * one, ticks a chosen number of frames and then looks the marks up by their text. Marks read the
 * static Time, while the tests slow or stop the clock through the engine's own time object. The
 * later tests cover what ends a sequence early, the timer calls, and the refusal to start on an
 * inactive object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gw::test {
namespace {

// Sixty ticks make one second of unscaled time, so a wait of s seconds takes about 60 * s frames
// at time scale 1.
constexpr double kFrame = 1.0 / 60.0;

// Runs timed sequences and records when each step happened, in game and real time.
class Sequencer : public Component {
    GW_COMPONENT_DECL(Sequencer)

public:
    struct Mark {
        std::string what;
        double gameTime;
        double realTime;
        uint64_t frame;
    };
    std::vector<Mark> marks;

    // Both clocks and the frame number are read when the step runs, so a mark made after a wait
    // holds the moment of resumption, not of the start.
    void mark(std::string what) {
        marks.push_back(
            {std::move(what), Time::timeAsDouble(), Time::unscaledTime(), Time::frameCount()});
    }

    Coroutine gameWait(double s) {
        mark("begin");
        co_await WaitForSeconds(s);
        mark("after game wait");
    }
    Coroutine realWait(double s) {
        co_await WaitForSecondsRealtime(s);
        mark("after real wait");
    }
    Coroutine endOfFrame() {
        co_await WaitForEndOfFrame();
        mark("end of frame");
        co_await NextFrame();
        mark("next frame");
    }
    Coroutine child() {
        mark("child begins");
        co_await WaitForSeconds(0.5);
        mark("child ends");
    }
    // Awaiting child() nests one sequence in another: the parent's last mark can only follow the
    // child's last one.
    Coroutine parent() {
        mark("parent begins");
        co_await child();
        mark("parent resumes");
    }
    Coroutine untilFlag() {
        // The predicate reads the member through this, so a test can change flag between ticks and
        // the waiting sequence sees the new value.
        co_await WaitUntil([this] { return flag; });
        mark("flag seen");
    }
    bool flag = false;
};
GW_COMPONENT(Sequencer);

class CoroutineTest : public ::testing::Test {
protected:
    Engine engine_;
    // This initialiser uses engine_, so engine_ must stay declared above it; members are built in
    // order of declaration.
    Sequencer* seq = engine_.createObject("S")->addComponent<Sequencer>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_.tick(kFrame);
    }
    // Gives the first mark with this text, or null if that step has not run. The pointer goes into
    // the marks vector, so look it up again after further ticks, as a new mark may move the
    // storage.
    const Sequencer::Mark* find(const std::string& what) const {
        for (const auto& m : seq->marks)
            if (m.what == what) return &m;
        return nullptr;
    }
};

TEST_F(CoroutineTest, SequenceRunsToItsFirstWaitAtOnceAndResumesAfterTheGameTimeWait) {
    seq->startCoroutine(seq->gameWait(2.0));
    // No tick has run yet: the one mark is "begin", written inside startCoroutine.
    ASSERT_EQ(seq->marks.size(), 1u);
    // 119 frames are about 1.983 s, just short of the wait; frame 120 reaches 2.0 s.
    frames(119);
    EXPECT_EQ(find("after game wait"), nullptr);
    frames(1);
    ASSERT_NE(find("after game wait"), nullptr);
    EXPECT_NEAR(find("after game wait")->gameTime, 2.0, 1e-6);
}

TEST_F(CoroutineTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    seq->startCoroutine(seq->gameWait(1.0));
    seq->startCoroutine(seq->realWait(1.0));
    engine_.time().timeScale = 0.0;
    // Two real seconds pass while game time stands at 0. The real wait ends halfway through, at
    // 1.0 s, and the game wait has made no progress.
    frames(120);
    EXPECT_EQ(find("after game wait"), nullptr);
    ASSERT_NE(find("after real wait"), nullptr);
    EXPECT_NEAR(find("after real wait")->realTime, 1.0, 1e-6);
    EXPECT_DOUBLE_EQ(engine_.time().time, 0.0);
    engine_.time().timeScale = 1.0;
    // The game wait still needs its whole second, which is 60 frames at scale 1.
    frames(60);
    EXPECT_NE(find("after game wait"), nullptr);
}

TEST_F(CoroutineTest, EndOfFrameWaitResumesInTheSameFrameAndNextFrameInTheFollowingOne) {
    // This tick is frame 1, so the sequence, started between ticks, meets the end of frame 2 and
    // then goes on in frame 3.
    engine_.tick(kFrame);
    seq->startCoroutine(seq->endOfFrame());
    EXPECT_EQ(seq->marks.size(), 0u);
    engine_.tick(kFrame);
    ASSERT_NE(find("end of frame"), nullptr);
    EXPECT_EQ(find("end of frame")->frame, 2u);
    engine_.tick(kFrame);
    ASSERT_NE(find("next frame"), nullptr);
    EXPECT_EQ(find("next frame")->frame, 3u);
}

TEST_F(CoroutineTest, AwaitedSequenceRunsToItsEndBeforeItsParentGoesOn) {
    seq->startCoroutine(seq->parent());
    // The child's 0.5 s is 30 frames; the extra one is a margin for rounding in the summed frame
    // times.
    frames(31);
    std::vector<std::string> order;
    for (const auto& m : seq->marks) order.push_back(m.what);
    EXPECT_EQ(order, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                               "parent resumes"}));
}

TEST_F(CoroutineTest, ConditionWaitResumesOnceTheConditionHolds) {
    seq->startCoroutine(seq->untilFlag());
    frames(5);
    EXPECT_EQ(find("flag seen"), nullptr);
    seq->flag = true;
    frames(1);
    EXPECT_NE(find("flag seen"), nullptr);
}

TEST_F(CoroutineTest, SequencesStopWhenTheirComponentIsDisabledOrItsObjectDeactivated) {
    struct Case {
        const char* what;
        std::function<void(Sequencer&)> act;
    };
    const Case cases[] = {
        {"disabled", [](Sequencer& s) { s.setEnabled(false); }},
        {"deactivated", [](Sequencer& s) { s.gameObject().setActive(false); }},
        {"destroyed", [](Sequencer& s) { s.engine().destroy(&s.gameObject()); }},
        {"stopped", [](Sequencer& s) { s.stopAllCoroutines(); }},
    };
    // Each case gets its own Engine, so neither objects nor running sequences carry over from the
    // case before.
    for (const Case& c : cases) {
        Engine e;
        auto* s = e.createObject("S")->addComponent<Sequencer>();
        s->startCoroutine(s->gameWait(0.5));
        s->invokeRepeating([s] { s->mark("tick"); }, 0.1, 0.1);
        // The count covers the coroutine and the repeating timer together, which is why it is 2.
        EXPECT_EQ(e.scheduler().runningCount(s), 2u);
        c.act(*s);
        for (int i = 0; i < 60; ++i) e.tick(kFrame);
        // After the destroyed case s points to an object that is gone, so it must not be read.
        // Building a std::string makes this a comparison of text rather than of pointers.
        if (c.what != std::string("destroyed")) {
            // The one mark is "begin", made before the act. The 60 frames last 1 s, long enough
            // for the 0.5 s wait and several 0.1 s ticks to show if anything were still running.
            EXPECT_EQ(s->marks.size(), 1u) << c.what;
            EXPECT_EQ(e.scheduler().runningCount(s), 0u) << c.what;
        }
    }
}

TEST_F(CoroutineTest, RepeatingTimerRunsAfterItsDelayThenEveryIntervalOnGameTime) {
    std::vector<double> runs;
    seq->invokeRepeating([&] { runs.push_back(Time::timeAsDouble()); }, 2.0, 1.0);
    frames(5 * 60);  // t = 5 s
    ASSERT_EQ(runs.size(), 4u);
    // The runs fall at 2, 3, 4 and 5 s. A timer can only fire on a frame, so each may be off by up
    // to one frame.
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_NEAR(runs[i], 2.0 + i, kFrame);
    engine_.time().timeScale = 0.0;
    frames(5 * 60);
    EXPECT_EQ(runs.size(), 4u);
}

TEST_F(CoroutineTest, OneShotInvokeRunsOnce) {
    int runs = 0;
    seq->invoke([&] { runs++; }, 0.25);
    // One second is four times the delay, so a timer that repeated would be counted more than
    // once.
    frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoroutineTest, SequenceOnAnInactiveObjectIsRefusedWithAWarning) {
    seq->gameObject().setActive(false);
    LogCapture log;
    // An id of 0 means that nothing was started.
    EXPECT_EQ(seq->startCoroutine(seq->gameWait(1.0)), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "coroutine not started: /S is inactive"));
}

}  // namespace
}  // namespace gw::test
