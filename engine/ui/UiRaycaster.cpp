/*
 * Turns a screen point into the object that gets the pointer, in two separate steps. raycast goes
 * through the canvases from the last drawn back to the first and returns the first graphic it
 * hits; receiverFor then climbs from that hit to a component that handles pointers. The hit is
 * settled before the climb starts, so a graphic with no handler above it still blocks what lies
 * beneath it.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSpace.h"

namespace gw {

namespace {

bool catchesPointer(const GameObject& object, Vec2 p) {
    bool target = false;
    for (const Graphic* g : object.getComponents<Graphic>())
        target = target || (g->raycastTarget && g->isActiveAndEnabled());
    // The rectangle comes last because UiSpace::of climbs the object's parents to work it out;
    // objects without a live target skip that cost.
    return target && UiSpace::of(object).containsScreenPoint(p);
}

// Topmost first: the last child's subtree, back to the first, then the object itself.
GameObject* topmostIn(GameObject& object, Vec2 p) {
    if (!object.activeInHierarchy()) return nullptr;
    const std::vector<Transform*>& children = object.transform().children();
    // This object's own rectangle is not tested before its children, so a child that sticks out of
    // its parent can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = topmostIn((*it)->gameObject(), p)) return hit;
    return catchesPointer(object, p) ? &object : nullptr;
}

}  // namespace

std::vector<Canvas*> UiRaycaster::canvasesInDrawOrder(Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : engine.findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Equal orders must keep the order they were found in: sort orders 0, 5, 0 come out as first,
    // third, second, and raycast, reading backwards, tries second, third, first.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

GameObject* UiRaycaster::raycast(Engine& engine, Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = canvasesInDrawOrder(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = topmostIn((*it)->gameObject(), screenPoint)) return hit;
    return nullptr;
}

bool UiRaycaster::handlesPointer(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->type().handlesPointer && c->isActiveAndEnabled()) return true;
    return false;
}

GameObject* UiRaycaster::receiverFor(const GameObject* hit) {
    for (GameObject* o = hit ? &hit->transform().gameObject() : nullptr; o;) {
        if (handlesPointer(*o)) return o;
        // Tested after the handler check, so a handler on the root canvas object itself still
        // receives the event before the climb ends.
        if (const Canvas* c = o->getComponent<Canvas>(); c && c->isRootCanvas()) break;
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace gw
