/*
 * Finds the sound for a pressed control by walking up the hierarchy from the control itself.
 */
#include "engine/ui/ClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"

namespace gw {

GW_COMPONENT(ClickSound);

void ClickSound::fields(Fields& f) {
    Component::fields(f);
    f("source", source);
}

void ClickSound::pressed(const GameObject& receiver) {
    const Selectable* control = receiver.getComponent<Selectable>();
    // A Selectable decides by its interactable state even if an EventTrigger sits beside it; the
    // trigger counts only where there is no Selectable.
    const bool takesIt =
        control ? control->isInteractable() : receiver.getComponent<EventTrigger>() != nullptr;
    if (!takesIt) return;
    for (const Transform* t = &receiver.transform(); t; t = t->parent())
        if (const ClickSound* sound = t->gameObject().getComponent<ClickSound>();
            sound && sound->isActiveAndEnabled()) {
            // The walk ends here whether or not a source can play, so an enabled ClickSound
            // without a source silences the controls below it.
            if (sound->source && sound->source->isActiveAndEnabled()) sound->source->play();
            return;
        }
}

}  // namespace gw
