#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace gw {

// Base of the controls the player presses: buttons and sliders. A control that is not
// interactable still takes the pointers that land on it (they do not fall through to what lies
// beneath) but does nothing with them. Controls answer the left mouse button and touches only.
class Selectable : public Component {
public:
    bool interactable = true;

    void fields(Fields& f) override;

    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    // Some pointer that went down on it while it was interactable is still down.
    bool isPressed() const { return !pressedBy_.empty(); }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

    // A pointer that went down on this control moved (UiInput calls these).
    virtual void onPointerDrag(const PointerEvent&) {}
    // A pointer went down and came up again over this control.
    virtual void onPointerClick(const PointerEvent&) {}

private:
    std::vector<int> pressedBy_;  // pointer ids
};

}  // namespace gw
