/*
 * Owns the running tweens and steps them once per late update, handing out weak handles to them.
 * Killing only marks a tween; the sweep after each update removes it, so counts skip marked ones.
 * Callbacks may add tweens during a pass, which is why the passes that run them go by index.
 */
#include "engine/fx/TweenSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace gw {

Tween TweenSystem::add(std::shared_ptr<TweenState> tween) {
    tweens_.push_back(tween);
    return Tween(tween);
}

int TweenSystem::kill(const Transform& target, bool completeFirst) {
    int n = 0;
    // By index: completing a tween runs its callback, which may start new ones.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // A copy of the pointer, since a callback that adds a tween can reallocate the list and
        // leave a reference dangling.
        const std::shared_ptr<TweenState> t = tweens_[i];
        if (t->killed || t->target.get() != &target) continue;
        t->kill(completeFirst);
        n++;
    }
    return n;
}

int TweenSystem::count(const Transform& target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&target](const auto& t) {
        return !t->killed && t->target.get() == &target;
    }));
}

size_t TweenSystem::size() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed; }));
}

void TweenSystem::lateUpdate(Engine& engine) {
    const TimeState& time = engine.time();
    for (size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<TweenState> t = tweens_[i];  // callbacks may grow the list
        t->advance(t->settings.unscaled ? time.unscaledDeltaTime : time.deltaTime, time.frameCount);
    }
    // Sweeping only after the loop keeps the indices steady while tweens are being stepped.
    std::erase_if(tweens_, [](const auto& t) { return t->killed; });
}

}  // namespace gw
