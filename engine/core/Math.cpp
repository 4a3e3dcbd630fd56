#include "engine/core/Math.h"

#include <cmath>

namespace gw {

Quat quatFromEuler(const Vec3& d) {
    const Quat qx = glm::angleAxis(d.x * kDegToRad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(d.y * kDegToRad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(d.z * kDegToRad, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

float wrapDegrees360(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a < 0.f) a += 360.f;
    // fmod of a tiny negative number can round up to exactly 360.
    if (a >= 360.f) a -= 360.f;
    return a;
}

float deltaAngle(float a, float b) {
    float d = wrapDegrees360(b - a);
    if (d > 180.f) d -= 360.f;
    return d;
}

Vec3 eulerFromQuat(const Quat& q) {
    // For R = Ry * Rx * Rz: m12 = -sin(x), m02 = sin(y)cos(x), m22 = cos(y)cos(x),
    // m10 = cos(x)sin(z), m11 = cos(x)cos(z) (row, column). glm stores columns first.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&m](int row, int col) { return m[col][row]; };
    const float sx = glm::clamp(-at(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.f;
    }
    return {wrapDegrees360(x * kRadToDeg), wrapDegrees360(y * kRadToDeg),
            wrapDegrees360(z * kRadToDeg)};
}

}  // namespace gw
