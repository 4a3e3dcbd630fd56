/*
 * Fades a camera's background from colour to colour at a constant rate, picking the next random
 * target as each one is reached.
 */
#include "game/menu/KeepChangingColor.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

GW_COMPONENT(KeepChangingColor);

namespace {
float toward(float from, float to, float share) {
    return from + (to - from) * share;
}
}  // namespace

void KeepChangingColor::fields(gw::Fields& f) {
    Component::fields(f);
    f("cam", cam)("targetColor", targetColor)("timeLeft", timeLeft);
}

void KeepChangingColor::start() {
    if (cam) cam->clearFlags = gw::CameraClear::SolidColor;
}

void KeepChangingColor::update() {
    if (!cam) return;
    const float dt = gw::Time::deltaTime();
    gw::Color& background = cam->backgroundColor;
    // Landing exactly on the target here also keeps the division below from a zero timeLeft; with
    // timeLeft at 0, the first update jumps to targetColor.
    if (timeLeft <= dt) {
        background = targetColor;
        targetColor = {gw::Random::value(), gw::Random::value(), gw::Random::value(), 1.f};
        timeLeft = kDriftTime;
        return;
    }
    // Dividing by the time left makes the drift even: with 3 s left a 0.5 s frame covers 1/6, and
    // the next covers 1/5 of the remaining 5/6, again 1/6.
    const float share = std::clamp(dt / timeLeft, 0.f, 1.f);
    background = {
        toward(background.r, targetColor.r, share), toward(background.g, targetColor.g, share),
        toward(background.b, targetColor.b, share), toward(background.a, targetColor.a, share)};
    timeLeft -= dt;
}
