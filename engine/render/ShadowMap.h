#pragma once

#include "engine/render/Gl.h"

namespace gw {

// The depth picture of the scene seen from the light, read back with hardware comparison
// (sampler2DShadow) when the scene is drawn.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool complete() const { return complete_; }
    int size() const { return size_; }
    // Binds the framebuffer and viewport and clears the depth for a new pass, which draws
    // inside the ring of edge texels only; end() closes it.
    void begin() const;
    // As begin, starting from a copy of the depths in `under` (a map of the same size).
    void beginOver(const ShadowMap& under) const;
    void end() const;
    void bindTexture(int unit) const;

private:
    int size_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    bool complete_ = false;
};

}  // namespace gw
