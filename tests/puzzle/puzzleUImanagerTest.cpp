/*
 * Tests a puzzle level's manager in a running scene: timer text, coin payouts, the finish and fail
 * sequences, pausing, rewarded offers and the ways out through the panels. The Level fixture
 * starts level 3 and stores 1000 coins, so an expected balance is 1000 plus whatever the case
 * pays. A test sets the manager's fields or calls its button methods, lets PuzzleWorld run frames,
 * then reads panels, texts and stored preferences. An ad watched to its end is imitated by
 * invoking the facade's reward signal.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/TavreloSDK.h"
#include "game/puzzle/failpanel.h"
#include "game/puzzle/finishpanel.h"
#include "game/puzzle/pausepanel.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace gw::test {
namespace {

// A null reference counts as hidden. activeSelf is the object's own flag, so a button under a
// closed panel can still count as shown.
bool shown(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}

// Level 3 in play with 1000 coins stored.
struct Level : ::testing::Test {
    // The world is declared before m and so is built first. The coins are stored after it because
    // its constructor installs the preferences they go into.
    Level() : m(world.startLevel(3)) { PlayerPrefs::SetInt("coins", 1000); }
    PuzzleWorld world;
    puzzleUImanager& m;
};

TEST_F(Level, TheTimerShowsMinutesAndSecondsOfTheTimeLeft) {
    // Stops the countdown, so a frame refreshes the text without changing the time the case has
    // set.
    m.isTime = false;
    // Seconds are cut off, not rounded: 125.7 is two minutes and five seconds. The minutes carry a
    // leading zero even from ten upward, hence "010:00", and a time below zero reads as zero.
    const struct {
        float left;
        const char* shows;
    } cases[] = {{59.9f, "00:59"}, {60.f, "01:00"},   {125.7f, "02:05"},
                 {9.5f, "00:09"},  {600.f, "010:00"}, {-0.01f, "00:00"}};
    for (const auto& c : cases) {
        m.time = c.left;
        world.frames(1);
        EXPECT_EQ(m.timerText->text, c.shows) << c.left;
    }
}

TEST_F(Level, TheTimeBonusFollowsItsTiersAndKeepsItsValueOnTheEdges) {
    // Above 200 s pays 200, between 100 and 200 pays 100, between 0 and 100 pays 50. Exactly 200,
    // 100 or 0, or a negative time, matches no tier and leaves timeReward as it was: 100 s with 35
    // before pays 35.
    const struct {
        float left;
        int32_t before;
        int32_t bonus;
    } cases[] = {{250.f, 0, 200}, {150.f, 0, 100}, {30.f, 0, 50},   {100.f, 0, 0},
                 {200.f, 0, 0},   {0.f, 0, 0},     {100.f, 35, 35}, {-3.f, 35, 35}};
    for (const auto& c : cases) {
        // coinsUpdateFunc adds to the stored balance, so it is set back for each case. With 250 s
        // left it goes from 1000 to 1000 + 100 + 200 = 1300.
        PlayerPrefs::SetInt("coins", 1000);
        m.time = c.left;
        m.timeReward = c.before;
        m.coinsUpdateFunc();
        EXPECT_EQ(world.coins(), 1000 + PuzzleWorld::kReward + c.bonus) << c.left;
        EXPECT_EQ(m.levelrewardsText->text, std::to_string(PuzzleWorld::kReward + c.bonus));
        EXPECT_EQ(m.totalcoinstext->text, std::to_string(world.coins())) << c.left;
    }
}

TEST_F(Level, FinishShowsThePictureThenAfterThreeSecondsTheCongratulationAndTwoMoreThePanel) {
    m.finishFunc();
    EXPECT_FALSE(m.isTime);
    EXPECT_FALSE(shown(m.levels[3]));
    EXPECT_TRUE(shown(m.levelSprites[3]));
    // Stops two frames short of the three-second mark, so the three frames after the pause carry
    // the sequence across it.
    world.run(3 - 2 * kFrame);
    EXPECT_FALSE(shown(m.congratsPanel));
    // The sequence runs on game time: a pause holds it.
    Time::setTimeScale(0.f);
    // run counts real seconds, so it returns even though game time stands still.
    world.run(5);
    EXPECT_FALSE(shown(m.congratsPanel));
    Time::setTimeScale(1.f);
    world.run(3 * kFrame);
    EXPECT_TRUE(shown(m.congratsPanel));
    // The sequence is now one frame past three seconds, so this ends one frame short of five, just
    // before the finish panel is due.
    world.run(2 - 2 * kFrame);
    EXPECT_FALSE(shown(m.finishPanel));
    // The level is marked as played together with the finish panel, not when the picture is
    // completed.
    EXPECT_EQ(PlayerPrefs::GetInt("puzzleplayed3"), 0);
    world.run(3 * kFrame);
    EXPECT_TRUE(shown(m.finishPanel));
    EXPECT_EQ(PlayerPrefs::GetInt("puzzleplayed3"), 1);
}

// 150 s falls in the tier that pays 100, so the finish pays 100 + 100 and the balance becomes
// 1200. Doubling pays the same 200 once more, for 1400.
TEST_F(Level, Level3WithReward100And150SecondsLeftPays200ThenDoubleCoinsPays200MoreAndShows400) {
    m.levelRewards[3] = 100;
    m.time = 150.f;
    m.finishFunc();
    EXPECT_EQ(world.coins(), 1200);
    EXPECT_EQ(m.levelrewardsText->text, "200");
    // Past the three and two seconds of the finish sequence, so the finish panel with its button
    // is open.
    world.run(5.5);
    m.twoXCoinsFunc();
    EXPECT_EQ(world.eventCount("FinishPanel2XRewardbutton_"), 1);
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), 1400);
    EXPECT_EQ(m.moreCoinsText->text, "200");
    EXPECT_TRUE(shown(m.twoXrewardPanel));
    EXPECT_FALSE(shown(m.twoXCoinBtn));
    // The reward panel stays up for two seconds; the doubled amount is expected in the text once
    // it has closed.
    world.run(2 + kFrame);
    EXPECT_FALSE(shown(m.twoXrewardPanel));
    EXPECT_EQ(m.levelrewardsText->text, "400");
    world.run(1);
    EXPECT_EQ(m.totalcoinstext->text, "1400");
}

TEST_F(Level, TheTimeRunningOutShowsTheLosePanelThenTheFailPanelAndPaysNothing) {
    m.time = 0.5f;
    // One frame beyond the half second, so the countdown has reached zero or gone just below it.
    world.run(0.5 + kFrame);
    EXPECT_FALSE(m.isTime);
    EXPECT_LE(m.time, 0.f);
    EXPECT_EQ(m.timerText->text, "00:00");
    EXPECT_TRUE(shown(m.losePanel));
    EXPECT_FALSE(shown(m.failPanel));
    world.run(1);
    EXPECT_TRUE(shown(m.failPanel));
    EXPECT_EQ(world.coins(), 1000);
}

// A level has one outcome: completing the picture after the time ran out pays nothing and
// shows no finish; a finished level's countdown cannot fail it.
TEST_F(Level, APictureCompletedAfterTheTimeRanOutPaysNothingAndShowsNoFinish) {
    m.time = 0.2f;
    world.run(1.5);
    ASSERT_TRUE(shown(m.failPanel));
    // Puts the pieces straight onto their places without the pointer: the board still notices the
    // complete picture, but the outcome has been settled.
    for (DistortedPuzzleStart* p : world.pieces())
        p->transform().setPosition(p->CorrectPuzzlePosition);
    world.run(6);
    EXPECT_TRUE(world.board->finish);
    EXPECT_EQ(m.outcome(), puzzleUImanager::Outcome::Failed);
    EXPECT_EQ(world.coins(), 1000);
    EXPECT_FALSE(shown(m.congratsPanel));
    EXPECT_FALSE(shown(m.finishPanel));
    EXPECT_EQ(PlayerPrefs::GetInt("puzzleplayed3"), 0);
}

TEST_F(Level, AFinishedLevelsCountdownCannotFailIt) {
    m.time = 0.5f;
    m.finishFunc();
    m.failFunc();  // as a late binding of the scene could
    world.run(6);
    EXPECT_EQ(m.outcome(), puzzleUImanager::Outcome::Finished);
    EXPECT_FALSE(shown(m.losePanel));
    EXPECT_TRUE(shown(m.finishPanel));
    // Half a second left is in the lowest tier, so the payout is 100 + 50.
    EXPECT_EQ(world.coins(), 1000 + PuzzleWorld::kReward + 50);
}

TEST_F(Level, PauseStopsTheClockAndResumeStartsItAgain) {
    m.time = 100.f;
    m.pauseBtnFunc();
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(shown(m.pausePanel));
    EXPECT_EQ(world.eventCount("puzzleMode_pauseButton_"), 1);
    world.run(5);
    // Exact equality is meant: with a time scale of 0 nothing at all may be subtracted.
    EXPECT_EQ(m.time, 100.f);
    m.pausePanel->getComponent<pausepanel>()->resumeBtnFunc();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(shown(m.pausePanel));
    EXPECT_EQ(world.eventCount("puzzleMode_ResumeButton_"), 1);
    world.run(1);
    EXPECT_NEAR(m.time, 99.f, 1e-3f);
}

TEST(PuzzleStart, TheMusicPlaysAtTheMenusVolumeOverTwoAndAHalfAndTheLevelGetsItsTimeLimit) {
    PuzzleWorld world;
    // Stored before the load because the level's start reads it: 1 / 2.5 gives 0.4.
    PlayerPrefs::SetFloat("musicvalue", 1.f);
    puzzleUImanager& plain = world.startLevel(3);
    EXPECT_FLOAT_EQ(plain.gamePlayMusic->volume(), 0.4f);
    EXPECT_TRUE(world.log.contains("music value 1"));
    EXPECT_NEAR(plain.time, PuzzleWorld::kStartTime, 0.1f);  // no list: the scene's time
    world.levelTimes = {10, 20, 30, 40, 50, 60, 70, 80};
    // Level 3 takes the fourth entry, 40. The tolerance covers the two frames, about 0.03 s, that
    // startLevel has already run.
    EXPECT_NEAR(world.startLevel(3).time, 40.f, 0.1f);
}

// ---------------------------------------------------------------- rewarded offers

TEST_F(Level, TwoFreeCoinsPressesAndOneRewardPayFiveHundredOnce) {
    m.freeCoinsBtn();
    m.freeCoinsBtn();
    // Both presses are logged, yet they leave a single offer open, so one reward pays 500 and not
    // 1000.
    EXPECT_EQ(world.eventCount("pausePanelfreeCoinsRewardbutton_"), 2);
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), 1500);
    // The offer is spent: a later reward (another ad's) pays nothing more.
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), 1500);
}

TEST_F(Level, AFreeCoinsOfferWhoseAdFailedIsReplacedByTheDoubleCoinsOffer) {
    m.time = 150.f;
    m.freeCoinsBtn();  // its ad fails: no reward comes
    m.finishFunc();
    world.run(5.5);
    // 1000 + 100 + 100 = 1200 here. The double offer then adds 200; had the free coins offer
    // stayed open, its 500 would show up in the balance.
    const int finished = world.coins();
    m.twoXCoinsFunc();
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), finished + PuzzleWorld::kReward + 100);
}

TEST_F(Level, LeavingTheSceneDropsTheOfferAndTheSubscription) {
    // Compared with a count taken first, because the facade outlives scenes and may have other
    // subscribers.
    const size_t before = world.facade().OnRewardAdReward.size();
    m.freeCoinsBtn();
    EXPECT_EQ(world.facade().OnRewardAdReward.size(), before + 1);
    world.engine.loadScene(puzzleUImanager::kMenuScene);
    EXPECT_EQ(world.facade().OnRewardAdReward.size(), before);
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), 1000);
}

// ---------------------------------------------------------------- panels and loading

TEST(PuzzleNext, NextGoesToTheFollowingLevelAndFromTheLastToARandomEarlierOne) {
    EXPECT_EQ(finishpanel::nextLevel(2), 3);
    std::set<int32_t> drawn;
    // With seven possible results, the chance that 300 draws miss one of them is negligible. Level
    // 7 itself must not turn up.
    for (int i = 0; i < 300; ++i) drawn.insert(finishpanel::nextLevel(7));
    EXPECT_EQ(drawn, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Level, TheFinishPanelsNextStoresTheNextLevelAndLoadsThePuzzleBehindTheBar) {
    m.finishPanel->setActive(true);
    m.levelNum = 2;
    m.finishPanel->getComponent<finishpanel>()->nextBtn();
    EXPECT_EQ(PlayerPrefs::GetInt("puzzleLevel"), 3);
    EXPECT_TRUE(shown(m.loadingPanel));
    ASSERT_TRUE(world.engine.activeScene());
    const auto* before = world.engine.activeScene();
    // The load takes several frames. The limit of 300 turns a load that never ends into a failed
    // check instead of a hang.
    for (int i = 0; i < 300 && world.engine.activeScene() == before; ++i) world.frames(1);
    EXPECT_EQ(world.sceneIndex(), puzzleUImanager::kPuzzleScene);
    world.frames(1);  // the board's start reads the stored level
    EXPECT_EQ(world.manager->levelNum, 3);
}

TEST(PuzzlePanels, TheirButtonsLeaveForTheMenuOrTheSameLevel) {
    // Scene 1 is the menu and scene 4 the puzzle. The first word of the button picks the panel in
    // the loop below.
    const struct {
        const char* button;
        int scene;
    } cases[] = {{"fail home", 1},      {"fail restart", 4}, {"finish home", 1},
                 {"finish restart", 4}, {"pause home", 1},   {"pause restart", 4}};
    for (const auto& c : cases) {
        PuzzleWorld w;
        puzzleUImanager& pm = w.startLevel(3);
        const std::string b = c.button;
        if (b.rfind("fail", 0) == 0) {
            pm.failPanel->setActive(true);
            auto* panel = pm.failPanel->getComponent<failpanel>();
            b == "fail home" ? panel->homeBtn() : panel->restartBtn();
        } else if (b.rfind("finish", 0) == 0) {
            pm.finishPanel->setActive(true);
            auto* panel = pm.finishPanel->getComponent<finishpanel>();
            b == "finish home" ? panel->homeBtn() : panel->restartBtn();
        } else {
            pm.pauseBtnFunc();
            auto* panel = pm.pausePanel->getComponent<pausepanel>();
            b == "pause home" ? panel->homeBtnfunc() : panel->restartBtnFunc();
            // Leaving from the pause panel has to restore the time scale, or the next scene would
            // start frozen.
            EXPECT_EQ(Time::timeScale(), 1.f) << b;
        }
        EXPECT_TRUE(shown(pm.loadingPanel)) << b;
        const auto* before = w.engine.activeScene();
        for (int i = 0; i < 300 && w.engine.activeScene() == before; ++i) w.frames(1);
        EXPECT_EQ(w.sceneIndex(), c.scene) << b;
        EXPECT_EQ(PlayerPrefs::GetInt("puzzleLevel"), 3) << b;
    }
}

}  // namespace
}  // namespace gw::test
