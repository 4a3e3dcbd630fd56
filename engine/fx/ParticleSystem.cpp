#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace gw {

GW_COMPONENT(ParticleSystem);

void ParticleSystem::fields(Fields& f) {
    Component::fields(f);
    f("duration", duration)("looping", looping)("playOnAwake", playOnAwake);
    f("startLifetime", startLifetime)("rateOverTime", rateOverTime);
    f("startSpeed", startSpeed)("startSize", startSize)("startColor", startColor);
    f("gravityModifier", gravityModifier)("coneAngle", coneAngle);
}

namespace {
// A well-mixed number in [0, 1) from a particle's index and a salt (splitmix64's finaliser).
float unitHash(uint64_t index, uint64_t salt) {
    uint64_t z = index * 0x9e3779b97f4a7c15ULL + salt;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
}
}  // namespace

void ParticleSystem::particles(std::vector<Particle>& out) const {
    out.clear();
    if (rateOverTime <= 0.f || startLifetime <= 0.f) return;
    const double last = emitting_ ? time_ : emitEnd_;
    const double first = std::max(emitStart_, time_ - startLifetime);
    if (last <= first) return;
    const double step = 1.0 / rateOverTime;
    const auto k0 = static_cast<uint64_t>(std::ceil((first - emitStart_) / step - 1e-6));
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rotation = t.rotation();
    const Vec3 gravity(0.f, -9.81f * gravityModifier, 0.f);
    for (uint64_t k = k0;; ++k) {
        const double born = emitStart_ + static_cast<double>(k) * step;
        if (born >= last - 1e-9) break;  // one leaving right now is not out yet
        const auto age = static_cast<float>(time_ - born);
        if (age < 0.f || age >= startLifetime) continue;
        const float tilt = coneAngle * kDegToRad * std::sqrt(unitHash(k, 1));
        const float around = 6.2831853f * unitHash(k, 2);
        const Vec3 local(std::sin(tilt) * std::cos(around), std::cos(tilt),
                         std::sin(tilt) * std::sin(around));
        Particle p;
        p.position = origin + rotation * local * (startSpeed * age) + 0.5f * gravity * age * age;
        p.size = startSize;
        p.color = startColor;
        p.color.a *= 1.f - age / startLifetime;
        out.push_back(p);
    }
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
