/*
 * Checks the race rules and the race manager by playing short races in a RaceWorld and calling the
 * manager's methods directly, as a button press would. Tests on the Race fixture share a start at
 * level 3 with 1000 coins and call startRace when they need the race on; the tables that need
 * another level or a fresh race build a new RaceWorld for each case. Results are read back from
 * the panels' active flags, the stored preferences and the counted events. world.run counts real
 * seconds, so waits in game time stand still while the time scale is 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Minimap.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/racing/RaceRules.h"
#include "game/racing/aicontroller.h"
#include "tests/racing/RaceWorld.h"

namespace gw::test {
namespace {

// Reads the object's own flag, not its parents', and takes an empty reference as hidden.
bool shown(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}

TEST(RaceRulesTest, TheClockReadsMinutesSecondsAndMilliseconds) {
    // The time is rounded to whole milliseconds before it is split, so 59.9996 s carries over into
    // a full minute. Milliseconds are not padded (9.05 s ends in 50), minutes keep their leading
    // zero even at ten (010), and a negative time reads as zero.
    const struct {
        float seconds;
        const char* reads;
    } cases[] = {
        {65.432f, "01:05:432"}, {9.05f, "00:09:50"}, {0.f, "00:00:0"},  {59.9996f, "01:00:0"},
        {240.01f, "04:00:10"},  {600.f, "010:00:0"}, {-1.f, "00:00:0"},
    };
    for (const auto& c : cases) EXPECT_EQ(race::clockText(c.seconds), c.reads) << c.seconds;
}

TEST(RaceRulesTest, NextGoesToTheFollowingLevelAndFromTheLastToAnyOtherAtRandom) {
    for (int level = 0; level < 7; ++level) EXPECT_EQ(race::nextLevel(level), level + 1);
    std::set<int> drawn;
    // With 300 draws over seven values, missing one is practically impossible, so the set shows
    // both that 0 to 6 all occur and that 7 does not follow itself.
    for (int i = 0; i < 300; ++i) drawn.insert(race::nextLevel(7));
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

// Level 3 with 1000 coins stored, before the start signal.
struct Race : ::testing::Test {
    Race() : m(world.startLevel(3)) { PlayerPrefs::SetInt("coins", 1000); }
    // Declared before m, whose initialiser loads the scene through it: members are constructed in
    // the order of declaration.
    RaceWorld world;
    // The manager of the first load. Once a test has moved to another scene, this must not be
    // used.
    racinggamemanager& m;
};

TEST_F(Race, CreationActivatesTheStoredLevelLaysItsCheckpointsAndSetsTheRespawnPoint) {
    for (int i = 0; i < race::kLevelCount; ++i) EXPECT_EQ(shown(m.levels[i]), i == 3) << i;
    EXPECT_EQ(m.lvlNum, 3);
    ASSERT_TRUE(m.checkPointsObject);
    EXPECT_EQ(m.checkPointsObject.get(), &world.named("points"));
    for (Transform* marker : m.checkPointsObject->transform().children()) {
        ASSERT_EQ(marker->childCount(), 1u);
        const GameObject& copy = marker->child(0)->gameObject();
        EXPECT_EQ(copy.tag(), "respawn");
        EXPECT_LT(glm::distance(copy.transform().position(), marker->position()), 1e-4f);
        // A checkpoint faces along the road as its marker does, so a respawn there does too.
        EXPECT_GT(glm::dot(copy.transform().forward(), marker->forward()), 0.9999f);
    }
    EXPECT_LT(glm::distance(m.respawnPosition->transform().position(), Vec3(-3.f, 0.f, 0.f)),
              1e-4f);
}

TEST_F(Race, TheCountDownPlaysItsSoundsUnderTheIntroCameraThenStartsTheRace) {
    GameObject& intro = *m.animatedcams[3];
    aicontroller& opponent = world.opponentDrive();
    auto* opponentBody = world.opponent().getComponent<Rigidbody>();
    const struct {
        double at;  // s after start
        int three, two, one, go;
    } steps[] = {{0.0, 1, 0, 0, 0}, {0.85, 1, 1, 0, 0}, {1.7, 1, 1, 1, 0}, {2.55, 1, 1, 1, 1}};
    double now = 0.0;
    for (const auto& s : steps) {
        // Samples fall one frame after a step is due, at 0.02, 0.87, 1.72 and 2.57 s. The margin
        // is needed because 0.85 s is 42.5 frames, so the step cannot come at its exact time.
        world.run(s.at - now + kFrame);
        now = s.at + kFrame;
        EXPECT_EQ(m.threeSound->playCount(), s.three) << s.at;
        EXPECT_EQ(m.twoSound->playCount(), s.two) << s.at;
        EXPECT_EQ(m.oneSound->playCount(), s.one) << s.at;
        EXPECT_EQ(m.goSound->playCount(), s.go) << s.at;
        EXPECT_TRUE(intro.activeSelf());
        EXPECT_TRUE(shown(m.countPanel));
        EXPECT_FALSE(m.cam->gameObject().activeSelf());
        EXPECT_FALSE(m.isTime);
        EXPECT_FALSE(opponent.enabled());
        EXPECT_TRUE(opponentBody->isKinematic);
    }
    // 3.4 s is four steps of 0.85 s: one step after the go sound, the intro camera hands over to
    // the race.
    world.run(3.4 - now + kFrame);
    EXPECT_FALSE(intro.activeSelf());
    EXPECT_FALSE(shown(m.countPanel));
    EXPECT_TRUE(m.cam->gameObject().activeSelf());
    EXPECT_EQ(m.cam->follow.get(), &world.car().transform());
    EXPECT_EQ(m.cam->lookAt.get(), &world.car().transform());
    EXPECT_TRUE(m.isTime);
    EXPECT_TRUE(m.engineSound->isPlaying());
    EXPECT_TRUE(shown(m.mapcanvas));
    EXPECT_TRUE(opponent.enabled());
    EXPECT_FALSE(opponentBody->isKinematic);
}

TEST(RaceMapTest, EachLevelTurnsTheMapAndThePlayersIconByItsOwnAngles) {
    // Rotation and offset add up to 0 or a full turn in each row, for example 210 + 150 or 75 -
    // 75, so the icon's offset undoes the map's turn. The offset is compared exactly as stored:
    // -75 must not come back as 285.
    const struct {
        int level;
        float rotation;  // degrees, 0..360
        float offset;
    } cases[] = {{0, 0, 0},     {1, 0, 0},     {2, 180, 180}, {3, 0, 0},
                 {4, 210, 150}, {5, 180, 180}, {6, 252, 108}, {7, 75, -75}};
    for (const auto& c : cases) {
        RaceWorld world;
        racinggamemanager& m = world.startLevel(c.level);
        world.startRace();
        EXPECT_NEAR(m.minimap->mapRotation(), c.rotation, 1e-3f) << c.level;
        EXPECT_EQ(m.minimap->playerIconAngleOffset, c.offset) << c.level;
    }
}

TEST_F(Race, TheClockRunsFromTheStartSignalAndLosesTheRaceOnTheFrameThatReaches240) {
    world.startRace();
    EXPECT_EQ(m.time, 0.f);
    world.frames(1);
    EXPECT_NEAR(m.time, kFrame, 1e-6f);
    // Just short of the limit: 239.99 + 0.02 gives 240.01, which reads 04:00:10. The text must
    // still say so a second later, which shows that the clock has stopped.
    m.time = 239.99f;
    world.frames(1);
    EXPECT_FALSE(m.isTime);
    EXPECT_EQ(m.outcome(), racinggamemanager::Outcome::Lost);
    EXPECT_EQ(m.timerText->text, "04:00:10");
    EXPECT_TRUE(shown(m.failPanel));
    world.run(1);
    EXPECT_EQ(m.timerText->text, "04:00:10");
    EXPECT_EQ(world.eventCount("raceMode_levelFailedPanel_3"), 1);
    EXPECT_EQ(world.coins(), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("raceplayed3"), 0);
}

TEST_F(Race, TheWinTiersPayTheirBonusAndOnTheEdgesTheLastBonusStays) {
    // Under 100 s pays 200, between 100 and 150 s 100, and between 150 and 240 s 50. At exactly
    // 100, 150 or 240 s no tier sets the bonus and timeReward stays as it was, which is why the
    // cases also give its value beforehand.
    const struct {
        float seconds;
        int32_t before;
        int32_t bonus;
    } cases[] = {{99.f, 0, 200},    {99.999f, 0, 200}, {100.001f, 0, 100}, {120.f, 0, 100},
                 {149.99f, 0, 100}, {150.01f, 0, 50},  {200.f, 0, 50},     {239.9f, 0, 50},
                 {100.f, 0, 0},     {150.f, 0, 0},     {240.f, 0, 0},      {100.f, 50, 50},
                 {150.f, 200, 200}};
    for (const auto& c : cases) {
        // The cases share one manager, so the coins are put back each time. At 120 s, for example,
        // 300 + 100 is paid and the total reads 1400.
        PlayerPrefs::SetInt("coins", 1000);
        m.time = c.seconds;
        m.timeReward = c.before;
        m.coinsUpdateFunc();
        const int32_t paid = RaceWorld::kReward + c.bonus;
        EXPECT_EQ(world.coins(), 1000 + paid) << c.seconds;
        EXPECT_EQ(m.levelrewardsText->text, std::to_string(paid)) << c.seconds;
        EXPECT_EQ(m.totalcoinstext->text, std::to_string(1000 + paid)) << c.seconds;
    }
}

TEST_F(Race, AWinPaysMarksTheLevelOnceAndShowsTheFinishPanelAfterTwoRealSeconds) {
    world.startRace();
    // 98 s is in the fastest tier: 1000 + 300 + 200 leaves 1500 coins.
    m.time = 98.f;
    m.finishfunct();
    EXPECT_EQ(m.outcome(), racinggamemanager::Outcome::Won);
    EXPECT_FALSE(m.isTime);
    EXPECT_FALSE(world.opponentDrive().enabled());
    // Switched off, it lets go of its motor and rolls out.
    for (const Ref<WheelCollider>& w : world.opponentDrive().wheelColliders)
        EXPECT_EQ(w->motorTorque, 0.f);
    EXPECT_EQ(PlayerPrefs::GetInt("raceplayed3"), 1);
    EXPECT_EQ(world.coins(), 1000 + RaceWorld::kReward + 200);
    EXPECT_EQ(world.eventCount("raceMode_levelFinishPanel_3"), 1);
    EXPECT_FALSE(m.engineSound->isPlaying());
    EXPECT_FALSE(shown(m.mapcanvas));
    EXPECT_TRUE(shown(m.winPanel));
    // Real time: the sequence goes on while the game stands still.
    Time::setTimeScale(0.f);
    // Stops one frame short of the two seconds; the two frames below carry the time to 2.02 s,
    // past the change of panels.
    world.run(2 - kFrame);
    EXPECT_FALSE(shown(m.levelFinishPanel));
    world.frames(2);
    EXPECT_FALSE(shown(m.winPanel));
    EXPECT_TRUE(shown(m.levelFinishPanel));
}

// The mended rule: a race ends once. Whatever comes after the first end changes nothing.
TEST(RaceEndTest, TheFirstEndDecidesAndLaterFinishesAndTheClockDoNothing) {
    enum End { Win, Loss, Clock };
    const struct {
        const char* what;
        End first, then;
        racinggamemanager::Outcome outcome;
    } cases[] = {
        {"the opponent finishing after the player's win", Win, Loss,
         racinggamemanager::Outcome::Won},
        {"the player finishing after the opponent's win", Loss, Win,
         racinggamemanager::Outcome::Lost},
        {"the player finishing after the clock ran out", Clock, Win,
         racinggamemanager::Outcome::Lost},
        {"the clock after the player's win", Win, Clock, racinggamemanager::Outcome::Won},
    };
    for (const auto& c : cases) {
        RaceWorld world;
        racinggamemanager& m = world.startLevel(5);
        PlayerPrefs::SetInt("coins", 1000);
        world.startRace();
        // A win or a loss is a direct call. The clock's end goes through the manager's own frame:
        // the time is set just under 240 and one frame carries it over, which must do nothing once
        // the race has ended.
        auto end = [&](End e) {
            if (e == Win) m.finishfunct();
            if (e == Loss) m.failFunc();
            if (e == Clock) {
                m.time = 239.99f;
                world.frames(1);
            }
        };
        end(c.first);
        // Taken between the two ends, so that a payment made by the second would show.
        const int coins = world.coins();
        end(c.then);
        world.run(2.5);
        EXPECT_EQ(m.outcome(), c.outcome) << c.what;
        EXPECT_EQ(world.coins(), coins) << c.what;
        const bool won = c.outcome == racinggamemanager::Outcome::Won;
        EXPECT_EQ(PlayerPrefs::GetInt("raceplayed5"), won ? 1 : 0) << c.what;
        EXPECT_EQ(world.eventCount("raceMode_levelFinishPanel_5"), won ? 1 : 0) << c.what;
        EXPECT_EQ(world.eventCount("raceMode_levelFailedPanel_5"), won ? 0 : 1) << c.what;
        EXPECT_EQ(shown(m.levelFinishPanel), won) << c.what;
        EXPECT_EQ(shown(m.levelfailedPanel), !won) << c.what;
        EXPECT_FALSE(shown(m.winPanel) || shown(m.failPanel)) << c.what;
    }
}

TEST_F(Race, ALossPaysAndMarksNothingAndShowsTheFailurePanelAfterTwoRealSeconds) {
    world.startRace();
    m.failFunc();
    EXPECT_TRUE(shown(m.failPanel));
    EXPECT_TRUE(world.opponentDrive().enabled());  // the opponent drives on
    world.run(2 + kFrame);
    EXPECT_FALSE(shown(m.failPanel));
    EXPECT_TRUE(shown(m.levelfailedPanel));
    EXPECT_EQ(world.coins(), 1000);
    EXPECT_FALSE(PlayerPrefs::HasKey("raceplayed3"));
}

TEST_F(Race, TheRespawnButtonPutsTheCarBackAtRestAndRestsForTwoSecondsOfGameTime) {
    world.startRace();
    world.place(world.car(), {-3.f, 0.5f, 45.f});
    auto* body = world.car().getComponent<Rigidbody>();
    body->setVelocity({20.f, 0.f, 5.f});  // sliding across the road
    body->setAngularVelocity({0.f, 2.f, 0.f});
    m.respawnBtnFunc();
    EXPECT_EQ(world.car().transform().position(), m.respawnPosition->transform().position());
    EXPECT_EQ(body->velocity(), Vec3(0.f)) << "it comes back at rest";
    EXPECT_EQ(body->angularVelocity(), Vec3(0.f));
    EXPECT_FALSE(m.respawnBtn->interactable);
    // The button's wait counts game time: one second here, nothing during the five paused ones,
    // then 0.96 s makes 1.96 and it still rests. Three more frames reach 2.02 s.
    world.run(1);
    m.pauseBtnFunc();
    world.run(5);
    EXPECT_FALSE(m.respawnBtn->interactable);
    m.resumeBtnFunc();
    world.run(1 - 2 * kFrame);
    EXPECT_FALSE(m.respawnBtn->interactable);
    world.frames(3);
    EXPECT_TRUE(m.respawnBtn->interactable);
}

TEST_F(Race, ACheckpointIsTakenByTheFirstPassAndTheRespawnButtonReturnsThere) {
    world.startRace();
    Transform& turnedMarker = *m.checkPointsObject->transform().child(1);
    world.place(world.car(), turnedMarker.position());
    world.frames(2);
    EXPECT_EQ(turnedMarker.childCount(), 0u);
    const Transform& point = m.respawnPosition->transform();
    EXPECT_LT(glm::distance(point.position(), turnedMarker.position()), 1e-4f);
    EXPECT_GT(glm::dot(point.forward(), Vec3(1.f, 0.f, 0.f)), 0.9999f);
    // The earlier one, passed later, still counts once; the one taken is gone for good.
    Transform& firstMarker = *m.checkPointsObject->transform().child(0);
    world.place(world.car(), firstMarker.position());
    world.frames(2);
    world.place(world.car(), turnedMarker.position());
    world.frames(2);
    EXPECT_LT(glm::distance(point.position(), firstMarker.position()), 1e-4f);
    // Away from both markers, so that the return to z 30 is a real move.
    world.place(world.car(), {-3.f, 0.5f, 150.f});
    m.respawnBtnFunc();
    EXPECT_LT(glm::distance(world.car().transform().position(), firstMarker.position()), 1e-4f);
}

TEST_F(Race, PauseStopsTheRaceAndResumeGoesOnWhereItStopped) {
    world.startRace();
    // Gives the car speed before the pause; the check after the resume that z has grown depends on
    // it.
    m.moveInputFunc(1);
    world.run(1);
    m.pauseBtnFunc();
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(shown(m.pausePanel));
    EXPECT_FALSE(shown(m.mapcanvas));
    EXPECT_FALSE(m.engineSound->isPlaying());
    const Vec3 at = world.car().transform().position();
    const float clock = m.time;
    world.run(3);
    EXPECT_EQ(world.car().transform().position(), at);
    EXPECT_EQ(m.time, clock);
    m.resumeBtnFunc();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(shown(m.pausePanel));
    EXPECT_TRUE(shown(m.mapcanvas));
    EXPECT_TRUE(m.engineSound->isPlaying());
    world.run(0.5);
    EXPECT_GT(world.car().transform().position().z, at.z);
    EXPECT_GT(m.time, clock);
    world.run(5);  // the analytics client sends what it queued
    EXPECT_EQ(world.eventCount("raceMode_pauseButton_"), 1);
    EXPECT_EQ(world.eventCount("raceMode_ResumeButton_"), 1);
}

TEST(RaceButtonsTest, EachButtonSendsItsEventAndLoadsItsSceneBehindTheLoadingPanel) {
    using Fn = void (racinggamemanager::*)();
    const struct {
        const char* button;
        Fn press;
        const char* event;
        bool waits;  // two seconds of game time before the load
        int scene;
    } cases[] = {
        {"home", &racinggamemanager::homeBtnFUnc, "raceMode_Homebutton_", true, 1},
        {"restart", &racinggamemanager::restartBtnFUnc, "raceMode_Restartbutton_", true, 3},
        {"next", &racinggamemanager::nextBtnFunc, "raceMode_nextbutton_", false, 3},
        {"failure restart", &racinggamemanager::failureRestartBtnFunc,
         "RaceModePausePanelpausePanelrestartbutton_", false, 3},
        {"pause restart", &racinggamemanager::pauseRestartBtnFunc,
         "RaceModePausePanelpausePanelrestartbutton_", false, 3},
        {"pause home", &racinggamemanager::pauseHomeBtnfunc,
         "RaceModePausePanelpausePanelHomebutton_", false, 1},
    };
    for (const auto& c : cases) {
        RaceWorld world;
        racinggamemanager& m = world.startLevel(2);
        // The presses come with the game stopped, as it is under the pause panel. Each must set
        // the time scale back to 1 at once, or the two buttons that wait in game time would never
        // load their scene.
        Time::setTimeScale(0.f);
        (m.*c.press)();
        EXPECT_EQ(Time::timeScale(), 1.f) << c.button;
        EXPECT_EQ(world.eventCount(c.event), 1) << c.button;
        EXPECT_EQ(shown(m.loadingPanel), !c.waits) << c.button;
        if (c.waits) {
            // Just short of two seconds the racing scene must still be there without the loading
            // panel; two frames later the panel is up.
            world.run(2 - kFrame);
            EXPECT_EQ(world.sceneIndex(), 3) << c.button;
            EXPECT_FALSE(shown(m.loadingPanel)) << c.button;
            world.frames(2);
            EXPECT_TRUE(shown(m.loadingPanel)) << c.button;
        }
        world.run(0.5);
        EXPECT_EQ(world.sceneIndex(), c.scene) << c.button;
        EXPECT_EQ(PlayerPrefs::GetInt("raceLevel"),
                  c.press == &racinggamemanager::nextBtnFunc ? 3 : 2)
            << c.button;
    }
}

TEST(RaceButtonsTest, NextFromTheLastLevelStoresAnotherAndSaysWhich) {
    RaceWorld world;
    racinggamemanager& m = world.startLevel(7);
    // Seeded after the scene is up, since the RaceWorld constructor sets a seed of its own.
    Random::seed(3);
    m.nextBtnFunc();
    // Read before the second world exists, because that world's constructor points PlayerPrefs at
    // its own store.
    const int next = PlayerPrefs::GetInt("raceLevel");
    EXPECT_GE(next, 0);
    EXPECT_LE(next, 6);
    // The log line tells the two ways apart: "if" with the drawn level after the last one, "else"
    // with the following level otherwise.
    EXPECT_TRUE(world.log.contains("if" + std::to_string(next)));
    RaceWorld other;
    other.startLevel(4).nextBtnFunc();
    EXPECT_EQ(PlayerPrefs::GetInt("raceLevel"), 5);
    EXPECT_TRUE(other.log.contains("else5"));
}

TEST_F(Race, BackGoesToTheMenuAtOnce) {
    Time::setTimeScale(0.f);
    m.back();
    // One frame is enough: unlike the home button, back does not wait two seconds of game time.
    world.frames(1);
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

// The mended rule, as in the other modes: an offer is paid once, by the next earned reward.
TEST_F(Race, FreeCoinsPayFiveHundredOnceForOneEarnedRewardWhateverThePresses) {
    world.startRace();
    m.pauseBtnFunc();
    m.freeCoinsBtn();
    m.freeCoinsBtn();
    EXPECT_TRUE(m.rewardad->gameObject().activeSelf());
    // Stands for the ad service reporting an earned reward. The first report settles both presses
    // with a single 500; the second finds no offer open.
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), 1500);
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), 1500);
    EXPECT_EQ(world.eventCount("pausePanelfreeCoinsRewardbutton_"), 2);
}

TEST_F(Race, DoubleCoinsPayTheWinOnceMoreAndShowTheNewTotals) {
    world.startRace();
    // 120 s pays 300 + 100, so the win leaves 1400 coins and the doubling adds the same 400 again,
    // for 1800.
    m.time = 120.f;
    m.finishfunct();
    const int afterWin = world.coins();
    ASSERT_EQ(afterWin, 1000 + RaceWorld::kReward + 100);
    world.run(2.1);
    m.twoXCoinsFunc();
    m.twoXCoinsFunc();
    world.facade().OnRewardAdReward.invoke();
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), afterWin + RaceWorld::kReward + 100);
    EXPECT_FALSE(shown(m.twoXCoinBtn));
    EXPECT_TRUE(shown(m.twoXrewardPanel));
    EXPECT_EQ(m.moreCoinsText->text, "400");
    // The new figures follow in turn: after two seconds the reward panel closes and the level's
    // reward reads 400 + 400, and a second later the coin total has caught up.
    world.run(2 + kFrame);
    EXPECT_FALSE(shown(m.twoXrewardPanel));
    EXPECT_EQ(m.levelrewardsText->text, "800");
    world.run(1 + kFrame);
    EXPECT_EQ(m.totalcoinstext->text, std::to_string(world.coins()));
}

TEST_F(Race, AnOfferLeftOpenPaysNothingOnceTheSceneIsGone) {
    world.startRace();
    m.pauseBtnFunc();
    m.freeCoinsBtn();
    m.pauseHomeBtnfunc();
    world.run(0.5);
    ASSERT_EQ(world.sceneIndex(), 1);
    // The ad facade outlives the scene, so a reward can still arrive when the manager that made
    // the offer is gone; it must pay nothing.
    world.facade().OnRewardAdReward.invoke();
    EXPECT_EQ(world.coins(), 1000);
}

TEST_F(Race, TheRaceEndingUnderThePausePanelClosesItAndTheAdDialog) {
    world.startRace();
    m.pauseBtnFunc();
    m.freeCoinsBtn();  // the dialog sets the game running under the pause panel
    m.failFunc();
    EXPECT_FALSE(shown(m.pausePanel));
    EXPECT_FALSE(m.rewardad->gameObject().activeSelf());
    EXPECT_TRUE(shown(m.failPanel));
    // Closing the dialog does not withdraw the offer, which stays open past the end of the race.
    EXPECT_TRUE(m.offerPending());
}

}  // namespace
}  // namespace gw::test
