/*
 * Works out where a UI object lies by recursion. UiSpace::of climbs until it meets a root canvas,
 * or runs out of parents and takes the screen rectangle, then lays out each level inside the one
 * above on the way back. Every level multiplies its own matrix onto the outer one, so toScreen
 * leads straight to pixels and toLocal inverts it for hit tests. Each call computes this anew, so
 * it sees the transforms as they are now and costs more the deeper the object sits.
 */
#include "engine/ui/UiSpace.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace gw {

namespace {

struct Layout {
    Vec2 anchorMin{0.f};
    Vec2 anchorMax{1.f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{0.f};
};

Layout layoutOf(const GameObject& object) {
    const RectTransform* rt = object.getComponent<RectTransform>();
    if (!rt) return {};
    return {rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};
}

UiSpace canvasSpace(const Canvas& canvas) {
    const float scale = canvas.scaleFactor();
    const Vec2 size = canvas.size();
    const RectTransform* rt = canvas.gameObject().getComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    UiSpace s;
    // The origin is the pivot, so the rectangle starts left of and below it: a 200 x 100 canvas
    // with pivot (0.5, 0.5) starts at (-100, -50). At scale 2 its pivot falls on pixel (200, 100)
    // and that corner on (0, 0).
    s.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The canvas's lower-left corner sits on the screen's.
    s.toScreen = glm::mat3(scale, 0.f, 0.f, 0.f, scale, 0.f, scale * pivot.x * size.x,
                           scale * pivot.y * size.y, 1.f);
    return s;
}

UiSpace childSpace(const UiSpace& outer, const Layout& l, const Transform& t) {
    const Vec2 parentSize = outer.rect.size();
    // Anchors are fractions of the parent: in a parent 400 wide, anchors 0 and 1 with a sizeDelta
    // of -20 give 380, while equal anchors leave sizeDelta alone as the size.
    const Vec2 size = parentSize * (l.anchorMax - l.anchorMin) + l.sizeDelta;
    const Vec3 offset = t.localPosition();
    // The pivot rests at its own fraction of the way between the anchors, in the parent's
    // pivot-based coordinates, hence the start from rect.min().
    const Vec2 pivotAt = outer.rect.min() +
                         parentSize * glm::mix(l.anchorMin, l.anchorMax, l.pivot) +
                         l.anchoredPosition + Vec2(offset.x, offset.y);
    // Rotation and scale as the screen shows them: the x and y axes projected onto its plane.
    const Vec3 s = t.localScale();
    const Vec3 ax = t.localRotation() * Vec3(s.x, 0.f, 0.f);
    const Vec3 ay = t.localRotation() * Vec3(0.f, s.y, 0.f);
    // glm takes the values column by column, so the last three are the translation.
    const glm::mat3 local(ax.x, ax.y, 0.f, ay.x, ay.y, 0.f, pivotAt.x, pivotAt.y, 1.f);
    UiSpace out;
    out.rect = {-l.pivot.x * size.x, -l.pivot.y * size.y, size.x, size.y};
    out.toScreen = outer.toScreen * local;
    return out;
}

}  // namespace

UiSpace UiSpace::of(const GameObject& object) {
    // Checked before the parent, so whatever lies above a root canvas has no effect on it; a
    // nested canvas is laid out like any other object.
    if (const Canvas* c = object.getComponent<Canvas>(); c && c->isRootCanvas())
        return canvasSpace(*c);
    const Transform* parent = object.transform().parent();
    const UiSpace outer = parent ? of(parent->gameObject()) : screen(object.engine());
    return childSpace(outer, layoutOf(object), object.transform());
}

UiSpace UiSpace::screen(Engine& engine) {
    const Vec2 size = engine.system<UiInput>().screenSize();
    UiSpace s;
    s.rect = {0.f, 0.f, size.x, size.y};
    return s;
}

Vec2 UiSpace::toScreenPoint(Vec2 local) const {
    const Vec3 p = toScreen * Vec3(local, 1.f);
    return {p.x, p.y};
}

std::optional<Vec2> UiSpace::toLocal(Vec2 screenPoint) const {
    // toScreen holds the scales of all levels above too, so a zero scale on a parent also ends
    // here, and containsScreenPoint then reports no hit.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f) return std::nullopt;
    const Vec3 p = glm::inverse(toScreen) * Vec3(screenPoint, 1.f);
    return Vec2(p.x, p.y);
}

bool UiSpace::containsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = toLocal(screenPoint);
    return local && rect.contains(*local);
}

}  // namespace gw
