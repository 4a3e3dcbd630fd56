/*
 * Finds layout mistakes in a list of drawn UI items by comparing their screen rectangles.
 * layoutFaults first sorts the list into the items of the open panels and the texts and controls
 * drawn before the first of them. Three passes follow: panels against what lies behind them,
 * labels against their buttons, and panel items against the screen edge and each other. The list's
 * order is taken as the drawing order, so a later item lies on top. Each finding becomes one line
 * of text.
 */
#include "tests/render/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace gw::test {

namespace {

// Letters may reach a pixel or two into a neighbour's box without touching its letters.
constexpr float kSlack = 2.f;
// Alpha from which an image counts as hiding what is under it.
constexpr float kOpaque = 0.95f;
// Pixels a button's label keeps from the button's sides.
constexpr float kLabelMargin = 6.f;

// True for a root itself and for objects below it. The '/' test keeps "/Menu" from claiming
// "/MenuBar", where the prefix fits but the next character is 'B'.
bool under(const std::string& path, const std::vector<std::string>& roots) {
    return std::any_of(roots.begin(), roots.end(), [&path](const std::string& root) {
        return path == root ||
               (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                path[root.size()] == '/');
    });
}

// Rectangles that do not meet give a side of 0, not a negative one.
Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Both sides of the shared area must exceed the slack: a strip 40 wide and 2 high is let pass, one
// 3 high is not.
bool overlap(const Rect& a, const Rect& b) {
    const Rect i = intersection(a, b);
    return i.width > kSlack && i.height > kSlack;
}

Rect inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, r.width - 2.f * by, r.height - 2.f * by};
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A picture sized to cover the screen: its edges are meant to be cut off.
bool covering(const GameObject& o) {
    const auto* fitter = o.getComponent<AspectRatioFitter>();
    return fitter && fitter->aspectMode == AspectRatioFitter::Mode::EnvelopeParent;
}

// Something the player presses: a button, a slider, a hold control.
bool control(const GameObject& o) {
    return o.getComponent<Selectable>() || o.getComponent<EventTrigger>();
}

// At most the first 40 bytes of a text are quoted, to keep a finding on one short line.
std::string describe(const UiDrawn& d) {
    std::string out = d.kind == UiDrawn::Kind::Text ? "text" : "image";
    if (d.kind == UiDrawn::Kind::Text)
        if (const Text* t = d.object->getComponent<Text>())
            out += " \"" + t->text.substr(0, 40) + "\"";
    char where[96];
    std::snprintf(where, sizeof where, " at %.0f,%.0f %.0fx%.0f", d.screen.x, d.screen.y,
                  d.screen.width, d.screen.height);
    return out + " (" + d.object->path() + ")" + where;
}

}  // namespace

// The passes only collect, so one item may appear in several lines. When no drawn object is under
// `roots`, `open` stays empty and so does the result.
std::vector<std::string> layoutFaults(const std::vector<UiDrawn>& drawn,
                                      const std::vector<std::string>& roots, Vec2 screen) {
    std::vector<const UiDrawn*> open, behind;
    for (const UiDrawn& d : drawn) {
        // Collecting for `behind` stops at the first panel item, since what is drawn later cannot
        // lie behind the panels. Plain images are left out of it: covering a background is no
        // fault.
        if (under(d.object->path(), roots))
            open.push_back(&d);
        else if (open.empty() && (d.kind == UiDrawn::Kind::Text || control(*d.object)))
            behind.push_back(&d);
    }
    std::vector<std::string> faults;
    // A text or control of the panels over one behind them, where no opaque image of the
    // panels (their window) hides the one behind.
    auto hidden = [&open](const Rect& where) {
        // One image has to contain the whole shared area; two opaque halves side by side do not
        // count, nor does a dimmed backdrop of alpha 0.8.
        return std::any_of(open.begin(), open.end(), [&where](const UiDrawn* o) {
            return o->kind == UiDrawn::Kind::Image && o->alpha >= kOpaque &&
                   contains(o->screen, where);
        });
    };
    for (const UiDrawn* b : behind)
        for (const UiDrawn* a : open)
            if ((a->kind == UiDrawn::Kind::Text || control(*a->object)) &&
                overlap(a->screen, b->screen) && !hidden(intersection(a->screen, b->screen)))
                faults.push_back(describe(*a) + " lies over " + describe(*b) + " behind it");
    // A label that spills out of the button it is written on.
    for (const UiDrawn* t : open) {
        if (t->kind != UiDrawn::Kind::Text) continue;
        // Only the direct parent is asked, as that is the object whose image serves as the label's
        // frame.
        const Transform* parent = t->object->transform().parent();
        if (!parent || !(parent->gameObject().getComponent<Button>() ||
                         parent->gameObject().getComponent<EventTrigger>()))
            continue;
        // With a button image from x = 0 to 100 the inset leaves 6 to 94, and the slack in
        // contains stretches that to 4 to 96 for the label.
        for (const UiDrawn* o : open)
            if (o->object == &parent->gameObject() && o->kind == UiDrawn::Kind::Image &&
                !contains(inset(o->screen, kLabelMargin), t->screen))
                faults.push_back(describe(*t) + " spills out of " + describe(*o));
    }
    const Rect whole{0.f, 0.f, screen.x, screen.y};
    for (size_t i = 0; i < open.size(); ++i) {
        const UiDrawn& a = *open[i];
        if (!contains(whole, a.screen) && !covering(*a.object))
            faults.push_back(describe(a) + " leaves the screen");
        if (a.kind != UiDrawn::Kind::Text) continue;
        for (size_t j = 0; j < open.size(); ++j) {
            const UiDrawn& b = *open[j];
            if (j == i || !overlap(a.screen, b.screen)) continue;
            // Two texts are reported once, from the earlier one. An image drawn before the text is
            // its background; a later one that is partly transparent is reported even if it
            // contains the whole text.
            if (b.kind == UiDrawn::Kind::Text) {
                if (j > i) faults.push_back(describe(a) + " overlaps " + describe(b));
            } else if (j > i && !(b.alpha >= kOpaque && contains(b.screen, a.screen))) {
                faults.push_back(describe(a) + " is covered by " + describe(b));
            }
        }
    }
    return faults;
}

}  // namespace gw::test
