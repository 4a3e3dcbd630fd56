#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"

namespace gw {

class AdNetwork;

// A banner view of the simulated network: a strip or a medium rectangle at one of the seven
// screen positions. It comes on screen by itself when its ad has loaded, whatever hide said
// before (as the network's views do); then hide, show and destroy act at once. Held by the
// game as a shared handle; the network keeps only weak ones.
//
// An ad counts (impression, then paid) once it has been seen: when it is on screen as its
// loaded event has been handled, or else at the first show after that. A view hidden in its
// loaded handler records nothing until it is shown.
//
// With a refresh time set for its format, a view loads its next ad after the current one has
// been on screen that long (time spent hidden does not count). A refresh raises loaded again,
// and its impression when seen; one that finds no ad raises load-failed and keeps the ad it
// shows.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    // A new view on the network of the running engine.
    static std::shared_ptr<BannerView> create(std::string unitId, AdSize size, AdPosition position);

    void loadAd(const AdRequest& request);
    void show();
    void hide();
    // Stops a load under way; the view raises nothing more.
    void destroy();

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    AdFormat format() const;
    bool loaded() const { return loaded_; }
    // Ads this view has loaded (the first and every refresh).
    int loads() const { return loads_; }
    bool visible() const { return visible_ && loaded_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }
    const ResponseInfo& responseInfo() const { return response_; }

    Event<> onAdLoaded;
    Event<const AdError&> onAdLoadFailed;
    Event<const AdValue&> onAdPaid;
    Event<> onAdClicked;
    Event<> onAdImpressionRecorded;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;

    BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position);

private:
    void requestAd(uint64_t token);
    void loadFinished(uint64_t token, bool filled, const AdError& error,
                      const ResponseInfo& response);
    // Records the impression and its paid event if the loaded ad is on screen and has not
    // been counted yet.
    void countIfSeen();
    void scheduleRefresh(uint64_t token, double onScreenLeft);
    // Raises `event` on the game's side unless the view has been destroyed by then.
    template <class... A>
    void raise(Event<A...> BannerView::*event, A... args);

    AdNetwork* network_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    bool counted_ = true;  // the loaded ad's impression has been recorded
    int loads_ = 0;
    uint64_t loadToken_ = 0;
    AdRequest request_;  // what refreshes ask with
    ResponseInfo response_;
};

}  // namespace gw
