#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/fx/Tween.h"

namespace gw {

class Engine;
class Transform;

// Steps every tween once a frame, after the late updates: on the frame's scaled time (so a
// time scale of 0 holds them) or, for unscaled tweens, on real time. A tween made during a
// frame first moves in the next one, so its end comes `duration` seconds after it was made.
class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(Engine&) {}

    Tween add(std::shared_ptr<TweenState> tween);
    // Kills every tween whose target is `target`; returns how many.
    int kill(const Transform& target, bool completeFirst = false);
    // Tweens alive on `target`.
    int count(const Transform& target) const;
    size_t size() const;

    void lateUpdate(Engine& engine) override;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace gw
