#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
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
    layOut(engine, width, height);
    paint();
}

void UiRenderer::layOut(Engine& engine, int width, int height) {
    drawn_.clear();
    covered_.clear();
    focusFrame_.reset();
    painter_.begin(width, height);
    for (const Canvas* canvas : UiRaycaster::canvasesInDrawOrder(engine))
        drawTree(canvas->gameObject());
    const UiInput& input = engine.system<UiInput>();
    if (input.focusShown()) drawFocus(*input.focused());
    quads_ = painter_.quads();
}

void UiRenderer::paint() {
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
    const TextureCache::Texture texture = sprites_.texture(image.sprite.path, image.gameObject());
    record(UiDrawn::Kind::Image, image.gameObject(), toScreen(space, r), color.a);
    if (image.imageType == Image::Type::Sliced && texture.id) {
        drawSliced(image, space, r, color, texture);
        return;
    }
    painter_.quad(toScreen(space, r), color, texture.id, {0.f, 0.f}, uvHigh);
    if (!texture.id && color.a >= 1.f) covered_.push_back(toScreen(space, r));
}

namespace {
// Where a sliced image's cells start and end along one axis, in local units and in texture
// coordinates. When the middle cell is shorter on the screen than the sprite's middle is in
// pixels, it shows the centre of that middle at one pixel per pixel: a squeezed middle would
// make the filtering pick a blurred mipmap for the whole cell, smearing the frame's edge (the
// middle of a sliced sprite is the same all along, so no detail is lost).
struct SliceAxis {
    float at[4];
    float uv[4];
};
SliceAxis sliceAxis(float start, float length, float border, float pixelsPerUnit, int texels) {
    constexpr float b = Image::kSpriteBorder;
    SliceAxis a{{start, start + border, start + length - border, start + length},
                {0.f, b, 1.f - b, 1.f}};
    const float middlePixels = (length - 2.f * border) * pixelsPerUnit;
    const float middleTexels = (1.f - 2.f * b) * static_cast<float>(texels);
    if (texels > 0 && middlePixels < middleTexels) {
        const float half = 0.5f * middlePixels / static_cast<float>(texels);
        a.uv[1] = 0.5f - half, a.uv[2] = 0.5f + half;
    }
    return a;
}
}  // namespace

void UiRenderer::drawSliced(const Image& image, const UiSpace& space, const Rect& r,
                            const Color& color, const TextureCache::Texture& texture) {
    const float border =
        std::max(0.f, std::min({image.sliceBorder, r.width / 2.f, r.height / 2.f}));
    const float scale = scaleOf(space);
    const SliceAxis x = sliceAxis(r.x, r.width, border, scale, texture.width);
    const SliceAxis y = sliceAxis(r.y, r.height, border, scale, texture.height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect part{x.at[column], y.at[row], x.at[column + 1] - x.at[column],
                            y.at[row + 1] - y.at[row]};
            if (part.width <= 0.f || part.height <= 0.f) continue;
            painter_.quad(toScreen(space, part), color, texture.id, {x.uv[column], y.uv[row]},
                          {x.uv[column + 1], y.uv[row + 1]});
        }
    // The middle cell samples the sprite's middle half at most (see sliceAxis).
    static_assert(Image::kSpriteBorder >= 0.25f);
    if (texture.opaqueMiddle && color.a >= 1.f)
        covered_.push_back(
            toScreen(space, {x.at[1], y.at[1], x.at[2] - x.at[1], y.at[2] - y.at[1]}));
}

void UiRenderer::drawFocus(const GameObject& control) {
    const UiSpace space = UiSpace::of(control);
    const float scale = scaleOf(space);
    Vec2 low{0.f}, high{0.f};
    bool first = true;
    for (const Vec2& p : toScreen(space, space.rect)) {
        low = first ? p : glm::min(low, p), high = first ? p : glm::max(high, p);
        first = false;
    }
    const float reach = (kFocusGap + kFocusWhite + kFocusDark) * scale;
    const Rect outer{low.x - reach, low.y - reach, high.x - low.x + 2.f * reach,
                     high.y - low.y + 2.f * reach};
    band(outer, kFocusDark * scale, {0.05f, 0.05f, 0.08f, 0.9f});
    const float in = kFocusDark * scale;
    band({outer.x + in, outer.y + in, outer.width - 2.f * in, outer.height - 2.f * in},
         kFocusWhite * scale, {1.f, 1.f, 1.f, 1.f});
    focusFrame_ = outer;
}

