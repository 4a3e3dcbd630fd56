#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, each channel 0..1.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    bool operator==(const Color&) const = default;
};

// A half-line: where it starts and the unit direction it points in (cameras make them from
// screen points, physics casts them).
struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};
    Vec3 point(float distance) const { return origin + direction * distance; }
};

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

// Rotation from Euler angles in degrees, applied Z first, then X, then Y (yaw last), so that a
// machine's yaw, pitch and roll read the way level designers type them.
Quat quatFromEuler(const Vec3& degrees);
// The inverse of quatFromEuler, each angle folded into 0..360.
Vec3 eulerFromQuat(const Quat& q);
// Folds an angle in degrees into 0..360.
float wrapDegrees360(float degrees);
// Signed shortest difference b - a in degrees, in -180..180.
float deltaAngle(float a, float b);

}  // namespace gw
