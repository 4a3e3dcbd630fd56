#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace gw {
class GameObject;
struct FormError;
}  // namespace gw

// The boot scene's start-up: settles the player's ad consent, starts the long-lived services
// (the ad facade and the analytics component, on the scene's services object that survives
// loads), shows the splash for loadingDelay seconds and then loads the menu scene.
//
// Consent comes from the game's own popup (disableGoogleGdpr, the default) or from the ad
// network's consent platform, which falls back to the own popup when it reports an error. The
// build's setting "consentPlatform" (config/ads.json) selects the platform's path over the
// scene's choice, and a run's `--ads consent.platform=true|false` over both. The platform's
// callbacks only set flags; the services start from the per-frame step.
//
// When the platform reports no error but does not allow ads to be requested, the boot goes on
// to the menu with the analytics started and the ad layer left unstarted: no ad is requested
// without the platform's leave, and the player is not asked a second time by the own popup.
class Loading final : public gw::Component {
    GW_COMPONENT_DECL(Loading)

public:
    bool disableGoogleGdpr = true;
    float loadingDelay = 2.f;  // s of game time the splash stays
    gw::Ref<gw::GameObject> GDPR_Popup;
    gw::Ref<gw::GameObject> splashBg;
    bool _doInitialize = false;
    bool _gdprFailed = false;
    // Hashed ids of the consent platform's test devices; the build's (config/ads.json) when the
    // scene gives none.
    std::vector<std::string> deviceIds;

    void fields(gw::Fields& f) override;
    void methods(gw::Methods& m) override;
    void validate(gw::ValidationContext& v) const override;

    void awake() override;
    void start() override;
    void update() override;

    void CheckForGdpr();
    void OnConsentInfoUpdated(const gw::FormError* consentError);
    void OnConsentFormDismissed(const gw::FormError* formError);
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    void Initialize();
    gw::Coroutine StartGame();

    static constexpr int kMenuScene = 1;

private:
    void requestConsentInfo();
    bool usesConsentPlatform();
    void answerPopup(int npa);
    void initializeWithoutAds();

    // Set by the form callback when the platform gives no leave to request ads: the next
    // frame goes on without the ad layer.
    bool withoutAds_ = false;
};