// A frame `width` wide just inside `outer`: four quads.
void UiRenderer::band(const Rect& o, float width, const Color& color) {
    painter_.rect({o.x, o.y, o.width, width}, color);
    painter_.rect({o.x, o.y + o.height - width, o.width, width}, color);
    painter_.rect({o.x, o.y + width, width, o.height - 2.f * width}, color);
    painter_.rect({o.x + o.width - width, o.y + width, width, o.height - 2.f * width}, color);
}

void UiRenderer::record(UiDrawn::Kind kind, const GameObject& object, const UiPainter::Corners& c,
                        float alpha) {
    Vec2 low = c[0], high = c[0];
    for (const Vec2& p : c) low = glm::min(low, p), high = glm::max(high, p);
    drawn_.push_back({kind, &object, {low.x, low.y, high.x - low.x, high.y - low.y}, alpha});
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
    // An outline is set into the text's picture (one quad instead of nine), in the colours the
    // letters and the rim have; the tint then only fades it.
    const Outline* outline = text.gameObject().getComponent<Outline>();
    if (outline && !outline->isActiveAndEnabled()) outline = nullptr;
    const TextImage* image = nullptr;
    Color tint = color;
    if (outline) {
        TextOutline o;
        o.text = color;
        o.shade = outline->effectColor;
        // Whole pixels, at least one, so the outline shows at any scale.
        const Vec2 reach =
            glm::max(glm::round(glm::abs(outline->effectDistance) * scale), Vec2(1.f));
        o.reachX = static_cast<int>(reach.x), o.reachY = static_cast<int>(reach.y);
        image = texts_.get(text.text, style, o);
        tint = {1.f, 1.f, 1.f, color.a};
    } else {
        image = texts_.get(text.text, style);
    }
    if (!image) return;
    // Laid out by the plain letters' picture; an outline reaches past it on each side.
    const int plainWidth = image->width - 2 * image->padX;
    const int plainHeight = image->height - 2 * image->padY;
    const Vec2 size = Vec2(static_cast<float>(plainWidth), static_cast<float>(plainHeight)) / scale;
    const Vec2 at = placeIn(space.rect, size, text.alignment);
    UiPainter::Corners c = toScreen(space, {at.x, at.y, size.x, size.y});
    // Whole pixels keep the glyphs sharp.
    const Vec2 snap = glm::round(c[0]) - c[0];
    for (Vec2& p : c) p += snap;
    // Texels of the picture along the screen, and its top-left corner.
    const Vec2 across = (c[2] - c[1]) / static_cast<float>(plainWidth);
    const Vec2 down = (c[0] - c[1]) / static_cast<float>(plainHeight);
    const Vec2 origin =
        c[1] - across * static_cast<float>(image->padX) - down * static_cast<float>(image->padY);
    const auto box = [&](int left, int top, int right, int bottom) -> UiPainter::Corners {
        const Vec2 topLeft =
            origin + across * static_cast<float>(left) + down * static_cast<float>(top);
        const Vec2 width = across * static_cast<float>(right - left);
        const Vec2 height = down * static_cast<float>(bottom - top);
        return {topLeft + height, topLeft, topLeft + width, topLeft + width + height};
    };
    record(UiDrawn::Kind::Text, text.gameObject(),
           box(image->inkLeft, image->inkTop, image->inkLeft + image->inkWidth,
               image->inkTop + image->inkHeight),
           color.a);
    // Only the ink box with the outline's reach and a texel around it is drawn: the rest of a
    // wrapped text's picture is transparent, and every pixel of a quad costs a software
    // rasteriser the same.
    const int left = std::max(image->inkLeft - image->padX - 1, 0);
    const int top = std::max(image->inkTop - image->padY - 1, 0);
    const int right = std::min(image->inkLeft + image->inkWidth + image->padX + 1, image->width);
    const int bottom = std::min(image->inkTop + image->inkHeight + image->padY + 1, image->height);
    if (right <= left || bottom <= top) return;
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    painter_.quad(box(left, top, right, bottom), tint, image->texture,
                  {static_cast<float>(left) / w, static_cast<float>(bottom) / h},
                  {static_cast<float>(right) / w, static_cast<float>(top) / h});
}

}  // namespace gw
