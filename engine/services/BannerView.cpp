#include "engine/services/BannerView.h"

#include "engine/services/AdNetwork.h"

namespace gw {

BannerView::BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : network_(&network), unitId_(std::move(unitId)), size_(size), position_(position) {}

std::shared_ptr<BannerView> BannerView::create(std::string unitId, AdSize size,
                                               AdPosition position) {
    AdNetwork& network = AdNetwork::current();
    auto view = std::make_shared<BannerView>(network, std::move(unitId), size, position);
    network.track(view);
    return view;
}

AdFormat BannerView::format() const {
    return size_ == AdSize::mediumRectangle() ? AdFormat::Mrec : AdFormat::Banner;
}

template <class... A>
void BannerView::raise(Event<A...> BannerView::*event, A... args) {
    network_->deliver([self = shared_from_this(), event, args...] {
        if (!self->destroyed_) (self.get()->*event).invoke(args...);
    });
}

void BannerView::loadAd(const AdRequest& request) {
    if (destroyed_) return;
    const AdNetwork::LoadOutcome o = network_->decideLoad(format(), unitId_, request);
    const uint64_t token = ++loadToken_;
    std::weak_ptr<BannerView> weak = weak_from_this();
    network_->later(o.latency, [weak, token, o] {
        if (auto self = weak.lock()) self->loadFinished(token, o.filled, o.error, o.response);
    });
}

void BannerView::loadFinished(uint64_t token, bool filled, const AdError& error,
                              const ResponseInfo& response) {
    if (destroyed_ || token != loadToken_) return;
    if (!filled) {
        raise<const AdError&>(&BannerView::onAdLoadFailed, error);
        return;
    }
    loaded_ = true;
    visible_ = true;
    response_ = response;
    const FormatBehaviour& b = network_->settings().of(format());
    raise(&BannerView::onAdLoaded);
    raise(&BannerView::onAdImpressionRecorded);
    raise<const AdValue&>(&BannerView::onAdPaid,
                          AdValue{network_->settings().currency, b.paidMicros});
    if (network_->draw(b.click)) raise(&BannerView::onAdClicked);
}

void BannerView::show() {
    if (!destroyed_) visible_ = true;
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
