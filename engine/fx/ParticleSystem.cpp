#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace gw {

GW_COMPONENT(ParticleSystem);

void ParticleSystem::fields(Fields& f) {
    Component::fields(f);
    f("duration", duration)("looping", looping)("playOnAwake", playOnAwake);
    f("startLifetime", startLifetime)("rateOverTime", rateOverTime);
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

// An effect switched off with its object starts from nothing next time, like a fresh one.
void ParticleSystem::onDisable() {
    clear();
}

void ParticleSystem::play() {
    if (playing_ && emitting_) return;
    if (!isAlive()) time_ = 0.0;
    playing_ = true;
    emitting_ = true;
    emitStart_ = time_;
}

void ParticleSystem::stop() {
    if (!emitting_) {
        playing_ = false;
        return;
    }
    playing_ = false;
    emitting_ = false;
    emitEnd_ = time_;
}

void ParticleSystem::clear() {
    playing_ = false;
    emitting_ = false;
    time_ = 0.0;
    emitStart_ = emitEnd_ = 0.0;
}

int ParticleSystem::particleCount() const {
    // Particles alive now left between max(start, now - lifetime) and the end of emission.
    const double last = emitting_ ? time_ : emitEnd_;
    const double first = std::max(emitStart_, time_ - startLifetime);
    const double span = std::max(0.0, last - first);
    // Frame times add up to whole seconds only to within rounding.
    return static_cast<int>(std::floor(span * std::max(0.f, rateOverTime) + 1e-6));
}

void ParticleSystem::update() {
    if (!isAlive() && !playing_) return;
    time_ += engine().time().deltaTime;
    if (emitting_ && !looping && time_ - emitStart_ >= duration) {
        emitting_ = false;
        emitEnd_ = emitStart_ + duration;
    }
    // A finished cycle that is not looped ends the effect once its last particle dies.
    if (playing_ && !emitting_ && particleCount() == 0) playing_ = false;
}

}  // namespace gw
