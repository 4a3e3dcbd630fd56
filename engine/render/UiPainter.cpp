/*
 * Gathers quads as vertices in memory and draws them onto the window's framebuffer in one go.
 * begin() empties the lists, quad() appends six vertices and extends or opens a batch, and end()
 * hands everything to draw(), which uploads once and walks the batches in order. The vertex layout
 * is shared by create(), quad() and draw(), so a change to it has to reach all of them and the
 * shaders.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>

#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"

namespace gw {

namespace {
// Two floats of position, two of texture coordinate, four of colour.
constexpr int kFloatsPerVertex = 8;
}  // namespace

std::unique_ptr<UiPainter> UiPainter::create(std::string& error) {
    std::unique_ptr<UiPainter> p(new UiPainter());
    p->program_ = ShaderProgram::build("ui", shaders::kUiVertex, shaders::kUiFragment, error);
    if (p->program_)
        p->flatProgram_ =
            ShaderProgram::build("ui flat", shaders::kUiVertex, shaders::kUiFlatFragment, error);
    // The flat program is built only after the textured one succeeded, so this one test catches
    // both failures.
    if (!p->flatProgram_) return nullptr;
    glGenVertexArrays(1, &p->vao_);
    glGenBuffers(1, &p->vbo_);
    glBindVertexArray(p->vao_);
    // glVertexAttribPointer records the buffer bound at that moment, so the binding must come
    // first. The attributes start at bytes 0, 8 and 16 of a 32-byte vertex.
    glBindBuffer(GL_ARRAY_BUFFER, p->vbo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    p->program_->use();
    p->program_->set("uTexture", 0);
    return p;
}

UiPainter::~UiPainter() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

UiPainter::Corners UiPainter::cornersOf(const Rect& r) {
    return {Vec2(r.x, r.y), Vec2(r.x, r.y + r.height), Vec2(r.x + r.width, r.y + r.height),
            Vec2(r.x + r.width, r.y)};
}

void UiPainter::begin(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // The counters are reset here and not in end(), so they can still be read after drawing.
    quads_ = drawCalls_ = 0;
    vertices_.clear();
    batches_.clear();
}

void UiPainter::quad(const Corners& c, const Color& color, GLuint texture, Vec2 uvLow,
                     Vec2 uvHigh) {
    // Only the last batch is compared, which preserves the painting order: textures A, B, A make
    // three batches. After two quads there are 96 floats, so a new batch starts at vertex 96 / 8 =
    // 12.
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({texture, static_cast<int>(vertices_.size() / kFloatsPerVertex), 0});
    const float r = std::clamp(color.r, 0.f, 1.f), g = std::clamp(color.g, 0.f, 1.f),
                b = std::clamp(color.b, 0.f, 1.f), a = std::clamp(color.a, 0.f, 1.f);
    // Follows the order of Corners. uvLow.y may be the larger one, as for text pictures, which are
    // stored top row first.
    const Vec2 uv[4] = {uvLow, {uvLow.x, uvHigh.y}, uvHigh, {uvHigh.x, uvLow.y}};
    // Two triangles that share the diagonal from lower-left to upper-right.
    for (int i : {0, 1, 2, 0, 2, 3})
        vertices_.insert(vertices_.end(), {c[i].x, c[i].y, uv[i].x, uv[i].y, r, g, b, a});
    batches_.back().count += 6;
    quads_++;
}

void UiPainter::end() {
    // Done even without quads, so the window's framebuffer is bound after every end().
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    if (!vertices_.empty()) draw();
    vertices_.clear();
    batches_.clear();
}

// Every quad since begin() in one upload, a draw for each run of one texture.
void UiPainter::draw() {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // The corners run clockwise with y up, which GL by default takes for a back face.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over what is there; the picture's alpha stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    const Vec2 screen(static_cast<float>(width_), static_cast<float>(height_));
    // Uniform values belong to a program, so each needs its own copy of the screen size.
    for (ShaderProgram* p : {flatProgram_.get(), program_.get()}) {
        p->use();
        p->set("uScreen", screen);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
        if (b.texture) {
            program_->use();
            glBindTexture(GL_TEXTURE_2D, b.texture);
        } else {
            flatProgram_->use();
        }
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
        drawCalls_++;
    }
    glBindVertexArray(0);
    // Depth writing and testing are switched back on for the 3D passes; a depth clear, too, does
    // nothing while the mask is off.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace gw
