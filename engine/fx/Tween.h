#pragma once

#include <functional>
#include <memory>

#include "engine/fx/TweenState.h"

namespace gw {

// A handle to one running tween, made by the functions of Tweens. It never dangles: once the
// tween is killed (or its target destroyed) the handle reads as inactive and does nothing.
// The setters shape the tween before it starts and return the handle for chaining:
//   Tweens::localRotate(body, {0, -25.2f, 0}, 2.f).setEase(Ease::InOutSine).setDelay(0.5f);
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    bool isActive() const;    // not killed
    bool isPlaying() const;   // active, not paused, not complete
    bool isComplete() const;  // played to its end (kept only when auto-kill is off)
    double elapsed() const;   // seconds since the (re)start, delay included

    Tween& setEase(Ease curve);
    Tween& setDelay(float seconds);
    // `cycles` in all, -1 for endless; Yoyo goes back and forth.
    Tween& setLoops(int cycles, LoopType type = LoopType::Restart);
    Tween& setRelative(bool relative = true);
    Tween& setUnscaled(bool unscaled = true);
    Tween& setAutoKill(bool autoKill);
    Tween& setRotateMode(RotateMode mode);
    // Jumps to `value` now and tweens from there to where the target was.
    Tween& from(const Vec3& value);
    Tween& onComplete(std::function<void()> callback);

    void play();   // resumes a paused tween
    void pause();  // holds it where it is
    // Back to the start value and plays again, the delay first unless told otherwise.
    void restart(bool includeDelay = true);
    void complete();
    void kill(bool completeFirst = false);

private:
    std::shared_ptr<TweenState> live() const;
    std::weak_ptr<TweenState> state_;
};

}  // namespace gw
