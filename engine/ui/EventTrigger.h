#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvent.h"

namespace gw {

// Raises events when a pointer goes down on its element and when that pointer comes up
// again (wherever it is then): the hold controls of the machines bind to these.
class EventTrigger final : public Component {
    GW_COMPONENT_DECL(EventTrigger)

public:
    Event<> onDown;
    Event<> onUp;

    void onPointerDown(const PointerEvent&) override { onDown.invoke(); }
    void onPointerUp(const PointerEvent&) override { onUp.invoke(); }
};

}  // namespace gw
