/*
 * Checks what the menu reads from PlayerPrefs and what it writes there: the music volume, the
 * chosen level of each mode and the marks on played levels. Tests that need stored values before
 * the menu starts call open() themselves after seeding the store; the others find the menu already
 * open. The loading delay and the smoke animation are measured in engine time, advanced frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/menusmokeanimation.h"
#include "tests/menu/MenuWorld.h"

namespace gw::test {
namespace {

// The tests read this slider before opening the settings panel, so its value has to be set when
// the menu starts and not when the panel is shown.
constexpr const char* kSlider = "/Canvas/settingPanel/musicSlider";

// Leaves open() to each test, unlike MenuFixture, so that the store can be filled before the menu
// reads it.
class MenuMusicTest : public ::testing::Test, public MenuWorld {};

TEST_F(MenuMusicTest, FirstRunPlaysAtFullVolumeAndStoresBothKeys) {
    ASSERT_TRUE(open());
    EXPECT_EQ(component<AudioSource>("/MenuMusic")->volume(), 1.f);
    EXPECT_EQ(component<Slider>(kSlider)->value(), 1.f);
    // With a default of -1 a missing key cannot pass for a stored volume.
    EXPECT_EQ(PlayerPrefs::GetFloat(SavedKeys::musicvalue, -1.f), 1.f);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::startmusicvalue), 1);
    // The message "if" is logged on a first run only; the next test expects it to be absent.
    EXPECT_TRUE(log.contains(LogLevel::Info, "if"));
}

TEST_F(MenuMusicTest, LaterRunsRestoreTheLastSliderPositionAndFollowTheSlider) {
    // A startmusicvalue of 1 says that a first run has taken place. Without it the menu would
    // start at full volume and the stored 0.4 would not be used.
    PlayerPrefs::SetInt(SavedKeys::startmusicvalue, 1);
    PlayerPrefs::SetFloat(SavedKeys::musicvalue, 0.4f);
    ASSERT_TRUE(open());
    EXPECT_FLOAT_EQ(component<AudioSource>("/MenuMusic")->volume(), 0.4f);
    EXPECT_FLOAT_EQ(component<Slider>(kSlider)->value(), 0.4f);
    EXPECT_FALSE(log.contains(LogLevel::Info, "if"));

    tap("/Canvas/menuPanel/settingBtn");
    // The rectangle is read after the panel has opened. Pressing at three quarters of its width
    // sets the value: a track from x = 100 with width 200 would be pressed at 250, which gives
    // 0.75.
    const Rect track = component<RectTransform>(kSlider)->screenRect();
    ui().pointerDown(0, track.x + 0.75f * track.width, track.y + track.height / 2);
    ui().pointerUp(0);
    frames(1);
    EXPECT_NEAR(PlayerPrefs::GetFloat(SavedKeys::musicvalue), 0.75f, 1e-3f);
    EXPECT_NEAR(component<AudioSource>("/MenuMusic")->volume(), 0.75f, 1e-3f);
}

// One path from the front panel to a level. stored is the button's number less one, and scene is
// the index of the scene that the mode loads.
struct LevelChoice {
    const char* mode;  // the mode panel's button
    const char* panel;
    const char* button;
    std::string_view key;
    int stored;
    int scene;
    const char* modeEvent;
    const char* levelEvent;
};

class LevelChoiceTest : public ::testing::TestWithParam<LevelChoice> {};

TEST_P(LevelChoiceTest, LevelButtonStoresTheIndexThenLoadsTheModeBehindAFullBar) {
    const LevelChoice& c = GetParam();
    MenuWorld menu;
    ASSERT_TRUE(menu.open());
    menu.tap("/Canvas/menuPanel/playBtn");
    menu.tap(std::string("/Canvas/modesPanel/") + c.mode);
    EXPECT_TRUE(menu.active(std::string("/Canvas/") + c.panel));
    EXPECT_TRUE(menu.sent(c.modeEvent));
    menu.tap(std::string("/Canvas/") + c.panel + "/levels/" + c.button);
    // Index 0 is a valid choice, so the default has to be a value that no button stores.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.stored);
    EXPECT_TRUE(menu.sent(c.levelEvent));

    // The loading panel comes 2 s after the press, not at once.
    menu.run(2.0 - 2 * kFrame);
    // The wait ends two frames short of the delay, which leaves room for rounding in the frame
    // times.
    EXPECT_FALSE(menu.active("/Canvas/loadingPanel"));
    EXPECT_EQ(menu.scene(), 1);
    std::vector<float> bar;
    // Attached before the loading panel appears, so the list holds the bar's changes from the
    // start.
    menu.component<Slider>("/Canvas/loadingPanel/loadingBar")->onValueChanged.add([&bar](float v) {
        bar.push_back(v);
    });
    ASSERT_TRUE(menu.runUntil([&] { return menu.scene() != 1; }, 1));
    EXPECT_EQ(menu.scene(), c.scene);
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), 1.f) << "the bar is not full when the scene switches";
    // The bar may stand still between two values but must not run backwards.
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
}

// The cases store button 1 as 0, button 8 as 7 and button 3 as 2, each under the key of its own
// mode, so a mix-up of keys or scenes shows.
INSTANTIATE_TEST_SUITE_P(
    ThreeModes, LevelChoiceTest,
    ::testing::Values(
        LevelChoice{"constructionBtn", "levelSelectionPanel", "1", SavedKeys::levelNumber, 0, 2,
                    "ModePanel_ConstructionModeButton_", "levelSelection_levelButton_"},
        LevelChoice{"racingBtn", "RacelvlSelectionPanel", "8", SavedKeys::raceLevel, 7, 3,
                    "ModePanel_RacingModeButton_", "RacelevelSelection_levelButton_8"},
        LevelChoice{"puzzleBtn", "puzzlelvlSelectionPanel", "3", SavedKeys::puzzleLevel, 2, 4,
                    "ModePanel_PuzzleModeButton_", "PuzzlelevelSelection_levelButton_3"}),
    [](const auto& p) { return std::string(p.param.mode); });

// The stored index is the absolute difference from one: 12 gives 11, 1 gives 0, and 0 gives 1
// rather than -1. raceLevel and levelNumberBtn take the number from the object's name, while
// puzzleLevel is handed it directly.
TEST_F(MenuFixture, StoredIndexIsTheDistanceOfTheNumberFromOne) {
    GameObject* twelve = engine.createObject("12");
    manager->raceLevel(twelve);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::raceLevel, -1), 11);
    manager->puzzleLevel(0);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::puzzleLevel, -1), 1);
    GameObject* one = engine.createObject("1");
    manager->levelNumberBtn(one);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::levelNumber, -1), 0);
}

TEST_F(MenuFixture, LevelButtonNotNamedByANumberChoosesNothing) {
    GameObject* odd = engine.createObject("Level4");
    manager->levelNumberBtn(odd);
    // Longer than the 2 s before the loading panel, so a load wrongly begun by the press would
    // have changed the scene by now.
    run(3);
    EXPECT_FALSE(PlayerPrefs::HasKey(SavedKeys::levelNumber));
    EXPECT_EQ(scene(), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "levelNumberBtn: the button /Level4 is not named by a level number; "
                             "no level chosen"));
}

// key builds the PlayerPrefs key from a level index that counts from 0. playedSprites is null for
// a mode that tints its played buttons, and the test chooses its check by that.
struct PlayedMarks {
    const char* mode;
    const char* panel;
    std::string (*key)(int);
    // The played sprites of the mode; none where a played button is tinted instead.
    std::vector<AssetRef> mainmenumanager::*playedSprites;
};

class PlayedMarksTest : public ::testing::TestWithParam<PlayedMarks> {};

// Level index 0 is finished (1), index 1 holds another value (2).
TEST_P(PlayedMarksTest, OnlyAKeyOfOneMarksItsButtonWhenTheModeOpens) {
    const PlayedMarks& c = GetParam();
    MenuWorld menu;
    ASSERT_TRUE(menu.open());
    // Written after the menu has started but before the mode is opened, so the marks have to be
    // read when the mode opens. Index 0 belongs to button "1" and index 1 to button "2".
    PlayerPrefs::SetInt(c.key(0), 1);
    PlayerPrefs::SetInt(c.key(1), 2);
    const std::string levels = std::string("/Canvas/") + c.panel + "/levels/";
    Image* first = menu.component<Image>(levels + "1");
    Image* second = menu.component<Image>(levels + "2");
    // The second button's look is saved before the mode opens. It is the reference for both: the
    // first must differ from it, the second must keep it.
    const AssetRef unplayedSprite = second->sprite;
    const Color unplayedTint = second->color;

    menu.tap("/Canvas/menuPanel/playBtn");
    menu.tap(std::string("/Canvas/modesPanel/") + c.mode);
    if (c.playedSprites) {
        EXPECT_EQ(first->sprite, (menu.manager->*c.playedSprites)[0]);
        // Without this check, a played list that held the ordinary sprite would pass unnoticed.
        EXPECT_NE(first->sprite, unplayedSprite);
    } else {
        // The expected tint has components of 255, not 1, and is compared exactly.
        EXPECT_EQ(first->color, (Color{255.f, 255.f, 255.f, 255.f}));
    }
    // A stored 2 leaves the button as it was: only a value of exactly 1 counts as played.
    EXPECT_EQ(second->sprite, unplayedSprite);
    EXPECT_EQ(second->color, unplayedTint);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeModes, PlayedMarksTest,
    ::testing::Values(PlayedMarks{"constructionBtn", "levelSelectionPanel", &SavedKeys::playedKey,
                                  &mainmenumanager::levelplayedImg},
                      PlayedMarks{"racingBtn", "RacelvlSelectionPanel", &SavedKeys::racePlayedKey,
                                  &mainmenumanager::raceLvlsPlayedImgs},
                      PlayedMarks{"puzzleBtn", "puzzlelvlSelectionPanel",
                                  &SavedKeys::puzzlePlayedKey, nullptr}),
    [](const auto& p) { return std::string(p.param.mode); });

TEST_F(MenuFixture, BackHidesExactlyFivePanelsAndShowsTheFrontPanel) {
    const std::vector<std::string> hidden = {"settingPanel", "shopPanel", "levelSelectionPanel",
                                             "RacelvlSelectionPanel", "dailyRewardsPanel"};
    // These are switched on first, because a panel that was hidden from the start could not show
    // that the back function leaves it alone.
    const std::vector<std::string> kept = {"modesPanel", "puzzlelvlSelectionPanel", "rateUsPanel",
                                           "exitPanel", "loadingPanel"};
    for (const auto& name : hidden) at("/Canvas/" + name)->setActive(true);
    for (const auto& name : kept) at("/Canvas/" + name)->setActive(true);
    at("/Canvas/menuPanel")->setActive(false);
    manager->backBtnFunc();
    for (const auto& name : hidden) EXPECT_FALSE(active("/Canvas/" + name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(active("/Canvas/" + name)) << name;
    EXPECT_TRUE(active("/Canvas/menuPanel"));
}

// backBtnFunc() leaves the modes and puzzle panels visible, as the test above shows, so their own
// back buttons have to hide them.
TEST_F(MenuFixture, BackButtonsOfTheModeAndPuzzlePanelsHideTheirOwnPanel) {
    tap("/Canvas/menuPanel/playBtn");
    tap("/Canvas/modesPanel/backBtn");
    EXPECT_FALSE(active("/Canvas/modesPanel"));
    EXPECT_TRUE(active("/Canvas/menuPanel"));

    tap("/Canvas/menuPanel/playBtn");
    tap("/Canvas/modesPanel/puzzleBtn");
    tap("/Canvas/puzzlelvlSelectionPanel/backBtn");
    EXPECT_FALSE(active("/Canvas/puzzlelvlSelectionPanel"));
    EXPECT_TRUE(active("/Canvas/menuPanel"));
}

TEST_F(MenuFixture, SmokeCyclesThroughFiveFramesTenTimesASecond) {
    auto* smoke = component<menusmokeanimation>("/Canvas/menuPanel/smoke");
    Image* image = component<Image>("/Canvas/menuPanel/smoke");
    // From frame 0 on, watched from the moment the object becomes active.
    at("/Canvas/menuPanel/smoke")->setActive(false);
    smoke->i = 0;
    at("/Canvas/menuPanel/smoke")->setActive(true);
    const double start = engine.time().time;
    // Starts with the sprite shown at time 0; later entries are added only when the sprite differs
    // from the last one.
    std::vector<std::pair<double, std::string>> changes{{0.0, image->sprite.path}};
    // Changes are due at 0.1 s to 1.0 s. Stopping at 1.05 s takes in the tenth but not the
    // eleventh, which makes 11 entries with the first.
    while (engine.time().time - start < 1.05) {
        frames(1);
        if (image->sprite.path != changes.back().second)
            changes.emplace_back(engine.time().time - start, image->sprite.path);
    }
    ASSERT_EQ(changes.size(), 11u);
    for (size_t k = 0; k < changes.size(); ++k) {
        // Five sprites repeat: entry 7 has to show sprite 2.
        EXPECT_EQ(changes[k].second, smoke->smokeSprite[k % 5].path) << "change " << k;
        // A change is noticed only at the end of a frame, so it may be seen up to one frame away
        // from its due time; entry 7 is due at 0.7 s.
        EXPECT_NEAR(changes[k].first, 0.1 * static_cast<double>(k), kFrame) << "change " << k;
    }
}

}  // namespace
}  // namespace gw::test
