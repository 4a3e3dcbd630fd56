/*
 * Drives the consent flow from information update to player's answer and checks the resulting
 * status, stored purposes and permission to request ads. The tests choose region, answer or errors
 * through configureServices, then settle() chains the update and the form and runs frames so that
 * the callbacks can arrive. Preferences and engine are shared within a test, so a stored answer
 * affects later calls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SimWorld.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/ServicesSetup.h"

namespace gw::test {
namespace {

class ConsentPlatformTest : public SimFixture {
protected:
    ConsentPlatform& platform() { return engine.system<ConsentPlatform>(); }

    // Runs an information update and, when it succeeds, the form; the first error, or "".
    std::optional<std::string> settle(const ConsentRequestParameters& p = {}) {
        // Stays empty until a callback arrives, so a flow that never finishes differs from one
        // that succeeds with "". The lambdas write to it by reference, so the frames must run
        // before it is returned.
        std::optional<std::string> result;
        platform().update(p, [&](const FormError* e) {
            if (e) {
                result = e->message;
                return;
            }
            platform().loadAndShowConsentFormIfRequired(
                [&](const FormError* fe) { result = fe ? fe->message : ""; });
        });
        run(3);
        return result;
    }
};

TEST_F(ConsentPlatformTest, TheFormStoresThePlayersAnswerAsPurposeConsents) {
    const struct {
        const char* settings;
        const char* stored;  // IABTCF_PurposeConsents afterwards ("" = not written)
        ConsentStatus status;
    } cases[] = {
        {"consent.region=eea,consent.answer=accept", ConsentPlatform::kAllPurposes,
         ConsentStatus::Obtained},
        {"consent.region=eea,consent.answer=reject", ConsentPlatform::kNoPurposes,
         ConsentStatus::Obtained},
        {"consent.region=not_eea", "", ConsentStatus::NotRequired},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        PlayerPrefs::use(&prefs);
        // Empties the store in place, so PlayerPrefs still points at it. Otherwise the accepted
        // answer would carry over into the reject case, which would then need no form.
        prefs = Prefs::inMemory();
        ASSERT_EQ(configureServices(engine, c.settings), "");
        EXPECT_EQ(settle(), "");
        EXPECT_EQ(PlayerPrefs::GetString("IABTCF_PurposeConsents"), c.stored);
        EXPECT_EQ(platform().consentStatus(), c.status);
        // A refusal also allows requests: the question has to be settled, not answered with yes.
        EXPECT_TRUE(platform().canRequestAds());
    }
}

TEST_F(ConsentPlatformTest, AnAnswerStoredOnAnEarlierRunNeedsNoForm) {
    PlayerPrefs::SetString("IABTCF_PurposeConsents", "1111");
    EXPECT_EQ(settle(), "");
    EXPECT_EQ(platform().consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(platform().formsShown(), 0);
}

TEST_F(ConsentPlatformTest, ATestDeviceIsPlacedInTheDebugGeography) {
    ASSERT_EQ(configureServices(engine, "consent.region=eea,consent.device_id=ABCDEF"), "");
    ConsentRequestParameters p;
    p.consentDebugSettings.debugGeography = DebugGeography::NotEea;
    // The match is the second entry, so the whole list has to be searched, not just its head.
    p.consentDebugSettings.testDeviceHashedIds = {"000000", "ABCDEF"};
    EXPECT_EQ(settle(p), "");
    EXPECT_EQ(platform().consentStatus(), ConsentStatus::NotRequired);
    // Another device ignores the debug geography.
    p.consentDebugSettings.testDeviceHashedIds = {"000000"};
    EXPECT_EQ(settle(p), "");
    EXPECT_EQ(platform().consentStatus(), ConsentStatus::Obtained);
    ASSERT_EQ(platform().updates().size(), 2u);
}

TEST_F(ConsentPlatformTest, ErrorsOfTheUpdateOrTheFormReachTheCallbackWithTheirMessage) {
    ASSERT_EQ(configureServices(engine, "consent.update_error=no network"), "");
    EXPECT_EQ(settle(), "no network");
    ASSERT_EQ(configureServices(engine, "consent.update_error=,consent.form_error=form broken"),
              "");
    // With update_error emptied the update succeeds, and the flow gets as far as the form's own
    // error.
    EXPECT_EQ(settle(), "form broken");
    EXPECT_FALSE(platform().canRequestAds());
    EXPECT_FALSE(PlayerPrefs::store().hasKey("IABTCF_PurposeConsents"));
}

TEST_F(ConsentPlatformTest, AnUnknownRegionCannotRequestAds) {
    ASSERT_EQ(configureServices(engine, "consent.region=unknown"), "");
    EXPECT_EQ(settle(), "");
    EXPECT_EQ(platform().consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(platform().canRequestAds());
}

}  // namespace
}  // namespace gw::test
