#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSpace.h"

namespace gw {

namespace {

// Weight of the gap ahead against the offset to the side (both squared), as focus search on
// phones has it: a control in the next row wins over a nearer one far to the side.
constexpr float kGapWeight = 13.f;

Rect screenRectOf(const GameObject& o) {
    const UiSpace s = UiSpace::of(o);
    const Vec2 corners[] = {s.toScreenPoint({s.rect.x, s.rect.y}),
                            s.toScreenPoint({s.rect.x + s.rect.width, s.rect.y + s.rect.height})};
    const Vec2 lo = glm::min(corners[0], corners[1]), hi = glm::max(corners[0], corners[1]);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void collect(const GameObject& o, std::vector<const GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    out.push_back(&o);
    for (const Transform* child : o.transform().children()) collect(child->gameObject(), out);
}

bool contains(const std::vector<GameObject*>& controls, const GameObject* o) {
    return o && std::find(controls.begin(), controls.end(), o) != controls.end();
}

}  // namespace

bool FocusNavigator::takesFocus(const GameObject& o) const {
    const Selectable* s = o.getComponent<Selectable>();
    return s && s->isInteractable() && ui_.reaches(o);
}

std::vector<GameObject*> FocusNavigator::controlsOf(const FocusScope& scope) const {
    std::vector<const GameObject*> all;
    collect(scope.gameObject(), all);
    std::vector<GameObject*> out;
    for (const GameObject* o : all)
        if (takesFocus(*o)) out.push_back(const_cast<GameObject*>(o));
    return out;
}

FocusNavigator::Top FocusNavigator::top() {
    Top best;
    for (FocusScope* s : engine_.findObjectsOfType<FocusScope>()) {
        if (!s->isActiveAndEnabled()) continue;
        if (best.scope && s->shownOrder() < best.scope->shownOrder()) continue;
        std::vector<GameObject*> controls = controlsOf(*s);
        if (!controls.empty()) best = {s, std::move(controls)};
    }
    return best;
}

GameObject* FocusNavigator::firstOf(const FocusScope& scope,
                                    const std::vector<GameObject*>& controls) {
    if (contains(controls, scope.first.get())) return scope.first.get();
    // The one a reader meets first: the highest, and of equal heights the leftmost.
    return *std::min_element(controls.begin(), controls.end(),
                             [](const GameObject* a, const GameObject* b) {
                                 const Vec2 pa = UiInput::screenCenterOf(*a);
                                 const Vec2 pb = UiInput::screenCenterOf(*b);
                                 if (std::fabs(pa.y - pb.y) > 1.f) return pa.y > pb.y;
                                 return pa.x < pb.x;
                             });
}

FocusScope* FocusNavigator::scope() {
    return top().scope;
}

GameObject* FocusNavigator::focused() {
    Top t = top();
    if (!t.scope) return nullptr;
    if (!contains(t.controls, t.scope->lastFocused.get()))
        t.scope->lastFocused = firstOf(*t.scope, t.controls);
    return t.scope->lastFocused.get();
}

void FocusNavigator::focus(GameObject& control) {
    Top t = top();
    if (t.scope && contains(t.controls, &control)) t.scope->lastFocused = &control;
}

GameObject* FocusNavigator::nearest(const std::vector<GameObject*>& controls,
                                    const GameObject& from, Vec2 direction) const {
    const Rect a = screenRectOf(from);
    const Vec2 side{-direction.y, direction.x};
    // How far each rectangle reaches along the direction, and their centres.
    auto reach = [&direction](const Rect& r, bool far) {
        const float lo = glm::dot(Vec2(r.x, r.y), direction);
        const float hi = glm::dot(Vec2(r.x + r.width, r.y + r.height), direction);
        return far ? std::max(lo, hi) : std::min(lo, hi);
    };
    // Across the direction: whether a rectangle's span meets this control's.
    auto across = [&side](const Rect& r) {
        const float lo = glm::dot(Vec2(r.x, r.y), side);
        const float hi = glm::dot(Vec2(r.x + r.width, r.y + r.height), side);
        return std::pair{std::min(lo, hi), std::max(lo, hi)};
    };
    const auto [fromLo, fromHi] = across(a);
    GameObject* best = nullptr;
    bool bestInLine = false;
    float bestCost = std::numeric_limits<float>::infinity();
    for (GameObject* c : controls) {
        if (c == &from) continue;
        const Rect b = screenRectOf(*c);
        // Only what lies that way: both its edges beyond this control's along the direction.
        if (reach(b, false) <= reach(a, false) || reach(b, true) <= reach(a, true)) continue;
        const Vec2 between = b.center() - a.center();
        // The gap from this control's far edge to the other's near edge weighs most, so the
        // next row or column comes before a nearer control off to the side.
        const float gap = std::max(0.f, reach(b, false) - reach(a, true));
        const float sideways = glm::dot(between, side);
        const float cost = kGapWeight * gap * gap + sideways * sideways;
        // A control in line with this one (their spans across the direction meet) comes
        // before any that is not: the next button of a row, not one of the row below.
        const auto [lo, hi] = across(b);
        const bool inLine = lo < fromHi && hi > fromLo;
        if (bestInLine && !inLine) continue;
        if ((inLine && !bestInLine) || cost < bestCost)
            bestCost = cost, best = c, bestInLine = inLine;
    }
    return best;
}

void FocusNavigator::nudgeSlider(GameObject& o, float steps) {
    Slider* s = o.getComponent<Slider>();
    const float range = s->maxValue() - s->minValue();
    const float step =
        s->wholeNumbers() ? std::max(1.f, std::round(range / kSliderSteps)) : range / kSliderSteps;
    s->setValue(s->value() + steps * step);
}

void FocusNavigator::move(Direction d) {
    GameObject* from = focused();
    if (!from) return;
    const bool sideways = d == Direction::Left || d == Direction::Right;
    if (sideways && from->getComponent<Slider>()) {
        nudgeSlider(*from, d == Direction::Right ? 1.f : -1.f);
        return;
    }
    static constexpr Vec2 kWays[] = {{0.f, 1.f}, {0.f, -1.f}, {-1.f, 0.f}, {1.f, 0.f}};
    Top t = top();
    if (GameObject* next = nearest(t.controls, *from, kWays[static_cast<int>(d)]))
        t.scope->lastFocused = next;
}

GameObject* FocusNavigator::cancelControl() {
    FocusScope* s = scope();
    GameObject* c = s ? s->cancel.get() : nullptr;
    return c && takesFocus(*c) ? c : nullptr;
}

}  // namespace gw
