// What the network may do to the layer: loads that never answer, failures retried with a
// back-off by kind, loaded ads that expire, and a full-screen ad over the game's sound.
#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "game/ads/AdMediation.h"

namespace {

// Its results only go into status lines; the return after the switch covers a value outside the
// six cases.
const char* formatName(gw::AdFormat format) {
    switch (format) {
        case gw::AdFormat::Banner:
            return "Banner";
        case gw::AdFormat::Mrec:
            return "MRec";
        case gw::AdFormat::Interstitial:
            return "Priority Interstitial";
        case gw::AdFormat::Rewarded:
            return "Rewarded";
        case gw::AdFormat::RewardedInterstitial:
            return "Rewarded Interstitial";
        case gw::AdFormat::AppOpen:
            return "App Open";
    }
    return "?";
}

// An ad that is loaded but that the SDK will no longer show, and that is not on screen now.
template <class Ad>
bool unusable(const std::shared_ptr<Ad>& ad) {
    // A null pointer gives false, so a true result also tells the caller that the ad may be
    // dereferenced.
    return ad && !ad->canShowAd() && !ad->playing() && !ad->destroyed();
}

}  // namespace

// Stands in as the error when an answer brings neither an ad nor an error, so that settleLoad
// counts that answer as a failure.
const gw::AdError AdMediation::kNoAd{gw::AdError::Internal, "sim.ads", "No ad and no error.", {}};

double AdMediation::now() const {
    return gw::AdNetwork::current().now();
}

// Gives the load a number that is unique within its format and starts its timeout watch. The
// caller hands the number to its answer callback, which is how an answer is matched to its own
// load when several of one format are outstanding.
uint64_t AdMediation::beginLoad(gw::AdFormat format) {
    FormatLoad& load = loads_[index(format)];
    const uint64_t number = ++load.last;
    load.outstanding.push_back(number);
    startCoroutine(watchLoad(format, number));
    return number;
}

// Accepts each number once: whichever comes first, the answer or the timeout, erases it and
// updates the back-off. If load 3 times out and its ad arrives later, the second call finds no 3,
// returns false and leaves the retry state alone. A null error means success.
bool AdMediation::settleLoad(gw::AdFormat format, uint64_t number, const gw::AdError* error) {
    FormatLoad& load = loads_[index(format)];
    const auto it = std::find(load.outstanding.begin(), load.outstanding.end(), number);
    if (it == load.outstanding.end()) return false;
    load.outstanding.erase(it);
    if (error)
        load.retry.failed(error->code, now());
    else
        load.retry.succeeded();
    return true;
}

// For a caller that has no load number. Numbers are appended in rising order, so back() is the
// newest load; older ones stay outstanding until their own answer or timeout.
void AdMediation::settleLatest(gw::AdFormat format, const gw::AdError* error) {
    const FormatLoad& load = loads_[index(format)];
    if (!load.outstanding.empty()) settleLoad(format, load.outstanding.back(), error);
}

gw::Coroutine AdMediation::watchLoad(gw::AdFormat format, uint64_t number) {
    // Real time, so a game paused through the time scale does not hold up the timeout.
    co_await gw::WaitForSecondsRealtime(kLoadTimeout);
    // Looked up only after the wait: a load settled in the meantime is gone from the list, and its
    // watch ends without effect.
    const std::vector<uint64_t>& outstanding = loads_[index(format)].outstanding;
    if (std::find(outstanding.begin(), outstanding.end(), number) != outstanding.end())
        timeOut(format, number);
}

// Gives the load up as failed, through the format's own failure path (which settles it, so
// an answer that still comes is dropped).
void AdMediation::timeOut(gw::AdFormat format, uint64_t number) {
    gw::AdError e;
    e.code = gw::AdError::Timeout;
    e.message = "The load did not answer within " + std::to_string(int(kLoadTimeout)) + " s.";
    PrintStatus(std::string(formatName(format)) + " ad load timed out; it counts as failed");
    switch (format) {
        // The banner and MREC handlers take the error alone. The other four also get a null ad and
        // the number, with which a handler can settle exactly this load.
        case gw::AdFormat::Banner:
            Banner_OnBannerAdLoadFailed(e);
            break;
        case gw::AdFormat::Mrec:
            MREC_OnMrecAdLoadFailed(e);
            break;
        case gw::AdFormat::Interstitial:
            onPriorityInterLoaded(nullptr, &e, number);
            break;
        case gw::AdFormat::Rewarded:
            onRewardedLoaded(nullptr, &e, number);
            break;
        case gw::AdFormat::RewardedInterstitial:
            onRewardedInterLoaded(nullptr, &e, number);
            break;
        case gw::AdFormat::AppOpen:
            onAppOpenLoaded(nullptr, &e, number);
            break;
    }
}

bool AdMediation::mayRetry(gw::AdFormat format) {
    const LoadRetry& retry = loads_[index(format)].retry;
    if (!retry.waiting(now())) return true;
    // Adding 0.5 before the cast rounds to the nearest second: 12.6 s left becomes 13.1 and prints
    // as 13.
    PrintStatus(std::string(formatName(format)) + " ad retry waits " +
                std::to_string(int(retry.retryAt() - now() + 0.5)) + " s more after " +
                std::to_string(retry.failuresInARow()) + " failed loads");
    return false;
}

gw::Coroutine AdMediation::retryMrecAfter(double seconds) {
    // Waits in real time, then goes through the ordinary MREC request.
    co_await gw::WaitForSecondsRealtime(seconds);
    RequestMrecAdAdmob();
}

// Replaces expired ads format by format. The requested flags are cleared before the new request,
// because a request method such as RequestRewardedInterstitial returns at once while its flag is
// set.
void AdMediation::dropExpiredAds() {
    if (IsPriorityIntersitialLoadedAdmob && unusable(priority_interstitialAd)) {
        PrintStatus("Priority Interstitial ad expired; loading a new one");
        UnRegisterPriority_InterAdEvents(priority_interstitialAd);
        Priority_DestroyInterstitialAd();
        IsPriorityIntersitialLoadedAdmob = false;
        isPriorityIntersitialRequested = false;
        LoadPriorityInterstitialAd();
    }
    if (IsRewardAdLoadedAdmob && unusable(rewardedAd)) {
        PrintStatus("Rewarded ad expired; loading a new one");
        UnRegisterRewardedEvents(rewardedAd);
        IsRewardAdLoadedAdmob = false;
        isRewardedAdRequested = false;
        RequestRewardedAdAdmob();
    }
    if (isRewardedInterLoaded && unusable(rewardedInterstitialAd)) {
        PrintStatus("Rewarded Interstitial ad expired; loading a new one");
        // The ad is destroyed and released here because DestroyRewardedInterAd only clears the two
        // flags.
        rewardedInterstitialAd->destroy();
        rewardedInterstitialAd.reset();
        DestroyRewardedInterAd();
        RequestRewardedInterstitial();
    }
    // No flags to clear: LoadAppOpen takes the handlers off the old ad and destroys it itself.
    if (unusable(appOpenAd)) {
        PrintStatus("App Open ad expired; loading a new one");
        LoadAppOpen();
    }
}

void AdMediation::update() {
    const bool covered = gw::AdNetwork::current().showingAd() != nullptr;
    // Acts only when the state flips, so the mute call and the log line come once per change and
    // not on every update.
    if (covered == gameCovered_) return;
    gameCovered_ = covered;
    engine().system<gw::AudioSystem>().setMuted(covered);
    gw::Log::info(covered ? "ads: game sound muted while a full-screen ad covers the game"
                          : "ads: game sound back on");
}
