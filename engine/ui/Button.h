#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace gw {

// Clicks when a pointer goes down and comes up over it while it is interactable. For hold
// controls (pedals, steering) read isPressed() or put an EventTrigger on the same object.
class Button final : public Selectable {
    GW_COMPONENT_DECL(Button)

public:
    Event<> onClick;

    void onPointerClick(const PointerEvent& e) override;
};

}  // namespace gw
