#pragma once

#include <set>
#include <string>

#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPainter.h"

namespace gw {

class Engine;
class GameObject;
class Image;
class Text;
struct UiSpace;

// Draws the UI of engine/ui over the 3D picture, in the order its hit testing sees it: root
// canvases by sort order (equal orders in creation order), and inside a canvas each object
// before its children and the children in order, so what lies on top for a finger lies on top
// for the eye. Images show their sprite (or flat colour) tinted by their colour, a filled image
// the part its fill amount gives; texts are set with SDL_ttf at the canvas's scale. A control's
// own graphic looks pressed while a pointer or a key holds it, and greyed out while it is not
// interactable. Panels, slider fills and handles, letterbox bars and fades are plain images.
class UiRenderer {
public:
    UiRenderer(UiPainter& painter, TextCache& texts);

    // Paints every active canvas over a `width` x `height` framebuffer.
    void draw(Engine& engine, int width, int height);
    // Quads painted by the last draw.
    int quads() const { return quads_; }

    // How a control's graphic is tinted (the usual button colour transition).
    static constexpr float kPressedShade = 0.784f;
    static constexpr float kDisabledAlpha = 0.5f;

private:
    void drawTree(const GameObject& object);
    void drawGraphics(const GameObject& object);
    void drawImage(const Image& image, const UiSpace& space, const Color& color);
    void drawText(const Text& text, const UiSpace& space, const Color& color);
    std::string fontFile(const Text& text);

    UiPainter& painter_;
    TextCache& texts_;
    TextureCache sprites_{TextureCache::Wrap::ClampToEdge};
    std::set<std::string> badFonts_;  // named once each
    int quads_ = 0;
};

}  // namespace gw
