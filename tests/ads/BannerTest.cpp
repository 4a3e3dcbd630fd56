/*
 * Exercises banner and MREC ads through the facade, reading back what the simulated network, the
 * status log and the analytics client recorded. A show call only starts a load, and the ad comes
 * on screen when simulated time has passed the fixed 0.5 s latency, which is why most checks
 * follow run(0.7). Banners send analytics events and wait for another show after a failed load,
 * while the MREC sends no events and retries by itself after a back-off.
 */
#include <gtest/gtest.h>

#include "AdsWorld.h"

namespace gw::test {
namespace {

class BannerTest : public AdsFixture {
protected:
    // Start-up has to finish before the mark, so that its own loads, events and log lines stay out
    // of the exact lists compared in the tests.
    BannerTest() {
        init();
        mark();
    }
    int bannersOnScreen() { return static_cast<int>(network().bannersOnScreen().size()); }
};

TEST_F(BannerTest, AShownBannerIsRequestedLoadsAndComesOnScreenAtItsPosition) {
    facade->ShowBanner();
    // "Banner Destroyed" comes first even though no banner exists yet: each new request begins
    // with the clean-up step.
    EXPECT_EQ(status(), (Lines{"Banner Destroyed", "Creating banner view"}));
    EXPECT_EQ(adEvents(), (Lines{"BannerDestroyed", "BannerRequested", "BannerShowCalled"}));
    run(0.7);
    EXPECT_TRUE(inOrder(status(), {"banner loaded",
                                   "Banner ad received a paid event. (currency: USD, value: 150"}));
    // There has been no mark since the show, so the list repeats the first three events before the
    // two that the load adds.
    EXPECT_EQ(adEvents(), (Lines{"BannerDestroyed", "BannerRequested", "BannerShowCalled",
                                 "BannerLoaded", "BannerPaidEvent"}));
    ASSERT_EQ(bannersOnScreen(), 1);
    EXPECT_EQ(network().bannersOnScreen()[0]->position(), AdPosition::TopLeft);
    EXPECT_EQ(network().bannersOnScreen()[0]->size(),
              AdSize::anchoredAdaptive(ScreenOrientation::Landscape, 480));
    EXPECT_TRUE(mediation->isBannerAdmobShowed && mediation->IsBannerLoadedAdmob);
    facade->HideBanner();
    EXPECT_EQ(bannersOnScreen(), 0);
    EXPECT_TRUE(log.contains("adMediation.isBannerAdmobShowed True"));
}

TEST_F(BannerTest, AFailedLoadReportsTheErrorCleansUpAndWaitsForTheNextShow) {
    ASSERT_EQ(configureServices(engine, "banner.fill=0"), "");
    facade->ShowBanner();
    // Two seconds is four times the load latency, long enough for an immediate retry to show up in
    // the request count below.
    run(2);
    EXPECT_EQ(status(),
              (Lines{"Banner Destroyed", "Creating banner view",
                     "Banner ad failed to load with error: No ad to show.", "Banner Destroyed"}));
    // The order differs from the status lines: the error is logged first, then the view is
    // destroyed, and the failure event goes out last.
    EXPECT_EQ(adEvents(), (Lines{"BannerDestroyed", "BannerRequested", "BannerShowCalled",
                                 "BannerDestroyed", "BannerFailedToLoad"}));
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(mediation->bannerView, nullptr);
    EXPECT_FALSE(mediation->isRequestedBannerAdmob);
}

TEST_F(BannerTest, AHideDuringTheLoadHidesTheBannerAsSoonAsItLoads) {
    facade->ShowBanner();
    facade->HideBanner();
    run(0.7);
    EXPECT_EQ(bannersOnScreen(), 0);
    const Lines events = adEvents();
    // One hide event comes from the call above, the other from the load finishing while the banner
    // is meant to be hidden. inOrder() resumes after each match, so naming the event twice below
    // demands two separate occurrences before "BannerLoaded".
    EXPECT_EQ(std::count(events.begin(), events.end(), "BannerHideCalled"), 2);
    EXPECT_TRUE(inOrder(events, {"BannerHideCalled", "BannerHideCalled", "BannerLoaded"}));
}

TEST_F(BannerTest, ASecondShowBeforeTheLoadDropsTheFirstViewAndRequestsAgain) {
    facade->ShowBanner();
    frames(1);
    facade->ShowBanner();
    run(0.7);
    // Two requests but a single "BannerLoaded": the dropped view's load must not report back.
    EXPECT_EQ(adEvents(),
              (Lines{"BannerDestroyed", "BannerRequested", "BannerShowCalled", "BannerDestroyed",
                     "BannerRequested", "BannerShowCalled", "BannerLoaded", "BannerPaidEvent"}));
    EXPECT_EQ(requestsOf(AdFormat::Banner), 2);
    EXPECT_EQ(bannersOnScreen(), 1);
}

TEST_F(BannerTest, AShowAtAnotherPositionReplacesTheBannerAndOneAtTheSamePositionJustShowsIt) {
    facade->ShowBanner();
    run(0.7);
    facade->ShowBannerBottom();
    run(0.7);
    ASSERT_EQ(bannersOnScreen(), 1);
    EXPECT_EQ(network().bannersOnScreen()[0]->position(), AdPosition::BottomLeft);
    EXPECT_EQ(requestsOf(AdFormat::Banner), 2);
    facade->HideBanner();
    facade->ShowBannerBottom();
    // No frame has run since the show, so the hidden banner returns within the call itself.
    EXPECT_EQ(bannersOnScreen(), 1);
    // Gives a wrongly started request time to reach the network before the count is read again.
    frames(2);
    EXPECT_EQ(requestsOf(AdFormat::Banner), 2);
}

TEST_F(BannerTest, TheMrecIsRequestedOnceWhileItLoadsAndThenOnScreen) {
    facade->ShowMREC();
    frames(1);
    facade->ShowMREC();
    run(0.7);
    EXPECT_EQ(requestsOf(AdFormat::Mrec), 1);
    ASSERT_EQ(bannersOnScreen(), 1);
    EXPECT_EQ(network().bannersOnScreen()[0]->size(), AdSize::mediumRectangle());
    EXPECT_EQ(network().bannersOnScreen()[0]->position(), AdPosition::BottomLeft);
    // The whole status list is compared, so the second show, made while the load was running, must
    // add no line either.
    EXPECT_EQ(status(), (Lines{"MRec Ad Impression Recorded", "MRec Ad Paid"}));
    EXPECT_TRUE(adEvents().empty());
}

TEST_F(BannerTest, AnMrecHiddenWhileLoadingStaysHiddenUntilShown) {
    facade->ShowMREC();
    facade->HideMREC();
    run(0.7);
    EXPECT_TRUE(mediation->IsLoadedMrecAdmob);
    EXPECT_EQ(bannersOnScreen(), 0);
    // The loaded view was kept through the hide, so this show needs no further load and works
    // without running a frame.
    facade->ShowMREC();
    EXPECT_EQ(bannersOnScreen(), 1);
}

// Each retry waits out the back-off of the failure's kind: no fill 30 s, then 60 s.
TEST_F(BannerTest, AFailedMrecIsRequestedAgainOnceTheBackOffOfItsErrorHasPassed) {
    ASSERT_EQ(configureServices(engine, "mrec.fill=0"), "");
    facade->ShowMREC();
    run(30);  // the first load fails after 0.5 s; its retry is due 30 s later
    EXPECT_EQ(requestsOf(AdFormat::Mrec), 1);
    EXPECT_FALSE(mediation->isRequestedMrecAdmob);
    run(1);
    EXPECT_EQ(requestsOf(AdFormat::Mrec), 2);
    EXPECT_TRUE(mediation->isRequestedMrecAdmob);
    run(59);  // the second failed at about 31 s
    EXPECT_EQ(requestsOf(AdFormat::Mrec), 2);
    // The second failure at about 31 s plus 60 s puts the third request at about 91 s; the checks
    // stand on either side, at 90 s and 92 s.
    run(2);
    EXPECT_EQ(requestsOf(AdFormat::Mrec), 3);
}

}  // namespace
}  // namespace gw::test
