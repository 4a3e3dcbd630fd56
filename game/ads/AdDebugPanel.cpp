/*
 * Fills the two texts of an ad debug overlay: the tail of the facade's debug log, and a status
 * block on consent and on each ad format. awake switches the debugger on in debug builds and
 * Toggle flips it. While the overlay is open, update polls in every frame and rebuilds both texts
 * from the facade, its mediation object and the current ad network, so nothing has to notify the
 * panel of a change.
 */
#include "game/ads/AdDebugPanel.h"

#include <cmath>
#include <vector>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/FullScreenAd.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/TavreloSDK.h"

GW_COMPONENT(AdDebugPanel);

namespace {

// statusText writes its lines in this order, and a format left out of the list gets no line. A new
// format also needs its case in label and loaded.
constexpr gw::AdFormat kFormats[] = {
    gw::AdFormat::Banner,
    gw::AdFormat::Mrec,
    gw::AdFormat::Interstitial,
    gw::AdFormat::Rewarded,
    gw::AdFormat::RewardedInterstitial,
    gw::AdFormat::AppOpen,
};

const char* label(gw::AdFormat format) {
    switch (format) {
        case gw::AdFormat::Banner:
            return "banner";
        case gw::AdFormat::Mrec:
            return "mrec";
        case gw::AdFormat::Interstitial:
            return "interstitial";
        case gw::AdFormat::Rewarded:
            return "rewarded";
        case gw::AdFormat::RewardedInterstitial:
            return "rewarded interstitial";
        case gw::AdFormat::AppOpen:
            return "app-open";
    }
    return "?";
}

bool loaded(gw::AdFormat format, const AdMediation& m) {
    switch (format) {
        case gw::AdFormat::Banner:
            return m.IsBannerLoadedAdmob;
        case gw::AdFormat::Mrec:
            return m.IsLoadedMrecAdmob;
        case gw::AdFormat::Interstitial:
            return m.IsPriorityIntersitialLoadedAdmob;
        case gw::AdFormat::Rewarded:
            return m.IsRewardAdLoadedAdmob;
        case gw::AdFormat::RewardedInterstitial:
            return m.isRewardedInterLoaded;
        case gw::AdFormat::AppOpen:
            return m.IsAdAvailable();
    }
    return false;
}

// Banner and MREC each have a view of their own, which may not exist yet, and can be visible
// alongside other ads. The remaining formats share the network's one showingAd, so at most one of
// them reads as showing.
bool showing(gw::AdFormat format, const AdMediation& m, const gw::AdNetwork& network) {
    if (format == gw::AdFormat::Banner) return m.bannerView && m.bannerView->visible();
    if (format == gw::AdFormat::Mrec) return m.mrecViewAdmob && m.mrecViewAdmob->visible();
    const gw::FullScreenAd* shown = network.showingAd();
    return shown && shown->format() == format;
}

}  // namespace

void AdDebugPanel::fields(gw::Fields& f) {
    Component::fields(f);
    f("strip", strip)("formats", formats)("shownLines", shownLines);
}

void AdDebugPanel::methods(gw::Methods& m) {
    m("Toggle", &AdDebugPanel::Toggle);
}

void AdDebugPanel::validate(gw::ValidationContext& v) const {
    if (!strip) v.fault("strip", "the strip's text is not set");
    if (!formats) v.fault("formats", "the formats' text is not set");
    // With a count of 0, lastLines would never match its stop condition and would return the whole
    // log instead of nothing.
    if (shownLines < 1) v.fault("shownLines", "shows no line");
}

void AdDebugPanel::awake() {
    // Only a debug build has the panel; its debugger is on from the start, so the panel holds
    // the start-up lines (consent, adapters, first loads) when the developer first looks.
    // The facade is the one on its own services object: a second copy of that object, brought
    // by the boot scene loaded again, goes with its own facade and leaves the live one be.
    if (!gw::Application::isDebugBuild()) return;
    if (auto* sdk = gameObject().getComponentInParent<TavreloSDK>()) sdk->enableDebugger = true;
}

