/*
 * Hides the object set in sliders when the component starts.
 */
#include "game/construction/tenstart.h"

#include "game/construction/LevelActions.h"

namespace gw {

GW_COMPONENT(tenstart);

void tenstart::start() {
    act::hide(sliders);
}

}  // namespace gw
