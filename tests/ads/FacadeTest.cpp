/*
 * Checks the facade's own work on top of the mediation: joining and trimming the debug text,
 * placing the debug panel, the periodic availability check, and the events that carry ad ids.
 * Tests that need their own network settings or a fresh world for each case build an AdsWorld
 * themselves, and the others use the fixture. The availability tests start through
 * ServerInitialized() instead of init(), and their times count from that call.
 */
#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gw::test {
namespace {

TEST(DebugTextTest, AJoinedTextLongerThan3000KeepsOnlyItsLast1000Characters) {
    const struct {
        size_t before;  // characters already in the debug text
        const char* message;
        size_t after;
    } cases[] = {
        {2990, "abcd", 3000},        // 2990 + "TV>> " + 4 + "\n" = 3000: stays whole
        {2990, "abcde", 1000},       // 3001
        {2995, "0123456789", 1000},  // 3011
        {0, "x", 7},
    };
    for (const auto& c : cases) {
        const std::string before(c.before, '.');
        const std::string joined = TavreloSDK::StringConcat(before, "TV>> ", c.message);
        EXPECT_EQ(joined.size(), c.after) << c.before << " + " << c.message;
        // The expected text is built independently and cut from its end. For an untrimmed row
        // c.after equals the full length, so the cut starts at 0 and the whole text is compared.
        const std::string full = before + "TV>> " + c.message + "\n";
        EXPECT_EQ(joined, full.substr(full.size() - c.after));
    }
    // The mediation's own join never trims.
    EXPECT_EQ(AdMediation::StringConcat(std::string(3100, '.'), "TV>> ", "x").size(), 3107u);
}

TEST_F(AdsFixture, StatusLinesReachTheDebugTextOnlyWithTheDebuggerOn) {
    GameObject* textObject = engine.createObject("DebugText");
    facade->DebugText = textObject->addComponent<Text>();
    facade->ShowBanner();  // the facade's line, then the mediation's
    EXPECT_EQ(facade->debugText(), "");
    EXPECT_TRUE(saidStatus("Creating banner view"));     // the mediation still logs
    EXPECT_FALSE(saidStatus("Show Top Banner Called"));  // the facade's lines never reach the log
    facade->enableDebugger = true;
    // The text must start with this call's line, which also proves that nothing from the first
    // show was kept back and added once the debugger came on.
    facade->ShowBannerBottom();
    EXPECT_TRUE(
        facade->debugText().starts_with("TV>> Show Bottom banner called\nTV>> Banner Destroyed\n"));
    // The Text component has to mirror the facade's string, not hold a separate copy that can
    // drift.
    EXPECT_EQ(textObject->getComponent<Text>()->text, facade->debugText());
}

// The debug panel with its strip (first child), as a scene would give it.
struct DebugPanelWorld : AdsWorld {
    DebugPanelWorld() {
        GameObject* panel = createUiObject(engine, "DebugPanel");
        strip = createUiObject(engine, "Strip", panel)->getComponent<RectTransform>();
        strip->sizeDelta = {200, 40};
        facade->DebugPanel = panel;
    }
    RectTransform* strip = nullptr;
};

TEST(DebugPanelTest, TheStripGoesToTheEdgeAwayFromTheBanner) {
    const struct {
        AdPosition banner;
        bool stripOnTop;
    } cases[] = {
        {AdPosition::BottomLeft, true}, {AdPosition::Bottom, true}, {AdPosition::BottomRight, true},
        {AdPosition::TopLeft, false},   {AdPosition::Top, false},   {AdPosition::Center, false},
    };
    for (const auto& c : cases) {
        // A new world for each row keeps a strip placed by the previous row from satisfying this
        // one.
        DebugPanelWorld w;
        w.mediation->adPosition = c.banner;
        w.facade->EnableDebugger(true);
        EXPECT_TRUE(w.facade->DebugPanel->activeSelf());
        // Anchors run from 0 at the bottom to 1 at the top. Equal y values with x from 0 to 1
        // stretch the strip along one edge, and the pivot on that same edge keeps it inside the
        // panel.
        const float edge = c.stripOnTop ? 1.f : 0.f;
        EXPECT_EQ(w.strip->anchorMin, Vec2(0, edge)) << adPositionName(c.banner);
        EXPECT_EQ(w.strip->anchorMax, Vec2(1, edge)) << adPositionName(c.banner);
        EXPECT_EQ(w.strip->pivot, Vec2(0.5f, edge)) << adPositionName(c.banner);
    }
    DebugPanelWorld w;
    w.facade->EnableDebugger(false);
    EXPECT_FALSE(w.facade->DebugPanel->activeSelf());
}

// The rewarded ad finds the network unreachable each time: the check at 20 s retries it (the
// 10 s back-off after the first failure has passed), the one at 30 s finds the 20 s back-off
// after the second still running. The interstitial, loaded, is never asked for.
TEST(AvailabilityTest, TheCheckRunsAt20sThenEvery10sAndAsksOnlyForWhatIsMissing) {
    AdsWorld w("rewarded.fill=0,rewarded.error=network");
    w.facade->enableDebugger = true;
    w.facade->ServerInitialized();
    // Stops just short of the first check, so the single request for each format is the one from
    // start-up.
    w.run(19.9);
    EXPECT_EQ(w.requestsOf(AdFormat::Interstitial), 1);
    EXPECT_EQ(w.requestsOf(AdFormat::Rewarded), 1);
    EXPECT_EQ(w.facade->debugText().find("Some Ads not loaded"), std::string::npos);
    // From here the counts cover only what the checks ask for; the debug text is not affected by a
    // mark.
    w.mark();
    w.run(0.2);
    EXPECT_NE(w.facade->debugText().find(
                  "Some Ads not loaded. Requesting to load\nTV>> Loading After Interval\n"),
              std::string::npos);
    EXPECT_EQ(w.requestsOf(AdFormat::Rewarded), 1);
    w.run(10);
    EXPECT_EQ(w.requestsOf(AdFormat::Rewarded), 1);
    EXPECT_EQ(w.requestsOf(AdFormat::Interstitial), 0);
    // A check that finds the back-off still running sends no request event, only the status line
    // below.
    EXPECT_EQ(w.adEvents(), (Lines{"RewardedRequested"}));
    // The second load fails at about 20.5 s, so its 20 s back-off ends at about 40.5 s. The check
    // at 30 s is some 10.5 s early, reported as 11.
    EXPECT_TRUE(w.saidStatus("Rewarded ad retry waits 11 s more after 2 failed loads"));
}

TEST(AvailabilityTest, WithBothLoadedEachCheckOnlySaysSo) {
    AdsWorld w;
    w.facade->enableDebugger = true;
    w.facade->ServerInitialized();
    w.run(19);
    w.mark();
    // mark() leaves the debug text alone, so the start-up lines are cleared separately.
    w.facade->setDebugText("");
    // 19 s + 25 s ends at 44 s, which takes in the checks at 20, 30 and 40 s: three lines.
    w.run(25);
    EXPECT_TRUE(w.requests().empty());
    EXPECT_EQ(w.facade->debugText(),
              "TV>> All Ads loaded\nTV>> All Ads loaded\nTV>> All Ads loaded\n");
}

TEST_F(AdsFixture, ShowingWhatIsNotLoadedLoadsTheInterstitialButNotTheRewardedAd) {
    // Set before init() so that the start-up loads fail too and nothing is ready to show.
    ASSERT_EQ(configureServices(engine, "fill=0"), "");
    init();
    mark();
    facade->ShowRewardedAd();
    frames(2);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(adEvents().empty());
    facade->ShowInterstitial();
    // Two frames let a request go out but are far shorter than the load latency.
    frames(2);
    EXPECT_EQ(requestsOf(AdFormat::Interstitial), 1);
    EXPECT_EQ(network().showingAd(), nullptr);
}

TEST_F(AdsFixture, TheAdIdEventsCarryTheLastSevenCharactersOfEachReleaseId) {
    facade->commonIds.appOpenAdmobID = "abc";  // shorter than seven: sent whole
    // Empties the shared task queue so that nothing left from start-up can add events to the exact
    // list below.
    TaskHandler::tasks.clear();
    firebase->LogsIds();
    // The mark follows LogsIds(), yet all four names are found after it: the events go out over
    // the following seconds, not inside the call.
    mark();
    run(13.1);
    Lines names;
    // Reads the raw names because adEvents() would drop these, which lack the "Ads_" prefix.
    for (size_t i = eventsMark; i < analytics().sentEvents().size(); ++i)
        names.push_back(analytics().sentEvents()[i].name);
    // A 0 follows each id part, so "abc" gives "abc0" and a seven-character tail gives eight
    // characters.
    EXPECT_EQ(names, (Lines{"admob_banner_26048170", "admob_inter_51820390",
                            "admob_reward_66403710", "admob_appopen_abc0"}));
}

}  // namespace
}  // namespace gw::test
