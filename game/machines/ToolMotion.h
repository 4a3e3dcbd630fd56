#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gw {

class Slider;
class Transform;
class ValidationContext;

// How the machines' working parts move: toward an Euler target picked by a two-position
// slider or held by a button, each frame covering a share of what is left, and tool tweens
// that a button starts and pauses.
namespace tool {

// Local rotation := spherical interpolation toward the target Euler angles (degrees) by the
// share k × dt, at most all of it: the part slows as it nears the target and never overshoots.
void rotateToward(Transform& part, const Vec3& targetEuler, float k, float dt);

// A two-position slider's target: at0 when it reads exactly 0, at1 at exactly 1, and nothing
// (false) anywhere between, so a part stays where it is while the slider is half-way.
bool sliderTarget(const Slider& slider, const Vec3& at0, const Vec3& at1, Vec3& target);

// One frame of a slider-driven part; does nothing while the slider or the part is unset.
void followSlider(const Ref<Slider>& slider, const Ref<Transform>& part, const Vec3& at0,
                  const Vec3& at1, float k);

// One frame of a hold button's part: toward the target while `held`.
void hold(bool held, const Ref<Transform>& part, const Vec3& target, float k);

// The forklift's carriage: to the raised or lowered local position as the slider reads 1 or
// 0, covering the share 2 × dt of the gap each frame (clamped to 0..1).
void liftToward(const Ref<Slider>& slider, const Ref<Transform>& lifter);

// A toggle button: a running tool pauses its tween and clears `running`; a stopped one starts
// or resumes it and sets the flag.
void toggleTween(bool& running, const Ref<GameObject>& tool);

// The scene check of a part the code moves.
void requirePart(ValidationContext& v, std::string_view field, bool isSet);

}  // namespace tool
}  // namespace gw
