/*
 * Moves machine parts a frame at a time by reading a control and then easing the part.
 * sliderTarget picks one of two end poses, and followSlider and liftToward apply it to a rotation
 * or a position; hold eases toward a single pose while a button is down. While
 * drive::toolsSettling() is true, slider-driven parts jump straight to their target and held ones
 * stay put. No progress is stored here: the part's own transform carries it from frame to frame.
 */
#include "game/machines/ToolMotion.h"

#include <algorithm>
#include <string>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/ui/Slider.h"
#include "game/drive/DriveModel.h"

namespace gw::tool {

namespace {
// The forklift carriage's two local positions (its mast is scaled, so the numbers are small).
const Vec3 kLifterRaised(0.f, 0.018f, 0.024f);
const Vec3 kLifterLowered(0.f, -0.018f, 0.024f);
constexpr float kLifterRate = 2.f;
}  // namespace

void rotateToward(Transform& part, const Vec3& targetEuler, float k, float dt) {
    // With k = 2 and dt = 0.02 s the share is 0.04, so 30° left to go shrinks by 1.2°; a frame of
    // 0.5 s or more lands on the target.
    const float share = std::min(1.f, k * dt);
    part.setLocalRotation(glm::slerp(part.localRotation(), quatFromEuler(targetEuler), share));
}

bool sliderTarget(const Slider& slider, const Vec3& at0, const Vec3& at1, Vec3& target) {
    const float value = slider.value();
    if (value == 0.f) {
        target = at0;
        return true;
    }
    if (value == 1.f) {
        target = at1;
        return true;
    }
    // Leaves target unwritten, so callers must test the result before using it.
    return false;
}

void followSlider(const Ref<Slider>& slider, const Ref<Transform>& part, const Vec3& at0,
                  const Vec3& at1, float k) {
    if (!slider || !part) return;
    Vec3 target;
    if (!sliderTarget(*slider, at0, at1, target)) return;
    if (drive::toolsSettling())
        part->setLocalRotation(quatFromEuler(target));
    else
        rotateToward(*part, target, k, Time::deltaTime());
}

void hold(bool held, const Ref<Transform>& part, const Vec3& target, float k) {
    // A hold moves only while played: a machine's start leaves it alone.
    if (held && part && !drive::toolsSettling()) rotateToward(*part, target, k, Time::deltaTime());
}

void liftToward(const Ref<Slider>& slider, const Ref<Transform>& lifter) {
    if (!slider || !lifter) return;
    Vec3 target;
    if (!sliderTarget(*slider, kLifterLowered, kLifterRaised, target)) return;
    const float share =
        drive::toolsSettling() ? 1.f : std::clamp(kLifterRate * Time::deltaTime(), 0.f, 1.f);
    const Vec3 p = lifter->localPosition();
    lifter->setLocalPosition(p + (target - p) * share);
}

void toggleTween(bool& running, const Ref<GameObject>& tool) {
    // The flag flips even when no tween is found, so it follows the presses rather than the
    // animation.
    TweenAnimation* animation = tool ? tool->getComponent<TweenAnimation>() : nullptr;
    if (running) {
        if (animation) animation->pause();
        running = false;
    } else {
        if (animation) animation->play();
        running = true;
    }
}

void requirePart(ValidationContext& v, std::string_view field, bool isSet) {
    if (!isSet) v.fault(field, "the part the controller moves is not set");
}

}  // namespace gw::tool
