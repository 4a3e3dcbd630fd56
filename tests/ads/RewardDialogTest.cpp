#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "engine/core/Time.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/Fake_Loading_Ad.h"
#include "game/ads/RewardAdWait.h"

namespace gw::test {
namespace {

// A dialog panel with its counter, message and cross button, closed; the ad layer started.
class RewardDialogTest : public AdsFixture {
protected:
    RewardDialogTest() {
        GameObject* panel = createUiObject(engine, "RewardAdWait");
        counter = createUiObject(engine, "Counter", panel)->addComponent<Text>();
        failed = createUiObject(engine, "LoadFailed", panel);
        cross = createUiObject(engine, "Cross", panel);
        dialog = panel->addComponent<RewardAdWait>();
        dialog->counterText = counter;
        dialog->loadFailedText = failed;
        dialog->crossButton = cross;
        panel->setActive(false);
        facade->OnRewardAdReward.add([this] { grants++; });
    }
    // The counter's text at each of the next `seconds` whole seconds, read just before each.
    Lines countdown(int seconds) {
        Lines shown;
        for (int s = 0; s < seconds; ++s) {
            shown.push_back(counter->text);
            run(1);
        }
        return shown;
    }
    Text* counter = nullptr;
    GameObject* failed = nullptr;
    GameObject* cross = nullptr;
    RewardAdWait* dialog = nullptr;
    int grants = 0;
};

TEST_F(RewardDialogTest, FromAPausedGameTheDialogCountsFiveSecondsThenShowsTheLoadedAd) {
    init();
    mark();
    Time::setTimeScale(0);
    dialog->ShowAdDialog();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(cross->activeSelf() || failed->activeSelf());
    EXPECT_TRUE(requests().empty());  // already loaded: no new request
    EXPECT_EQ(countdown(4), (Lines{"5", "4", "3", "2"}));
    run(0.9);
    EXPECT_EQ(network().showingAd(), nullptr);  // not before the fifth second is over
    run(0.2);
    EXPECT_TRUE(log.contains("Rewarded Status:True"));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    ASSERT_NE(network().showingAd(), nullptr);
    run(6.2);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

// Something stops the game's clock while the dialog counts (a level running out of time):
// the count goes on in real time, so the dialog always reaches its end.
TEST_F(RewardDialogTest, TheCountRunsOnRealTimeSoAClockStoppedBehindItCannotFreezeIt) {
    ASSERT_EQ(configureServices(engine, "rewarded.fill=0"), "");
    init();
    dialog->ShowAdDialog();
    run(2);
    Time::setTimeScale(0);
    EXPECT_EQ(countdown(3), (Lines{"3", "2", "1"}));
    run(0.1);
    EXPECT_TRUE(cross->activeSelf() && failed->activeSelf());
}

TEST_F(RewardDialogTest, AnAdThatLoadsDuringTheCountIsShownAtItsEnd) {
    ASSERT_EQ(configureServices(engine, "rewarded.fill=0"), "");
    init();
    ASSERT_EQ(configureServices(engine, "rewarded.fill=1,rewarded.latency=3"), "");
    dialog->ShowAdDialog();
    frames(1);
    EXPECT_EQ(requestsOf(AdFormat::Rewarded), 2);
    run(5.1);
    ASSERT_NE(network().showingAd(), nullptr);
    EXPECT_EQ(network().showingAd()->format(), AdFormat::Rewarded);
}

TEST_F(RewardDialogTest, WithoutAnAdTheDialogStaysOpenOnOneWithTheCrossAndTheMessage) {
    ASSERT_EQ(configureServices(engine, "rewarded.fill=0"), "");
    init();
    dialog->ShowAdDialog();
    run(5.1);
    EXPECT_TRUE(log.contains("Rewarded Status:False"));
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_TRUE(cross->activeSelf() && failed->activeSelf());
    EXPECT_EQ(counter->text, "1");
    run(10);
    EXPECT_EQ(network().showingAd(), nullptr);
    dialog->CancelDialog();
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

// A rewarded ad from the dialog to the reward and the next request, as the shipped game has it:
// the release ids of the build's settings on the game's network behaviour.
TEST(RewardedFlowTest, WatchedToTheEndTheRewardIsGrantedLoggedAndTheNextAdRequestedAtOnce) {
    for (const char* watch : {"1", "0"}) {
        SCOPED_TRACE(std::string("watch=") + watch);
        const std::filesystem::path dir =
            std::filesystem::path(GW_TEST_BINARY_DIR) / (std::string("flow-") + watch);
        std::filesystem::remove_all(dir);
        {
            AdsWorld w(std::string("watch=") + watch, dir);
            int grants = 0;
            w.facade->OnRewardAdReward.add([&grants] { grants++; });
            w.facade->ServerInitialized();
            w.run(3);
            ASSERT_TRUE(w.facade->isRewardAdLoaded());
            w.facade->ShowRewardedAd();
            w.run(6.2);
            EXPECT_EQ(grants, watch[0] == '1' ? 1 : 0);
            const Lines events = w.adEvents();
            auto closed = std::find(events.begin(), events.end(), "RewardedClosed");
            ASSERT_NE(closed, events.end());
            EXPECT_EQ(*(closed - 1), "RewardedRequested");
            EXPECT_EQ(w.requests().back().format, AdFormat::Rewarded);
        }
        bool granted = false;
        for (const SentEvent& e : EventLog::read(dir / "events.jsonl"))
            granted |= e.name == "Ads_RewardedGranted";
        EXPECT_EQ(granted, watch[0] == '1');
        std::filesystem::remove_all(dir);
    }
}

// A loading-bar panel with its image, closed, and the MREC and interstitial loaded.
class LoadingBarTest : public AdsFixture {
protected:
    LoadingBarTest() {
        init();
        GameObject* panel = createUiObject(engine, "LoadingPanel");
        fill = createUiObject(engine, "Fill", panel)->addComponent<Image>();
        fill->imageType = Image::Type::Filled;
        panel->setActive(false);
        bar = panel->addComponent<Fake_Loading_Ad>();
        bar->fillImage = fill;
    }
    Image* fill = nullptr;
    Fake_Loading_Ad* bar = nullptr;
};

TEST_F(LoadingBarTest, TheBarFillsOverTwoSecondsThenTheInterstitialShowsAndThePanelCloses) {
    bar->gameObject().setActive(true);
    EXPECT_EQ(fill->fillAmount(), 0.f);
    run(1);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    run(0.7);
    EXPECT_TRUE(network().bannersOnScreen().size() == 1 &&
                network().bannersOnScreen()[0]->format() == AdFormat::Mrec);
    run(0.35);
    EXPECT_LT(fill->fillAmount(), 1.f);
    ASSERT_NE(network().showingAd(), nullptr);
    EXPECT_EQ(network().showingAd()->format(), AdFormat::Interstitial);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    run(0.25);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_TRUE(network().bannersOnScreen().empty());  // the MREC hides with the panel
}

TEST_F(LoadingBarTest, AZeroLoadingTimeAsksForTheInterstitialAtOnce) {
    bar->LoadingTime = 0;
    bar->gameObject().setActive(true);
    frames(1);
    ASSERT_NE(network().showingAd(), nullptr);
    run(0.25);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(LoadingBarTest, WithTheClockStoppedTheBarStaysEmptyAndThePanelOpen) {
    Time::setTimeScale(0);
    frames(1);  // a paused game has run a frame at time scale 0
    bar->gameObject().setActive(true);
    run(5);
    EXPECT_EQ(fill->fillAmount(), 0.f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(network().showingAd(), nullptr);
}

}  // namespace
}  // namespace gw::test
