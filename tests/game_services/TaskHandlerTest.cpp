/*
 * Checks when the tasks in TaskHandler's static list run. AddTask needs no handler object, but the
 * list is worked only by an active handler while the engine ticks. Game times are exact multiples
 * of 1/64 s, so run times can be compared for equality.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ServicesWorld.h"
#include "engine/core/Time.h"

namespace gw::test {
namespace {

class TaskHandlerTest : public ::testing::Test, public ServicesWorld {
protected:
    TaskHandlerTest() { engine.createObject("Services")->addComponent<TaskHandler>(); }
    std::vector<double> runs;
    // The task notes the game time of its run. It keeps a pointer to the fixture, so it must not
    // run after the test has ended.
    std::function<void()> mark() {
        return [this] { runs.push_back(engine.time().time); };
    }
};

TEST_F(TaskHandlerTest, AOneShotTaskRunsOnceInTheFirstFrameAtOrAfterItsDelay) {
    runUntil(3);
    TaskHandler::AddTask(10, false, mark());
    runUntil(20);
    ASSERT_EQ(runs.size(), 1u);
    // The delay counts from the moment of adding: 3 + 10 = 13 s.
    EXPECT_DOUBLE_EQ(runs[0], 13.0);
    EXPECT_TRUE(TaskHandler::tasks.empty());
}

TEST_F(TaskHandlerTest, ARepeatingTaskRunsEveryDelayOfGameTimeAndNotWhileTheClockStands) {
    TaskHandler::AddTask(2, true, mark());
    runUntil(6.5);
    EXPECT_EQ(runs, (std::vector<double>{2, 4, 6}));
    Time::setTimeScale(0);
    // These 640 frames would be ten seconds at normal scale, enough for five more runs.
    frames(64 * 10);
    EXPECT_EQ(runs.size(), 3u);
    // The scale must be back at 1 before runUntil, which loops until game time gets there and
    // would not end on a stopped clock.
    Time::setTimeScale(1);
    runUntil(8.5);
    EXPECT_EQ(runs, (std::vector<double>{2, 4, 6, 8}));
}

TEST_F(TaskHandlerTest, TwoTasksDueTogetherBothRunTheSecondAFrameLaterWhenTheFirstWasRemoved) {
    TaskHandler::AddTask(1, false, mark());
    TaskHandler::AddTask(1, false, mark());
    runUntil(1.1);
    EXPECT_EQ(runs, (std::vector<double>{1.0, 1.0 + kFrame}));
}

TEST_F(TaskHandlerTest, TheListSurvivesASceneLoadAndOnlyAnActiveHandlerWorksIt) {
    TaskHandler::AddTask(1, false, mark());
    engine.findObjectOfType<TaskHandler>()->gameObject().setActive(false);
    runUntil(2);
    EXPECT_TRUE(runs.empty());
    engine.setBuildList({codeScene(
        "next", [](Engine& e) { e.createObject("Services")->addComponent<TaskHandler>(); })});
    engine.loadScene(0);
    // The task has been due since 1 s, so the new scene's handler runs it in its first frame.
    frames(1);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(TaskHandlerTest, ATaskMayAddTasksWhileItRuns) {
    TaskHandler::AddTask(1, false, [this] {
        // Adding 64 tasks makes the list grow while the handler is working on it. They fall due at
        // 2 s, and the 33 frames up to 2.5 s are too few to run them one a frame.
        for (int i = 0; i < 64; ++i) TaskHandler::AddTask(1, false, mark());
    });
    runUntil(2.5);
    EXPECT_EQ(runs.size(), 64u);
}

}  // namespace
}  // namespace gw::test
