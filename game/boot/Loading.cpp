/*
 * Settles consent at start-up, then starts the services and loads the menu scene. start either
 * asks the consent platform or turns to the game's own popup, which also serves when the platform
 * reports an error. The platform's callbacks only set flags; update acts on them and clears each
 * one first, so that its step runs once. The boot then goes on through Initialize, or through
 * initializeWithoutAds when the platform does not permit ad requests.
 */
#include "game/boot/Loading.h"

#include "engine/assets/ValidationContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ConsentPlatform.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/TavreloSDK.h"
#include "game/boot/BuildSettings.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SavedKeys.h"

GW_COMPONENT(Loading);

namespace {
constexpr int kAccept = 0;
constexpr int kCancel = 1;
}  // namespace

void Loading::fields(gw::Fields& f) {
    Component::fields(f);
    f("disableGoogleGdpr", disableGoogleGdpr)("loadingDelay", loadingDelay);
    f("GDPR_Popup", GDPR_Popup)("splashBg", splashBg);
    f("_doInitialize", _doInitialize)("_gdprFailed", _gdprFailed)("deviceIds", deviceIds);
}

void Loading::methods(gw::Methods& m) {
    m("OnUserClickAccept", &Loading::OnUserClickAccept);
    m("OnUserClickCancel", &Loading::OnUserClickCancel);
    m("OnUserClickPrivacyPolicy", &Loading::OnUserClickPrivacyPolicy);
}

void Loading::validate(gw::ValidationContext& v) const {
    if (!GDPR_Popup) v.fault("GDPR_Popup", "the own consent popup is not set");
    if (!splashBg) v.fault("splashBg", "the splash picture is not set");
}

void Loading::awake() {
    // Ids set in the scene win; the config's list is used only when the scene has none.
    if (deviceIds.empty()) deviceIds = AdsConfig::current().consentTestDeviceIds;
}

void Loading::start() {
    gw::PlayerPrefs::SetFloat(SavedKeys::gamecompleted, 0.f);
    gw::Time::setTimeScale(1);
    disableGoogleGdpr = !usesConsentPlatform();
    if (disableGoogleGdpr) {
        CheckForGdpr();
        return;
    }
    requestConsentInfo();
}

// The scene's choice, unless the build's setting asks for the consent platform; a run's
// `--ads consent.platform=...` decides over both.
bool Loading::usesConsentPlatform() {
    const std::optional<bool> forced =
        engine().system<gw::ConsentPlatform>().settings().platformPath;
    // Tests whether a value was given, not whether it is true: a forced false turns the platform
    // off even when the scene and the config both want it.
    if (forced) return *forced;
    return !disableGoogleGdpr || AdsConfig::current().consentPlatform;
}

void Loading::requestConsentInfo() {
    gw::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings.debugGeography = gw::DebugGeography::NotEea;
    request.consentDebugSettings.testDeviceHashedIds = deviceIds;
    // The answer may come after this component is gone, so the callback holds a Ref and does
    // nothing once that no longer resolves.
    gw::Ref<Loading> self(this);
    engine().system<gw::ConsentPlatform>().update(request, [self](const gw::FormError* error) {
        if (Loading* live = self.get()) live->OnConsentInfoUpdated(error);
    });
}

void Loading::OnConsentInfoUpdated(const gw::FormError* consentError) {
    if (consentError) {
        // No form is requested after this; the next update goes to CheckForGdpr instead.
        _gdprFailed = true;
        gw::Log::error("TV>> Consent information update failed: " + consentError->message);
        return;
    }
    gw::Ref<Loading> self(this);
    engine().system<gw::ConsentPlatform>().loadAndShowConsentFormIfRequired(
        [self](const gw::FormError* error) {
            if (Loading* live = self.get()) live->OnConsentFormDismissed(error);
        });
}

void Loading::OnConsentFormDismissed(const gw::FormError* formError) {
    if (formError) {
        _gdprFailed = true;
        gw::Log::error("TV>> Consent form failed: " + formError->message);
        return;
    }
    const gw::ConsentPlatform& platform = engine().system<gw::ConsentPlatform>();
    const std::string status = gw::consentStatusName(platform.consentStatus());
    // A form dismissed without an error is not yet a permission. canRequestAds chooses between the
    // start with ads and the one without, and a refusal does not open the own popup.
    if (platform.canRequestAds()) {
        gw::Log::info("TV>> Consent Status: " + status);
        _doInitialize = true;
        return;
    }
    gw::Log::warning("TV>> Consent Status: " + status +
                     "; ads may not be requested, going on without the ad layer");
    withoutAds_ = true;
}

void Loading::update() {
    if (_doInitialize) {
        _doInitialize = false;
        Initialize();
    }
    if (_gdprFailed) {
        _gdprFailed = false;
        CheckForGdpr();
    }
    if (withoutAds_) {
        withoutAds_ = false;
        initializeWithoutAds();
    }
}

void Loading::CheckForGdpr() {
    // The absent value is passed as the default, so getting it back means that no answer is
    // stored. A player who has answered before goes straight on without the popup.
    if (gw::PlayerPrefs::GetInt(SavedKeys::npa, SavedKeys::npaAbsentInt) !=
        SavedKeys::npaAbsentInt) {
        Initialize();
        return;
    }
    if (GDPR_Popup) GDPR_Popup->setActive(true);
    // The game's clock stands still until the player answers.
    gw::Time::setTimeScale(0);
}

void Loading::OnUserClickAccept() {
    answerPopup(kAccept);
}

void Loading::OnUserClickCancel() {
    answerPopup(kCancel);
}

void Loading::answerPopup(int npa) {
    // The ad layer reads the text, the boot the integer: the store keeps both under the key.
    gw::PlayerPrefs::SetString(SavedKeys::npa, std::to_string(npa));
    gw::PlayerPrefs::SetInt(SavedKeys::npa, npa);
    if (GDPR_Popup) GDPR_Popup->setActive(false);
    // The clock was stopped for the popup. StartGame waits on game time, so with the clock still
    // at 0 the menu would not be loaded.
    gw::Time::setTimeScale(1);
    // Runs after the answer is stored, because the ad layer that it starts reads it.
    Initialize();
    gw::PlayerPrefs::SetInt(SavedKeys::isConsentBox, 1);
}

// Reading the policy is no answer: the popup stays open and the clock stays stopped.
void Loading::OnUserClickPrivacyPolicy() {
    BuildSettings::openLink("privacyPolicyUrl");
}

void Loading::Initialize() {
    TavreloSDK::Instance()->ServerInitialized();
    FirebaseManager::Instance()->InstantiateFirebase();
    startCoroutine(StartGame());
}

// Leaves the ad facade alone, so neither the mediation's Init nor the repeating ad check is
// started from here.
void Loading::initializeWithoutAds() {
    FirebaseManager::Instance()->InstantiateFirebase();
    startCoroutine(StartGame());
}

// The splash is switched on before the wait, and the menu scene is requested only after
// loadingDelay seconds. Without a splash picture the wait is the same.
gw::Coroutine Loading::StartGame() {
    if (splashBg) splashBg->setActive(true);
    co_await gw::WaitForSeconds(loadingDelay);
    engine().loadSceneAsync(kMenuScene);
}