void AdDebugPanel::update() {
    TavreloSDK* sdk = facade();
    // While the overlay is closed no text is built; the old contents stay until the first update
    // after it opens.
    if (!sdk || !sdk->DebugPanel || !sdk->DebugPanel->activeInHierarchy()) return;
    if (gw::Text* text = strip.get()) text->text = lastLines(sdk->debugText(), shownLines);
    if (gw::Text* text = formats.get(); text && sdk->adMediation)
        text->text = statusText(*sdk->adMediation, gw::AdNetwork::current());
}

void AdDebugPanel::Toggle() {
    if (TavreloSDK* sdk = facade()) sdk->EnableDebugger(!sdk->EnableDebugger());
}

TavreloSDK* AdDebugPanel::facade() {
    return TavreloSDK::Instance();
}

// Walks back from the end and stops just behind the count-th line break, which is therefore not
// part of the result. For the lines a, b, c and a count of 2 it returns b and c; with fewer lines
// than asked for, it reaches the start and returns them all.
std::string AdDebugPanel::lastLines(const std::string& text, int count) {
    size_t end = text.size();
    // A break that ends the log would otherwise count as one of the lines and cost the panel a
    // real one.
    if (end > 0 && text[end - 1] == '\n') --end;
    size_t from = end;
    for (int seen = 0; from > 0; --from)
        if (text[from - 1] == '\n' && ++seen == count) break;
    return text.substr(from, end - from);
}

// Joins whatever holds for the format at this moment, for example "rewarded: failed 2 times in a
// row, back-off 8 s". Loading and failures are reported beside showing or loaded, since the next
// ad can be requested while one is up.
std::string AdDebugPanel::formatLine(gw::AdFormat format, const AdMediation& m,
                                     const gw::AdNetwork& network) {
    std::vector<std::string> states;
    // Showing hides loaded, so the two never appear together on a line.
    if (showing(format, m, network)) {
        std::string shown = "showing";
        if (format == gw::AdFormat::Banner)
            shown += std::string(" at ") + gw::adPositionName(m.LoadedBannerPosition);
        states.push_back(shown);
    } else if (loaded(format, m)) {
        states.emplace_back("loaded");
    }
    if (m.loadPending(format)) states.emplace_back("loading");
    const LoadRetry& retry = m.retryOf(format);
    if (const int failures = retry.failuresInARow(); failures > 0) {
        states.push_back("failed" + (failures > 1
                                         ? " " + std::to_string(failures) + " times in a row"
                                         : std::string()));
        // retryAt is compared with the network's own clock. The rest is rounded up, so 3.2 seconds
        // read as 4 and a wait that still runs never reads as 0; once it is over, the failure
        // count stays without a back-off.
        const double left = retry.retryAt() - network.now();
        if (left > 0)
            states.push_back("back-off " + std::to_string(static_cast<int>(std::ceil(left))) +
                             " s");
    }
    if (states.empty()) states.emplace_back("not loaded");
    std::string line = std::string(label(format)) + ":";
    for (size_t i = 0; i < states.size(); ++i) line += (i ? ", " : " ") + states[i];
    return line;
}

std::string AdDebugPanel::consentLine(const AdMediation& m, const gw::AdNetwork& network) {
    // Until initialization has been called, the line says so and leaves NPA out, so that its value
    // is not taken for an answer on consent.
    if (network.initializeCalls() == 0) return "network: not started; consent: not read yet";
    std::string line = network.initialized() ? "network: started" : "network: starting";
    // The raw value is printed before its meaning, so anything other than 0 or 1 still shows, just
    // without a remark.
    line += "; consent: npa " + m.NPA;
    if (m.NPA == "0") line += " (consented)";
    if (m.NPA == "1") line += " (no consent)";
    // The platform is asked for its status only when the configuration uses one.
    if (AdsConfig::current().consentPlatform)
        line += std::string(", platform ") +
                gw::consentStatusName(gw::ConsentPlatform::current().consentStatus());
    return line;
}

std::string AdDebugPanel::statusText(const AdMediation& m, const gw::AdNetwork& network) {
    std::string text = consentLine(m, network);
    // The break goes in front of each format's line, so the block does not end in an empty line.
    for (gw::AdFormat format : kFormats) text += "\n" + formatLine(format, m, network);
    return text;
}
