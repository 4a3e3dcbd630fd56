/*
 * Paints the simulated ads over the game, in screen pixels with y growing upward. draw records the
 * framebuffer size, asks AdScreen for the layout and the pixels per dp, then runs the painters
 * between the UiPainter's begin and end: banners, full-screen ad, consent form, inspector, so a
 * later one covers an earlier one. The painters keep no ad state; they read the network and
 * consent systems afresh on each call and take their strings through the shared TextCache.
 */
#include "engine/render/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/FullScreenAd.h"
#include "engine/ui/UiInput.h"

namespace gw {

namespace {

const Color kInk{0.1f, 0.1f, 0.12f, 1.f};
const Color kWhite{1.f, 1.f, 1.f, 1.f};
const Color kBadge{0.98f, 0.78f, 0.1f, 1.f};
const Color kAdBlue{0.16f, 0.34f, 0.62f, 1.f};
const Color kBannerPaper{0.95f, 0.95f, 0.93f, 1.f};
const Color kDim{0.f, 0.f, 0.f, 0.6f};

const char* formatTitle(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Mrec:
            return "Medium rectangle";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case AdFormat::AppOpen:
            return "App open";
    }
    return "Ad";
}

bool rewarding(AdFormat f) {
    return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial;
}

// Takes the same margin off all four sides. Width and height stop at zero, so a 10 pixel wide box
// inset by 6 becomes 0 wide rather than -2, though its x still moves by 6.
Rect inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, std::max(r.width - 2.f * by, 0.f),
            std::max(r.height - 2.f * by, 0.f)};
}

// The strip of `r` that starts `fromTop` below its top edge and is `height` high.
Rect row(const Rect& r, float fromTop, float height) {
    // The top edge is r.y + r.height because y points up. In a box at y 0 and 100 high, a row 30
    // from the top and 40 high gets y = 30 and reaches up to 70.
    return {r.x, r.y + r.height - fromTop - height, r.width, height};
}

}  // namespace

AdOverlay::AdOverlay(Engine& engine, UiPainter& painter, TextCache& texts)
    : engine_(engine), painter_(painter), texts_(texts), screen_(engine) {}

// The UI's own screen size, used for pointer and back handling; painting uses the framebuffer size
// in drawSize_ instead.
Vec2 AdOverlay::screen() const {
    return engine_.system<UiInput>().screenSize();
}

// ---- drawing

void AdOverlay::text(const std::string& s, const Rect& box, float pixels, const Color& color,
                     TextStyle::Align align) {
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(pixels));
    // Only the box's width limits the text, cut to whole pixels and kept at 1 or more. Text taller
    // than the box spills equally above and below it.
    style.wrapWidth = std::max(1, static_cast<int>(box.width));
    style.align = align;
    const TextImage* image = texts_.get(s, style);
    if (!image) return;
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    // Share of the spare width left of the text: with a 100 wide box and a 60 wide image, centring
    // puts it 20 in and right alignment 40.
    const float column = align == TextStyle::Align::Left     ? 0.f
                         : align == TextStyle::Align::Center ? 0.5f
                                                             : 1.f;
    const float x = std::round(box.x + (box.width - w) * column);
    const float y = std::round(box.y + (box.height - h) * 0.5f);
    painter_.quad(UiPainter::cornersOf({x, y, w, h}), color, image->texture, {0.f, 1.f},
                  {1.f, 0.f});
}

void AdOverlay::drawBadge(Vec2 topLeft, float dp) {
    const Rect r{topLeft.x, topLeft.y - 18.f * dp, 64.f * dp, 18.f * dp};
    painter_.rect(r, kBadge);
    text("TEST AD", r, 11.f * dp, kInk, TextStyle::Align::Center);
}

void AdOverlay::drawCloseButton(const Rect& r, float dp, const char* label) {
    painter_.rect(r, kWhite);
    painter_.rect(inset(r, 2.f * dp), kInk);
    text(label, r, 15.f * dp, kWhite, TextStyle::Align::Center);
}

void AdOverlay::drawBanner(const Layout::Banner& b, float dp) {
    painter_.rect(b.rect, kAdBlue);
    const Rect paper = inset(b.rect, 1.5f * dp);
    painter_.rect(paper, kBannerPaper);
    drawBadge({paper.x + 3.f * dp, paper.y + paper.height - 3.f * dp}, dp);
    // The title follows the strip's height up to 16 dp. A 50 dp banner has 47 dp of paper, so big
    // is 14.1 dp, and the title row runs from 5.4 to 25.14 dp below the body's top, exactly where
    // the unit id row starts.
    const float big = std::min(16.f * dp, paper.height * 0.3f);
    const Rect body = inset(paper, 4.f * dp);
    text(std::string("Test ") + (b.format == AdFormat::Mrec ? "medium rectangle" : "banner"),
         row(body, body.height * 0.5f - big, big * 1.4f), big, kAdBlue, TextStyle::Align::Center);
    text(b.unitId, row(body, body.height * 0.5f + big * 0.4f, big), big * 0.7f, kInk,
         TextStyle::Align::Center);
}

