/*
 * Follows rewarded and priority interstitial ads from show to close, checking the order of events
 * and status lines and whether a new load is requested. The fixture loads the ads first, and a
 * test then changes the network's settings to steer the show, or passes them to the constructor to
 * steer the start-up loads. The two formats differ after a failed show: the rewarded ad is
 * requested again, the interstitial is not.
 */
#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "engine/core/Time.h"

namespace gw::test {
namespace {

// After start-up: the app-open ad, the priority interstitial and the rewarded ad are loaded.
class FullScreenTest : public AdsFixture {
protected:
    // Settings have to be in place before init(), since the first loads run there; changing them
    // in the test body would come too late to make those loads fail.
    explicit FullScreenTest(const std::string& settings = "") {
        if (!settings.empty()) {
            // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
            // cannot be used in a constructor.
            EXPECT_EQ(configureServices(engine, settings), "");
        }
        facade->OnRewardAdReward.add(
            [this] { granted.push_back(analytics().sentEvents().size()); });
        init();
        mark();
    }
    // Each grant, with how many events had been sent when its listener ran.
    std::vector<size_t> granted;
};

TEST_F(FullScreenTest, ARewardedAdWatchedToTheEndRaisesTheRewardThenIsRequestedAgainOnClose) {
    ASSERT_TRUE(facade->isRewardAdLoaded());
    Time::setTimeScale(0);  // a paused game: the ad plays on real time
    facade->ShowRewardedAd();
    run(6.2);  // the rewarded ad plays 6 s
    // "RewardedRequested" precedes "RewardedClosed" because the close handling starts the next
    // load before it sends its own event.
    EXPECT_EQ(adEvents(), (Lines{"RewardedOpened", "RewardedPaid", "RewardedGranted",
                                 "RewardedRequested", "RewardedClosed"}));
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_LT(granted[0] - eventsMark, 3u);  // the listener ran before "RewardedGranted" was sent
    EXPECT_TRUE(
        inOrder(status(), {"Rewarded Opened", "Rewarded Impression Recorded", "Rewarded Ad Paid",
                           "Reward Granted", "Loading the rewarded ad."}));
    // The replacement was requested at the close and needs 0.5 s, so one more second is enough for
    // it to be ready.
    run(1);
    EXPECT_TRUE(facade->isRewardAdLoaded());
}

TEST_F(FullScreenTest, ARewardedAdClosedEarlyGrantsNothingAndIsRequestedAgain) {
    ASSERT_EQ(configureServices(engine, "watch=0"), "");
    facade->ShowRewardedAd();
    run(2.2);
    // The paid event comes with the opening and does not depend on watching to the end; only the
    // grant is absent.
    EXPECT_EQ(adEvents(),
              (Lines{"RewardedOpened", "RewardedPaid", "RewardedRequested", "RewardedClosed"}));
    EXPECT_TRUE(granted.empty());
    EXPECT_FALSE(saidStatus("Reward Granted"));
}

TEST_F(FullScreenTest, ARewardedAdThatFailsToShowIsRequestedAgainBeforeTheFailureIsSent) {
    ASSERT_EQ(configureServices(engine, "show_fail=1"), "");
    facade->ShowRewardedAd();
    frames(2);
    EXPECT_EQ(adEvents(), (Lines{"RewardedRequested", "RewardedFailed"}));
    // The status line for the failure comes before the reload, while the analytics event comes
    // after it, so the two lists run in opposite order.
    EXPECT_EQ(status(), (Lines{"Rewarded Failed", "Loading the rewarded ad."}));
    EXPECT_TRUE(granted.empty());
}

// A separate fixture, so that the zero fill already applies to the start-up loads.
struct FailingLoads : FullScreenTest {
    FailingLoads() : FullScreenTest("rewarded.fill=0,interstitial.fill=0") {}
};

TEST_F(FailingLoads, AFailedLoadClearsTheFlagsAndLeavesTheRetryToTheAvailabilityCheck) {
    // Both flags of each format must be down: a requested flag left up after a failure would look
    // like a load still running.
    EXPECT_FALSE(mediation->IsRewardAdLoadedAdmob || mediation->isRewardedAdRequested);
    EXPECT_FALSE(mediation->IsPriorityIntersitialLoadedAdmob ||
                 mediation->isPriorityIntersitialRequested);
    // A direct call goes out at once, even though the start-up load failed only seconds earlier.
    facade->LoadRewardedAd();
    run(1);
    EXPECT_EQ(
        status(),
        (Lines{"Loading the rewarded ad.",
               "Rewarded ad failed to load an ad with error : error 3 (sim.ads): No ad to show."}));
    // Keeps running well past the failure to show that the failed load does not start another by
    // itself.
    run(5);
    EXPECT_EQ(requests().size(), 1u);
}

TEST_F(FullScreenTest, APriorityInterstitialIsShownAndRequestedAgainAtOnceWhenClosed) {
    facade->ShowInterstitial();
    run(5.2);
    // The close has no event of its own here; it shows only in the status lines, and the new
    // request follows the paid event directly.
    EXPECT_EQ(adEvents(), (Lines{"PriorityInterShow", "PriorityInterOpen", "PriorityInterPaid",
                                 "PriorityInterRequested"}));
    // status() builds a new list on each call, so one copy is kept for the iterators used below.
    const Lines s = status();
    EXPECT_TRUE(
        inOrder(s, {"Priority Admob interstitial shown", "Priority Interstitial Opened",
                    "Priority Interstitial Impression Recorded", "Priority Interstitial Paid Event",
                    "Priority Interstitial Closed", "Loading the Priority interstitial ad."}));
    // No frame passes between the close and the new request.
    auto closed = std::find(s.begin(), s.end(), "Priority Interstitial Closed");
    EXPECT_EQ(*(closed + 1), "Loading the Priority interstitial ad.");
}

TEST_F(FullScreenTest, APriorityInterstitialThatFailsToShowIsDroppedWithoutANewRequest) {
    ASSERT_EQ(configureServices(engine, "show_fail=1"), "");
    facade->ShowInterstitial();
    frames(2);
    EXPECT_EQ(adEvents(), (Lines{"PriorityInterShow", "PriorityInterFailed"}));
    EXPECT_EQ(status(),
              (Lines{"Priority Admob interstitial shown", "Priority Interstitial Failed"}));
    // The failed ad is released and its request flag is down, so a later load can start from a
    // clean state.
    EXPECT_EQ(mediation->priority_interstitialAd, nullptr);
    EXPECT_FALSE(mediation->isPriorityIntersitialRequested);
    // Well beyond a couple of frames, so a delayed reload would be noticed as well as an immediate
    // one.
    run(2);
    EXPECT_TRUE(requests().empty());
}

TEST_F(FullScreenTest, AnUnusableInterstitialIsForgottenWithALogLine) {
    // Destroys the ad directly, without telling the mediation, which finds out only when asked to
    // show it.
    mediation->priority_interstitialAd->destroy();
    facade->ShowInterstitial();
    EXPECT_TRUE(log.contains("Priority Inter AD cannot be loaded"));
    EXPECT_FALSE(mediation->IsPriorityIntersitialLoadedAdmob ||
                 mediation->isPriorityIntersitialRequested);
    EXPECT_TRUE(adEvents().empty());
}

TEST(EmptyRewardIdTest, AnEmptyRewardedIdStopsTheFormatForTheWholeRun) {
    AdsWorld w;
    // Changed before ServerInitialized(), so that the first load already sees the empty id.
    w.facade->commonIds.rewardAdmobID = "";
    w.facade->ServerInitialized();
    // Long enough to take in the availability checks at 20, 30 and 40 s, none of which may ask for
    // the format.
    w.run(45);
    // The flag stays up although no request ever reached the network and no request event was
    // sent.
    EXPECT_TRUE(w.mediation->isRewardedAdRequested);
    EXPECT_EQ(w.requestsOf(AdFormat::Rewarded), 0);
    const Lines events = w.adEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "RewardedRequested"), 0);
}

}  // namespace
}  // namespace gw::test
