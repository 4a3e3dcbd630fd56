/*
 * Answers where a UI rectangle lies, in its own space and on the screen, by asking UiSpace on each
 * call. No result is kept in the component, only the layout fields. setSizeWithCurrentAnchors
 * works backwards, from a wanted size to the size delta that gives it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiSpace.h"

namespace gw {

GW_COMPONENT(RectTransform);

void RectTransform::fields(Fields& f) {
    f("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)(
        "anchoredPosition", anchoredPosition)("sizeDelta", sizeDelta);
}

Rect RectTransform::rect() const {
    return UiSpace::of(gameObject()).rect;
}

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? UiSpace::of(parent->gameObject()).rect : UiSpace::screen(engine()).rect;
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Vec2 parentSize = parentRect().size();
    // sizeDelta holds only what goes beyond the anchors' span: for a width of 500 in a parent 800
    // wide with anchors 0.25 to 0.75, the span is 400 and the delta 100.
    sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
    const UiSpace s = UiSpace::of(gameObject());
    const Rect& r = s.rect;
    return {s.toScreenPoint({r.x, r.y}), s.toScreenPoint({r.x, r.y + r.height}),
            s.toScreenPoint({r.x + r.width, r.y + r.height}),
            s.toScreenPoint({r.x + r.width, r.y})};
}

Rect RectTransform::screenRect() const {
    const std::array<Vec2, 4> c = screenCorners();
    // Lowest and highest of the four corners, since rotation can make any of them the extreme one.
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::screenCenter() const {
    const UiSpace s = UiSpace::of(gameObject());
    return s.toScreenPoint(s.rect.center());
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    return UiSpace::of(gameObject()).containsScreenPoint(screenPoint);
}

GameObject* createUiObject(Engine& engine, std::string name, GameObject* parent) {
    GameObject* o = engine.createObject(std::move(name), parent ? &parent->transform() : nullptr);
    o->addComponent<RectTransform>();
    return o;
}

}  // namespace gw
