/*
 * Works out where the ad network's banners, cards and close buttons lie on a screen of a given
 * size, and claims the pointer presses that land on them. The geometry is rebuilt from the
 * network's and the consent platform's present state whenever it is needed; what lasts between
 * calls is the two sets of pointer ids. A press taken by pointerDown() stays claimed until
 * pointerUp() gets the same id, and that release may close what is open. Releases and the back key
 * both end in close().
 */
#include "engine/services/AdScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/FullScreenAd.h"

namespace gw {

namespace {

constexpr float kDpOnShortSide = 360.f;

// A rectangle of `size` at a banner position on the screen.
Rect placed(AdPosition position, Vec2 size, Vec2 screen) {
    // With y up, the top edge lies at screen.y - size.y. A 960 by 150 strip on a 1920 by 1080
    // screen gets centreX 480 and top 930.
    const float left = 0.f, centreX = (screen.x - size.x) * 0.5f, right = screen.x - size.x;
    const float bottom = 0.f, centreY = (screen.y - size.y) * 0.5f, top = screen.y - size.y;
    switch (position) {
        case AdPosition::Top:
            return {centreX, top, size.x, size.y};
        case AdPosition::Bottom:
            return {centreX, bottom, size.x, size.y};
        case AdPosition::TopLeft:
            return {left, top, size.x, size.y};
        case AdPosition::TopRight:
            return {right, top, size.x, size.y};
        case AdPosition::BottomLeft:
            return {left, bottom, size.x, size.y};
        case AdPosition::BottomRight:
            return {right, bottom, size.x, size.y};
        case AdPosition::Center:
            break;
    }
    return {centreX, centreY, size.x, size.y};
}

// A box of `size` (clamped to the screen less a margin) in the middle of the screen.
Rect centred(Vec2 size, Vec2 screen, float margin) {
    // The margin is kept on both sides, hence twice. With a margin of 36, a box 900 high on a
    // screen 1080 high stays as it is, since 1008 is allowed.
    size = glm::min(size, screen - Vec2(2.f * margin));
    return {(screen.x - size.x) * 0.5f, (screen.y - size.y) * 0.5f, size.x, size.y};
}

}  // namespace

// The short side is raised to at least one pixel, so a zero-sized screen still gives a positive
// scale. A 1920 by 1080 screen gives 1080 / 360 = 3 pixels per unit.
float AdScreen::pixelsPerDp(Vec2 screen) {
    return std::max(std::min(screen.x, screen.y), 1.f) / kDpOnShortSide;
}

AdScreen::Layout AdScreen::layout(Vec2 screen) const {
    Layout l;
    const float dp = pixelsPerDp(screen);
    const AdNetwork* network = engine_.findSystem<AdNetwork>();
    const ConsentPlatform* consent = engine_.findSystem<ConsentPlatform>();
    // Either system may be absent from the engine; what it would add to the layout then stays
    // empty or false.
    if (network)
        for (const auto& view : network->bannersOnScreen()) {
            const Vec2 size{static_cast<float>(view->size().width) * dp,
                            static_cast<float>(view->size().height) * dp};
            l.banners.push_back(
                {placed(view->position(), size, screen), view->format(), view->unitId()});
        }
    l.fullScreenAd = network && network->showingAd() && network->showingAd()->playing();
    l.consentForm = consent && consent->formShowing();
    l.inspector = network && network->adInspectorOpen();
    const Vec2 closeSize{96.f * dp, 34.f * dp};
    const float margin = 12.f * dp;
    // The three flags can be true together, but one card is laid out: the inspector goes before
    // the form, and the form before the ad. The form gets no close button, since it ends by being
    // answered.
    if (l.inspector) {
        l.card = centred({460.f * dp, 300.f * dp}, screen, margin);
        l.closeButton = {l.card.x + l.card.width - closeSize.x - margin,
                         l.card.y + l.card.height - closeSize.y - margin, closeSize.x, closeSize.y};
    } else if (l.consentForm) {
        l.card = centred({420.f * dp, 220.f * dp}, screen, margin);
    } else if (l.fullScreenAd) {
        // Unlike the inspector's, this close button sits in the screen's top right corner and not
        // inside the card. At 1920 by 1080 it is 288 by 102 with a margin of 36, so its corner is
        // at (1596, 942).
        l.card = centred({screen.x * 0.6f, screen.y * 0.62f}, screen, margin);
        l.closeButton = {screen.x - closeSize.x - margin, screen.y - closeSize.y - margin,
                         closeSize.x, closeSize.y};
    }
    return l;
}

bool AdScreen::covering(Vec2 screen) const {
    return layout(screen).covers();
}

std::string AdScreen::whatIsAt(Vec2 p, Vec2 screen) const {
    const Layout l = layout(screen);
    const bool onClose = l.closeButton.width > 0.f && l.closeButton.contains(p);
    // The order of these tests must match the order in layout(), because closeButton belongs to
    // whichever of them was laid out there.
    if (l.inspector) return onClose ? "the ad inspector's close button" : "the ad inspector";
    if (l.consentForm) return "the consent form";
    if (l.fullScreenAd) {
        // The flag came from a non-null showingAd() in the layout() call just above, so the
        // pointer is used without another test.
        const FullScreenAd* ad = engine_.system<AdNetwork>().showingAd();
        const std::string what =
            std::string("the full-screen ") + adFormatKey(ad->format()) + " ad " + ad->unitId();
        return onClose ? what + "'s close button" : what;
    }
    // Banners answer only when nothing covers the screen. Where two overlap, the first in the list
    // is named.
    for (const Layout::Banner& b : l.banners)
        if (b.rect.contains(p))
            return std::string("the ") + adFormatKey(b.format) + " ad " + b.unitId;
    return "";
}

bool AdScreen::pointerDown(int id, Vec2 p, Vec2 screen) {
    const Layout l = layout(screen);
    bool taken = l.covers();
    for (const Layout::Banner& b : l.banners) taken = taken || b.rect.contains(p);
    if (!taken) return false;
    pointers_.insert(id);
    // Remembered apart from pointers_, so that a press that starts elsewhere and slides onto the
    // button does not close anything.
    if (l.closeButton.width > 0.f && l.closeButton.contains(p)) onCloseButton_.insert(id);
    return true;
}

// The id is dropped from both sets before anything closes, wherever the release lands. The layout
// is taken anew, so the button must still be there, under the pointer, at the release.
bool AdScreen::pointerUp(int id, Vec2 p, Vec2 screen) {
    if (!pointers_.erase(id)) return false;
    const bool pressedClose = onCloseButton_.erase(id) > 0;
    const Layout l = layout(screen);
    if (pressedClose && l.closeButton.width > 0.f && l.closeButton.contains(p)) close(l);
    return true;
}

bool AdScreen::back(Vec2 screen) {
    return close(layout(screen));
}

// One call closes one thing: with the inspector open over an ad, the first call closes the
// inspector and the next one the ad. With the consent form alone it returns false.
bool AdScreen::close(const Layout& l) {
    AdNetwork* network = engine_.findSystem<AdNetwork>();
    if (!network) return false;
    if (l.inspector) {
        network->closeAdInspector();
        return true;
    }
    if (l.fullScreenAd) {
        // Closing before the end forfeits the reward; the network decides that from the time.
        network->closeShowingAd();
        return true;
    }
    return false;
}

}  // namespace gw
