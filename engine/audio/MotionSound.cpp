/*
 * Compares the active parts' local poses with those stored in the previous timed frame and plays
 * or stops the source accordingly. Enabling forgets the poses, so the first timed update only
 * records them. Disabling stops the source at once, without waiting out `hold`.
 */
#include "engine/audio/MotionSound.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace gw {

GW_COMPONENT(MotionSound);

void MotionSound::fields(Fields& f) {
    Component::fields(f);
    f("source", source)("parts", parts)("degreesPerSecond", degreesPerSecond)(
        "unitsPerSecond", unitsPerSecond)("hold", hold);
}

void MotionSound::onEnable() {
    last_.assign(parts.size(), Pose{});
    moving_ = false;
    stillFor_ = 0.f;
}

void MotionSound::onDisable() {
    if (source && source->isPlaying()) source->stop();
}

bool MotionSound::anyMoved(float dt) {
    last_.resize(parts.size());
    bool moved = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        Pose& was = last_[i];
        const Transform* part = parts[i].get();
        if (!part || !part->gameObject().activeInHierarchy()) {
            // A part that comes back is only recorded in its first frame, so a jump made meanwhile
            // is not motion.
            was.known = false;
            continue;
        }
        const Quat rotation = part->localRotation();
        const Vec3 position = part->localPosition();
        if (was.known && dt > 0.f) {
            // q and -q are the same rotation, hence the absolute value; a dot rounded above 1
            // would make acos return NaN.
            const float dot = std::min(1.f, std::fabs(glm::dot(was.rotation, rotation)));
            const float degrees = 2.f * std::acos(dot) * kRadToDeg;
            const float units = glm::length(position - was.position);
            moved = moved || degrees > degreesPerSecond * dt || units > unitsPerSecond * dt;
        }
        was = {true, rotation, position};
    }
    return moved;
}

void MotionSound::update() {
    const float dt = Time::deltaTime();
    // A frame without game time (paused) moves nothing and says nothing about motion.
    if (dt > 0.f) moving_ = anyMoved(dt);
    if (moving_ && dt > 0.f) {
        stillFor_ = 0.f;
        if (source && source->isActiveAndEnabled() && !source->isPlaying()) source->play();
        return;
    }
    // Unscaled time keeps counting in a pause, so the sound still stops after `hold`.
    stillFor_ += Time::unscaledDeltaTime();
    if (stillFor_ >= hold && source && source->isPlaying()) source->stop();
}

}  // namespace gw
