/*
 * Binds the two button names to methods that have the level manager load the menu or the puzzle
 * scene; without a manager a press only logs.
 */
#include "game/puzzle/failpanel.h"

#include "engine/core/Methods.h"
#include "game/puzzle/puzzleUImanager.h"

namespace gw {

GW_COMPONENT(failpanel);

void failpanel::methods(Methods& m) {
    m("homeBtn", &failpanel::homeBtn)("restartBtn", &failpanel::restartBtn);
}

void failpanel::homeBtn() {
    if (puzzleUImanager* m = manager("homeBtn")) m->fakeADSceneload(puzzleUImanager::kMenuScene);
}

void failpanel::restartBtn() {
    if (puzzleUImanager* m = manager("restartBtn"))
        m->simpleSceneload(puzzleUImanager::kPuzzleScene);
}

}  // namespace gw
