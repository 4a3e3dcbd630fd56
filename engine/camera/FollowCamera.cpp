/*
 * Moves a camera around a target once per late update. The orbit inputs first move the two axis
 * values, then the heading is damped towards the target's, the rig's point is worked out from
 * both, and the camera moves there and turns to its aim point. Each step reads what the one before
 * it wrote, so their order matters. A snap skips the damping of heading and position for one
 * update.
 */
#include "engine/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerSettings.h"

namespace gw {

GW_COMPONENT(FollowCamera);

namespace {
const EnumNames kHeadingNames{{"targetForward", "positionDelta"}};
// Slower than this (metres a second) the target counts as standing, and keeps its heading.
constexpr float kMinHeadingSpeed = 0.1f;

// The share of the remaining gap a damped value covers in `dt`.
float dampShare(float damping, float dt) {
    // The exponential makes the result independent of the frame rate: with damping 0.1, one step
    // of 0.1 s covers 63% of the gap, and two steps of 0.05 s cover the same 63% together.
    return damping <= 0.f ? 1.f : 1.f - std::exp(-dt / damping);
}

// Compass angle of a direction on the ground: 0 along +Z, 90 along +X.
bool yawOf(const Vec3& direction, float minLength, float& yaw) {
    // Height is dropped before measuring, so a direction that is nearly vertical returns false and
    // leaves `yaw` untouched.
    const Vec2 flat(direction.x, direction.z);
    if (glm::length(flat) <= minLength) return false;
    yaw = std::atan2(flat.x, flat.y) * kRadToDeg;
    return true;
}

OrbitRig mix(const OrbitRig& a, const OrbitRig& b, float t) {
    return {a.height + (b.height - a.height) * t, a.radius + (b.radius - a.radius) * t,
            a.trackedObjectOffset + (b.trackedObjectOffset - a.trackedObjectOffset) * t};
}
}  // namespace

void FollowCamera::fields(Fields& f) {
    Component::fields(f);
    f("follow", follow)("lookAt", lookAt);
    // The rows must stay in the order of the Rig enum, since `rigs` is indexed by it.
    const char* names[3][3] = {{"topHeight", "topRadius", "topOffset"},
                               {"middleHeight", "middleRadius", "middleOffset"},
                               {"bottomHeight", "bottomRadius", "bottomOffset"}};
    for (size_t i = 0; i < rigs.size(); ++i)
        f(names[i][0], rigs[i].height)(names[i][1], rigs[i].radius)(names[i][2],
                                                                    rigs[i].trackedObjectOffset);
    f.enumeration("headingMode", headingMode, kHeadingNames);
    f("xAxisValue", xAxisValue)("yAxisValue", yAxisValue);
    f("xAxisSpeed", xAxisSpeed)("yAxisSpeed", yAxisSpeed);
    f("positionDamping", positionDamping)("headingDamping", headingDamping);
}

void FollowCamera::setTarget(GameObject* target) {
    setFollow(target);
    setLookAt(target);
}

void FollowCamera::setFollow(GameObject* target) {
    follow = target ? &target->transform() : nullptr;
}

void FollowCamera::setLookAt(GameObject* target) {
    lookAt = target ? &target->transform() : nullptr;
}

OrbitRig FollowCamera::blendedRig() const {
    // Each half of the axis is stretched to a full blend: with the default rings, 0.25 lies
    // halfway between bottom and middle, giving height 1.5 and radius 5.
    const float y = std::clamp(yAxisValue, 0.f, 1.f);
    const OrbitRig& top = rigs[static_cast<size_t>(Rig::Top)];
    const OrbitRig& middle = rigs[static_cast<size_t>(Rig::Middle)];
    const OrbitRig& bottom = rigs[static_cast<size_t>(Rig::Bottom)];
    return y < 0.5f ? mix(bottom, middle, y * 2.f) : mix(middle, top, (y - 0.5f) * 2.f);
}

Vec3 FollowCamera::desiredPosition() const {
    const Transform* target = follow.get();
    if (!target) return transform().position();
    const OrbitRig r = blendedRig();
    const Quat around = quatFromEuler({0.f, heading_ + xAxisValue, 0.f});
    // The negative radius puts the camera behind the heading. The distance share scales height and
    // radius alike, so the angle of view onto the target stays the same.
    return target->position() + around * Vec3(0.f, r.height, -r.radius) * distanceShare();
}

void FollowCamera::lateUpdate() {
    const float dt = Time::deltaTime();
    // The axes move even without a follow target, while a pending snap waits until there is one.
    moveAxes(dt);
    const Transform* target = follow.get();
    if (!target) return;
    if (target != lastFollow_) {
        // A new target: no movement seen yet, and no damped swing across the level.
        lastFollow_ = target;
        lastFollowPosition_ = target->position();
        float yaw = 0.f;
        // The facing direction seeds the heading in both modes, because PositionDelta has no
        // movement to read on the first update.
        if (yawOf(target->forward(), 1e-4f, yaw)) wantedHeading_ = yaw;
        snap_ = true;
    }
    updateHeading(*target, dt);
    const Vec3 wanted = desiredPosition();
    const Vec3 now = transform().position();
    transform().setPosition(snap_ ? wanted : now + (wanted - now) * dampShare(positionDamping, dt));
    // Aiming comes after the move, since the rotation depends on where the camera now stands.
    aim();
    // Stored only now, because updateHeading needed the position from the update before.
    lastFollowPosition_ = target->position();
    snap_ = false;
}

float FollowCamera::distanceShare() const {
    return engine().system<PlayerSettings>().cameraDistance();
}

void FollowCamera::moveAxes(float dt) {
    PlayerSettings& player = engine().system<PlayerSettings>();
    const float speed = player.orbitSpeed() * (player.invertOrbit() ? -1.f : 1.f);
    // The horizontal value wraps so the orbit can go round without end; the vertical one stops at
    // the bottom and top rings. Inverting turns both axes.
    xAxisValue = wrapDegrees360(xAxisValue + xAxisInput * speed * xAxisSpeed * dt);
    yAxisValue = std::clamp(yAxisValue + yAxisInput * speed * yAxisSpeed * dt, 0.f, 1.f);
}

void FollowCamera::updateHeading(const Transform& target, float dt) {
    float yaw = 0.f;
    // PositionDelta compares a distance, so the speed limit is multiplied by `dt`: at 0.02 s the
    // target must have moved more than 0.002. If neither mode yields a direction, the last wanted
    // heading stays.
    if (headingMode == HeadingMode::TargetForward) {
        if (yawOf(target.forward(), 1e-4f, yaw)) wantedHeading_ = yaw;
    } else if (dt > 0.f &&
               yawOf(target.position() - lastFollowPosition_, kMinHeadingSpeed * dt, yaw)) {
        wantedHeading_ = yaw;
    }
    heading_ =
        snap_ ? wantedHeading_
              : heading_ + deltaAngle(heading_, wantedHeading_) * dampShare(headingDamping, dt);
    // The wanted heading comes from atan2 and can be negative; -90 is kept as 270.
    heading_ = wrapDegrees360(heading_);
}

void FollowCamera::aim() {
    const Transform* target = lookAt.get();
    if (!target) {
        // With nothing to look at, the camera looks level along the orbit direction, over the
        // follow target.
        transform().setRotation(quatFromEuler({0.f, heading_ + xAxisValue, 0.f}));
        return;
    }
    const Vec3 offset = target->rotation() * blendedRig().trackedObjectOffset;
    transform().lookAt(target->position() + offset);
}

}  // namespace gw
