/*
 * Keeps the ids of the pointers pressing a control, so it stays pressed until the last of them
 * lifts or the control is disabled.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace gw {

void Selectable::fields(Fields& f) {
    f("interactable", interactable);
}

void Selectable::onPointerDown(const PointerEvent& e) {
    if (e.button == 0 && isInteractable()) pressedBy_.push_back(e.pointerId);
}

void Selectable::onPointerUp(const PointerEvent& e) {
    std::erase(pressedBy_, e.pointerId);
}

void Selectable::onDisable() {
    pressedBy_.clear();
}

}  // namespace gw
