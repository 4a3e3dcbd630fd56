/*
 * Checks the texts of the ad debug panel without building a panel: its static functions are called
 * directly on a simulated ads world. One table covers the cutting of the debug text. The other
 * cases bring the mediation into a state by loading, showing or failing ads, let simulated time
 * pass, and compare the line for that format.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AdsWorld.h"
#include "game/ads/AdDebugPanel.h"

namespace gw::test {
namespace {

// A closing line break neither counts as a line nor appears in the result, and a count above the
// number of lines gives them all.
TEST(AdDebugPanelTest, TheStripShowsTheLastLinesOfTheDebugText) {
    const struct {
        const char* text;
        int count;
        const char* shown;
    } cases[] = {
        {"TV>> a\nTV>> b\nTV>> c\n", 2, "TV>> b\nTV>> c"},
        {"TV>> a\nTV>> b\nTV>> c\n", 3, "TV>> a\nTV>> b\nTV>> c"},
        {"TV>> a\nTV>> b\n", 5, "TV>> a\nTV>> b"},
        {"TV>> a\nTV>> b", 1, "TV>> b"},  // the mediation's lines may lack the last "\n"
        {"", 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdDebugPanel::lastLines(c.text, c.count), c.shown) << c.text << c.count;
}

std::string line(AdsWorld& w, AdFormat format) {
    return AdDebugPanel::formatLine(format, *w.mediation, w.network());
}

TEST(AdDebugPanelTest, EachFormatShowsWhetherItIsLoadedLoadingShowingOrBackingOff) {
    AdsWorld w;
    EXPECT_EQ(AdDebugPanel::consentLine(*w.mediation, w.network()),
              "network: not started; consent: not read yet");
    // Stored before init, because start-up is when the answer is read.
    PlayerPrefs::SetString("npa", "0");  // the player accepted the consent popup
    w.init();
    EXPECT_EQ(AdDebugPanel::consentLine(*w.mediation, w.network()),
              "network: started; consent: npa 0 (consented)");
    EXPECT_EQ(line(w, AdFormat::Rewarded), "rewarded: loaded");
    EXPECT_EQ(line(w, AdFormat::Mrec), "mrec: not loaded");
    // No time passes between the request and the next check, so the load is still under way.
    w.mediation->RequestRewardedInterstitial();
    EXPECT_EQ(line(w, AdFormat::RewardedInterstitial), "rewarded interstitial: loading");
    w.facade->ShowBannerBottom();
    // Long enough for the banner to come on screen and also for the rewarded interstitial
    // requested above to finish, which the last check relies on.
    w.run(2);
    EXPECT_EQ(line(w, AdFormat::Banner), "banner: showing at BottomLeft");
    w.mediation->ShowRewardAdAdmob();
    w.frames(2);
    EXPECT_EQ(line(w, AdFormat::Rewarded), "rewarded: showing");
    const std::string all = AdDebugPanel::statusText(*w.mediation, w.network());
    // The leading line break makes the match start at the beginning of a line.
    EXPECT_NE(all.find("\nrewarded interstitial: loaded"), std::string::npos) << all;
}

TEST(AdDebugPanelTest, AFailedLoadShowsItsFailuresInARowAndTheBackOffLeft) {
    AdsWorld w("fill=0");
    w.init();  // the first loads find no ad: 30 s of back-off from each
    const LoadRetry& retry = w.mediation->retryOf(AdFormat::Interstitial);
    ASSERT_EQ(retry.failuresInARow(), 1);
    // Rounded up like the panel's own figure: 27.3 s left reads 28.
    const int left = static_cast<int>(std::ceil(retry.retryAt() - w.network().now()));
    // More than 25 means that under 5 s of the 30 s wait have gone.
    EXPECT_GT(left, 25);
    EXPECT_EQ(line(w, AdFormat::Interstitial),
              "interstitial: failed, back-off " + std::to_string(left) + " s");
    w.run(30);  // the wait is over; the facade's check at 20 s has not asked again yet
    w.mediation->LoadPriorityInterstitialAd();
    // A new request does not wipe the earlier failure, so both words show.
    EXPECT_EQ(line(w, AdFormat::Interstitial), "interstitial: loading, failed");
    w.run(2);
    EXPECT_EQ(w.mediation->retryOf(AdFormat::Interstitial).failuresInARow(), 2);
    // The first 48 characters end just before the seconds, which depend on when the second failure
    // came.
    EXPECT_EQ(line(w, AdFormat::Interstitial).substr(0, 48),
              "interstitial: failed 2 times in a row, back-off ");
}

}  // namespace
}  // namespace gw::test
