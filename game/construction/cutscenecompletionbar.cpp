/*
 * Polls the manager's dumbBtnClicked each frame and answers it with a timed fill of the level bar.
 */
#include "game/construction/cutscenecompletionbar.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(cutscenecompletionbar);

void cutscenecompletionbar::update() {
    gamemanager* gm = gamemanager::instance();
    if (!gm || !gm->dumbBtnClicked) return;
    // Clearing the flag at once makes one press start one fill instead of one per frame.
    gm->dumbBtnClicked = false;
    startCoroutine(fill());
}

Coroutine cutscenecompletionbar::fill() {
    for (int i = 0; i < kSteps; ++i) {
        co_await WaitForSeconds(0.5);
        if (gamemanager* gm = act::manager(*this)) act::addToBar(gm->levelBar(), kStep);
    }
}

}  // namespace gw
