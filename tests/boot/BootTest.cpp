/*
 * Plays the boot scene frame by frame on the simulated services and checks which way it goes: to
 * the own popup, to the consent platform, or straight on to the splash and the menu. A Boot loads
 * scene 0 but runs no frame, so a test puts stored answers, ad settings or component fields in
 * place between construction and the first frame. It then taps or runs frames and reads the
 * outcome from PlayerPrefs, the active objects, the log and the service counters. Settings have to
 * be stored after the Boot exists, because its base installs a new, empty store.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ConsentPlatform.h"
#include "game/boot/Loading.h"
#include "game/services/FirebaseManager.h"
#include "tests/boot/GameWorld.h"

namespace gw::test {
namespace {

constexpr const char* kPopup = "/Canvas/GDPR_Popup";
constexpr const char* kSplash = "/Canvas/splashBg";

// The boot scene loaded; its start runs in the first frame.
struct Boot : GameWorld {
    // The base comes first because load(0) needs the build list that GameWorld hands to the
    // engine.
    explicit Boot(const std::string& services = "") : GameWorld(services) { load(0); }

    Loading* loading() { return component<Loading>("/Loading"); }
    int adStarts() { return engine.system<AdNetwork>().initializeCalls(); }
    // A manager that does not exist yet counts as not started, so this can be asked at any point
    // of the boot.
    bool analyticsStarted() {
        FirebaseManager* f = FirebaseManager::Existing();
        return f && f->firebaseInitialized;
    }
    // The splash stays 2 s of game time from now; the menu then replaces the boot scene after
    // the few frames its background load takes.
    void expectTwoSecondSplashThenMenu() {
        // Measured from the call, so callers come here as soon as the splash is up; frames run in
        // between would shorten the reading and could push it under 2.0.
        const double from = engine.time().time;
        // The limit counts frames, not game time, so the wait ends after about 600 ticks even if
        // the game clock stands still.
        EXPECT_TRUE(runUntil([this] { return scene() == 1; }, 10)) << "the menu never loaded";
        const double splash = engine.time().time - from;
        EXPECT_GE(splash, 2.0);
        // The allowance is 5 frames of 1/60 s, so the menu has to arrive within about 2.083 s.
        EXPECT_LE(splash, 2.0 + kLoadFrames * kFrame);
    }
    static constexpr int kLoadFrames = 5;
};

class BootTest : public ::testing::Test {};

// One popup button and what its tap must leave under SavedKeys::npa. The answer is expected both
// as text and as an int, the same pair that bootToMenu() stores for a later launch.
struct PopupAnswer {
    const char* button;
    const char* npaText;
    int npa;
};

class PopupAnswerTest : public ::testing::TestWithParam<PopupAnswer> {};

TEST_P(PopupAnswerTest, FirstLaunchAsksFreezesTheClockThenStoresTheAnswerAndGoesOn) {
    const PopupAnswer& answer = GetParam();
    Boot boot;
    boot.frames(3);
    EXPECT_TRUE(boot.active(kPopup));
    EXPECT_EQ(Time::timeScale(), 0.f);
    const double frozenAt = boot.engine.time().time;
    // These are 60 ticks of outside time. With a time scale of 0 nothing is added to the game
    // clock, which is why the next check can ask for exact equality.
    boot.run(1);
    EXPECT_EQ(boot.engine.time().time, frozenAt) << "the game clock runs behind the popup";
    EXPECT_EQ(boot.adStarts(), 0);

    boot.tap(std::string(kPopup) + "/" + answer.button);
    // The fallback -1 differs from both answers, so a value that was never stored cannot pass for
    // one.
    EXPECT_EQ(PlayerPrefs::GetString(SavedKeys::npa, "-1"), answer.npaText);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::npa, -1), answer.npa);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::isConsentBox), 1);
    // tap() already ran the frame that applies the answer, so the popup, the clock and the ad
    // start are checked without another tick.
    EXPECT_FALSE(boot.active(kPopup));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(boot.active(kSplash));
    EXPECT_EQ(boot.adStarts(), 1);
    boot.expectTwoSecondSplashThenMenu();
    EXPECT_TRUE(boot.analyticsStarted());
    EXPECT_NE(boot.engine.find("Services"), nullptr) << "the services did not survive the load";
}

INSTANTIATE_TEST_SUITE_P(AcceptAndCancel, PopupAnswerTest,
                         ::testing::Values(PopupAnswer{"acceptBtn", "0", 0},
                                           PopupAnswer{"cancelBtn", "1", 1}),
                         [](const auto& p) { return std::string(p.param.button); });

// A stored npa is what marks a later launch. It is set before the first frame, since that is when
// the boot decides whether to ask.
TEST_F(BootTest, LaterLaunchStartsTheServicesAtOnceAndShowsTheMenuAfterTheSplash) {
    Boot boot;
    PlayerPrefs::SetInt(SavedKeys::npa, 1);
    boot.frames(1);
    EXPECT_FALSE(boot.active(kPopup));
    EXPECT_TRUE(boot.active(kSplash));
    EXPECT_EQ(boot.adStarts(), 1);
    boot.expectTwoSecondSplashThenMenu();
    // The flag is set to 1 by answering the popup; a boot that skips the popup leaves the key
    // absent.
    EXPECT_FALSE(PlayerPrefs::HasKey(SavedKeys::isConsentBox));
}

TEST_F(BootTest, EveryBootResetsGameCompleted) {
    Boot boot;
    // Neither the stored 7.5 nor the fallback -1 below equals 0, so the check passes only if the
    // boot really wrote a zero.
    PlayerPrefs::SetFloat(SavedKeys::gamecompleted, 7.5f);
    boot.frames(1);
    EXPECT_EQ(PlayerPrefs::GetFloat(SavedKeys::gamecompleted, -1.f), 0.f);
}

TEST_F(BootTest, PrivacyButtonOpensThePrivacyPageOfTheBuild) {
    Boot boot;
    boot.frames(1);
    // The store is empty, so the first frame has put up the popup and its button can be reached.
    boot.tap(std::string(kPopup) + "/privacyBtn");
    EXPECT_EQ(Application::openedURLs(),
              std::vector<std::string>{BuildSettings::current().privacyPolicyUrl});
    EXPECT_TRUE(boot.active(kPopup)) << "the privacy page answers nothing";
}

// Which consent path the first launch takes: the scene's choice, the build's setting, and a
// run's `--ads consent.platform=...` over both.
TEST_F(BootTest, TheBuildSettingOrTheRunsAdsSettingSelectsTheConsentPlatformsPath) {
    // The first two rows let the build's setting decide; the last two give a run setting that
    // contradicts the build, once in each direction, and the run setting must win.
    const struct {
        bool buildAsksPlatform;
        const char* services;
        bool platform;
    } cases[] = {
        {false, "", false},
        {true, "", true},
        {false, "consent.platform=true", true},
        {true, "consent.platform=false", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("build ") + (c.buildAsksPlatform ? "platform" : "popup") +
                     ", services \"" + c.services + "\"");
        Boot boot(c.services);  // its start, in the first frame, chooses the path
        // This is a copy of the settings in force with one field changed. GameWorld goes back to
        // the settings file for each case, so no row inherits the choice of the row before.
        AdsConfig config = AdsConfig::current();
        config.consentPlatform = c.buildAsksPlatform;
        AdsConfig::use(config);
        boot.frames(3);
        EXPECT_EQ(boot.engine.system<ConsentPlatform>().updates().size(), c.platform ? 1u : 0u);
        EXPECT_EQ(boot.active(kPopup), !c.platform);
        // The flag is the inverse of the path: true stands for the own popup, false for the
        // platform.
        EXPECT_EQ(boot.loading()->disableGoogleGdpr, !c.platform);
    }
}

// The consent platform's path (disableGoogleGdpr false), set before the boot starts.
struct PlatformBoot : Boot {
    // The base constructor has loaded the scene, so the component can be found, and no frame has
    // run, so its start will still see the changed field.
    explicit PlatformBoot(const std::string& services) : Boot(services) {
        loading()->disableGoogleGdpr = false;
    }
    ConsentPlatform& platform() { return engine.system<ConsentPlatform>(); }
};

TEST_F(BootTest, PlatformPathAsksThePlatformWithTheTestDevicesAndStartsAfterItsForm) {
    PlatformBoot boot("consent.region=eea,consent.answer=accept");
    boot.frames(1);
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(boot.platform().updates().size(), 1u);
    const ConsentRequestParameters& request = boot.platform().updates()[0];
    EXPECT_FALSE(request.tagForUnderAgeOfConsent);
    EXPECT_EQ(request.consentDebugSettings.debugGeography, DebugGeography::NotEea);
    EXPECT_EQ(request.consentDebugSettings.testDeviceHashedIds,
              AdsConfig::current().consentTestDeviceIds);
    EXPECT_EQ(request.consentDebugSettings.testDeviceHashedIds.size(), 4u);

    // The services are set up with a latency, so the wait watches for the ad start, which must not
    // come before the form is answered.
    EXPECT_TRUE(boot.runUntil([&] { return boot.adStarts() == 1; }, 5));
    EXPECT_EQ(boot.platform().formsShown(), 1);
    EXPECT_TRUE(boot.log.contains(LogLevel::Info, "TV>> Consent Status: Obtained"));
    EXPECT_FALSE(boot.active(kPopup));
    boot.expectTwoSecondSplashThenMenu();
}

// One failure of the platform and the way out expected from it. npaStored turns the run into a
// later launch, and popupShown tells whether the player must still be asked.
struct PlatformError {
    const char* name;
    const char* services;
    bool npaStored;
    bool popupShown;
    const char* logged;
};

class PlatformErrorTest : public ::testing::TestWithParam<PlatformError> {};

TEST_P(PlatformErrorTest, PlatformErrorFallsBackToTheOwnPopupOrStraightOn) {
    const PlatformError& c = GetParam();
    PlatformBoot boot(c.services);
    if (c.npaStored) PlayerPrefs::SetInt(SavedKeys::npa, 0);
    // Either outcome ends the wait, so a wrong turn fails at the next check instead of using up
    // the 5 seconds.
    EXPECT_TRUE(boot.runUntil([&] { return boot.active(kSplash) || boot.active(kPopup); }, 5));
    EXPECT_EQ(boot.active(kPopup), c.popupShown);
    // While the popup is up no answer exists and the ads must wait; on the straight way they have
    // started once.
    EXPECT_EQ(boot.adStarts(), c.popupShown ? 0 : 1);
    EXPECT_TRUE(boot.log.contains(LogLevel::Error, c.logged));
}

INSTANTIATE_TEST_SUITE_P(
    UpdateAndFormErrors, PlatformErrorTest,
    ::testing::Values(
        // An information update that fails on a first launch asks with the own popup.
        PlatformError{"UpdateErrorFirstLaunch", "consent.update_error=offline", false, true,
                      "TV>> Consent information update failed: offline"},
        // With an answer stored the boot goes straight on.
        PlatformError{"UpdateErrorAnswerStored", "consent.update_error=offline", true, false,
                      "TV>> Consent information update failed: offline"},
        PlatformError{"FormErrorFirstLaunch", "consent.form_error=no_form", false, true,
                      "TV>> Consent form failed: no_form"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BootTest, PlatformWithoutLeaveForAdsGoesOnToTheMenuWithoutTheAdLayer) {
    // An unknown region: no error, no form, and no leave to request ads.
    PlatformBoot boot("consent.region=unknown");
    EXPECT_TRUE(boot.runUntil([&] { return boot.active(kSplash); }, 5));
    EXPECT_TRUE(boot.log.contains(
        LogLevel::Warning,
        "TV>> Consent Status: Unknown; ads may not be requested, going on without the ad layer"));
    EXPECT_FALSE(boot.active(kPopup));
    boot.expectTwoSecondSplashThenMenu();
    // Checked after the menu has loaded, so it also covers a late ad start during the splash.
    // Analytics does not depend on that leave and runs all the same.
    EXPECT_EQ(boot.adStarts(), 0);
    EXPECT_TRUE(boot.analyticsStarted());
}

}  // namespace
}  // namespace gw::test
