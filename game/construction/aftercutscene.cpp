/*
 * Waits 10 s from start, then has the manager, if one is found, finish the sequence.
 */
#include "game/construction/aftercutscene.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(aftercutscene);

Coroutine aftercutscene::finish() {
    co_await WaitForSeconds(10);
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
