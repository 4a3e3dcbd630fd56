#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Canvas;
class Engine;
class GameObject;

// Finds what a pointer lands on. Drawing order decides: canvases by sort order, inside a canvas
// the hierarchy in order with later siblings and children above their elders and parents. The
// topmost active raycast target (a Graphic with raycastTarget set) whose rectangle holds the
// point is hit; it hides everything beneath.
class UiRaycaster {
public:
    // Root canvases that are active and enabled, bottom first.
    static std::vector<Canvas*> canvasesInDrawOrder(Engine& engine);
    // The object of the topmost raycast target at the screen point, or null.
    static GameObject* raycast(Engine& engine, Vec2 screenPoint);
    // Where pointer events at a hit go: the hit object or its nearest parent (within its
    // canvas) with an active component that handles pointers; null when none does.
    static GameObject* receiverFor(const GameObject* hit);
    static GameObject* receiverAt(Engine& engine, Vec2 screenPoint) {
        return receiverFor(raycast(engine, screenPoint));
    }
    static bool handlesPointer(const GameObject& object);
};

}  // namespace gw
