/*
 * Follows the ad layer through start-up: how the stored consent becomes the npa value, how the
 * network is initialised and its adapters reported, which loads go out first and under which unit
 * ids, and what the ad inspector reports. Each case prepares the settings store or AdsConfig,
 * starts the layer through the mediation's Init or the facade's ServerInitialized, and advances
 * simulated time. Results are read from the status lines and from the requests the simulated
 * network recorded. Stored answers and ids have to be in place before the start.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AdsWorld.h"

namespace gw::test {
namespace {

// Only the first character of the purposes text counts: "1000000000" gives npa 0 and "0111111111"
// gives npa 1. An npa of "1" means no consent, the reverse of the purpose digit.
TEST(ConsentMappingTest, TheStoredAnswerWinsAndOtherwisePurposeOneDecides) {
    const struct {
        std::optional<std::string> npaText;   // what the own popup stored, if anything
        std::optional<std::string> purposes;  // what the consent platform stored, if anything
        const char* npa;
        const char* line;
    } cases[] = {
        {std::nullopt, std::nullopt, "1", "No consent"},  // purposes read "0" when absent
        {std::nullopt, "1111111111", "0", "We got consent"},
        {std::nullopt, "1000000000", "0", "We got consent"},
        {std::nullopt, "0111111111", "1", "No consent"},
        {std::nullopt, "", "1", "No consent"},       // no first character
        {"1", "1111111111", "1", "No consent"},      // the popup's refusal wins
        {"0", "0000000000", "0", "We got consent"},  // and so does its acceptance
    };
    for (const auto& c : cases) {
        // A new world for each row: the rows that store nothing rely on no answer being left from
        // the row before.
        AdsWorld w;
        // The boot writes the text and then the integer under the same key.
        if (c.npaText) {
            PlayerPrefs::SetString("npa", *c.npaText);
            PlayerPrefs::SetInt("npa", std::stoi(*c.npaText));
        }
        if (c.purposes) PlayerPrefs::SetString("IABTCF_PurposeConsents", *c.purposes);
        w.mediation->Init();
        const std::string label = c.npaText.value_or("-") + " / " + c.purposes.value_or("-");
        EXPECT_EQ(w.mediation->NPA, c.npa) << label;
        // The logged text is the platform's purposes even when the popup's answer decides: the row
        // with "1" and "1111111111" logs all ten ones and then "No consent".
        EXPECT_TRUE(inOrder(w.status(), {"NPA string: " + c.purposes.value_or("0"), c.line}))
            << label;
        const std::string other =
            std::string(c.line) == "No consent" ? "We got consent" : "No consent";
        // The opposite line must be absent, which would catch both outcomes being reported in one
        // start.
        EXPECT_FALSE(w.saidStatus(other)) << label;
    }
}

TEST(ConsentRequestsTest, EveryAdRequestCarriesThePlayersAnswerFromTheOwnPopup) {
    for (const char* answer : {"0", "1"}) {
        AdsWorld w;
        PlayerPrefs::SetString("npa", answer);
        PlayerPrefs::SetInt("npa", answer[0] - '0');
        w.facade->ServerInitialized();
        w.run(3);
        // Start-up loads app open, interstitial and rewarded by itself; these three calls add the
        // remaining formats, so all six are covered.
        w.facade->ShowBanner();
        w.facade->ShowMREC();
        w.facade->LoadRewardedInterstitialAd();
        w.run(25);  // through the first availability check
        const auto requests = w.requests();
        // A lower bound, since the availability check may send further requests within the 25 s.
        ASSERT_GE(requests.size(), 6u) << answer;
        for (const AdRequestRecord& r : requests) {
            // Asserted first because the next line dereferences the pointer.
            ASSERT_NE(r.request.extra("npa"), nullptr) << adFormatKey(r.format);
            EXPECT_EQ(*r.request.extra("npa"), answer) << adFormatKey(r.format);
        }
    }
}

TEST_F(AdsFixture, StartUpAsksForMainThreadEventsAndTheTestDeviceAndInitialisesTheNetwork) {
    mediation->Init();
    EXPECT_TRUE(network().raisesEventsOnMainThread());
    EXPECT_EQ(network().requestConfiguration().testDeviceIds,
              (std::vector<std::string>{AdsConfig::current().testDeviceId}));
    EXPECT_EQ(network().initializeCalls(), 1);
    EXPECT_EQ(mediation->dataContainer.rewardAdmobID, "sim-app-pub-4615002981/reward-6640371");
    // The time is stripped from the line before the comparison, as it differs from run to run.
    EXPECT_EQ(untimed(status()).front(), "Initialization started at: ");
}

// The loads are timed from the adapter report, not from Init, so the simulated 0.5 s of
// initialisation does not enter the expected offsets.
TEST(AdapterCheckTest, EachAdapterIsReportedInMapOrderThenTheFirstLoadsFollow) {
    AdsWorld w("init_latency=0.5,adapters=SimReady:ready|SimSleepy:not_ready");
    w.mediation->Init();
    double checkedAt = -1;
    // Steps one frame at a time, 120 at most, so that the moment of the report is known to the
    // frame; -1 stands for not seen yet.
    for (int i = 0; i < 120 && checkedAt < 0; ++i) {
        w.frames(1);
        // This is engine time, later subtracted from the requests' realTime, so the two clocks
        // must run in step here.
        if (w.saidStatus("Adapter Staus Map Size 2")) checkedAt = w.engine.time().time;
    }
    ASSERT_GE(checkedAt, 0);
    EXPECT_TRUE(inOrder(untimed(w.status()),
                        {"Initialization Cpmpleted at: ", "Adapter Staus Map Size 2",
                         "Adapter: Initilized SimReady", "Adapter: Not Ready SimSleepy"}));
    // Just past the last expected load, which comes 1.0 s and one frame after the report.
    w.run(1.2);
    const auto r = w.requests();
    ASSERT_EQ(r.size(), 3u);
    const AdFormat order[] = {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded};
    const double after[] = {0.25, 0.5, 1.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].format, order[i]);
        // Each load reaches the network one frame after it is asked for.
        EXPECT_NEAR(r[i].realTime - checkedAt, after[i] + kFrame, kFrame + 1e-6) << i;
    }
}

TEST(UnitIdTest, EmptyReleaseIdsStopEveryFormatButTheRewardedInterstitial) {
    AdsConfig none;  // the record's own defaults: no release ids
    AdsWorld w;
    AdsConfig::use(none);
    // The facade carries its own set of ids, so it is emptied along with the current
    // configuration.
    w.facade->commonIds = none.ids;
    w.facade->ServerInitialized();
    w.run(3);
    w.facade->ShowBanner();
    w.facade->ShowMREC();
    w.facade->LoadRewardedInterstitialAd();
    w.facade->LoadAppOpenAd();
    // Runs past the check at 20 s, so a format that only held back its first load would be caught
    // by the count below.
    w.run(25);
    const auto r = w.requests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].format, AdFormat::RewardedInterstitial);
    EXPECT_EQ(r[0].unitId, "");  // a release build sends its empty id all the same
}

TEST(UnitIdTest, ADevelopmentBuildRequestsEveryFormatWithItsTestId) {
    AdsConfig debug = AdsConfig::current();
    // Only the build flag changes; the ids stay those of the current configuration.
    debug.debugBuild = true;
    AdsWorld w;
    AdsConfig::use(debug);
    w.facade->ServerInitialized();
    w.run(3);
    w.facade->ShowBanner();
    w.facade->ShowMREC();
    w.facade->LoadRewardedInterstitialAd();
    w.run(1);
    const DataCountainer& ids = debug.ids;
    const std::map<AdFormat, std::string> wanted{
        {AdFormat::AppOpen, ids.AppOpenAdmobTestID},
        {AdFormat::Interstitial, ids.InterAdmobTestID},
        {AdFormat::Rewarded, ids.RewardAdmobTestID},
        {AdFormat::Banner, ids.BannerAdmobTestID},
        {AdFormat::Mrec, ids.MrecAdmobTestID},
        {AdFormat::RewardedInterstitial, ids.RewardedInterstitialAdmobTestID}};
    const auto r = w.requests();
    // Exact here, unlike in the consent case: about 4 s pass in all, so the check at 20 s has sent
    // nothing yet.
    ASSERT_EQ(r.size(), 6u);
    for (const AdRequestRecord& x : r)
        EXPECT_EQ(x.unitId, wanted.at(x.format)) << adFormatKey(x.format);
    EXPECT_TRUE(w.saidStatus("Rewarded Inter requested:" + ids.RewardedInterstitialAdmobTestID));
}

TEST_F(AdsFixture, TheAdInspectorReportsWhetherItOpened) {
    init();
    mark();
    facade->OpenAdInspector();
    run(2.5);
    EXPECT_EQ(status(), (Lines{"Opening Ad inspector.", "Ad inspector opened successfully."}));
    // Changes the running simulation, so the same world shows both outcomes.
    ASSERT_EQ(configureServices(engine, "inspector_fail=true"), "");
    // Leaves the success lines behind, so the size check below counts just the second attempt.
    mark();
    facade->OpenAdInspector();
    run(0.1);
    // Asserted before the second line is indexed.
    ASSERT_EQ(status().size(), 2u);
    EXPECT_TRUE(status()[1].starts_with("Ad inspector failed to open with error: "));
    EXPECT_NE(status()[1].find("could not be opened"), std::string::npos);
}

}  // namespace
}  // namespace gw::test
