/*
 * Runs a banner view through loading, impression, refresh and destruction, with the network
 * supplying load outcomes, delays and event delivery. loadAd() takes a new token, requestAd() asks
 * for an outcome, loadFinished() applies it, and scheduleRefresh() leads back to requestAd() under
 * the same token. loadAd() and destroy() raise loadToken_, so answers and refresh steps that carry
 * an older token are ignored. Timed steps hold weak pointers and do not keep a view alive; queued
 * events hold shared ones until they are delivered.
 */
#include "engine/services/BannerView.h"

#include <algorithm>

#include "engine/services/AdNetwork.h"

namespace gw {

BannerView::BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : network_(&network), unitId_(std::move(unitId)), size_(size), position_(position) {}

std::shared_ptr<BannerView> BannerView::create(std::string unitId, AdSize size,
                                               AdPosition position) {
    AdNetwork& network = AdNetwork::current();
    // The view must be owned by a shared_ptr, since shared_from_this() and weak_from_this() are
    // used throughout its life.
    auto view = std::make_shared<BannerView>(network, std::move(unitId), size, position);
    network.track(view);
    return view;
}

AdFormat BannerView::format() const {
    return size_ == AdSize::mediumRectangle() ? AdFormat::Mrec : AdFormat::Banner;
}

template <class... A>
void BannerView::raise(Event<A...> BannerView::*event, A... args) {
    // The arguments are captured by copy, even those passed by reference, so an error or a value
    // is still there when the event is delivered after the caller has returned.
    network_->deliver([self = shared_from_this(), event, args...] {
        if (!self->destroyed_) (self.get()->*event).invoke(args...);
    });
}

void BannerView::loadAd(const AdRequest& request) {
    if (destroyed_) return;
    request_ = request;
    requestAd(++loadToken_);
}

void BannerView::requestAd(uint64_t token) {
    const AdNetwork::LoadOutcome o = network_->decideLoad(format(), unitId_, request_);
    // No timer is set, so neither event comes. If this was a refresh, the refreshing stops too,
    // until the next loadAd().
    if (o.neverAnswers) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    network_->later(o.latency, [weak, token, o] {
        if (auto self = weak.lock()) self->loadFinished(token, o.filled, o.error, o.response);
    });
}

void BannerView::loadFinished(uint64_t token, bool filled, const AdError& error,
                              const ResponseInfo& response) {
    if (destroyed_ || token != loadToken_) return;
    const FormatBehaviour& b = network_->settings().of(format());
    if (!filled) {
        raise<const AdError&>(&BannerView::onAdLoadFailed, error);
        // After an earlier success loaded_ is still true, so the old ad stays and another try
        // follows a full refresh time later. A view that has never loaded an ad does not retry.
        if (loaded_) scheduleRefresh(token, b.refresh);
        return;
    }
    loaded_ = true;
    visible_ = true;
    counted_ = false;
    loads_++;
    response_ = response;
    raise(&BannerView::onAdLoaded);
    // Counted after the loaded handler has had its say over whether the ad stays on screen.
    network_->deliver([self = shared_from_this()] { self->countIfSeen(); });
    scheduleRefresh(token, b.refresh);
}

void BannerView::countIfSeen() {
    if (counted_ || !visible()) return;
    // Set before the events are raised, so a show() called from one of their handlers does not
    // record the impression again.
    counted_ = true;
    const FormatBehaviour& b = network_->settings().of(format());
    raise(&BannerView::onAdImpressionRecorded);
    raise<const AdValue&>(&BannerView::onAdPaid,
                          AdValue{network_->settings().currency, b.paidMicros});
    if (network_->draw(b.click)) raise(&BannerView::onAdClicked);
}

// Counts on-screen time in steps: a step that ends with the view hidden does not count.
void BannerView::scheduleRefresh(uint64_t token, double onScreenLeft) {
    // Read anew at each step, so setting the refresh time to zero also ends a countdown under way.
    if (network_->settings().of(format()).refresh <= 0) return;
    constexpr double kStep = 1.0;  // s
    // A refresh time of 2.5 s runs as steps of 1, 1 and 0.5 while the view is visible. The small
    // tolerance below keeps a rounding remainder from adding another step.
    const double step = std::min(kStep, onScreenLeft);
    std::weak_ptr<BannerView> weak = weak_from_this();
    network_->later(step, [weak, token, onScreenLeft, step] {
        auto self = weak.lock();
        if (!self || self->destroyed_ || token != self->loadToken_) return;
        const double left = self->visible() ? onScreenLeft - step : onScreenLeft;
        if (left > 1e-9)
            self->scheduleRefresh(token, left);
        else
            self->requestAd(token);
    });
}

void BannerView::show() {
    if (destroyed_) return;
    visible_ = true;
    countIfSeen();
}

void BannerView::hide() {
    visible_ = false;
}

void BannerView::destroy() {
    destroyed_ = true;
    visible_ = false;
    loadToken_++;
}

}  // namespace gw
