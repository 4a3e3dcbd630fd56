#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

// A particle effect (sand, dust, sparks). Headless it keeps the emission state and how many
// particles are alive, as a renderer would see them: particles leave at `rateOverTime` a
// second while emitting and each lives `startLifetime` seconds. Runs on game time.
class ParticleSystem : public Component {
    GW_COMPONENT_DECL(ParticleSystem)

public:
    float duration = 5.f;  // seconds of emission per cycle
    bool looping = true;   // emits cycle after cycle until stopped
    bool playOnAwake = true;
    float startLifetime = 5.f;  // seconds
    float rateOverTime = 10.f;  // particles per second
    float startSpeed = 2.f;     // m/s along the object's up axis, spread over the cone
    float startSize = 0.3f;     // m
    Color startColor{0.8f, 0.7f, 0.5f, 0.8f};
    float gravityModifier = 0.f;  // share of gravity pulling the particles down
    float coneAngle = 25.f;       // degrees of spread around the up axis

    // One live particle, for drawing.
    struct Particle {
        Vec3 position{0.f};
        float size = 0.f;
        Color color;
    };

    void fields(Fields& f) override;

    // Starts emitting from the beginning of a cycle (continues if already playing).
    void play();
    // Stops emitting; the particles out already live on until their lifetime ends.
    void stop();
    // Stops and removes every particle.
    void clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Particles are still alive (emitting, or fading out after a stop).
    bool isAlive() const { return particleCount() > 0 || emitting_; }
    int particleCount() const;
    // The live particles now, in world space. Each follows from when it left, so the effect
    // needs no per-particle state: a particle leaves the object's position at its emission
    // time in a direction of its own within the cone, and fades out over its lifetime.
    void particles(std::vector<Particle>& out) const;
    // Seconds since play().
    double time() const { return time_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool playing_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    double emitStart_ = 0.0;  // on the time_ clock
    double emitEnd_ = 0.0;    // when emission stopped (only read while not emitting)
};

}  // namespace gw
