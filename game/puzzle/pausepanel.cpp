/*
 * Leaves the paused state by resuming, going to the menu or restarting, the last two through the
 * level manager's scene loads. Each button sets the time scale back to 1 before it looks for the
 * manager, so time runs again even when there is none.
 */
#include "game/puzzle/pausepanel.h"

#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "game/ads/TavreloSDK.h"
#include "game/puzzle/puzzleUImanager.h"
#include "game/services/EventCatalogue.h"
#include "game/services/FirebaseManager.h"

namespace gw {

GW_COMPONENT(pausepanel);

void pausepanel::methods(Methods& m) {
    m("resumeBtnFunc", &pausepanel::resumeBtnFunc)("homeBtnfunc", &pausepanel::homeBtnfunc)(
        "restartBtnFunc", &pausepanel::restartBtnFunc);
}

void pausepanel::resumeBtnFunc() {
    FirebaseManager::Instance()->LogFirebaseEvent(EventCatalogue::PuzzleResumeButton, -1);
    Time::setTimeScale(1.f);
    TavreloSDK::Instance()->HideMREC();
    // The panel hidden here is the one the manager holds, which pauseBtnFunc showed.
    if (puzzleUImanager* m = manager("resumeBtnFunc"); m && m->pausePanel)
        m->pausePanel->setActive(false);
}

void pausepanel::homeBtnfunc() {
    Time::setTimeScale(1.f);
    if (puzzleUImanager* m = manager("homeBtnfunc"))
        m->simpleSceneload(puzzleUImanager::kMenuScene);
}

void pausepanel::restartBtnFunc() {
    Time::setTimeScale(1.f);
    if (puzzleUImanager* m = manager("restartBtnFunc"))
        m->simpleSceneload(puzzleUImanager::kPuzzleScene);
}

}  // namespace gw
