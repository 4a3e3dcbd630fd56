#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/services/AdTypes.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/SimScheduler.h"

namespace gw {

class BannerView;
class Engine;
class FullScreenAd;

// The simulated ad network SDK, one per engine. It behaves like a mobile ad network from the
// game's side: initialisation reports its mediation adapters; loads take real time and may
// find no ad; full-screen ads play for their length and may be closed early; every load is
// recorded with its request extras. What it does is decided by its settings (ServiceSettings),
// drawing from the game's seeded random generator where a setting is a probability.
//
// Time: the network runs on the engine's unscaled clock, since games often stop their own
// clock while an ad covers the screen. Headless, an ad of length 5 s thus plays for 300 frames
// of 1/60 s whatever the game's time scale is.
//
// Threads: there are none. Until the game asks for main-thread delivery, the network raises
// its events at the moment they happen, even inside the game's own call (a show raises
// "opened" before it returns), as a network thread would; with main-thread delivery every
// event and load answer is queued and raised at the start of a frame, in order.
class AdNetwork final : public EngineSystem {
public:
    explicit AdNetwork(Engine& engine);
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The network of the running engine.
    static AdNetwork& current();

    AdNetworkSettings& settings() { return settings_; }
    const AdNetworkSettings& settings() const { return settings_; }

    // ---- what the game calls
    // Starts the network; `onComplete` gets the adapters' states once it is up (never, when a
    // setting says so). The answer comes straight from the network, not through the main-thread
    // queue.
    void initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool initialized() const { return initialized_; }
    int initializeCalls() const { return initializeCalls_; }
    void setRaiseEventsOnMainThread(bool on) { mainThread_ = on; }
    bool raisesEventsOnMainThread() const { return mainThread_; }
    void setRequestConfiguration(RequestConfiguration configuration);
    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    // The network's main-thread executor: `work` runs at the start of the next frame.
    void runOnMainThread(std::function<void()> work);
    // Opens the ad inspector; `onClosed` gets null when the player closed it, else the error
    // that kept it from opening.
    void openAdInspector(std::function<void(const AdError*)> onClosed);

    // ---- what the player, the desktop front end and the tests see and do
    const std::vector<AdRequestRecord>& requests() const { return requests_; }
    std::vector<std::shared_ptr<BannerView>> bannersOnScreen() const;
    FullScreenAd* showingAd() const { return showing_.get(); }
    // The player presses the close button of the full-screen ad on screen.
    void closeShowingAd();
    bool adInspectorOpen() const { return inspectorOpen_; }
    void closeAdInspector();

    // Frame step 1: what has fallen due, then the main-thread queue.
    void input(Engine&) override;

    // ---- used by the ad objects
    struct LoadOutcome {
        bool neverAnswers = false;  // the request is lost: no answer ever comes
        bool filled = false;
        AdError error;
        ResponseInfo response;
        double latency = 0;
    };
    double now() const;
    // Raises an event for the game: queued for the main thread when asked for, else at once.
    void deliver(std::function<void()> event);
    void later(double seconds, std::function<void()> step);
    // Records a load and decides what it finds.
    LoadOutcome decideLoad(AdFormat format, const std::string& unitId, const AdRequest& request);
    bool draw(float probability) const;
    void beginShowing(std::shared_ptr<FullScreenAd> ad) { showing_ = std::move(ad); }
    void endShowing() { showing_.reset(); }
    void track(const std::shared_ptr<BannerView>& view) { banners_.push_back(view); }

private:
    std::string refusal(AdFormat format, const std::string& unitId) const;
    InitializationStatus initializationStatus() const;
    std::string adapterName() const;

    Engine* engine_;
    AdNetworkSettings settings_;
    SimScheduler scheduler_;
    RequestConfiguration configuration_;
    std::vector<AdRequestRecord> requests_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::shared_ptr<FullScreenAd> showing_;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    bool mainThread_ = false;
    bool inspectorOpen_ = false;
    uint64_t inspectorToken_ = 0;
    std::function<void(const AdError*)> inspectorClosed_;
    uint64_t responses_ = 0;
};

}  // namespace gw
