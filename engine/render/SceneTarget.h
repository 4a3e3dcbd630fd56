#pragma once

#include "engine/render/Gl.h"

namespace gw {

// An offscreen picture the 3D views are drawn into at a size of their own (a render scale
// under 1 draws fewer pixels), then stretched over the window's framebuffer before the UI is
// painted at the window's full size.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds the target at `width` x `height` pixels, made anew when the size changes. False
    // when the driver cannot make it (then the caller draws into the window directly).
    bool bind(int width, int height);
    // Stretches the picture over the window's framebuffer, `width` x `height` pixels.
    void present(int width, int height) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool complete_ = false;
};

}  // namespace gw
