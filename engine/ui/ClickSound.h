#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

class AudioSource;

// Plays a sound when a control on its object or below it is pressed (a button, a pedal, a
// slider; by a finger or by its key). The nearest one above the control plays, so one on a
// canvas gives every button its click and one on a single button gives that button a sound of
// its own. A control that is not interactable stays silent.
class ClickSound final : public Component {
    GW_COMPONENT_DECL(ClickSound)

public:
    Ref<AudioSource> source;

    void fields(Fields& f) override;

    // Plays the sound of the nearest enabled ClickSound above `receiver` (the object a press
    // went to), if the press reached a control that takes it.
    static void pressed(const GameObject& receiver);
};

}  // namespace gw
