#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/SimScheduler.h"

namespace gw {

class Engine;

enum class DebugGeography { Disabled, Eea, NotEea };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* consentStatusName(ConsentStatus status);

struct FormError {
    int errorCode = 0;
    std::string message;
};

// The simulated consent platform of the ad network. An information update finds where the
// player is (the region setting, or the debug geography for a listed test device) and whether
// consent is still to be asked; the form, when required, takes the player's answer (a setting)
// and stores the purpose consents under "IABTCF_PurposeConsents" in the settings store, as a
// real platform does, so the answer holds on the next run. Answers come at the start of a
// frame, some real time after the call.
class ConsentPlatform final : public EngineSystem {
public:
    using Callback = std::function<void(const FormError*)>;

    explicit ConsentPlatform(Engine& engine);
    static ConsentPlatform& current();

    ConsentSettings& settings() { return settings_; }

    void update(const ConsentRequestParameters& parameters, Callback onUpdated);
    // Shows the form if consent is required; `onDismissed` when it is answered, or soon when
    // none was needed.
    void loadAndShowConsentFormIfRequired(Callback onDismissed);
    bool canRequestAds() const;
    ConsentStatus consentStatus() const { return status_; }

    // What the game asked for, for tests and tools.
    const std::vector<ConsentRequestParameters>& updates() const { return updates_; }
    bool formShowing() const { return formShowing_; }
    int formsShown() const { return formsShown_; }

    void input(Engine&) override;

    // Purpose consents written for an answer: one character per purpose, purpose 1 first.
    static constexpr const char* kAllPurposes = "11111111111";
    static constexpr const char* kNoPurposes = "00000000000";

private:
    ConsentRegion regionFor(const ConsentRequestParameters& parameters) const;
    void answerForm(Callback onDismissed);
    void later(double seconds, std::function<void()> step);

    Engine* engine_;
    ConsentSettings settings_;
    SimScheduler scheduler_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::vector<ConsentRequestParameters> updates_;
    bool formShowing_ = false;
    int formsShown_ = 0;
};

}  // namespace gw
