/*
 * Turns calls on a component into calls on its engine, reached through the owning object: enabling
 * goes to Engine's lifecycle methods, sequences and timers to the scheduler with the component as
 * owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace gw {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // While the object is inactive or the component is queued for destruction, just the flag
    // changes; no hook runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyQueued_) return;
    if (on && !live_) engine().enableComponent(*this);
    if (!on && live_) engine().disableComponent(*this);
}

// Tests the object, not the enabled flag, so a switched-off component on an active object can
// start one. A sequence that ends before its first wait returns 0 too.
CoroutineId Component::startCoroutine(Coroutine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::warning("coroutine not started: " + (gameObject_ ? gameObject_->path() : std::string("?")) + " is inactive");
        return 0;
    }
    Engine& e = engine();
    return e.scheduler().start(this, std::move(routine), e.clock());
}

void Component::stopCoroutine(CoroutineId id) { engine().scheduler().stop(id); }
void Component::stopAllCoroutines() { engine().scheduler().stopAll(this); }

CoroutineId Component::invoke(std::function<void()> action, double delay) {
    return invokeRepeating(std::move(action), delay, 0.0);
}

CoroutineId Component::invokeRepeating(std::function<void()> action, double delay,
                                       double interval) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::warning("timer not started: " + (gameObject_ ? gameObject_->path() : std::string("?")) + " is inactive");
        return 0;
    }
    Engine& e = engine();
    return e.scheduler().startTimer(this, std::move(action), delay, interval, e.clock());
}

}  // namespace gw
