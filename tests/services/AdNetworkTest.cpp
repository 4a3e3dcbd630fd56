/*
 * Drives the simulated ad network through loads, shows, banners, initialisation and the ad
 * inspector, and checks what callers are told and when. The settings strings given to
 * configureServices fix latencies, lengths and failures, so a test steps the clock to just before
 * a moment, then just past it. Answers come back through callbacks that write into locals of the
 * test, and full-screen ads report through a Recorder. With main-thread delivery on, as the
 * fixture sets it, events wait for a frame, so a test has to advance with run or frames before it
 * looks at them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SimWorld.h"
#include "engine/core/Time.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/ServicesSetup.h"

namespace gw::test {
namespace {

// Writes down the events of one full-screen ad with the real time they came at.
struct Recorder {
    std::vector<std::string> events;
    // The handlers keep this Recorder's address, so it must stay where it is after hooking and
    // still exist whenever the ad raises an event.
    void hook(FullScreenAd& ad) {
        ad.onAdFullScreenContentOpened.add([this] { events.push_back("opened"); });
        ad.onAdImpressionRecorded.add([this] { events.push_back("impression"); });
        // The value is written as a plain number after the currency: the fixture's
        // paid_micros=2500 is expected as "paid USD 2500".
        ad.onAdPaid.add([this](const AdValue& v) {
            events.push_back("paid " + v.currencyCode + " " + std::to_string(v.value));
        });
        ad.onAdClicked.add([this] { events.push_back("clicked"); });
        ad.onAdFullScreenContentClosed.add([this] { events.push_back("closed"); });
        ad.onAdFullScreenContentFailed.add(
            [this](const AdError& e) { events.push_back("failed " + std::to_string(e.code)); });
    }
};

class AdNetworkTest : public SimFixture {
protected:
    // Tests rely on these numbers: ads load after 0.5 s, play for 5 s, and can be closed early
    // after 2 s. EXPECT is used because GoogleTest's ASSERT macros return from the function, which
    // a constructor does not allow.
    AdNetworkTest() {
        EXPECT_EQ(configureServices(engine, "latency=0.5,paid_micros=2500,length=5,close_after=2"),
                  "");
        // Tests that check for events after one frame depend on this; the one that wants them
        // inside show() turns it off itself.
        network().setRaiseEventsOnMainThread(true);
    }

    std::shared_ptr<RewardedAd> loadRewarded(const std::string& npa = "0") {
        AdRequest request;
        request.addExtra("npa", npa);
        std::shared_ptr<RewardedAd> loaded;
        RewardedAd::load("unit-r", request,
                         [&](std::shared_ptr<RewardedAd> ad, const AdError*) { loaded = ad; });
        // 0.6 s is just past the 0.5 s latency. The callback writes to a local by reference, so
        // the answer has to arrive during this run; the result is null if the load gave no ad.
        run(0.6);
        return loaded;
    }
};

TEST_F(AdNetworkTest, InitialisationReportsEveryAdapterInOrderOnceItsLatencyHasPassed) {
    // Adapters are written as name:state pairs separated by '|', and the status must list them in
    // that order.
    ASSERT_EQ(configureServices(engine, "init_latency=0.5,adapters=First:ready|Second:not_ready"),
              "");
    const InitializationStatus* got = nullptr;
    InitializationStatus status;
    // The status is copied inside the callback; `got` only marks that the callback ran.
    network().initialize([&](const InitializationStatus& s) { status = s, got = &status; });
    run(0.45);
    EXPECT_EQ(got, nullptr);
    // 0.45 + 0.1 = 0.55 s, just past the 0.5 s initialisation latency.
    run(0.1);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(status.adapterStatusMap.size(), 2u);
    EXPECT_EQ(status.adapterStatusMap[0].first, "First");
    EXPECT_EQ(status.adapterStatusMap[0].second.state, AdapterState::Ready);
    EXPECT_EQ(status.adapterStatusMap[1].second.state, AdapterState::NotReady);
    EXPECT_TRUE(network().initialized());
}

TEST_F(AdNetworkTest, InitialisationSetToNeverDoesNotComplete) {
    ASSERT_EQ(configureServices(engine, "init_latency=never"), "");
    bool completed = false;
    network().initialize([&](const InitializationStatus&) { completed = true; });
    run(30);
    EXPECT_FALSE(completed);
}

TEST_F(AdNetworkTest, EveryLoadIsRecordedWithTheExtrasOfItsRequest) {
    loadRewarded("1");
    AdRequest request;
    request.addExtra("npa", "0");
    InterstitialAd::load("unit-i", request, [](std::shared_ptr<InterstitialAd>, const AdError*) {});
    // The interstitial load has had no time to answer yet, so a request is recorded when it is
    // made, not when it completes.
    ASSERT_EQ(network().requests().size(), 2u);
    EXPECT_EQ(network().requests()[0].format, AdFormat::Rewarded);
    EXPECT_EQ(*network().requests()[0].request.extra("npa"), "1");
    EXPECT_EQ(network().requests()[1].unitId, "unit-i");
    EXPECT_EQ(*network().requests()[1].request.extra("npa"), "0");
}

TEST_F(AdNetworkTest, ALoadAnswersAfterItsLatencyWithAnAdOrTheErrorTheSettingsName) {
    const struct {
        const char* settings;
        const char* unit;
        int code;          // -1: an ad
        const char* says;  // part of the error's message
    } cases[] = {
        {"", "unit-r", -1, ""},
        {"fill=0", "unit-r", AdError::NoFill, "No ad"},
        {"fill=0,rewarded.error=network", "unit-r", AdError::Network, "network"},
        {"", "", AdError::InvalidRequest, "empty"},
        // With a list of served units, an id not on it is refused, and so is a wrong format.
        {"units.rewarded=served", "unit-r", AdError::InvalidRequest, "'unit-r' is not known"},
        {"units.interstitial=unit-r", "unit-r", AdError::InvalidRequest, "does not serve rewarded"},
        {"units.rewarded=unit-r", "unit-r", -1, ""},
    };
    // A world of its own for each row keeps one row's fill or unit list from affecting the next.
    for (const auto& c : cases) {
        SimWorld world;
        ASSERT_EQ(configureServices(world.engine, std::string("latency=0.5,") + c.settings), "");
        std::shared_ptr<RewardedAd> ad;
        std::string error;
        // -2 stands for "no answer yet", which keeps a missing answer apart from both an ad (-1)
        // and an error code.
        int code = -2;
        RewardedAd::load(c.unit, AdRequest{}, [&](std::shared_ptr<RewardedAd> a, const AdError* e) {
            ad = a;
            code = e ? e->code : -1;
            if (e) error = e->message;
        });
        // The callback must still be silent at 0.45 s and have answered by 0.55 s, whether the
        // answer is an ad or an error.
        world.run(0.45);
        EXPECT_EQ(code, -2) << c.settings << " answered early";
        world.run(0.1);
        EXPECT_EQ(code, c.code) << c.settings;
        EXPECT_EQ(ad != nullptr, c.code == -1) << c.settings;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.settings << ": " << error;
    }
}

TEST_F(AdNetworkTest, WithoutMainThreadDeliveryAShowRaisesOpenedBeforeItReturns) {
    auto ad = loadRewarded();
    ASSERT_TRUE(ad);
    Recorder r;
    r.hook(*ad);
    // Switched only after loading, so the difference in delivery affects just the show.
    network().setRaiseEventsOnMainThread(false);
    ad->show([](const Reward&) {});
    ASSERT_FALSE(r.events.empty());
    EXPECT_EQ(r.events[0], "opened");
}

TEST_F(AdNetworkTest, WithMainThreadDeliveryEventsWaitForTheNextFrame) {
    auto ad = loadRewarded();
    Recorder r;
    r.hook(*ad);
    ad->show([](const Reward&) {});
    // show() has returned but nothing was delivered; the single frame below then brings all three
    // opening events in order.
    EXPECT_TRUE(r.events.empty());
    frames(1);
    EXPECT_EQ(r.events, (std::vector<std::string>{"opened", "impression", "paid USD 2500"}));
}

TEST_F(AdNetworkTest,
       ARewardedAdWatchedToTheEndPaysJustBeforeItClosesAtItsLengthEvenWithTheGamePaused) {
    auto ad = loadRewarded();
    Recorder r;
    r.hook(*ad);
    // Stops the game clock. The ad must still run its 5 s, so its length cannot be measured in
    // scaled game time.
    Time::setTimeScale(0);
    // The reward goes into the same list as the ad's events, so the final comparison also proves
    // that it comes before "closed".
    ad->show([&](const Reward&) { r.events.push_back("reward"); });
    frames(1);
    EXPECT_EQ(network().showingAd(), ad.get());
    run(4.9);
    EXPECT_TRUE(ad->playing());
    // One frame plus 4.9 s is still short of the 5 s length; these 0.2 s carry the ad past it.
    run(0.2);
    EXPECT_EQ(r.events, (std::vector<std::string>{"opened", "impression", "paid USD 2500", "reward",
                                                  "closed"}));
    EXPECT_EQ(network().showingAd(), nullptr);
}

TEST_F(AdNetworkTest, APlayerWhoDoesNotWatchClosesEarlyWithoutAReward) {
    // Only the watching changes here: the test counts on the fixture's close_after=2 still
    // holding, so the ad closes between 1.9 s and 2.1 s, well before its 5 s end.
    ASSERT_EQ(configureServices(engine, "watch=0"), "");
    auto ad = loadRewarded();
    Recorder r;
    r.hook(*ad);
    ad->show([&](const Reward&) { r.events.push_back("reward"); });
    run(1.9);
    EXPECT_TRUE(ad->playing());
    run(0.2);
    EXPECT_EQ(r.events.back(), "closed");
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "reward"), 0);
}

TEST_F(AdNetworkTest, ThePlayersCloseButtonEndsTheAdAndPaysOnlyOnceItHasPlayedToTheEnd) {
    // At 100 s long, the ad cannot reach its end during the test, so the close at 1 s is certainly
    // an early one.
    ASSERT_EQ(configureServices(engine, "rewarded.length=100"), "");
    auto early = loadRewarded();
    int rewards = 0;
    early->show([&](const Reward&) { rewards++; });
    run(1);
    network().closeShowingAd();
    // Gives queued events a frame to arrive, so a reward wrongly paid on closing would be counted.
    frames(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(early->playing());
}

TEST_F(AdNetworkTest, AShowThatCannotHappenRaisesFailedWithItsReason) {
    // Both ads are loaded before either is shown, so the second's failure comes from the show and
    // not from its load.
    auto first = loadRewarded();
    auto second = loadRewarded();
    Recorder r1, r2;
    r1.hook(*first);
    r2.hook(*second);
    first->show([](const Reward&) {});
    second->show([](const Reward&) {});  // while the first is on screen
    // Longer than the 5 s ad, so the first has left the screen. Otherwise its second show could
    // fail for AnotherAdShowing instead of AlreadyShown.
    run(5.2);
    first->show([](const Reward&) {});  // a second time
    frames(1);
    // The whole list is compared: a refused show raises "failed" and nothing else, not even
    // "opened".
    EXPECT_EQ(r2.events,
              (std::vector<std::string>{"failed " + std::to_string(AdError::AnotherAdShowing)}));
    EXPECT_EQ(r1.events.back(), "failed " + std::to_string(AdError::AlreadyShown));
    EXPECT_FALSE(first->canShowAd());

    // With show_fail=1 even a fresh ad, with no other on screen, fails to show, which separates
    // Internal from the two refusals above.
    ASSERT_EQ(configureServices(engine, "show_fail=1"), "");
    auto third = loadRewarded();
    Recorder r3;
    r3.hook(*third);
    third->show([](const Reward&) {});
    frames(1);
    EXPECT_EQ(r3.events, (std::vector<std::string>{"failed " + std::to_string(AdError::Internal)}));
}

TEST_F(AdNetworkTest, ABannerComesOnScreenWhenLoadedAndHidesAndShowsAtOnce) {
    auto view =
        BannerView::create("unit-b", AdSize::anchoredAdaptive(ScreenOrientation::Landscape, 480),
                           AdPosition::BottomLeft);
    std::vector<std::string> events;
    view->onAdLoaded.add([&] { events.push_back("loaded"); });
    view->onAdImpressionRecorded.add([&] { events.push_back("impression"); });
    view->onAdPaid.add([&](const AdValue&) { events.push_back("paid"); });
    view->hide();  // before the load: the view still comes on screen when it loads
    view->loadAd(AdRequest{});
    EXPECT_TRUE(network().bannersOnScreen().empty());
    run(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "paid"}));
    ASSERT_EQ(network().bannersOnScreen().size(), 1u);
    EXPECT_EQ(network().bannersOnScreen()[0]->position(), AdPosition::BottomLeft);
    EXPECT_EQ(view->size().width, 480);
    // No frame is run between these calls and their checks: hiding and showing take effect within
    // the call, unlike the events above.
    view->hide();
    EXPECT_TRUE(network().bannersOnScreen().empty());
    view->show();
    EXPECT_EQ(network().bannersOnScreen().size(), 1u);
}

TEST_F(AdNetworkTest, ABannerDestroyedWhileLoadingRaisesNothing) {
    auto view = BannerView::create("unit-b", AdSize::mediumRectangle(), AdPosition::BottomLeft);
    int raised = 0;
    view->onAdLoaded.add([&] { raised++; });
    view->onAdLoadFailed.add([&](const AdError&) { raised++; });
    view->loadAd(AdRequest{});
    // The format follows from the banner's size: a medium rectangle is recorded as Mrec, already
    // at the time of the call.
    EXPECT_EQ(network().requests().back().format, AdFormat::Mrec);
    view->destroy();
    // Twice the 0.5 s latency, so the load's answer would have come by now. Both outcomes are
    // counted, so neither success nor failure may be reported after destroy().
    run(1);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(network().bannersOnScreen().empty());
}

TEST_F(AdNetworkTest, MainThreadWorkRunsAtTheStartOfTheNextFrame) {
    int ran = 0;
    network().runOnMainThread([&] { ran++; });
    // Queued work must not run inside runOnMainThread itself, even when the caller is already on
    // the main thread.
    EXPECT_EQ(ran, 0);
    frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(AdNetworkTest, TheAdInspectorOpensOnceInitialisedAndReportsItsClosingOrItsError) {
    std::vector<std::string> answers;
    // A null error means the inspector opened and was closed again; otherwise the message is kept.
    // The three calls below give one answer each, checked in order at the end.
    auto note = [&](const AdError* e) { answers.push_back(e ? e->message : "closed"); };
    network().openAdInspector(note);  // not initialised yet
    // A null callback is accepted; the second inspector call relies on this initialisation being
    // finished after the 1 s run.
    network().initialize(nullptr);
    run(1);
    network().openAdInspector(note);
    EXPECT_TRUE(network().adInspectorOpen());
    // Nobody closes the inspector here: it goes away by itself within these 2.1 s and reports
    // "closed".
    run(2.1);
    EXPECT_FALSE(network().adInspectorOpen());
    ASSERT_EQ(configureServices(engine, "inspector_fail=true"), "");
    network().openAdInspector(note);
    frames(2);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_NE(answers[0].find("not initialised"), std::string::npos);
    EXPECT_EQ(answers[1], "closed");
    EXPECT_NE(answers[2].find("could not be opened"), std::string::npos);
}

}  // namespace
}  // namespace gw::test
