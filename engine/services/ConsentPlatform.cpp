/*
 * Decides whether consent must be asked, shows a simulated form and stores its answer in the
 * settings store. update() sets status_ after a delay, and loadAndShowConsentFormIfRequired() goes
 * by status_ as it stands when called, so before the first update has answered it shows no form.
 * Callbacks go through the scheduler that input() pumps.
 */
#include "engine/services/ConsentPlatform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gw {

namespace {
constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
}  // namespace

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "?";
}

ConsentPlatform::ConsentPlatform(Engine& engine) : engine_(&engine) {}

ConsentPlatform& ConsentPlatform::current() {
    return Engine::current().system<ConsentPlatform>();
}

void ConsentPlatform::input(Engine&) {
    scheduler_.pump(engine_->time().unscaledTime);
}

void ConsentPlatform::later(double seconds, std::function<void()> step) {
    scheduler_.after(engine_->time().unscaledTime, seconds, std::move(step));
}

ConsentRegion ConsentPlatform::regionFor(const ConsentRequestParameters& parameters) const {
    const ConsentDebugSettings& debug = parameters.consentDebugSettings;
    const auto& ids = debug.testDeviceHashedIds;
    // An empty device id matches nothing, even if the list holds an empty string. For a device not
    // listed, the debug geography is ignored and the region setting applies.
    const bool testDevice = !settings_.deviceId.empty() &&
                            std::find(ids.begin(), ids.end(), settings_.deviceId) != ids.end();
    if (testDevice && debug.debugGeography == DebugGeography::Eea) return ConsentRegion::Eea;
    if (testDevice && debug.debugGeography == DebugGeography::NotEea) return ConsentRegion::NotEea;
    return settings_.region;
}

void ConsentPlatform::update(const ConsentRequestParameters& parameters, Callback onUpdated) {
    updates_.push_back(parameters);
    // The region is fixed at the call, whereas the error setting and the stored consents are read
    // when the answer falls due.
    const ConsentRegion region = regionFor(parameters);
    later(settings_.latency, [this, region, done = std::move(onUpdated)] {
        if (!settings_.updateError.empty()) {
            // The error lives only for the length of the callback, which must copy what it wants
            // to keep. status_ stays as it was before the failed update.
            const FormError e{1, settings_.updateError};
            return done(&e);
        }
        // For the remaining region the test is whether the key exists, not what it says. A stored
        // refusal therefore counts as Obtained too, and the player is not asked again.
        if (region == ConsentRegion::Unknown)
            status_ = ConsentStatus::Unknown;
        else if (region == ConsentRegion::NotEea)
            status_ = ConsentStatus::NotRequired;
        else
            status_ = PlayerPrefs::store().hasKey(kPurposeConsentsKey, PrefType::String)
                          ? ConsentStatus::Obtained
                          : ConsentStatus::Required;
        done(nullptr);
    });
}

void ConsentPlatform::loadAndShowConsentFormIfRequired(Callback onDismissed) {
    if (status_ != ConsentStatus::Required) {
        // Even with nothing to show, the callback is scheduled with no delay and not called
        // directly, so callers have one kind of path to handle.
        later(0, [done = std::move(onDismissed)] { done(nullptr); });
        return;
    }
    // status_ stays Required after a form error, so a later call can try again.
    if (!settings_.formError.empty()) {
        later(settings_.latency, [this, done = std::move(onDismissed)] {
            const FormError e{2, settings_.formError};
            done(&e);
        });
        return;
    }
    // Set at once and held for formTime. During that time AdScreen treats the whole screen as
    // covered.
    formShowing_ = true;
    formsShown_++;
    later(settings_.formTime, [this, done = std::move(onDismissed)] { answerForm(done); });
}

void ConsentPlatform::answerForm(Callback onDismissed) {
    // The flag, the stored answer and the status are all settled before the callback, so
    // canRequestAds() is already true inside it.
    formShowing_ = false;
    const bool accepted = settings_.answer == ConsentAnswer::Accept;
    PlayerPrefs::SetString(kPurposeConsentsKey, accepted ? kAllPurposes : kNoPurposes);
    PlayerPrefs::SetInt(kGdprAppliesKey, 1);
    status_ = ConsentStatus::Obtained;
    onDismissed(nullptr);
}

// Obtained means that the player has answered, whichever way; a refusal also allows requests, and
// the difference lies in the stored purpose string.
bool ConsentPlatform::canRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

}  // namespace gw
