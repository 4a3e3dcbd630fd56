#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace gw {

class GameObject;

// A value between a minimum and a maximum, optionally whole numbers only, dragged left to
// right across the slider's area. onValueChanged fires only when the value really changes,
// also when code sets it: setting it from inside its own notification notifies again only if
// that changes it once more, so a listener that writes back what it was given ends there.
class Slider final : public Selectable {
    GW_COMPONENT_DECL(Slider)

public:
    Event<float> onValueChanged;
    // Optional parts that show the value: the fill's right anchor and the handle's anchors
    // follow the normalised value. Dragging measures along the handle's (else the fill's)
    // parent, else along the slider itself.
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;

    void fields(Fields& f) override;

    float value() const;
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing the range or rounding keeps the value inside it, notifying if that moves it.
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    void onEnable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void keepInside(float before);
    void setFromScreen(Vec2 screenPoint);
    void updateVisuals();

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;  // as stored; value() is it kept inside the range
};

}  // namespace gw
