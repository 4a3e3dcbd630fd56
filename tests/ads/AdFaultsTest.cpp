// What the network may do to the ad layer: loads that never answer or answer late, failures of
// each kind, ads that expire, banners that refresh, views hidden before they are seen, and a
// full-screen ad over the game's sound.
#include <gtest/gtest.h>

#include <cmath>

#include "AdsWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "game/ads/LoadRetry.h"

namespace gw::test {
namespace {

// Times, to the frame, at which the network was asked for the format.
std::vector<double> requestTimes(AdsWorld& w, AdFormat format) {
    std::vector<double> times;
    for (const AdRequestRecord& r : w.network().requests())
        if (r.format == format) times.push_back(std::round(r.realTime));
    return times;
}

// The rewarded ad's unit fails with one kind of error every time. The facade's check (every
// 10 s from 20 s) retries it once the back-off of that kind has passed, and the back-off
// doubles with each failure up to its cap. The first load goes out at 1.6 s and fails 0.5 s
// later (a time-out 30 s later).
TEST(LoadRetryTest, RetriesOfAFailingFormatBackOffByTheKindOfError) {
    const struct {
        const char* settings;
        std::vector<double> times;  // of the rewarded ad's loads in the first 700 s
    } cases[] = {
        // 10 s, 20 s, 40 s, 80 s, 160 s, then the cap of 300 s
        {"rewarded.fill=0,rewarded.error=network", {2, 20, 50, 100, 190, 360, 670}},
        // 20 s, 40 s, 80 s, 160 s, 320 s
        {"rewarded.fill=0,rewarded.error=internal", {2, 30, 80, 170, 340, 670}},
        // 30 s, 60 s, 120 s, 240 s
        {"rewarded.fill=0,rewarded.error=no_fill", {2, 40, 110, 240, 490}},
        // 10 min each time
        {"rewarded.fill=0,rewarded.error=invalid_request", {2, 610}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        AdsWorld w(c.settings);
        w.facade->ServerInitialized();
        w.run(700);
        EXPECT_EQ(requestTimes(w, AdFormat::Rewarded), c.times);
        EXPECT_FALSE(w.facade->isRewardAdLoaded());
    }
}

// No answer at all: each load is given up after 30 s and its retry backs off as after a
// network error, counted from the time-out.
TEST(LoadRetryTest, RetriesOfLoadsThatNeverAnswerBackOffFromTheirTimeOut) {
    AdsWorld w("rewarded.latency=never");
    w.facade->ServerInitialized();
    w.run(700);
    const std::vector<double> times = requestTimes(w, AdFormat::Rewarded);
    ASSERT_GE(times.size(), 5u);
    EXPECT_EQ(times[0], 2);
    EXPECT_EQ(times[1], 50);  // timed out at 31.6 s, then 10 s
    for (size_t i = 2; i < times.size(); ++i) {
        const double gap = times[i] - times[i - 1];
        EXPECT_GE(gap, times[i - 1] - times[i - 2]) << "load " << i;
        EXPECT_LE(gap, 30 + 300 + 10) << "load " << i;
    }
}

TEST(LoadRetryTest, ALoadSucceedingStartsTheBackOffOver) {
    LoadRetry retry;
    retry.failed(AdError::Network, 0);
    retry.failed(AdError::Network, 10);
    EXPECT_DOUBLE_EQ(retry.retryAt(), 30);
    retry.succeeded();
    EXPECT_FALSE(retry.waiting(30));
    retry.failed(AdError::NoFill, 100);
    EXPECT_DOUBLE_EQ(retry.retryAt(), 130);
}

// The network stops answering rewarded loads, then mends: the wedged load is given up after
// 30 s, and a later check loads the ad. Nothing stays requested for ever.
TEST(WedgedLoadTest, ALoadThatNeverAnswersIsGivenUpAndTheFormatLoadsOnceTheNetworkMends) {
    AdsWorld w("rewarded.latency=never");
    w.facade->ServerInitialized();
    w.run(31);
    EXPECT_TRUE(w.mediation->isRewardedAdRequested);
    w.run(1);  // 30 s after the load at 1.6 s
    EXPECT_FALSE(w.mediation->isRewardedAdRequested);
    EXPECT_TRUE(w.saidStatus("Rewarded ad load timed out; it counts as failed"));
    EXPECT_TRUE(
        w.saidStatus("Rewarded ad failed to load an ad with error : error 4 (sim.ads): "
                     "The load did not answer within 30 s."));
    ASSERT_EQ(configureServices(w.engine, "rewarded.latency=0.5"), "");
    w.run(20);  // the check at 50 s, after the 10 s back-off of a time-out
    EXPECT_TRUE(w.facade->isRewardAdLoaded());
}

// An answer that comes after the time-out is dropped: its ad is destroyed and the layer goes on
// with the load it asked for since.
TEST(WedgedLoadTest, AnAnswerAfterTheTimeOutIsDroppedAndItsAdDestroyed) {
    AdsWorld w("rewarded.latency=45");
    w.facade->ServerInitialized();
    w.run(40);
    EXPECT_FALSE(w.mediation->isRewardedAdRequested);
    w.run(10);  // the answer at 46.6 s
    EXPECT_TRUE(w.saidStatus("Rewarded ad answered after its load was given up; dropped"));
    EXPECT_FALSE(w.facade->isRewardAdLoaded());
    EXPECT_EQ(w.mediation->rewardedAd, nullptr);
}

class ExpiryTest : public AdsFixture {
protected:
    ExpiryTest() {
        EXPECT_EQ(configureServices(engine, "rewarded.expiry=100,interstitial.expiry=100"), "");
        facade->ServerInitialized();
        run(3);
        mark();
    }
};

TEST_F(ExpiryTest, AnExpiredAdIsDroppedAndLoadedAgainByTheCheck) {
    ASSERT_TRUE(facade->isRewardAdLoaded());
    run(101);  // loaded at about 2.6 s, so expired at 102.6 s
    EXPECT_FALSE(facade->isRewardAdLoaded());
    EXPECT_TRUE(mediation->IsRewardAdLoadedAdmob);
    run(7);  // the check at 110 s
    EXPECT_TRUE(saidStatus("Rewarded ad expired; loading a new one"));
    EXPECT_TRUE(saidStatus("Priority Interstitial ad expired; loading a new one"));
    run(1);
    EXPECT_TRUE(facade->isRewardAdLoaded());
    EXPECT_TRUE(mediation->IsPriorityIntersitialLoadedAdmob);
}

TEST_F(ExpiryTest, AShowOfAnExpiredAdShowsNothingAndLoadsANewOne) {
    run(101);
    facade->ShowRewardedAd();
    frames(2);
    EXPECT_EQ(network().showingAd(), nullptr);
    // Every expired ad goes, the interstitial too.
    EXPECT_EQ(adEvents(), (Lines{"PriorityInterRequested", "RewardedRequested"}));
    run(1);
    EXPECT_TRUE(facade->isRewardAdLoaded());
}

class BannerRefreshTest : public AdsFixture {
protected:
    BannerRefreshTest() {
        init();
        facade->ShowBanner();
        run(1);
        mark();
    }
    int count(const std::string& event) {
        const Lines e = adEvents();
        return static_cast<int>(std::count(e.begin(), e.end(), event));
    }
};

// The behaviour file gives banners a refresh of 60 s on screen.
TEST_F(BannerRefreshTest, ABannerOnScreenLoadsItsNextAdAfterAMinuteTimeHiddenNotCounting) {
    run(58);  // loaded at about 0.5 s
    EXPECT_EQ(count("BannerLoaded"), 0);
    run(4);
    EXPECT_EQ(count("BannerLoaded"), 1);
    EXPECT_EQ(count("BannerPaidEvent"), 1);
    EXPECT_EQ(mediation->bannerView->loads(), 2);
    facade->HideBanner();
    run(90);
    EXPECT_EQ(mediation->bannerView->loads(), 2);
    facade->ShowBanner();
    run(61);
    EXPECT_EQ(mediation->bannerView->loads(), 3);
}

TEST_F(BannerRefreshTest, ARefreshThatFindsNoAdKeepsTheBannerOnScreen) {
    ASSERT_EQ(configureServices(engine, "banner.fill=0"), "");
    run(61);
    EXPECT_TRUE(saidStatus("Banner refresh failed with error: No ad to show."));
    ASSERT_NE(mediation->bannerView, nullptr);
    EXPECT_TRUE(mediation->bannerView->visible());
    EXPECT_TRUE(mediation->IsBannerLoadedAdmob);
    EXPECT_EQ(count("BannerDestroyed"), 0);
}

// The loading panel's MREC, hidden before its ad came: nothing is counted until it is shown.
TEST(ImpressionTest, AViewHiddenBeforeItsAdLoadedRecordsNoImpressionUntilItIsShown) {
    AdsWorld w;
    w.init();
    w.mark();
    w.facade->ShowMREC();
    w.facade->HideMREC();
    w.run(1);
    ASSERT_TRUE(w.mediation->IsLoadedMrecAdmob);
    EXPECT_FALSE(w.mediation->mrecViewAdmob->visible());
    EXPECT_FALSE(w.saidStatus("MRec Ad Impression Recorded"));
    EXPECT_FALSE(w.saidStatus("MRec Ad Paid"));
    w.facade->ShowMREC();
    w.frames(2);
    EXPECT_EQ(w.status(), (Lines{"MRec Ad Impression Recorded", "MRec Ad Paid"}));
    w.facade->HideMREC();
    w.facade->ShowMREC();
    w.frames(2);
    EXPECT_EQ(w.status(), (Lines{"MRec Ad Impression Recorded", "MRec Ad Paid"}));
}

TEST(GameSoundTest, TheGameIsSilentWhileAFullScreenAdCoversItAndHeardAgainAfter) {
    AdsWorld w;
    w.init();
    const AudioSystem& audio = w.engine.system<AudioSystem>();
    EXPECT_FALSE(audio.muted());
    w.facade->ShowRewardedAd();
    w.frames(2);
    ASSERT_NE(w.network().showingAd(), nullptr);
    EXPECT_TRUE(audio.muted());
    w.run(6.2);
    EXPECT_EQ(w.network().showingAd(), nullptr);
    EXPECT_FALSE(audio.muted());
    w.facade->ShowInterstitial();
    w.frames(2);
    EXPECT_TRUE(audio.muted());
    w.network().closeShowingAd();
    w.frames(1);
    EXPECT_FALSE(audio.muted());
}

}  // namespace
}  // namespace gw::test
