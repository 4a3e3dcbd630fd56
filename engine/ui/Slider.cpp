/*
 * Keeps a value inside a range and moves it by code or by pointer. Both ways meet in set(), which
 * constrains, stores, updates the visuals and then notifies, in that order. Range and rounding
 * changes go through keepInside() instead, which compares with the value read before the change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace gw {

GW_COMPONENT(Slider);

void Slider::fields(Fields& f) {
    Selectable::fields(f);
    f("minValue", minValue_)("maxValue", maxValue_)("wholeNumbers", wholeNumbers_)("value", value_)(
        "fillRect", fillRect)("handleRect", handleRect);
}

float Slider::constrain(float v) const {
    // std::clamp needs the lower bound first, and the range may run backwards, such as 10 to 0.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    const float inside = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(inside) : inside;
}

float Slider::value() const {
    return constrain(value_);
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    const float next = constrain(v);
    const bool changed = next != value();
    value_ = next;
    if (!changed) return;
    updateVisuals();
    // The value is stored before listeners run, so one that sets it again compares with it.
    if (notify) onValueChanged.invoke(next);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue_ == minValue_) return 0.f;
    return (value() - minValue_) / (maxValue_ - minValue_);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.f, 1.f));
}

void Slider::keepInside(float before) {
    value_ = value();
    updateVisuals();
    // With the value 8 in 0 to 10, a new maximum of 5 stores 5 and notifies.
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    const float before = value();
    minValue_ = v;
    keepInside(before);
}

void Slider::setMaxValue(float v) {
    const float before = value();
    maxValue_ = v;
    keepInside(before);
}

void Slider::setWholeNumbers(bool on) {
    const float before = value();
    wholeNumbers_ = on;
    keepInside(before);
}

void Slider::onEnable() {
    // A value from a file may lie outside the range; bring it in without a notification.
    value_ = value();
    updateVisuals();
}

void Slider::onPointerDown(const PointerEvent& e) {
    // The base class records the press only for button 0 on an interactable slider, so it runs
    // before isPressed() is read.
    Selectable::onPointerDown(e);
    if (isPressed()) setFromScreen(e.position);
}

void Slider::onPointerDrag(const PointerEvent& e) {
    if (isInteractable() && isPressed()) setFromScreen(e.position);
}

void Slider::setFromScreen(Vec2 screenPoint) {
    const GameObject* area = &gameObject();
    if (GameObject* part = handleRect ? handleRect.get() : fillRect.get())
        if (Transform* parent = part->transform().parent()) area = &parent->gameObject();
    const UiSpace space = UiSpace::of(*area);
    const std::optional<Vec2> local = space.toLocal(screenPoint);
    if (!local || space.rect.width <= 0.f) return;
    // Local x counts from the pivot: with the left edge at -100, a width of 200 and x at 50, the
    // fraction is 0.75; beyond the ends it is clamped.
    setNormalizedValue((local->x - space.rect.x) / space.rect.width);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (fillRect)
        if (auto* rt = fillRect->getComponent<RectTransform>()) {
            // Only the x anchors move; the parts keep their vertical layout.
            rt->anchorMin.x = 0.f;
            rt->anchorMax.x = t;
        }
    if (handleRect)
        if (auto* rt = handleRect->getComponent<RectTransform>())
            rt->anchorMin.x = rt->anchorMax.x = t;
}

}  // namespace gw
