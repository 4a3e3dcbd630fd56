#pragma once

#include <functional>

namespace gw {
class Component;
}

// A mode's coins-for-an-ad offer: a press on a free-coins or double-coins button opens it, the
// next rewarded-ad reward that the facade reports pays it once, and it is dropped with the
// scene. There is one pending offer at most: a new press replaces the one that waits (whose ad
// may have failed to load), and a reward with none pending pays nothing. Its owner stays
// subscribed to the facade's reward event from the first press until close().
class RewardOffer {
public:
    explicit RewardOffer(gw::Component& owner) : owner_(owner) {}
    ~RewardOffer() = default;
    RewardOffer(const RewardOffer&) = delete;
    RewardOffer& operator=(const RewardOffer&) = delete;

    // `grant` pays the offer; it runs on the main thread when the reward is earned.
    void open(std::function<void()> grant);
    bool pending() const { return static_cast<bool>(grant_); }
    // Drops the pending offer and the subscription; the owner calls it when it goes away.
    // Only a facade that is still there is told: while the engine shuts down none is made.
    void close();

private:
    void earned();

    gw::Component& owner_;
    std::function<void()> grant_;
    bool subscribed_ = false;
};
