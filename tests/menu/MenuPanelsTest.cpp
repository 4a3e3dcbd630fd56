/*
 * Boots the menu scene, presses buttons by their scene path and then checks which panels show,
 * what PlayerPrefs holds, which addresses were opened and which analytics events went out.
 * Parameterised tests build their own MenuWorld and call open() before using manager, while the
 * fixtures do so in SetUp. The coin tests work in two ways: some let an ad run to its end, others
 * turn the fill off and raise OnRewardAdReward by hand, so that the number and the timing of
 * rewards are exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/LoadErrors.h"
#include "engine/assets/ValidationContext.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/services/AdNetwork.h"
#include "game/ads/AdMediation.h"
#include "game/menu/BackToMenu.h"
#include "game/menu/KeepChangingColor.h"
#include "tests/menu/MenuWorld.h"

namespace gw::test {
namespace {

// Stars are named from 1, not 0: star(4) is "/Canvas/rateUsPanel/stars/4".
std::string star(int n) {
    return "/Canvas/rateUsPanel/stars/" + std::to_string(n);
}

// One rating run. lit serves twice: as the number of bright stars while the panel is open and as
// the starsCount that must remain after rating.
struct Rating {
    const char* name;
    std::vector<int> pressed;  // stars pressed in order before rating
    int lit;
    bool opensStore;
};

// Holds no menu of its own; the test body opens one, so each case starts from a fresh MenuWorld.
class RatingTest : public ::testing::TestWithParam<Rating> {};

TEST_P(RatingTest, StarsLightUpToThePressedOneAndOnlyFourOrFiveOpenTheStore) {
    const Rating& c = GetParam();
    MenuWorld menu;
    ASSERT_TRUE(menu.open());
    menu.tap("/Canvas/menuPanel/rateusBtn");
    menu.run(0.5);  // the panel's opening animation
    // A later press replaces an earlier one rather than adding to it: with {5, 2} all five stars
    // light up first, then 3 to 5 must go dark again, which leaves 2 lit.
    for (int n : c.pressed) menu.tap(star(n));
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(menu.sprite(star(n)),
                  n <= c.lit ? menu.manager->goldstar.path : menu.manager->blackStar.path)
            << "star " << n;

    menu.tap("/Canvas/rateUsPanel/rateBtn");
    EXPECT_FALSE(menu.active("/Canvas/rateUsPanel"));
    // The whole list is compared, so a second opening of the store would fail as well as a missing
    // one.
    EXPECT_EQ(Application::openedURLs(),
              c.opensStore ? std::vector<std::string>{BuildSettings::current().storeUrl}
                           : std::vector<std::string>{});
    // Stars are dark again although starsCount keeps its value: the picture and the count are
    // reset separately. The next test depends on this.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(menu.sprite(star(n)), menu.manager->blackStar.path);
    EXPECT_EQ(menu.manager->starsCount, c.lit) << "the rating is kept after rating";
    EXPECT_TRUE(menu.sent("Mainmenu_RateUSButton_"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingTest,
                         ::testing::Values(Rating{"NoStar", {}, 0, false},
                                           Rating{"Three", {3}, 3, false},
                                           Rating{"FiveThenTwo", {5, 2}, 2, false},
                                           Rating{"Four", {4}, 4, true},
                                           Rating{"Five", {5}, 5, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The second visit shows dark stars, but starsCount is still 4 from the first, so pressing rate
// opens the store again and makes two openings.
TEST_F(MenuFixture, RatingAgainWithoutTouchingAStarRepeatsTheLastChoice) {
    tap("/Canvas/menuPanel/rateusBtn");
    run(0.5);
    tap(star(4));
    tap("/Canvas/rateUsPanel/rateBtn");
    tap("/Canvas/menuPanel/rateusBtn");
    run(0.5);
    tap("/Canvas/rateUsPanel/rateBtn");
    EXPECT_EQ(Application::openedURLs().size(), 2u);
}

// The close button, and Escape, leave the rate-us panel without rating: nothing opens, no
// event goes out, the stars go dark.
TEST_F(MenuFixture, TheRateUsPanelClosesWithoutRatingByItsCloseButtonOrEscape) {
    // Both ways of closing run in the same menu, so the second pass also shows that the panel
    // opens again after the close button.
    for (bool byKey : {false, true}) {
        tap("/Canvas/menuPanel/rateusBtn");
        run(0.5);
        tap(star(5));
        if (byKey) {
            ui().key("escape", true);
            ui().key("escape", false);
            // Gives the menu frames in which to react to the key before the panel is checked.
            run(0.1);
        } else {
            tap("/Canvas/rateUsPanel/closeBtn");
        }
        EXPECT_FALSE(active("/Canvas/rateUsPanel")) << (byKey ? "Escape" : "the close button");
        EXPECT_EQ(sprite(star(5)), manager->blackStar.path);
    }
    // Checked after the loop, so it covers both ways of closing at once.
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_FALSE(sent("Mainmenu_RateUSButton_"));
}

constexpr const char* kFreeCoins = "/Canvas/shopPanel/freeCoinsBtn";

// Each offer pays 1000, so the balance is 1000 after the first and 2000 after the second.
TEST_F(MenuFixture, TwoFreeCoinOffersEndingInWatchedAdsPayTwoThousand) {
    tap("/Canvas/menuPanel/shopBtn");
    EXPECT_TRUE(sent("Mainmenu_ShopButton_"));
    for (int offer = 1; offer <= 2; ++offer) {
        tap(kFreeCoins);
        EXPECT_TRUE(active("/Canvas/rewardDialog"));
        // Waits for the balance instead of a fixed time, for at most 30 s. It is an ASSERT because
        // a second offer means nothing if the first paid nothing.
        ASSERT_TRUE(
            runUntil([&] { return PlayerPrefs::GetInt(SavedKeys::coins) == offer * 1000; }, 30))
            << "offer " << offer << " paid nothing";
        // The test presses nothing to close the dialog; it has to go away by itself before the
        // next offer is pressed.
        ASSERT_TRUE(runUntil([&] { return !active("/Canvas/rewardDialog"); }, 10));
        for (const char* coins :
             {"/Canvas/shopPanel/coins/coinsText", "/Canvas/menuPanel/coins/coinsText"})
            EXPECT_EQ(text(coins), std::to_string(offer * 1000)) << coins;
    }
    EXPECT_TRUE(sent("shop_AddCoinsByreward_"));
    // Ten more seconds without a press: a late or repeated reward would lift the balance above
    // 2000.
    run(10);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::coins), 2000);
}

// No rewarded ad fills here, so only the rewards raised by the test are earned.
class UnfilledOfferTest : public ::testing::Test, public MenuWorld {
protected:
    // MenuFixture builds its MenuWorld with the default services string, so this setting needs a
    // class with its own constructor.
    UnfilledOfferTest() : MenuWorld("rewarded.fill=0") {}
    void SetUp() override { ASSERT_TRUE(open()); }
};

// Two presses leave a single offer pending. The first reward pays 1000 and ends that offer, so the
// second reward finds nothing to pay.
TEST_F(UnfilledOfferTest, TwoPressesAndOneRewardPayOnce) {
    manager->addCoinsBtnfunc();
    manager->addCoinsBtnfunc();
    facade()->OnRewardAdReward.invoke();
    facade()->OnRewardAdReward.invoke();
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::coins), 1000);
    EXPECT_FALSE(manager->offerPending());
}

TEST_F(UnfilledOfferTest, AnAdThatFailsPaysNothingAndALaterOfferPaysOnce) {
    tap("/Canvas/menuPanel/shopBtn");
    tap(kFreeCoins);
    // Long enough for the offer to give up, which brings up the failure text and the button that
    // closes the dialog.
    run(6);
    EXPECT_TRUE(active("/Canvas/rewardDialog/crossBtn"));
    EXPECT_TRUE(active("/Canvas/rewardDialog/loadFailedText"));
    tap("/Canvas/rewardDialog/crossBtn");
    EXPECT_FALSE(active("/Canvas/rewardDialog"));
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::coins), 0);

    tap(kFreeCoins);
    // If the failed offer had left its listener behind, this one reward would pay twice and the
    // balance would be 2000.
    facade()->OnRewardAdReward.invoke();
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::coins), 1000);
}

TEST_F(UnfilledOfferTest, LeavingTheMenuDropsTheOfferAndItsListener) {
    // The count is taken as a baseline because the event may have other listeners; only the one
    // added by the offer has to come and go.
    const size_t listeners = facade()->OnRewardAdReward.size();
    manager->addCoinsBtnfunc();
    EXPECT_EQ(facade()->OnRewardAdReward.size(), listeners + 1);
    load(2);
    EXPECT_EQ(facade()->OnRewardAdReward.size(), listeners);
    // The event outlives the menu scene, so a reward can still arrive after the player has left;
    // it must not pay.
    facade()->OnRewardAdReward.invoke();
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::coins), 0);
}

TEST_F(MenuFixture, ExitAsksFirstAndYesStoresAppOpenPrefAndQuits) {
    tap("/Canvas/menuPanel/exitBtn");
    EXPECT_TRUE(active("/Canvas/exitPanel"));
    // Read straight after the press, while the panel is still growing. Half a second later the
    // scale must have reached 1.
    EXPECT_LT(at("/Canvas/exitPanel")->transform().localScale().x, 1.f) << "no opening animation";
    EXPECT_TRUE(facade()->adMediation->BannerHideCalled);
    run(0.5);
    EXPECT_FLOAT_EQ(at("/Canvas/exitPanel")->transform().localScale().x, 1.f);

    tap("/Canvas/exitPanel/noBtn");
    EXPECT_FALSE(active("/Canvas/exitPanel"));
    EXPECT_TRUE(facade()->adMediation->MrecHideCalled);
    EXPECT_FALSE(Application::quitRequested());
    // Answering no must write nothing at all, hence HasKey and not a comparison with a value.
    EXPECT_FALSE(PlayerPrefs::HasKey(SavedKeys::appopenpref));

    tap("/Canvas/menuPanel/exitBtn");
    run(0.5);
    tap("/Canvas/exitPanel/yesBtn");
    EXPECT_TRUE(Application::quitRequested());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::appopenpref, -1), 0);
}

// address is a pointer to a member, so the case names which build setting to use and the text
// itself is read when the test runs.
struct Link {
    const char* button;
    std::string BuildSettings::*address;
    const char* event;
};

class LinkTest : public ::testing::TestWithParam<Link> {};

TEST_P(LinkTest, LinkButtonOpensItsBuildAddressThenSendsItsEvent) {
    MenuWorld menu;
    ASSERT_TRUE(menu.open());
    menu.tap(std::string("/Canvas/menuPanel/") + GetParam().button);
    // The call and the dot bind tighter than .*, so GetParam().address is worked out first and
    // then applied to the current settings.
    EXPECT_EQ(Application::openedURLs(),
              std::vector<std::string>{BuildSettings::current().*GetParam().address});
    EXPECT_TRUE(menu.sent(GetParam().event));
}

INSTANTIATE_TEST_SUITE_P(PrivacyAndMoreGames, LinkTest,
                         ::testing::Values(Link{"privacyBtn", &BuildSettings::privacyPolicyUrl,
                                                "Mainmenu_PrivacyButton_"},
                                           Link{"moregamesBtn", &BuildSettings::moreGamesUrl,
                                                "Mainmenu_MoreGamesButton_"}),
                         [](const auto& p) { return std::string(p.param.button); });

// The ad inspector button is a developer's: only a debug build's menu has it.
TEST(MenuInspectorTest, OnlyADebugBuildHasTheInspectorButtonWhichOpensTheInspector) {
    for (const bool debugBuild : {false, true}) {
        // Set before the menu is opened, because the button's visibility is checked right after
        // opening.
        Application::setDebugBuild(debugBuild);
        MenuWorld menu;
        ASSERT_TRUE(menu.open());
        EXPECT_EQ(menu.active("/Canvas/menuPanel/adInspectorBtn"), debugBuild);
        if (debugBuild) {
            menu.tap("/Canvas/menuPanel/adInspectorBtn");
            EXPECT_TRUE(menu.engine.system<AdNetwork>().adInspectorOpen());
        }
        // The flag belongs to Application and not to this menu, so it would otherwise carry over
        // into later tests.
        Application::setDebugBuild(false);
    }
}

TEST_F(MenuFixture, SettingsReplacesTheFrontPanel) {
    tap("/Canvas/menuPanel/settingBtn");
    EXPECT_TRUE(active("/Canvas/settingPanel"));
    EXPECT_FALSE(active("/Canvas/menuPanel"));
    tap("/Canvas/settingPanel/backBtn");
    EXPECT_FALSE(active("/Canvas/settingPanel"));
    EXPECT_TRUE(active("/Canvas/menuPanel"));
}

TEST_F(MenuFixture, BackgroundStartsAtTheSceneColourAndDriftsToEachNewColourInThreeSeconds) {
    auto* drift = component<KeepChangingColor>("/Main Camera");
    auto* cam = component<Camera>("/Main Camera");
    EXPECT_EQ(cam->clearFlags, CameraClear::SolidColor);
    // The scene starts with no time left: the first frame took the scene's colour exactly and
    // drew the next one.
    EXPECT_EQ(cam->backgroundColor, (Color{0.16f, 0.33f, 0.55f, 1.f}));
    EXPECT_EQ(drift->timeLeft, KeepChangingColor::kDriftTime);
    const Color next = drift->targetColor;
    EXPECT_EQ(next.a, 1.f);
    // Half of the drift time is used up here, so the 3.1 s allowed below are more than the rest of
    // the drift needs.
    run(KeepChangingColor::kDriftTime / 2);
    const Color half = cam->backgroundColor;
    EXPECT_NE(half, next);
    EXPECT_TRUE(runUntil([&] { return drift->targetColor != next; }, 3.1));
    // The frame that draws a new target also puts the background exactly on the old one, so this
    // comparison needs no tolerance.
    EXPECT_EQ(cam->backgroundColor, next);
}

TEST_F(MenuFixture, ValidatorRuleNamesALevelButtonThatIsMisnamed) {
    // Buttons count from 1 and levelBtns from 0, so renaming button 4 must be reported for entry
    // 3.
    at("/Canvas/levelSelectionPanel/levels/4")->setName("four");
    LoadErrors faults;
    ValidationContext context(engine, faults);
    context.enter("scenes/menu.json", nullptr, "/MenuManager", "mainmenumanager");
    manager->validate(context);
    // An ASSERT, since the first fault is read next and has to exist.
    ASSERT_EQ(faults.size(), 1u) << faults.summary();
    EXPECT_NE(faults.all()[0].text().find(
                  "mainmenumanager.levelBtns[3]: /Canvas/levelSelectionPanel/levels/four is named "
                  "\"four\"; this entry's button is named \"4\""),
              std::string::npos)
        << faults.all()[0].text();
}

TEST_F(MenuFixture, BackToMenuLoadsTheMenu) {
    // Starts in another scene, so that ending in scene 1 can only come from homeBtn().
    load(3);
    GameObject* home = engine.createObject("home");
    home->addComponent<BackToMenu>()->homeBtn();
    EXPECT_EQ(scene(), 1);
}

}  // namespace
}  // namespace gw::test
