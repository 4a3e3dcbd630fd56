/*
 * Builds tweens on transforms and passes them to the TweenSystem of the target's engine, which
 * steps them from then on. The makers for transform properties differ just in the property they
 * name: state() fills in the record and make() adds it. value() takes its own route, because it
 * has more to set before the tween is added. Killing and counting go to the same system, but
 * accept that there may be none.
 */
#include "engine/fx/Tweens.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/fx/TweenSystem.h"

namespace gw {

namespace {
// With 0 as the first argument, std::max turns a negative duration, and NaN too, into 0: -2 gives
// 0, while 0.5 stays 0.5.
std::shared_ptr<TweenState> state(Transform& target, TweenProperty property, const Vec3& end,
                                  float duration) {
    auto s = std::make_shared<TweenState>(target.engine(), property, &target, end);
    s->settings.duration = std::max(0.f, duration);
    return s;
}

Tween make(Transform& target, TweenProperty property, const Vec3& end, float duration) {
    return target.engine().system<TweenSystem>().add(state(target, property, end, duration));
}
}  // namespace

Tween Tweens::move(Transform& target, const Vec3& position, float duration) {
    return make(target, TweenProperty::Position, position, duration);
}

Tween Tweens::localMove(Transform& target, const Vec3& localPosition, float duration) {
    return make(target, TweenProperty::LocalPosition, localPosition, duration);
}

Tween Tweens::rotate(Transform& target, const Vec3& euler, float duration) {
    return make(target, TweenProperty::Rotation, euler, duration);
}

Tween Tweens::localRotate(Transform& target, const Vec3& localEuler, float duration) {
    return make(target, TweenProperty::LocalRotation, localEuler, duration);
}

Tween Tweens::scale(Transform& target, const Vec3& localScale, float duration) {
    return make(target, TweenProperty::Scale, localScale, duration);
}

Tween Tweens::scale(Transform& target, float uniformScale, float duration) {
    return scale(target, Vec3(uniformScale), duration);
}

Tween Tweens::value(Component& owner, float from, float to, float duration,
                    std::function<void(float)> setter) {
    // The end number travels in x of the Vec3, so a tween to 5 ends at (5, 0, 0).
    auto s = state(owner.transform(), TweenProperty::Value, Vec3(to, 0.f, 0.f), duration);
    s->owner.reset(&owner);
    s->hasOwner = true;
    s->setter = std::move(setter);
    // The start is set by hand, as no property of the transform holds this number.
    s->setValueStart(from);
    return owner.engine().system<TweenSystem>().add(std::move(s));
}

int Tweens::kill(Transform& target, bool completeFirst) {
    auto* sys = target.engine().findSystem<TweenSystem>();
    return sys ? sys->kill(target, completeFirst) : 0;
}

int Tweens::count(Transform& target) {
    auto* sys = target.engine().findSystem<TweenSystem>();
    return sys ? sys->count(target) : 0;
}

}  // namespace gw
