/*
 * Makes the referenced roller object visible when the component starts.
 */
#include "game/construction/eghteenstart.h"

#include "game/construction/LevelActions.h"

namespace gw {

GW_COMPONENT(eghteenstart);

void eghteenstart::start() {
    act::show(roller);
}

}  // namespace gw
