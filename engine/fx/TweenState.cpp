/*
 * Runs one tween from its clock to the value written on its target. Each step adds time, waits out
 * the delay, captures both ends once, turns elapsed time into a cycle and a fraction, eases that
 * into progress and applies it. Completion, restart and "from" starts share the same capture and
 * apply steps. Captured ends are kept across restarts, so a replay begins from the same place.
 */
#include "engine/fx/TweenState.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace gw {

namespace {
// Frames of 1/60 s add up to a duration only to within rounding.
constexpr double kEndSlack = 1e-9;

bool isRotation(TweenProperty p) {
    return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}
}  // namespace

const EnumNames& loopTypeNames() {
    static const EnumNames names{{"restart", "yoyo", "incremental"}};
    return names;
}

const EnumNames& rotateModeNames() {
    static const EnumNames names{{"shortest", "euler"}};
    return names;
}

TweenState::TweenState(Engine& engine, TweenProperty p, Transform* t, const Vec3& e)
    : property(p), target(t), end(e), engine_(&engine) {
    // Stepping in the frame of creation would charge the tween for time that passed before it
    // existed.
    skipFrame_ = currentFrame();
}

uint64_t TweenState::currentFrame() const {
    return engine_->inFrame() ? engine_->time().frameCount : 0;
}

// A value tween has no need of a transform, so an empty target is fine for it and only a destroyed
// one counts; the other properties can't work without one.
bool TweenState::orphaned() const {
    if (hasOwner && !owner) return true;
    return property == TweenProperty::Value ? target.isStale() : !target;
}

void TweenState::advance(double dt, uint64_t frame) {
    if (killed || !playing || completed || frame == skipFrame_) return;
    if (orphaned()) {
        killed = true;
        return;
    }
    elapsed += dt;
    evaluate();
}

void TweenState::evaluate() {
    if (elapsed < settings.delay) return;
    // Start values are read only when the delay is over, so whatever moved the target meanwhile is
    // taken into account. After startFrom() they are already fixed.
    if (!captured_) capture(false, end);
    const double t = elapsed - settings.delay;
    // Caught before the division below; such a tween completes as soon as its delay is over, even
    // an endless one.
    if (settings.duration <= 0.0) {
        finish();
        return;
    }
    const double cycles = t / settings.duration;
    // With loops = 2, cycles = 1.9999999995 already counts as the end. A negative count skips the
    // test and never finishes here.
    if (settings.loops >= 0 && cycles + kEndSlack >= settings.loops) {
        finish();
        return;
    }
    // With a 2 s duration, t = 5 gives 2.5 cycles: cycle index 2, half way through.
    const double whole = std::floor(cycles);
    apply(progress(static_cast<long>(whole), cycles - whole));
}

float TweenState::progress(long cycle, double fraction) const {
    const float f = static_cast<float>(fraction);
    switch (settings.loopType) {
        case LoopType::Restart:
            return ease(settings.ease, f);
        case LoopType::Yoyo:
            // The way back plays the way out in reverse, curve included.
            return cycle % 2 == 0 ? ease(settings.ease, f) : ease(settings.ease, 1.f - f);
        case LoopType::Incremental:
            // Progress passes 1 here: cycle 2 at an eased 0.5 gives 2.5, and apply() carries on
            // beyond the end value by that much.
            return static_cast<float>(cycle) + ease(settings.ease, f);
    }
    return f;
}

void TweenState::finish() {
    if (!captured_) capture(false, end);
    // Uses the last cycle's own end: two yoyo cycles finish back at the start (progress 0), three
    // incremental ones at progress 3. An endless tween ends as its first cycle would.
    const long last = settings.loops > 0 ? settings.loops - 1 : 0;
    apply(progress(last, 1.0));
    completed = true;
    playing = false;
    if (onComplete) {
        const auto callback = onComplete;  // the callback may replace itself
        callback();
    }
    // A completion callback may restart its own tween.
    if (completed && settings.autoKill) killed = true;
}

