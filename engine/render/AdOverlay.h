#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextCache.h"
#include "engine/render/UiPainter.h"
#include "engine/services/AdScreen.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Rect.h"

namespace gw {

class Engine;

// What the simulated ad network puts on a phone's screen, drawn over the game and marked as
// test ads (where it is and which presses it takes is AdScreen's): banner strips and medium
// rectangles, a full-screen ad with its countdown and close button, the consent form and the
// ad inspector with each format's state. Presses on what it shows are its own: the game's UI
// beneath never sees them.
class AdOverlay {
public:
    AdOverlay(Engine& engine, UiPainter& painter, TextCache& texts);

    using Layout = AdScreen::Layout;
    Layout layout(Vec2 screen) const { return screen_.layout(screen); }
    static float pixelsPerDp(Vec2 screen) { return AdScreen::pixelsPerDp(screen); }

    // Paints it over a `width` x `height` framebuffer.
    void draw(int width, int height);

    // ---- pointers (screen pixels, origin bottom-left), on the UI's screen
    bool pointerDown(int id, Vec2 position) { return screen_.pointerDown(id, position, screen()); }
    bool pointerUp(int id, Vec2 position) { return screen_.pointerUp(id, position, screen()); }
    bool owns(int id) const { return screen_.owns(id); }
    bool back() { return screen_.back(screen()); }
    bool covering() const { return screen_.covering(screen()); }

private:
    Vec2 screen() const;
    void drawBanner(const Layout::Banner& banner, float dp);
    void drawFullScreenAd(const Layout& l, float dp);
    void drawConsentForm(const Layout& l, float dp);
    void drawInspector(const Layout& l, float dp);
    void drawCloseButton(const Rect& r, float dp, const char* label);
    void drawBadge(Vec2 topLeft, float dp);
    void text(const std::string& s, const Rect& box, float pixels, const Color& color,
              TextStyle::Align align = TextStyle::Align::Left);

    Engine& engine_;
    UiPainter& painter_;
    TextCache& texts_;
    AdScreen screen_;
    Vec2 drawSize_{1.f};  // the framebuffer being painted
};

}  // namespace gw
