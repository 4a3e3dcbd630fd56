#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Rect.h"

namespace gw {

class Engine;

// Where what the simulated ad network shows sits on a phone's screen, and the presses it takes:
// banner strips and medium rectangles at their positions, a full-screen ad with its close
// button, the consent form while the consent platform shows it, and the ad inspector. Both
// front ends send every pointer here first: a press on what the network shows is its own and
// the game's UI beneath never sees it; a full-screen ad, the form and the inspector cover the
// whole screen. (The desktop draws it: AdOverlay.)
//
// Screen points are pixels, origin bottom-left, y up. Ad sizes are density-independent units;
// the screen's short side counts as 360 of them, as on a phone held in landscape.
class AdScreen {
public:
    explicit AdScreen(Engine& engine) : engine_(engine) {}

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

    // Takes the press when it lands on something the network shows; the pointer is then the
    // network's until it comes up (true), else it belongs to the game (false).
    bool pointerDown(int id, Vec2 position, Vec2 screen);
    // The release of a pointer the network took: a press and release on a close button close.
    // False when the pointer is not the network's.
    bool pointerUp(int id, Vec2 position, Vec2 screen);
    bool owns(int id) const { return pointers_.count(id) > 0; }
    // The device's back key: closes the full-screen ad or the inspector. False when nothing
    // was open to close.
    bool back(Vec2 screen);
    // Something covers the whole screen, so the game's controls cannot be reached.
    bool covering(Vec2 screen) const;
    // What of the network's a press at the point would land on ("the full-screen rewarded ad's
    // close button", "the banner ad unit-b", ...), "" when nothing.
    std::string whatIsAt(Vec2 position, Vec2 screen) const;

private:
    bool close(const Layout& l);

    Engine& engine_;
    std::set<int> pointers_;       // pointers pressed on what the network shows
    std::set<int> onCloseButton_;  // those of them that went down on a close button
};

}  // namespace gw
