/*
 * Turns the finish buttons into scene loads through the level manager. All levels share one puzzle
 * scene, so next first writes the new level number to the saved state and then reloads that scene,
 * while restart leaves the number alone.
 */
#include "game/puzzle/finishpanel.h"

#include "engine/core/Methods.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/puzzle/puzzleUImanager.h"
#include "game/services/SavedKeys.h"

namespace gw {

GW_COMPONENT(finishpanel);

void finishpanel::methods(Methods& m) {
    m("homeBtn", &finishpanel::homeBtn)("restartBtn", &finishpanel::restartBtn)(
        "nextBtn", &finishpanel::nextBtn);
}

void finishpanel::homeBtn() {
    if (puzzleUImanager* m = manager("homeBtn")) m->fakeADSceneload(puzzleUImanager::kMenuScene);
}

void finishpanel::restartBtn() {
    if (puzzleUImanager* m = manager("restartBtn"))
        m->fakeADSceneload(puzzleUImanager::kPuzzleScene);
}

void finishpanel::nextBtn() {
    puzzleUImanager* m = manager("nextBtn");
    if (!m) return;
    PlayerPrefs::SetInt(SavedKeys::puzzleLevel, nextLevel(m->levelNum));
    m->simpleSceneload(puzzleUImanager::kPuzzleScene);
}

int32_t finishpanel::nextLevel(int32_t level) {
    constexpr int32_t kLast = puzzleUImanager::kLevelCount - 1;
    // kLast is 7 with eight levels: level 3 gives 4, and 7 draws from those before it.
    if (level == kLast) return Random::range(0, kLast);
    return level + 1;
}

}  // namespace gw
