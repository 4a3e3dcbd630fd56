/*
 * Turns the referenced environment object on as the component awakes.
 */
#include "game/construction/activeenviormnet.h"

#include "game/construction/LevelActions.h"

namespace gw {

GW_COMPONENT(activeenviormnet);

void activeenviormnet::awake() {
    act::show(enviorment);
}

}  // namespace gw