void AdOverlay::drawFullScreenAd(const Layout& l, float dp) {
    // Needs an ad to be showing, since its format, unit id and times are read directly; draw calls
    // this only when the layout has fullScreenAd set.
    const FullScreenAd* ad = engine_.system<AdNetwork>().showingAd();
    const Vec2 s = drawSize_;
    painter_.rect({0.f, 0.f, s.x, s.y}, {0.07f, 0.08f, 0.11f, 1.f});
    painter_.rect(l.card, kAdBlue);
    const Rect in = inset(l.card, 16.f * dp);
    drawBadge({in.x, in.y + in.height}, dp);
    text(formatTitle(ad->format()), row(in, 30.f * dp, 40.f * dp), 30.f * dp, kWhite,
         TextStyle::Align::Center);
    text("ad unit " + ad->unitId(), row(in, 74.f * dp, 20.f * dp), 12.f * dp, kWhite,
         TextStyle::Align::Center);
    // Time past the end counts as none left. The seconds are rounded up, so 0 s appears only when
    // nothing is left: a 30 s ad at 25.8 s has 4.2 left and shows 5 s.
    const double left = std::max(ad->length() - ad->playedSeconds(), 0.0);
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(left))) + " s";
    std::string countdown = rewarding(ad->format())
                                ? (left > 0 ? "Reward in " + seconds : "Reward earned")
                                : "Ad ends in " + seconds;
    text(countdown, row(in, in.height * 0.5f, 28.f * dp), 20.f * dp, kWhite,
         TextStyle::Align::Center);
    if (rewarding(ad->format()) && left > 0)
        text("Closing now forfeits the reward", row(in, in.height * 0.5f + 30.f * dp, 20.f * dp),
             12.f * dp, kBadge, TextStyle::Align::Center);
    // How much has played.
    const Rect bar{in.x, in.y, in.width, 8.f * dp};
    painter_.rect(bar, {0.f, 0.f, 0.f, 0.5f});
    // An ad without a length counts as fully played, which avoids dividing by zero. The clamp
    // below keeps the fill inside the bar when the played time exceeds the length.
    const float played =
        ad->length() > 0 ? static_cast<float>(ad->playedSeconds() / ad->length()) : 1.f;
    painter_.rect({bar.x, bar.y, bar.width * std::clamp(played, 0.f, 1.f), bar.height}, kBadge);
    drawCloseButton(l.closeButton, dp, "Close");
}

void AdOverlay::drawConsentForm(const Layout& l, float dp) {
    const Vec2 s = drawSize_;
    painter_.rect({0.f, 0.f, s.x, s.y}, kDim);
    painter_.rect(l.card, kWhite);
    const Rect in = inset(l.card, 16.f * dp);
    drawBadge({in.x, in.y + in.height}, dp);
    text("Consent form", row(in, 26.f * dp, 30.f * dp), 22.f * dp, kInk, TextStyle::Align::Center);
    ConsentPlatform& consent = engine_.system<ConsentPlatform>();
    // The form shows the answer already set in the settings rather than offering buttons; any
    // answer other than Accept reads as "Do not consent".
    const bool accept = consent.settings().answer == ConsentAnswer::Accept;
    text("We and our partners would like to use your data to show you ads.",
         row(in, 70.f * dp, 40.f * dp), 13.f * dp, kInk, TextStyle::Align::Center);
    text(std::string("The test player answers: ") + (accept ? "Consent" : "Do not consent"),
         row(in, 124.f * dp, 28.f * dp), 15.f * dp, kAdBlue, TextStyle::Align::Center);
}

void AdOverlay::drawInspector(const Layout& l, float dp) {
    const Vec2 s = drawSize_;
    const AdNetwork& network = engine_.system<AdNetwork>();
    painter_.rect({0.f, 0.f, s.x, s.y}, kDim);
    painter_.rect(l.card, kWhite);
    const Rect in = inset(l.card, 14.f * dp);
    drawBadge({in.x, in.y + in.height}, dp);
    text("Ad inspector", row(in, 24.f * dp, 28.f * dp), 20.f * dp, kInk);
    text(network.initialized() ? "Network initialised" : "Network not initialised",
         row(in, 54.f * dp, 18.f * dp), 12.f * dp, kAdBlue);
    const auto banners = network.bannersOnScreen();
    for (int i = 0; i < kAdFormatCount; ++i) {
        // The cast relies on the format values running from 0 to kAdFormatCount - 1 without gaps.
        const auto f = static_cast<AdFormat>(i);
        const auto loads = std::count_if(network.requests().begin(), network.requests().end(),
                                         [f](const AdRequestRecord& r) { return r.format == f; });
        std::string state;
        if (f == AdFormat::Banner || f == AdFormat::Mrec) {
            const auto shown = std::count_if(banners.begin(), banners.end(),
                                             [f](const auto& v) { return v->format() == f; });
            state = shown ? std::to_string(shown) + " on screen" : "not on screen";
        } else {
            const FullScreenAd* ad = network.showingAd();
            state = ad && ad->format() == f ? "showing" : "not showing";
        }
        // Rounded, not truncated: 0.29 as a float is slightly under 0.29, and a product just below
        // 29 must still print as 29.
        const int fill = static_cast<int>(std::lround(network.settings().of(f).fill * 100.f));
        // Rows are 22 dp high and start 26 dp apart: the third spans 134 to 156 dp below the
        // card's inner top and the fourth starts at 160.
        text(std::string(formatTitle(f)) + ": " + std::to_string(loads) + " loads, fill " +
                 std::to_string(fill) + "%, " + state,
             row(in, (82.f + 26.f * static_cast<float>(i)) * dp, 22.f * dp), 13.f * dp, kInk);
    }
    drawCloseButton(l.closeButton, dp, "Close");
}

void AdOverlay::draw(int width, int height) {
    // Set before the painters run, since they size their backdrops from it. Layout and dp come
    // from the same size so that positions and scale agree.
    drawSize_ = {static_cast<float>(width), static_cast<float>(height)};
    const Layout l = layout(drawSize_);
    const float dp = pixelsPerDp(drawSize_);
    painter_.begin(width, height);
    for (const Layout::Banner& b : l.banners) drawBanner(b, dp);
    if (l.fullScreenAd) drawFullScreenAd(l, dp);
    if (l.consentForm) drawConsentForm(l, dp);
    if (l.inspector) drawInspector(l, dp);
    painter_.end();
}

}  // namespace gw
