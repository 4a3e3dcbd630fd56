/*
 * Checks what happens at and after the end of a level: pay, finish and failure panels, pause, the
 * buttons that leave the level, and offers paid through a rewarded ad. Most tests start from a
 * fixture that has level 3 already in play with 1000 coins; the navigation and quit tests build
 * their own worlds. A test calls the manager as a button would, advances the world by seconds or
 * frames, and compares stored preferences, logged events and panel states. Rewards arrive only
 * when a test invokes the ad facade's event itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ads/TavreloSDK.h"
#include "tests/construction/ConstructionWorld.h"

namespace gw::test {
namespace {

// An empty reference counts as inactive, so a check for false also passes when the field was never
// set.
bool active(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}
int coins() {
    return PlayerPrefs::GetInt("coins");
}

// Level 3 in play: its reward is ConstructionWorld::kReward + 3.
struct Playing : ::testing::Test {
    // The manager reference is bound from the world, so the world must stay declared before it.
    // The OK press starts play, and the fixed 1000 coins give the tests a known base to add to.
    Playing() : gm(world.startLevel(3)) {
        gm.textOkBtnfunc();
        PlayerPrefs::SetInt("coins", 1000);
    }
    static constexpr int32_t kLevelReward = ConstructionWorld::kReward + 3;
    ConstructionWorld world;
    gamemanager& gm;
};

using gamemanagerFinish = Playing;

TEST_F(gamemanagerFinish, TimeBonusIs200InsideEachBracketAndTheScenesValueOnTheEdges) {
    // Time left strictly between the edges 0, 100 and 200, or above 200, gives 200. Exactly on an
    // edge the bonus stays what the scene set: 100 s with 35 pays 35, and with 0 pays nothing.
    const struct {
        float left;
        int32_t sceneBonus;
        int32_t bonus;
    } cases[] = {
        {250.f, 0, 200}, {150.f, 0, 200}, {50.f, 0, 200}, {0.5f, 0, 200},
        {200.f, 0, 0},   {100.f, 0, 0},   {0.f, 0, 0},    {100.f, 35, 35},
    };
    for (const auto& c : cases) {
        // The purse is reset for each row because coinsUpdateFunc pays on each call; without the
        // reset the rows would add up.
        PlayerPrefs::SetInt("coins", 1000);
        gm.time = c.left;
        gm.timeRewards = c.sceneBonus;
        gm.coinsUpdateFunc();
        EXPECT_EQ(coins(), 1000 + kLevelReward + c.bonus) << c.left;
        EXPECT_EQ(gm.levelrewardsText->text, std::to_string(kLevelReward + c.bonus)) << c.left;
        EXPECT_EQ(gm.totalcoinstext->text, std::to_string(coins())) << c.left;
    }
}

TEST_F(gamemanagerFinish, FinishPaysReportsAndShowsTheFinishPanelAfterTwoRealSeconds) {
    // 150 s lies inside a bracket, so the 200 bonus is due whatever the scene's own value is.
    gm.time = 150.f;
    gm.finishSequence();
    EXPECT_FALSE(gm.isTime);
    EXPECT_EQ(coins(), 1000 + kLevelReward + 200);
    EXPECT_EQ(PlayerPrefs::GetInt("played3"), 1);
    EXPECT_EQ(world.eventCount("GamePlay_levelFinishPanel_3"), 1);
    EXPECT_TRUE(active(gm.congratsPanel));
    // The overlay runs on real time: a pause does not hold it.
    Time::setTimeScale(0.f);
    // Stops two frames short of two seconds; the three frames that follow end one frame past it.
    // The panel change is thereby pinned to the two-second mark from both sides.
    world.run(2 - 2 * kFrame);
    EXPECT_FALSE(active(gm.levelfinishpanel));
    world.run(3 * kFrame);
    EXPECT_FALSE(active(gm.congratsPanel));
    EXPECT_TRUE(active(gm.levelfinishpanel));
}

TEST_F(gamemanagerFinish, ASecondFinishPaysNothingAndLeavesThePanelsAlone) {
    gm.time = 150.f;
    gm.levelFinishPanelFunc();
    // Runs past the two-second overlay, so that a second finish, if it were not ignored, would
    // show the congratulations panel again and change the coins.
    world.run(2.5);
    const int paid = coins();
    gm.levelFinishPanelFunc();
    world.frames(1);
    EXPECT_EQ(coins(), paid);
    EXPECT_FALSE(active(gm.congratsPanel));
    EXPECT_TRUE(active(gm.levelfinishpanel));
    EXPECT_EQ(world.eventCount("GamePlay_levelFinishPanel_3"), 1);
}

TEST_F(gamemanagerFinish, TimeOutShowsTheFailurePanelAndStopsTheGame) {
    // So little time is left that two frames use it up.
    gm.time = 0.01f;
    world.frames(2);
    EXPECT_TRUE(active(gm.levelFailedPanel));
    EXPECT_TRUE(active(gm.failedPanel));
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(world.eventCount("GamePlay_levelFailedPanel_3"), 1);
    // The time scale is still 0 here, so the inner panel can close only on real time. The outer
    // panel stays, and the event count shows that the failure is reported once although frames go
    // on.
    world.run(2.1);
    EXPECT_FALSE(active(gm.failedPanel));
    EXPECT_TRUE(active(gm.levelFailedPanel));
    EXPECT_EQ(world.eventCount("GamePlay_levelFailedPanel_3"), 1);
}

TEST_F(gamemanagerFinish, PauseFreezesTheGameAndClosesTheObjectivePopupResumeUndoesIt) {
    gm.gamePLaytextImg->setActive(true);
    gm.pauseBtnfunc();
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(active(gm.pausepanel));
    EXPECT_FALSE(active(gm.gamePLaytextImg));
    // Compared for exact equality after a second of frames: with a time scale of 0 not even a
    // small step may be taken off.
    const float left = gm.time;
    world.run(1);
    EXPECT_EQ(gm.time, left);
    gm.resumeBtnfunc();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(active(gm.pausepanel));
    EXPECT_EQ(world.eventCount("GamePlay_pauseButton_"), 1);
    EXPECT_EQ(world.eventCount("GamePlay_resumeButton_"), 1);
}

// ---------------------------------------------------------------- navigation

struct NavigationCase {
    const char* name;
    int stored;
    std::function<void(gamemanager&)> press;
    int storedAfter;  // -100: any level from 0 to 18
    int scene;
    bool panelAtOnce;  // the loading panel shows at once (else after 2 s; never for previous)
    const char* event;
};

TEST(gamemanagerNavigation, StoresTheLevelAndLoadsTheScene) {
    constexpr int kAnyUpTo18 = -100;
    // The stored level is not clamped at the bottom: previous from 0 stores -1. At the top, 18
    // still leads to 19, while 19 and 20 lead to some level up to 18.
    const NavigationCase cases[] = {
        {"next from 18", 18, &gamemanager::nextLevelBtnFunc, 19, 2, true,
         "GamePlay_NextLevelbutton_"},
        {"next from 19", 19, &gamemanager::nextLevelBtnFunc, kAnyUpTo18, 2, true,
         "GamePlay_NextLevelbutton_"},
        {"next from 20", 20, &gamemanager::nextLevelBtnFunc, kAnyUpTo18, 2, true,
         "GamePlay_NextLevelbutton_"},
        {"previous from 0", 0, &gamemanager::previousLevelBtnFunc, -1, 1, false,
         "GamePlay_PreviousLevelbutton_"},
        {"previous from 7", 7, &gamemanager::previousLevelBtnFunc, 6, 1, false,
         "GamePlay_PreviousLevelbutton_"},
        {"home", 7, &gamemanager::homeBtn, 7, 1, false, "GamePlay_Homebutton_"},
        {"restart", 7, &gamemanager::restartLevelBtnFunc, 7, 2, false,
         "GamePlay_RestartLevelbutton_"},
        {"pause restart", 7, &gamemanager::pauserestartLevelBtnFunc, 7, 2, true,
         "pausePanelpausePanelrestartbutton_"},
        {"pause home", 7, &gamemanager::pausehomeBtn, 7, 1, true,
         "pausePanelpausePanelHomebutton_"},
    };
    for (const NavigationCase& c : cases) {
        ConstructionWorld world;
        gamemanager& gm = world.startLevel(c.stored);
        // Each button is pressed with the game stopped, as from a pause or failure panel, and has
        // to set the time scale back to 1 itself.
        Time::setTimeScale(0.f);
        c.press(gm);
        EXPECT_EQ(Time::timeScale(), 1.f) << c.name;
        EXPECT_EQ(world.eventCount(c.event), 1) << c.name;
        const int stored = PlayerPrefs::GetInt("levelNumber");
        if (c.storedAfter == kAnyUpTo18) {
            EXPECT_GE(stored, 0) << c.name;
            EXPECT_LE(stored, 18) << c.name;
        } else {
            EXPECT_EQ(stored, c.storedAfter) << c.name;
        }
        // Until the scene is replaced (a reload of this one makes a new manager); outside a
        // frame, as here, a direct load replaces it at once.
        const gamemanager* before = &gm;
        // Compares addresses only and never reads through the old pointer, since the old manager
        // may be gone by then.
        auto replaced = [&] {
            return world.sceneIndex() != gamemanager::kConstructionScene || world.gm != before;
        };
        // The order matters: once the scene is replaced, gm refers to a destroyed manager, so
        // replaced() must be asked before the panel is read. The loop below keeps the same order.
        EXPECT_EQ(!replaced() && active(gm.loadingPanel), c.panelAtOnce) << c.name;
        bool shown = false;
        // The frame bound makes a scene that never loads fail on the index check below instead of
        // hanging the test. The panel is sampled before each frame, while the manager is known to
        // exist.
        for (int i = 0; i < 4 * 64 && !replaced(); ++i) {
            shown = shown || active(gm.loadingPanel);
            world.frames(1);
        }
        // True for the two rows that go back, 0 to -1 and 7 to 6. The marker -100 is never one
        // less than a stored level, so the rows for next do not match.
        const bool previous = c.storedAfter == c.stored - 1;
        EXPECT_EQ(shown, !previous) << c.name;
        EXPECT_EQ(world.sceneIndex(), c.scene) << c.name;
        if (c.scene == gamemanager::kConstructionScene) {
            EXPECT_NE(world.gm, before) << c.name;
        }
    }
}

TEST(gamemanagerNavigation, HomeFromTheFinishPanelWaitsTwoSecondsBeforeLoading) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(0);
    gm.homeBtn();
    world.run(2 - 2 * kFrame);
    EXPECT_FALSE(active(gm.loadingPanel));
    EXPECT_EQ(world.sceneIndex(), gamemanager::kConstructionScene);
    world.run(3 * kFrame);
    EXPECT_TRUE(active(gm.loadingPanel));
}

// ---------------------------------------------------------------- rewarded offers

using gamemanagerRewards = Playing;

// Pressing twice logs two events but leaves one offer, so the reward adds 500 once to the 1000
// coins.
TEST_F(gamemanagerRewards, TwoPressesAndOneRewardPayOnce) {
    gm.freeCoinsBtn();
    gm.freeCoinsBtn();
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(coins(), 1500);
    // The offer is spent: a later reward (another ad's) pays nothing more.
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(coins(), 1500);
    EXPECT_EQ(world.eventCount("pausePanelfreeCoinsRewardbutton_"), 2);
}

TEST_F(gamemanagerRewards, AFreeCoinsOfferWhoseAdFailedIsNotPaidByALaterDoubleCoinsAd) {
    gm.time = 150.f;
    gm.finishSequence();
    const int afterFinish = coins();
    gm.freeCoinsBtn();  // its ad fails: no reward comes
    gm.twoXCoinsFunc();
    world.facade().OnRewardAdReward.invoke();
    // Only the level's own pay is added again. If the earlier offer were still pending, the sum
    // would be 500 higher.
    EXPECT_EQ(coins(), afterFinish + kLevelReward + 200);
    EXPECT_EQ(world.eventCount("FinishPanel2XRewardbutton_"), 1);
}

TEST_F(gamemanagerRewards, DoubleCoinsShowsTheExtraAndTwiceItTwoSecondsLater) {
    gm.time = 150.f;
    gm.finishSequence();
    // Lets the two-second finish overlay end first, so the doubling starts from the finish panel.
    world.run(2.5);
    gm.twoXCoinsFunc();
    world.facade().OnRewardAdReward.invoke();
    const int paid = kLevelReward + 200;
    EXPECT_EQ(coins(), 1000 + 2 * paid);
    EXPECT_EQ(gm.moreCoinsText->text, std::to_string(paid));
    EXPECT_TRUE(active(gm.twoXrewardPanel));
    EXPECT_FALSE(active(gm.doubleCoinBtn));
    world.run(2.1);
    EXPECT_FALSE(active(gm.twoXrewardPanel));
    EXPECT_EQ(gm.levelrewardsText->text, std::to_string(2 * paid));
    world.run(1);
    EXPECT_EQ(gm.totalcoinstext->text, std::to_string(coins()));
}

// The pending offer is one listener on the facade, which outlives the scene. It must be removed
// along with the manager, or a later reward would call into a destroyed object.
TEST_F(gamemanagerRewards, LeavingTheSceneDropsThePendingOffer) {
    gm.freeCoinsBtn();
    EXPECT_EQ(world.facade().OnRewardAdReward.size(), 1u);
    gm.pausehomeBtn();
    world.run(1);
    ASSERT_EQ(world.sceneIndex(), gamemanager::kMenuScene);
    EXPECT_EQ(world.facade().OnRewardAdReward.size(), 0u);
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(coins(), 1000);
}

// The inner scope destroys the world before the application state is reset, so the level is taken
// down while the quit still holds. The reset keeps the quit from reaching later tests in the same
// process.
TEST(gamemanagerQuit, QuittingFromTheLevelStoresAppOpenPrefZero) {
    {
        ConstructionWorld world;
        PlayerPrefs::SetInt("appopenpref", 1);
        world.startLevel(0);
        Application::quit();
        world.engine.loadScene(gamemanager::kMenuScene);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt("appopenpref", -1), 0);
    }
    Application::reset();
}

}  // namespace
}  // namespace gw::test
