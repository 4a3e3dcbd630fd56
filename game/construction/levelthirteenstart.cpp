/*
 * Makes the referenced wreck visible once, as the component starts.
 */
#include "game/construction/levelthirteenstart.h"

#include "game/construction/LevelActions.h"

namespace gw {

GW_COMPONENT(levelthirteenstart);

void levelthirteenstart::start() {
    act::show(destroycarModel);
}

}  // namespace gw
