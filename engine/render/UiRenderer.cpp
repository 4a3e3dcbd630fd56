#include "engine/render/UiRenderer.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSpace.h"

namespace gw {

namespace {

// The colour a control's target graphic shows in its state.
Color tinted(Color c, const Selectable* control) {
    if (!control || !control->isActiveAndEnabled()) return c;
    if (!control->interactable) {
        c.r *= UiRenderer::kPressedShade, c.g *= UiRenderer::kPressedShade;
        c.b *= UiRenderer::kPressedShade, c.a *= UiRenderer::kDisabledAlpha;
    } else if (control->isPressed()) {
        c.r *= UiRenderer::kPressedShade, c.g *= UiRenderer::kPressedShade;
        c.b *= UiRenderer::kPressedShade;
    }
    return c;
}

UiPainter::Corners toScreen(const UiSpace& space, const Rect& local) {
    UiPainter::Corners c = UiPainter::cornersOf(local);
    for (Vec2& p : c) p = space.toScreenPoint(p);
    return c;
}

// Screen pixels per local unit along x.
float scaleOf(const UiSpace& space) {
    return glm::length(Vec2(space.toScreen[0]));
}

TextStyle::Align columnOf(Text::Alignment a) {
    switch (static_cast<int>(a) % 3) {
        case 1:
            return TextStyle::Align::Center;
        case 2:
            return TextStyle::Align::Right;
        default:
            return TextStyle::Align::Left;
    }
}

// Where a block of `size` sits in `r` by the alignment: column from the left, row from the top.
Vec2 placeIn(const Rect& r, Vec2 size, Text::Alignment a) {
    const int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    const float x = r.x + (r.width - size.x) * 0.5f * static_cast<float>(column);
    const float y = r.y + (r.height - size.y) * (1.f - 0.5f * static_cast<float>(row));
    return {x, y};
}

}  // namespace

UiRenderer::UiRenderer(UiPainter& painter, TextCache& texts) : painter_(painter), texts_(texts) {}

void UiRenderer::draw(Engine& engine, int width, int height) {
    painter_.begin(width, height);
    for (const Canvas* canvas : UiRaycaster::canvasesInDrawOrder(engine))
        drawTree(canvas->gameObject());
    quads_ = painter_.quads();
    painter_.end();
}

void UiRenderer::drawTree(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    drawGraphics(object);
    for (const Transform* child : object.transform().children()) drawTree(child->gameObject());
}

void UiRenderer::drawGraphics(const GameObject& object) {
    const std::vector<Graphic*> graphics = object.getComponents<Graphic>();
    if (graphics.empty()) return;
    const UiSpace space = UiSpace::of(object);
    // The first graphic is the one a control on the object tints.
    const Selectable* control = object.getComponent<Selectable>();
    for (const Graphic* g : graphics) {
        if (!g->isActiveAndEnabled()) continue;
        const Color color = g == graphics.front() ? tinted(g->color, control) : g->color;
        if (color.a <= 0.f) continue;
        if (const auto* image = dynamic_cast<const Image*>(g))
            drawImage(*image, space, color);
        else if (const auto* text = dynamic_cast<const Text*>(g))
            drawText(*text, space, color);
    }
}

void UiRenderer::drawImage(const Image& image, const UiSpace& space, const Color& color) {
    Rect r = space.rect;
    Vec2 uvHigh{1.f, 1.f};
    if (image.imageType == Image::Type::Filled) {
        const float fill = image.fillAmount();
        if (fill <= 0.f) return;
        r.width *= fill;
        uvHigh.x = fill;
    }
    const GLuint texture = sprites_.get(image.sprite.path, image.gameObject());
    painter_.quad(toScreen(space, r), color, texture, {0.f, 0.f}, uvHigh);
}

std::string UiRenderer::fontFile(const Text& text) {
    const std::string& path = text.font.path;
    if (path.empty()) return "";
    if (Assets::checkPath(path).empty() && Assets::exists(path)) return Assets::file(path).string();
    if (badFonts_.insert(path).second)
        Log::warning("render: font '" + path + "' of " + text.gameObject().path() +
                     " is not in the assets; the default font is used");
    return "";
}

void UiRenderer::drawText(const Text& text, const UiSpace& space, const Color& color) {
    const float scale = scaleOf(space);
    if (scale <= 0.f) return;
    TextStyle style;
    style.fontFile = fontFile(text);
    style.pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
    style.wrapWidth = std::max(1, static_cast<int>(std::ceil(space.rect.width * scale)));
    style.align = columnOf(text.alignment);
    const TextImage* image = texts_.get(text.text, style);
    if (!image) return;
    const Vec2 size =
        Vec2(static_cast<float>(image->width), static_cast<float>(image->height)) / scale;
    const Vec2 at = placeIn(space.rect, size, text.alignment);
    UiPainter::Corners c = toScreen(space, {at.x, at.y, size.x, size.y});
    // Whole pixels keep the glyphs sharp.
    const Vec2 snap = glm::round(c[0]) - c[0];
    for (Vec2& p : c) p += snap;
    painter_.quad(c, color, image->texture, {0.f, 1.f}, {1.f, 0.f});
}

}  // namespace gw
