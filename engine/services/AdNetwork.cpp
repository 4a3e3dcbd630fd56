/*
 * Simulates an ad network against the engine's unscaled clock. Loads are answered from settings
 * and seeded random draws, while delayed steps wait in one scheduler that the per-frame input call
 * pumps. Events for the game go through deliver, which either queues them in that same scheduler
 * or runs them on the spot. Ad objects call decideLoad for an outcome that holds both the answer
 * and its latency; the waiting is left to them. The inspector keeps its own open flag, callback
 * and token, so a timed close and a manual one cannot both report.
 */
#include "engine/services/AdNetwork.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAd.h"

namespace gw {

namespace {

const char* errorMessage(int code) {
    switch (code) {
        case AdError::NoFill:
            return "No ad to show.";
        case AdError::Network:
            return "The network could not be reached.";
        case AdError::InvalidRequest:
            return "Invalid ad request.";
        case AdError::Timeout:
            return "The ad request timed out.";
        default:
            return "Internal error.";
    }
}

// Banner and Mrec share one unit kind, so a unit set up as Banner passes the check in refusal for
// either format.
UnitKind unitKindOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
        case AdFormat::Mrec:
            return UnitKind::Banner;
        case AdFormat::Interstitial:
            return UnitKind::Interstitial;
        case AdFormat::Rewarded:
            return UnitKind::Rewarded;
        case AdFormat::RewardedInterstitial:
            return UnitKind::RewardedInterstitial;
        case AdFormat::AppOpen:
            return UnitKind::AppOpen;
    }
    return UnitKind::Banner;
}

}  // namespace

AdNetwork::AdNetwork(Engine& engine) : engine_(&engine) {}
AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::current() {
    return Engine::current().system<AdNetwork>();
}

double AdNetwork::now() const {
    return engine_->time().unscaledTime;
}

void AdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    initializeCalls_++;
    // The call is already counted, but the callback is dropped and initialized_ stays as it was.
    if (settings_.initNever) return;
    later(settings_.initLatency, [this, done = std::move(onComplete)] {
        // Set before the callback runs, so a game that asks initialized() from inside it gets
        // true.
        initialized_ = true;
        if (done) done(initializationStatus());
    });
}

InitializationStatus AdNetwork::initializationStatus() const {
    InitializationStatus status;
    for (const AdapterSetting& a : settings_.adapters) {
        AdapterStatus s;
        s.state = a.ready ? AdapterState::Ready : AdapterState::NotReady;
        s.description = a.ready ? "Ready." : "The adapter did not start.";
        // Seconds to whole milliseconds, fraction cut off: 0.25 becomes 250. Every adapter reports
        // this same figure, ready or not.
        s.latencyMillis = static_cast<int>(settings_.initLatency * 1000);
        status.adapterStatusMap.emplace_back(a.name, s);
    }
    return status;
}

void AdNetwork::setRequestConfiguration(RequestConfiguration configuration) {
    configuration_ = std::move(configuration);
}

void AdNetwork::runOnMainThread(std::function<void()> work) {
    scheduler_.post(std::move(work));
}

// The mode is read when the event is raised, so switching it later does not move events already
// queued. In direct mode the game's code runs inside this call and may call back into the network,
// so callers should finish their own state changes first.
void AdNetwork::deliver(std::function<void()> event) {
    if (mainThread_)
        scheduler_.post(std::move(event));
    else
        event();
}

void AdNetwork::later(double seconds, std::function<void()> step) {
    scheduler_.after(now(), seconds, std::move(step));
}

void AdNetwork::input(Engine&) {
    scheduler_.pump(now());
}

// Chances of 0 or less and 1 or more are settled without a random number, so such settings leave
// the seeded sequence untouched.
bool AdNetwork::draw(float probability) const {
    if (probability <= 0.f) return false;
    if (probability >= 1.f) return true;
    return Random::value() < probability;
}

