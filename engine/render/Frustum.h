#pragma once

#include <array>

#include "engine/core/Math.h"

namespace gw {

// The volume a view-projection matrix sees (a camera's frustum, or the sun's box for the shadow
// map), as six planes facing inward, for telling which objects can be left undrawn.
class Frustum {
public:
    // The planes of OpenGL's clip volume (-w <= x, y, z <= w) taken back to world space.
    explicit Frustum(const Mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes (a sphere near a corner
    // may pass without being seen: it is drawn, which is safe).
    bool mayContain(const Vec3& centre, float radius) const;

private:
    std::array<Vec4, 6> planes_;  // xyz the inward normal, w the offset, normalised
};

}  // namespace gw
