#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdTypes.h"

namespace gw {

// A loaded full-screen ad of the simulated network (interstitial, rewarded, rewarded
// interstitial, app-open). It can be shown once, until it expires (its format's expiry, an hour
// unless set, after the load answered). Shown, it raises opened, impression and paid, plays
// for its length (real time) and closes; a player who watches to the end earns the reward of
// a rewarding format just before the close, one who does not closes it early. A show that
// cannot happen (expired, shown, destroyed, another ad on screen) raises "failed" with the
// reason. A destroyed ad raises nothing more.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    const ResponseInfo& getResponseInfo() const { return response_; }
    // Loaded, not shown yet, not expired, not destroyed.
    bool canShowAd() const { return !shown_ && !destroyed_ && !expired(); }
    bool expired() const;
    void destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

    // While on screen: how long it has played and how long it is (for the desktop overlay).
    bool playing() const { return playing_; }
    double playedSeconds() const;
    double length() const { return length_; }
    // The player closes it now; the reward is earned only once the ad has played to its end.
    void close();

    Event<const AdValue&> onAdPaid;
    Event<> onAdClicked;
    Event<> onAdImpressionRecorded;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;
    Event<const AdError&> onAdFullScreenContentFailed;

    FullScreenAd(AdNetwork& network, AdFormat format, std::string unitId, ResponseInfo response);

protected:
    using RewardCallback = std::function<void(const Reward&)>;
    // Loads an ad of type T; `done` gets the ad or the error, on the network's delivery path.
    template <class T>
    static void loadAs(AdFormat format, const std::string& unitId, const AdRequest& request,
                       std::function<void(std::shared_ptr<T>, const AdError*)> done);
    void present(RewardCallback onReward);

private:
    void failShow(int code, std::string message);
    void finish(uint64_t token, bool watched);
    template <class... A>
    void raise(Event<A...> FullScreenAd::*event, A... args);

    AdNetwork* network_;
    AdFormat format_;
    std::string unitId_;
    ResponseInfo response_;
    bool shown_ = false;
    bool destroyed_ = false;
    bool playing_ = false;
    double loadedAt_ = 0;  // the network's clock when the load answered
    double startedAt_ = 0;
    double length_ = 0;
    uint64_t showToken_ = 0;
    RewardCallback onReward_;
};

template <class T>
void FullScreenAd::loadAs(AdFormat format, const std::string& unitId, const AdRequest& request,
                          std::function<void(std::shared_ptr<T>, const AdError*)> done) {
    AdNetwork& network = AdNetwork::current();
    const AdNetwork::LoadOutcome o = network.decideLoad(format, unitId, request);
    if (o.neverAnswers) return;
    network.later(o.latency, [&network, unitId, o, done = std::move(done)] {
        if (!o.filled) {
            network.deliver([done, e = o.error] { done(nullptr, &e); });
            return;
        }
        auto ad = std::make_shared<T>(network, unitId, o.response);
        network.deliver([done, ad] { done(ad, nullptr); });
    });
}

}  // namespace gw
