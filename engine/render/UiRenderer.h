#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPainter.h"

namespace gw {

class Engine;
class GameObject;
class Image;
class Outline;
class Text;
struct UiSpace;

// One image or text the last draw painted, where it lies on the screen (the bounds of its
// corners, in window pixels from the bottom-left). A text's rectangle is that of its letters
// as they were set, which may run past its RectTransform when the text does not fit.
struct UiDrawn {
    enum class Kind { Image, Text } kind;
    const GameObject* object;
    Rect screen;
    float alpha;  // of the colour it was drawn in
};

// Draws the UI of engine/ui over the 3D picture, in the order its hit testing sees it: root
// canvases by sort order (equal orders in creation order), and inside a canvas each object
// before its children and the children in order, so what lies on top for a finger lies on top
// for the eye. Images show their sprite (or flat colour) tinted by their colour, a filled image
// the part its fill amount gives; texts are set with SDL_ttf at the canvas's scale. A control's
// own graphic looks pressed while a pointer or a key holds it, and greyed out while it is not
// interactable. Panels, slider fills and handles, letterbox bars and fades are plain images.
// Sliced images draw as nine quads; a text with an Outline draws its letters eight times in
// the outline's colour first. Over everything, the control that has the keyboard and gamepad
// focus wears a frame (a white band inside a dark one) while the player uses keys or a pad.
class UiRenderer {
public:
    UiRenderer(UiPainter& painter, TextCache& texts);

    // Paints every active canvas over a `width` x `height` framebuffer: layOut, then paint.
    void draw(Engine& engine, int width, int height);
    // Works out the quads of every active canvas without drawing them yet, and which parts of
    // the window they cover opaquely (covered()); paint() draws them.
    void layOut(Engine& engine, int width, int height);
    void paint();
    // Window-pixel quads the laid-out UI paints opaquely: a flat image in a fully opaque
    // colour, the middle of a sliced image whose sprite is opaque there.
    const std::vector<UiPainter::Corners>& covered() const { return covered_; }
    // Quads painted by the last draw.
    int quads() const { return quads_; }
    // What the last draw painted, in drawing order (layout tests read it).
    const std::vector<UiDrawn>& drawn() const { return drawn_; }
    // The focus frame's outer edge as the last draw painted it (window pixels), if it did.
    const std::optional<Rect>& focusFrame() const { return focusFrame_; }

    // How a control's graphic is tinted (the usual button colour transition).
    static constexpr float kPressedShade = 0.784f;
    static constexpr float kDisabledAlpha = 0.5f;
    // The focus frame, in pixels at a canvas scale of 1: its gap from the control, and the
    // widths of its white and dark bands.
    static constexpr float kFocusGap = 6.f;
    static constexpr float kFocusWhite = 5.f;
    static constexpr float kFocusDark = 3.f;

private:
    void drawTree(const GameObject& object);
    void drawGraphics(const GameObject& object);
    void drawImage(const Image& image, const UiSpace& space, const Color& color);
    void drawSliced(const Image& image, const UiSpace& space, const Rect& r, const Color& color,
                    const TextureCache::Texture& texture);
    void drawText(const Text& text, const UiSpace& space, const Color& color);
    void record(UiDrawn::Kind kind, const GameObject& object, const UiPainter::Corners& c,
                float alpha);
    void drawFocus(const GameObject& control);
    void band(const Rect& outer, float width, const Color& color);
    std::string fontFile(const Text& text);

    UiPainter& painter_;
    TextCache& texts_;
    TextureCache sprites_{TextureCache::Wrap::ClampToEdge};
    std::set<std::string> badFonts_;  // named once each
    int quads_ = 0;
    std::vector<UiDrawn> drawn_;
    std::vector<UiPainter::Corners> covered_;
    std::optional<Rect> focusFrame_;
};

}  // namespace gw
