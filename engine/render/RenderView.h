#pragma once

#include "engine/core/Math.h"

namespace gw {

class Camera;

// How a view starts its picture (the camera's clear flags).
enum class ViewClear { Sky, SolidColor, DepthOnly, Nothing };

// What the renderer needs of a camera: where the scene is seen from and how the picture is
// cleared. Views follow the world's convention: +Z forward, +Y up, +X right (left-handed), so
// front faces wind clockwise on screen.
struct RenderView {
    Mat4 view{1.f};        // world to camera space
    Mat4 projection{1.f};  // camera space to OpenGL clip space
    Vec3 position{0.f};
    Vec3 forward{0.f, 0.f, 1.f};
    ViewClear clear = ViewClear::SolidColor;
    Color background{0.19f, 0.3f, 0.47f, 1.f};

    static RenderView of(const Camera& camera);
};

}  // namespace gw
