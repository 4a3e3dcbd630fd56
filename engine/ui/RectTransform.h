#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace gw {

class Engine;
class GameObject;
class Transform;

// The layout of a UI object inside its parent's rectangle. The object's Transform stays the
// hierarchy; this holds where the rectangle goes. Anchors are fractions of the parent's
// rectangle; the pivot is a fraction of this one; sizes and positions are canvas units.
// A value kept here is exactly what a file or code set; the rectangle follows from it (see
// UiSpace for how the parent chain and the screen come in).
class RectTransform final : public Component {
    GW_COMPONENT_DECL(RectTransform)

public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f, 100.f};  // size beyond the span between the anchors

    void fields(Fields& f) override;

    // The rectangle in the object's own space: the pivot is the origin.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // The rectangle of the parent (the canvas, or the screen for an object under no canvas).
    Rect parentRect() const;

    // Makes the rectangle `size` long along the axis without moving its anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    // Corners on the screen in pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> screenCorners() const;
    // The screen area the rectangle covers (its corners' bounds when it is rotated).
    Rect screenRect() const;
    Vec2 screenCenter() const;
    bool containsScreenPoint(Vec2 screenPoint) const;
};

// A new object with a RectTransform, under `parent` (a root when null).
GameObject* createUiObject(Engine& engine, std::string name, GameObject* parent = nullptr);

}  // namespace gw
