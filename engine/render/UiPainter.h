#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"
#include "engine/ui/Rect.h"

namespace gw {

class ShaderProgram;

// Quads over the finished 3D picture, in window pixels with the origin at the bottom-left
// corner and y up (the UI's screen space): blended, without depth, in the order given. They
// are kept until end() sends them all, so a layer can be laid out before the 3D picture is
// drawn; quads that follow each other with the same texture go to the driver as one draw.
class UiPainter {
public:
    // Lower-left, upper-left, upper-right, lower-right, as RectTransform::screenCorners.
    using Corners = std::array<Vec2, 4>;

    // Null with the reason in `error`. Needs the window's context current for its whole life.
    static std::unique_ptr<UiPainter> create(std::string& error);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // Starts a layer over a `width` x `height` framebuffer; end() draws it.
    void begin(int width, int height);
    // A quad tinted by `color` (channels clamped to 0..1); texture 0 paints it flat. `uvLow` is
    // the texture coordinate at the lower-left corner, `uvHigh` the one at the upper-right.
    void quad(const Corners& corners, const Color& color, GLuint texture = 0,
              Vec2 uvLow = {0.f, 0.f}, Vec2 uvHigh = {1.f, 1.f});
    void rect(const Rect& r, const Color& color) { quad(cornersOf(r), color); }
    void end();

    int width() const { return width_; }
    int height() const { return height_; }
    // Since begin(): quads painted, and draws sent by end().
    int quads() const { return quads_; }
    int drawCalls() const { return drawCalls_; }

    static Corners cornersOf(const Rect& r);

private:
    UiPainter() = default;
    void draw();

    std::unique_ptr<ShaderProgram> program_, flatProgram_;  // textured quads, flat ones
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<float> vertices_;  // x, y, u, v, r, g, b, a per vertex; six per quad
    // Runs of quads with one texture (0 for flat ones), by their first vertex and count.
    struct Batch {
        GLuint texture;
        int first, count;
    };
    std::vector<Batch> batches_;
    int width_ = 1, height_ = 1;
    int quads_ = 0, drawCalls_ = 0;
};

}  // namespace gw
