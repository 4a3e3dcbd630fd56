/*
 * Forwards each handle call to the shared tween state, which the handle only observes through a
 * weak pointer. All access goes through one lookup, so on a dead tween queries return false or
 * zero and setters do nothing but still chain.
 */
#include "engine/fx/Tween.h"

#include <algorithm>

namespace gw {

// A killed state can outlive its kill until the system sweeps it, so the flag is tested as well as
// the pointer.
std::shared_ptr<TweenState> Tween::live() const {
    auto s = state_.lock();
    return s && !s->killed ? s : nullptr;
}

bool Tween::isActive() const {
    return live() != nullptr;
}

bool Tween::isPlaying() const {
    auto s = live();
    return s && s->playing && !s->completed;
}

bool Tween::isComplete() const {
    auto s = live();
    return s && s->completed;
}

double Tween::elapsed() const {
    auto s = live();
    return s ? s->elapsed : 0.0;
}

Tween& Tween::setEase(Ease curve) {
    if (auto s = live()) s->settings.ease = curve;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto s = live()) s->settings.delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::setLoops(int cycles, LoopType type) {
    if (auto s = live()) {
        // Any negative count becomes -1, and 0 becomes 1, so a tween runs at least one cycle.
        s->settings.loops = cycles < 0 ? -1 : std::max(1, cycles);
        s->settings.loopType = type;
    }
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    if (auto s = live()) s->settings.relative = relative;
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (auto s = live()) s->settings.unscaled = unscaled;
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    if (auto s = live()) s->settings.autoKill = autoKill;
    return *this;
}

Tween& Tween::setRotateMode(RotateMode mode) {
    if (auto s = live()) s->settings.rotateMode = mode;
    return *this;
}

// Reads the relative and rotate mode settings at once, so set those before calling it.
Tween& Tween::from(const Vec3& value) {
    if (auto s = live()) s->startFrom(value);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto s = live()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::play() {
    // A completed tween stays still after this, since its step checks `completed` too; restart()
    // clears that flag.
    if (auto s = live()) s->playing = true;
}

void Tween::pause() {
    if (auto s = live()) s->playing = false;
}

void Tween::restart(bool includeDelay) {
    if (auto s = live()) s->restart(includeDelay);
}

void Tween::complete() {
    if (auto s = live()) s->complete();
}

void Tween::kill(bool completeFirst) {
    if (auto s = live()) s->kill(completeFirst);
}

}  // namespace gw