void TweenState::restart(bool includeDelay) {
    if (killed) return;
    // Nothing to rewind if no start was captured yet, as when restarted during its first delay.
    if (captured_ && !orphaned()) apply(progress(0, 0.0));
    // Skipping the delay means setting the clock to its end, since evaluate() subtracts the delay
    // from it.
    elapsed = includeDelay ? 0.0 : settings.delay;
    completed = false;
    playing = true;
    skipFrame_ = currentFrame();
}

void TweenState::complete() {
    if (killed || completed || orphaned()) return;
    finish();
}

void TweenState::kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) complete();
    // Set even after completing, so a callback that restarts the tween can't keep it alive.
    killed = true;
}

void TweenState::startFrom(const Vec3& value) {
    if (orphaned()) return;
    // Capturing first keeps the target's present value as the goal before apply() overwrites it
    // with `value`, which then shows through any delay.
    capture(true, value);
    apply(0.f);
}

void TweenState::setValueStart(float value) {
    from_ = Vec3(value, 0.f, 0.f);
}

// Fixes the two ends: from the target's present value to `other`, or the other way when
// `reversed`. A relative `other` is added to the present value in both cases, so a reversed tween
// starts at the offset and returns.
void TweenState::capture(bool reversed, const Vec3& other) {
    captured_ = true;
    Transform* t = target.get();
    if (isRotation(property) && settings.rotateMode == RotateMode::Shortest) {
        const Quat now = property == TweenProperty::Rotation ? t->rotation() : t->localRotation();
        const Quat there = quatFromEuler(settings.relative ? eulerFromQuat(now) + other : other);
        fromQ_ = reversed ? there : now;
        // The turn is stored in the start's own frame, so that fromQ_ * d gives the goal; apply()
        // multiplies in the same order.
        Quat d = glm::inverse(fromQ_) * (reversed ? now : there);
        // d and -d are the same orientation, but a negative w means more than 180 degrees: a 270
        // degree turn becomes 90 the other way.
        if (d.w < 0.f) d = -d;  // the short way round
        angle_ = glm::angle(d);
        // A turn of nearly zero has no clear axis, so any unit axis will do.
        axis_ = angle_ > 1e-6f ? glm::axis(d) : Vec3(0.f, 1.f, 0.f);
        return;
    }
    // Value tweens have nothing to read back and keep the start given by setValueStart().
    Vec3 now = from_;
    switch (property) {
        case TweenProperty::Position:
            now = t->position();
            break;
        case TweenProperty::LocalPosition:
            now = t->localPosition();
            break;
        case TweenProperty::Rotation:
            now = t->eulerAngles();
            break;
        case TweenProperty::LocalRotation:
            now = t->localEulerAngles();
            break;
        case TweenProperty::Scale:
            now = t->localScale();
            break;
        case TweenProperty::Value:
            break;
    }
    const Vec3 there = settings.relative ? now + other : other;
    from_ = reversed ? there : now;
    to_ = reversed ? now : there;
}

// `s` may leave 0..1 through back curves or incremental loops: from 0 to 10, s = 2.5 writes 25.
// The rotate mode must still be the one used in capture(), because each mode fills different
// fields.
void TweenState::apply(float s) {
    Transform* t = target.get();
    if (isRotation(property) && settings.rotateMode == RotateMode::Shortest) {
        const Quat q = fromQ_ * glm::angleAxis(angle_ * s, axis_);
        property == TweenProperty::Rotation ? t->setRotation(q) : t->setLocalRotation(q);
        return;
    }
    const Vec3 v = from_ + (to_ - from_) * s;
    switch (property) {
        case TweenProperty::Position:
            t->setPosition(v);
            break;
        case TweenProperty::LocalPosition:
            t->setLocalPosition(v);
            break;
        case TweenProperty::Rotation:
            t->setRotation(quatFromEuler(v));
            break;
        case TweenProperty::LocalRotation:
            t->setLocalRotation(quatFromEuler(v));
            break;
        case TweenProperty::Scale:
            t->setLocalScale(v);
            break;
        case TweenProperty::Value:
            if (setter) setter(v.x);
            break;
    }
}

}  // namespace gw
