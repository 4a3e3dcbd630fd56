/*
 * Takes the referenced controls off screen once, as the component starts.
 */
#include "game/construction/levelelevenstart.h"

#include "game/construction/LevelActions.h"

namespace gw {

GW_COMPONENT(levelelevenstart);

void levelelevenstart::start() {
    act::hide(controls);
}

}  // namespace gw
