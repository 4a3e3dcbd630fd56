/*
 * Passes a click of pointer button 0 on to `onClick` while the control is interactable.
 */
#include "engine/ui/Button.h"

namespace gw {

GW_COMPONENT(Button);

void Button::onPointerClick(const PointerEvent& e) {
    if (e.button == 0 && isInteractable()) onClick.invoke();
}

}  // namespace gw
