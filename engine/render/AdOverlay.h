#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextCache.h"
#include "engine/render/UiPainter.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Rect.h"

namespace gw {

class Engine;

// What the simulated ad network puts on a phone's screen, drawn over the game and marked as
// test ads: banner strips and medium rectangles at their positions, a full-screen ad with its
// countdown and close button, the consent form while the consent platform shows it, and the ad
// inspector with each format's state. Presses on what it shows are its own: the game's UI
// beneath never sees them. A full-screen ad, the form and the inspector cover the whole screen.
//
// Ad sizes are density-independent units; the screen's short side counts as 360 of them, as on
// a phone held in landscape.
class AdOverlay {
public:
    AdOverlay(Engine& engine, UiPainter& painter, TextCache& texts);

    // Where everything is on a screen of `screen` pixels (origin bottom-left, y up).
    struct Layout {
        struct Banner {
            Rect rect;
            AdFormat format = AdFormat::Banner;
            std::string unitId;
        };
        std::vector<Banner> banners;
        bool fullScreenAd = false;
        bool consentForm = false;
        bool inspector = false;
        Rect card;         // the panel of the full-screen ad, the form or the inspector
        Rect closeButton;  // of the full-screen ad or the inspector; empty when there is none
        bool covers() const { return fullScreenAd || consentForm || inspector; }
    };
    Layout layout(Vec2 screen) const;
    static float pixelsPerDp(Vec2 screen);

    // Paints it over a `width` x `height` framebuffer.
    void draw(int width, int height);

    // ---- pointers (screen pixels, origin bottom-left)
    // Takes the press when it lands on something the overlay shows; the pointer is then the
    // overlay's until it comes up (true), else it belongs to the game (false).
    bool pointerDown(int id, Vec2 position);
    // The release of a pointer the overlay took: a press and release on a close button close.
    // False when the pointer is not the overlay's.
    bool pointerUp(int id, Vec2 position);
    bool owns(int id) const { return pointers_.count(id) > 0; }
    // The device's back key: closes the full-screen ad or the inspector. False when nothing
    // was open to close.
    bool back();
    // Something covers the whole screen, so the game's controls cannot be reached.
    bool covering() const;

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
    bool close(const Layout& l);

    Engine& engine_;
    UiPainter& painter_;
    TextCache& texts_;
    std::set<int> pointers_;       // pointers pressed on the overlay
    std::set<int> onCloseButton_;  // those of them that went down on a close button
    Vec2 drawSize_{1.f};           // the framebuffer being painted
};

}  // namespace gw
