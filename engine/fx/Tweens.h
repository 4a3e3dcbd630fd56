#pragma once

#include <functional>

#include "engine/fx/Tween.h"

namespace gw {

class Component;
class Transform;

// Makes tweens on transforms, stepped by the engine's TweenSystem on game time. Rotations
// are given as Euler angles in degrees. Each starts from the value the target has when its
// delay is over.
class Tweens {
public:
    static Tween move(Transform& target, const Vec3& position, float duration);
    static Tween localMove(Transform& target, const Vec3& localPosition, float duration);
    static Tween rotate(Transform& target, const Vec3& euler, float duration);
    static Tween localRotate(Transform& target, const Vec3& localEuler, float duration);
    static Tween scale(Transform& target, const Vec3& localScale, float duration);
    static Tween scale(Transform& target, float uniformScale, float duration);
    // A number from `from` to `to`, handed to `setter` each frame while `owner` lives; killing
    // the tweens of the owner's transform ends it too.
    static Tween value(Component& owner, float from, float to, float duration,
                       std::function<void(float)> setter);

    // Kills every tween on `target` (the tween library's "kill all on this transform").
    static int kill(Transform& target, bool completeFirst = false);
    static int count(Transform& target);
};

}  // namespace gw
