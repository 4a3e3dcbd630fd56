/*
 * Runs one showing of a loaded ad on the network's clock. present() checks that the ad may be
 * shown, raises the opening events and schedules an optional click and the end; the scheduled end
 * or close(), whichever comes first, goes through finish(). Events and the reward leave through
 * the network's deliver(). The ad must be owned by a shared_ptr, since it hands out references to
 * itself.
 */
#include "engine/services/FullScreenAd.h"

#include <algorithm>

namespace gw {

FullScreenAd::FullScreenAd(AdNetwork& network, AdFormat format, std::string unitId,
                           ResponseInfo response)
    : network_(&network),
      format_(format),
      unitId_(std::move(unitId)),
      response_(std::move(response)),
      loadedAt_(network.now()) {}

bool FullScreenAd::expired() const {
    return network_->now() - loadedAt_ >= network_->settings().of(format_).expiry;
}

double FullScreenAd::playedSeconds() const {
    return playing_ ? std::min(network_->now() - startedAt_, length_) : 0.0;
}

// The arguments are captured as copies, so a caller may pass a local object. destroyed_ is looked
// at on delivery, so destroy() also silences events already queued.
template <class... A>
void FullScreenAd::raise(Event<A...> FullScreenAd::*event, A... args) {
    network_->deliver([self = shared_from_this(), event, args...] {
        if (!self->destroyed_) (self.get()->*event).invoke(args...);
    });
}

void FullScreenAd::failShow(int code, std::string message) {
    AdError e;
    e.code = code;
    e.message = std::move(message);
    raise<const AdError&>(&FullScreenAd::onAdFullScreenContentFailed, e);
}

void FullScreenAd::present(RewardCallback onReward) {
    if (destroyed_) return failShow(AdError::Destroyed, "The ad has been destroyed.");
    if (shown_) return failShow(AdError::AlreadyShown, "The ad has already been shown.");
    if (expired()) return failShow(AdError::Expired, "The ad has expired; load a new one.");
    if (network_->showingAd())
        return failShow(AdError::AnotherAdShowing, "Another full-screen ad is on screen.");
    // Set before the draw, so a failed presentation uses the ad up. The refusals above leave it
    // unset, and an ad refused because of another one can be shown later.
    shown_ = true;
    const FormatBehaviour& b = network_->settings().of(format_);
    if (network_->draw(b.showFail))
        return failShow(AdError::Internal, "The ad could not be presented.");

    playing_ = true;
    startedAt_ = network_->now();
    length_ = b.length;
    onReward_ = std::move(onReward);
    const uint64_t token = ++showToken_;
    network_->beginShowing(shared_from_this());
    raise(&FullScreenAd::onAdFullScreenContentOpened);
    raise(&FullScreenAd::onAdImpressionRecorded);
    raise<const AdValue&>(&FullScreenAd::onAdPaid,
                          AdValue{network_->settings().currency, b.paidMicros});

    // The scheduled calls hold the ad weakly, so they do not keep it alive.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    // A click comes after 1 s, or halfway through an ad shorter than 2 s.
    if (network_->draw(b.click))
        network_->later(std::min(1.0, length_ / 2), [weak, token] {
            auto self = weak.lock();
            if (self && self->playing_ && self->showToken_ == token)
                self->raise(&FullScreenAd::onAdClicked);
        });
    const bool watched = network_->draw(b.watch);
    network_->later(watched ? length_ : std::min(b.closeAfter, length_), [weak, token, watched] {
        if (auto self = weak.lock()) self->finish(token, watched);
    });
}

void FullScreenAd::close() {
    if (!playing_) return;
    // The 1e-9 s absorbs rounding when the close falls right at the end.
    finish(showToken_, network_->now() - startedAt_ + 1e-9 >= length_);
}

void FullScreenAd::finish(uint64_t token, bool watched) {
    // The first call ends the showing and changes the token, so the later one does nothing.
    if (!playing_ || token != showToken_) return;
    playing_ = false;
    showToken_++;
    auto self = shared_from_this();
    network_->endShowing();
    // Queued ahead of the closed event.
    if (watched && onReward_)
        network_->deliver([self, reward = onReward_] {
            if (!self->destroyed_) reward(Reward{});
        });
    raise(&FullScreenAd::onAdFullScreenContentClosed);
}

}  // namespace gw
