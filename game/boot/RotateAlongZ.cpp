/*
 * Turns its object each frame by speed times the frame's time, so 90 over 0.02 s adds 1.8 degrees
 * at any frame rate.
 */
#include "game/boot/RotateAlongZ.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

GW_COMPONENT(RotateAlongZ);

void RotateAlongZ::fields(gw::Fields& f) {
    Component::fields(f);
    f("speed", speed);
}

void RotateAlongZ::update() {
    transform().rotate(gw::Vec3(0.f, 0.f, speed * gw::Time::deltaTime()));
}
