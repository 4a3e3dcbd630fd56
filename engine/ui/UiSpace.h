#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace gw {

class Engine;
class GameObject;

// Where a UI object lies on the screen: its rectangle in its own space, whose origin is the
// object's pivot, and the map from that space to screen pixels (origin bottom-left, y up).
//
// A root canvas covers the screen at its scale factor. Every other object is laid out in its
// parent's rectangle by its RectTransform (anchors, pivot, anchored position, size delta); an
// object without one stretches over its parent. The object's Transform adds its local position
// as an offset and its local rotation and scale around the pivot, so tweens of a panel's scale
// or position move what the player sees and touches. An object under no canvas is laid out in
// the screen rectangle at scale 1.
struct UiSpace {
    Rect rect;
    glm::mat3 toScreen{1.f};

    static UiSpace of(const GameObject& object);
    // The screen rectangle at scale 1, the space of objects under no canvas.
    static UiSpace screen(Engine& engine);

    Vec2 toScreenPoint(Vec2 local) const;
    // Screen point in this space; empty when the space is collapsed (a scale of 0).
    std::optional<Vec2> toLocal(Vec2 screenPoint) const;
    bool containsScreenPoint(Vec2 screenPoint) const;
};

}  // namespace gw
