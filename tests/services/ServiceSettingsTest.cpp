/*
 * Checks how service settings are read from a comma-separated line of key=value pairs and from a
 * JSON file. Both applySettings and loadSettingsFile fill a ServiceSettings passed to them and
 * return "" on success or a message on failure. The tests start from a default-built object, so
 * they can tell a changed field from an untouched one, and a refused input must leave the valid
 * settings before it unapplied too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/services/ServiceSettings.h"

namespace gw::test {
namespace {

using Check = std::function<bool(const ServiceSettings&)>;

// Pairs a settings line with a predicate that looks at the fields the line should have changed.
struct Case {
    const char* text;
    Check applied;
};

TEST(ServiceSettingsTest, EachKindOfKeyChangesWhatItNames) {
    const Case cases[] = {
        // A field without a format applies to every format.
        {"fill=0",
         [](const ServiceSettings& s) {
             return s.ads.of(AdFormat::Banner).fill == 0 && s.ads.of(AdFormat::AppOpen).fill == 0;
         }},
        // A format's own field leaves the others alone.
        {"rewarded.watch=0.25",
         [](const ServiceSettings& s) {
             // Exact comparison works here because 0.25 has an exact binary form. The
             // interstitial's 1 is the default.
             return s.ads.of(AdFormat::Rewarded).watch == 0.25f &&
                    s.ads.of(AdFormat::Interstitial).watch == 1;
         }},
        {"latency=0",
         [](const ServiceSettings& s) {
             // A single number sets both ends of the latency range.
             return s.ads.of(AdFormat::Mrec).latencyMin == 0 &&
                    s.ads.of(AdFormat::Mrec).latencyMax == 0;
         }},
        {"interstitial.error=network",
         [](const ServiceSettings& s) {
             return s.ads.of(AdFormat::Interstitial).error == AdError::Network;
         }},
        {"app_open.length=3.5",
         [](const ServiceSettings& s) { return s.ads.of(AdFormat::AppOpen).length == 3.5; }},
        {"init_latency=never", [](const ServiceSettings& s) { return s.ads.initNever; }},
        {"adapters=A:ready|B:not_ready",
         [](const ServiceSettings& s) {
             // A bar separates the adapters and a colon splits name from state. The size is tested
             // first, so the indexing is not reached when the list is too short.
             return s.ads.adapters.size() == 2 && s.ads.adapters[0].ready &&
                    !s.ads.adapters[1].ready && s.ads.adapters[1].name == "B";
         }},
        {"units.rewarded=r1|r2",
         [](const ServiceSettings& s) {
             // Units are looked up by their id, and the key's suffix gives the kind that each
             // listed id gets.
             return s.ads.units.size() == 2 && s.ads.units.at("r2") == UnitKind::Rewarded;
         }},
        {"inspector_fail=true", [](const ServiceSettings& s) { return s.ads.inspectorFails; }},
        {"consent.answer=reject, consent.region=not_eea",
         [](const ServiceSettings& s) {
             // The blank after the comma in this line must not become part of the second key.
             return s.consent.answer == ConsentAnswer::Reject &&
                    s.consent.region == ConsentRegion::NotEea;
         }},
        {"consent.update_error=offline",
         [](const ServiceSettings& s) { return s.consent.updateError == "offline"; }},
        {"analytics.dependency=update_required",
         [](const ServiceSettings& s) {
             return s.analytics.dependency == DependencyStatus::UnavailableUpdateRequired;
         }},
        {"analytics.durability=os",
         [](const ServiceSettings& s) {
             return s.analytics.durability == AnalyticsDurability::OsBuffer;
         }},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so that a change made by an earlier line cannot make a
        // later one pass.
        ServiceSettings s;
        EXPECT_EQ(applySettings(s, c.text), "") << c.text;
        EXPECT_TRUE(c.applied(s)) << c.text;
    }
}

TEST(ServiceSettingsTest, ABadSettingIsRefusedByNameAndChangesNothing) {
    // Every line begins with the valid fill=0, so a parser that applied settings as it read them
    // would leave fill at 0 before it met the bad one.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"fill=0,rewarded.watch=2", "rewarded.watch"},
        {"fill=0,flavour=sweet", "flavour"},
        {"fill=0,banner.colour=red", "banner.colour"},
        {"fill=0,latency=-1", "latency"},
        {"fill=0,consent.answer=maybe", "consent.answer"},
        {"fill=0,analytics.dependency=gone", "analytics.dependency"},
        {"fill=0,adapters=A:sleepy", "adapters"},
        {"fill=0,units.video=x", "units.video"},
        {"fill=0,watch", "watch"},
    };
    for (const auto& c : cases) {
        ServiceSettings s;
        const std::string error = applySettings(s, c.text);
        // The opening quote ties the match to the start of the quoted name: 'rewarded.watch' would
        // not satisfy a search for 'watch.
        EXPECT_NE(error.find(std::string("'") + c.named), std::string::npos)
            << c.text << ": " << error;
        EXPECT_EQ(s.ads.of(AdFormat::Banner).fill, 1.f) << c.text;
    }
}

TEST(ServiceSettingsTest, TheGamesBehaviourFileLoadsAndServesItsOwnUnits) {
    ServiceSettings s;
    ASSERT_EQ(loadSettingsFile(s, GW_ASSETS_DIR "/config/adnetwork.json"), "");
    // at() throws when the id is absent, so a renamed unit in the file fails the test here.
    EXPECT_EQ(s.ads.units.at("sim-app-pub-4615002981/reward-6640371"), UnitKind::Rewarded);
    EXPECT_EQ(s.ads.of(AdFormat::Rewarded).length, 6);
    EXPECT_EQ(s.ads.of(AdFormat::Banner).length, 5);
    EXPECT_EQ(s.consent.region, ConsentRegion::Eea);
}

TEST(ServiceSettingsTest, AFileWithAnUnknownKeyNamesTheFileAndTheKey) {
    ServiceSettings s;
    const std::string file = GW_TEST_BINARY_DIR "/bad-adnetwork.json";
    FILE* f = std::fopen(file.c_str(), "w");
    // The key is misspelt on purpose. The text is a single line, hence the 1 in the expected
    // position, and the nested key is reported with its parent as rewarded.wacth.
    std::fputs("{\"fill\": 0, \"rewarded\": {\"wacth\": 1}}", f);
    // Closing flushes the buffered text, which has to be in the file before it is loaded.
    std::fclose(f);
    const std::string error = loadSettingsFile(s, file);
    EXPECT_NE(error.find("bad-adnetwork.json"), std::string::npos) << error;
    EXPECT_NE(error.find(":1: rewarded.wacth: no such key"), std::string::npos) << error;
    EXPECT_EQ(s.ads.of(AdFormat::Banner).fill, 1.f);
}

}  // namespace
}  // namespace gw::test