std::string AdNetwork::refusal(AdFormat format, const std::string& unitId) const {
    if (unitId.empty()) return "The ad unit id is empty.";
    // With no units configured, any non-empty id is accepted for every format.
    if (settings_.units.empty()) return "";
    auto it = settings_.units.find(unitId);
    if (it == settings_.units.end())
        return "The ad unit '" + unitId + "' is not known to the network.";
    if (it->second != unitKindOf(format))
        return "The ad unit '" + unitId + "' does not serve " + adFormatKey(format) + " ads.";
    return "";
}

std::string AdNetwork::adapterName() const {
    for (const AdapterSetting& a : settings_.adapters)
        if (a.ready) return a.name;
    return "GroundworkSimNetwork";
}

AdNetwork::LoadOutcome AdNetwork::decideLoad(AdFormat format, const std::string& unitId,
                                             const AdRequest& request) {
    // Recorded before any check, so refused and unfilled loads appear in requests() too.
    requests_.push_back({format, unitId, request, now()});
    const FormatBehaviour& b = settings_.of(format);
    LoadOutcome o;
    // Latency is drawn before fill, and even for a load that is then refused; reordering the draws
    // would change what a given seed produces. Limits of 1 and 3 draw a value between them, while
    // 2 and 2 give 2 without a draw.
    o.latency = b.latencyMax > b.latencyMin ? Random::range(static_cast<float>(b.latencyMin),
                                                            static_cast<float>(b.latencyMax))
                                            : b.latencyMin;
    // This does not end the decision: the outcome may also be marked filled, so the caller has to
    // look at this flag as well.
    o.neverAnswers = b.answersNever;
    if (std::string why = refusal(format, unitId); !why.empty()) {
        o.error.code = AdError::InvalidRequest;
        o.error.message = why;
        return o;
    }
    if (!draw(b.fill)) {
        o.error.code = b.error;
        o.error.message = errorMessage(b.error);
        return o;
    }
    o.filled = true;
    // Only filled loads advance the counter: a fill, a miss and a fill give sim-1, no id, then
    // sim-2.
    o.response = {"sim-" + std::to_string(++responses_), adapterName()};
    return o;
}

std::vector<std::shared_ptr<BannerView>> AdNetwork::bannersOnScreen() const {
    std::vector<std::shared_ptr<BannerView>> out;
    // Banners are held weakly, so one the game has released is skipped here; the rest come out in
    // the order they were tracked.
    for (const auto& weak : banners_)
        if (auto view = weak.lock(); view && view->visible()) out.push_back(view);
    return out;
}

void AdNetwork::closeShowingAd() {
    if (showing_) showing_->close();
}

void AdNetwork::openAdInspector(std::function<void(const AdError*)> onClosed) {
    auto refuse = [this, &onClosed](std::string message) {
        AdError e;
        e.code = AdError::InspectorUnavailable;
        e.message = std::move(message);
        // The error is captured by value because the callback gets a pointer to it after this
        // function has returned; that pointer is good only during the callback.
        later(0, [this, e, done = std::move(onClosed)] { deliver([e, done] { done(&e); }); });
    };
    if (inspectorOpen_) return refuse("The ad inspector is already open.");
    if (settings_.inspectorFails) return refuse("The ad inspector could not be opened.");
    if (!initialized_) return refuse("The ad network is not initialised yet.");
    inspectorOpen_ = true;
    inspectorClosed_ = std::move(onClosed);
    // Ties the timer to this opening. Open takes token 1, a manual close makes it 2 and reopening
    // makes it 3, so the first timer, still holding 1, leaves the second session alone.
    const uint64_t token = ++inspectorToken_;
    later(settings_.inspectorTime, [this, token] {
        if (token == inspectorToken_) closeAdInspector();
    });
}

void AdNetwork::closeAdInspector() {
    if (!inspectorOpen_) return;
    inspectorOpen_ = false;
    inspectorToken_++;
    // Callback and state are cleared before delivery, since a direct callback may open the
    // inspector again and store a new one that must not be wiped.
    auto done = std::move(inspectorClosed_);
    inspectorClosed_ = nullptr;
    if (done) deliver([done] { done(nullptr); });
}

}  // namespace gw
