/*
 * Checks how event names are built and when events reach the analytics client. The fixture puts a
 * FirebaseManager and a TaskHandler on one object and moves game time in fixed frames of 1/64 s,
 * so a delay can be pinned to a single frame. An event logged before the client is ready waits in
 * LogsPending for a timed flush, while one logged afterwards is sent directly. The tests read the
 * outcome from the client's sent list, its dropped count and the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/ServicesSetup.h"
#include "game/services/FirebaseManager.h"

namespace gw::test {
namespace {

using Names = std::vector<std::string>;

// Whitespace is replaced in the two texts before they are joined: " edge " and " e " become
// "_edge_" and "_e_", which leaves two underscores in the middle. Zero counts as a value and is
// appended; any negative number, not just -1, adds nothing.
TEST(EventNameTest, WhitespaceRunsBecomeOneUnderscoreAndOnlyANonNegativeNumberIsAdded) {
    const struct {
        const char* scene;
        const char* event;
        int value;
        const char* name;
    } cases[] = {
        {"ModePanel_", "PuzzleModeButton_", -1, "ModePanel_PuzzleModeButton_"},
        {"GamePlay_", "levelFinishPanel_", 4, "GamePlay_levelFinishPanel_4"},
        {"GamePlay_", "levelFinishPanel_", 0, "GamePlay_levelFinishPanel_0"},
        {"raceMode_", "levelFailedPanel_", 12, "raceMode_levelFailedPanel_12"},
        {"a", "b", -7, "ab"},
        {"two  words", "x", -1, "two_wordsx"},  // two spaces, one underscore
        {"tab\there", "y", -1, "tab_herey"},
        {"mixed \t\n run", "", -1, "mixed_run"},
        {" edge ", " e ", 3, "_edge__e_3"},  // each side of each text is its own run
        {"", "admob_banner_1234567", 0, "admob_banner_12345670"},
        {"Case", "KEEPS case", -1, "CaseKEEPS_case"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirebaseManager::EventName(c.scene, c.event, c.value), c.name)
            << '"' << c.scene << "\" \"" << c.event << '"';
}

class FirebaseManagerTest : public ::testing::Test, public ServicesWorld {
protected:
    FirebaseManagerTest() {
        GameObject* services = engine.createObject("Services");
        manager = services->addComponent<FirebaseManager>();
        services->addComponent<TaskHandler>();
    }
    // Starts the client and runs until it is ready; the game time it became ready.
    double becomeReady() {
        manager->InstantiateFirebase();
        // The limit of 64 frames is one second of game time, so a client that does not get ready
        // fails the check below instead of hanging the test.
        for (int i = 0; i < 64 && !manager->firebaseInitialized; ++i) frames(1);
        EXPECT_TRUE(manager->firebaseInitialized);
        return engine.time().time;
    }
    FirebaseManager* manager = nullptr;
};

TEST_F(FirebaseManagerTest, EventsBeforeTheClientIsReadyAreSentInOrderFiveSecondsAfterTheFirst) {
    runUntil(1);
    manager->LogFirebaseEvent("GamePlay_", "pauseButton_", -1);
    runUntil(2);
    manager->LogFirebaseEvent("GamePlay_", "levelFinishPanel_", 3);
    runUntil(3);
    manager->LogFirebaseEvent("Ads_", "BannerRequested", -1);
    // The first event was logged at 1 s, so the flush is due at 1 + 5 = 6 s. One frame earlier
    // nothing may have left, and the events of 2 s and 3 s must not have pushed the flush back.
    runUntil(6 - kFrame);
    EXPECT_TRUE(sentNames().empty());
    EXPECT_EQ(manager->LogsPending.size(), 3u);
    runUntil(6);
    EXPECT_EQ(sentNames(), (Names{"GamePlay_pauseButton_", "GamePlay_levelFinishPanel_3",
                                  "Ads_BannerRequested"}));
    EXPECT_TRUE(manager->LogsPending.empty());
    // Later events start a wait of their own.
    manager->LogFirebaseEvent("late", "", -1);
    // The late event was logged at 6 s, so its own wait ends at 11 s.
    runUntil(11 - kFrame);
    EXPECT_EQ(sentNames().size(), 3u);
    runUntil(11);
    EXPECT_EQ(sentNames().back(), "late");
}

TEST_F(FirebaseManagerTest, OnceReadyEventsGoOutAtOnceAheadOfThoseStillQueued) {
    // With a latency of 1 the client is ready by 2 s, but the queued event falls due at 0 + 5 = 5
    // s. The event logged in between overtakes it.
    ASSERT_EQ(configureServices(engine, "analytics.latency=1"), "");
    manager->LogFirebaseEvent("queued", "", -1);
    manager->InstantiateFirebase();
    runUntil(2);
    ASSERT_TRUE(manager->firebaseInitialized);
    manager->LogFirebaseEvent("live", "", -1);
    EXPECT_EQ(sentNames(), (Names{"live"}));
    runUntil(5);
    EXPECT_EQ(sentNames(), (Names{"live", "queued"}));
}

TEST_F(FirebaseManagerTest,
       AnUnavailableClientIsReportedAndTheQueueIsStillFlushedEveryFiveSeconds) {
    ASSERT_EQ(configureServices(engine, "analytics.dependency=missing"), "");
    LogCapture capture;
    manager->InstantiateFirebase();
    // These 64 frames bring game time to 1 s, so the event logged next is flushed at 6 s and the
    // one logged at 6 s at 11 s.
    frames(64);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "UnavailableMissing"));
    EXPECT_EQ(manager->dependencyStatus, DependencyStatus::UnavailableMissing);
    manager->LogFirebaseEvent("one", "", -1);
    runUntil(6);
    EXPECT_TRUE(manager->LogsPending.empty());
    EXPECT_EQ(analytics().droppedCount(), 1);  // handed to a client that cannot send it
    manager->LogFirebaseEvent("two", "", -1);
    runUntil(11);
    EXPECT_EQ(analytics().droppedCount(), 2);
}

TEST_F(FirebaseManagerTest, TheFourAdIdEventsGoOutTenToThirteenSecondsAfterReady) {
    const double ready = becomeReady();
    // The last of the four events is due 13 s after ready, so 14 s leaves a second to spare and
    // would also show a fifth event in that time.
    runUntil(ready + 14);
    const auto& sent = analytics().sentEvents();
    ASSERT_EQ(sent.size(), 4u);
    // No ad layer is linked here, so every release id is empty and the names end in the 0.
    const Names names{"admob_banner_0", "admob_inter_0", "admob_reward_0", "admob_appopen_0"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[i].name, names[i]);
        // One frame of tolerance is allowed because an event can go out only on a frame, not
        // between two.
        EXPECT_NEAR(sent[i].gameTime - ready, 10.0 + static_cast<double>(i), kFrame);
    }
}

TEST_F(FirebaseManagerTest, ADebugBuildEchoesEverySentEventAsAWarning) {
    manager->isDebugBuild = true;
    becomeReady();
    LogCapture capture;
    manager->LogFirebaseEvent("GamePlay_", "Homebutton_", -1);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "GamePlay_Homebutton_"));
    manager->isDebugBuild = false;
    capture.clear();
    manager->LogFirebaseEvent("GamePlay_", "Homebutton_", -1);
    EXPECT_EQ(capture.count(LogLevel::Warning), 0);
}

TEST_F(FirebaseManagerTest, TheDebugFlagIsTakenFromTheEngineAtWake) {
    Application::setDebugBuild(true);
    GameObject* other = engine.createObject("Other");
    // The fixture's manager woke before the flag was set, and a second manager removes itself
    // while the first lives. The old one must go first, and the frame lets the destroy take
    // effect; the manager pointer must not be used after it.
    engine.destroy(&manager->gameObject());
    frames(1);
    auto* woken = other->addComponent<FirebaseManager>();
    EXPECT_TRUE(woken->isDebugBuild);
}

}  // namespace
}  // namespace gw::test
