// gamemanager: the opening cutscenes of the scripted levels, the digger-handle and dump-body
// buttons and the objective popup.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Text.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

namespace {
constexpr float kPopupTween = 0.5f;  // seconds the objective popup takes to open or close
}  // namespace

// ---------------------------------------------------------------- opening cutscenes

Coroutine gamemanager::handOver() {
    unfade();
    if (!okbtnPressed) startCoroutine(okbtn());
    co_return;
}

Coroutine gamemanager::levelSixStartCutscene() {
    co_await WaitForSeconds(10);
    act::hide(levelSixcutscene);
    activeThingsOnstart();
    fade();
    co_await WaitForSeconds(2);
    co_await handOver();
}

Coroutine gamemanager::levelSevenStartCutscene() {
    co_await WaitForSeconds(8);
    act::hide(levelSevenCutScene);
    act::show(aftersevencutscene);
    activeThingsOnstart();
    fade();
    co_await WaitForSeconds(2);
    co_await handOver();
}

Coroutine gamemanager::levelNineStartCutscene() {
    co_await WaitForSeconds(8);
    act::hide(levelNineCutScene);
    activeThingsOnstart();
    fade();
    co_await WaitForSeconds(2);
    co_await handOver();
}

Coroutine gamemanager::levelElevenGameplay() {
    co_await WaitForSeconds(10);
    fade();
    act::hide(levelelevenCutScene);
    act::show(levelelevengameplay);
    activeThingsOnstart();
    co_await WaitForSeconds(2);
    co_await handOver();
}

Coroutine gamemanager::levelthirteenStartCutScene() {
    co_await WaitForSeconds(2);
    unfade();
    co_await WaitForSeconds(5);
    fade();
    activeThingsOnstart();
    act::hide(levelthirteenCutscene);
    co_await WaitForSeconds(2);
    co_await handOver();
}

Coroutine gamemanager::levelFifteenStartCutscene() {
    co_await WaitForSeconds(8);
    act::hide(levelFifteenCutScene);
    activeThingsOnstart();
    fade();
    co_await WaitForSeconds(2);
    co_await handOver();
}

// ---------------------------------------------------------------- digger handle

void gamemanager::drighandleBtnFunc() {
    act::restartTweens(driggerhandle);
    act::hide(driggerBtn);
    startCoroutine(btncorotine());
}

Coroutine gamemanager::btncorotine() {
    co_await WaitForSeconds(2);
    fade();
    act::release(drigger.get());
    act::hide(levelFixedCamera());
    setFollowCameraActive(true);
    act::show(driggerMoveControls);
    co_await WaitForSeconds(2);
    unfade();
    if (levelNum == 4) act::show(drigerPrcntImg);
}

// ---------------------------------------------------------------- dump body

void gamemanager::dumbbackcontrolBtnFunc() {
    dumbBtnClicked = true;
    act::restartTweens(dumbback);
    act::restartTweens(dumbbackdoor);
    startCoroutine(dumbCorotine());
    act::hide(dumbBtn);
}

Coroutine gamemanager::dumbCorotine() {
    co_await WaitForSeconds(3.5);
    finishSequence();
}

// ---------------------------------------------------------------- crane tutorial

// Pressing up with the arm raised, once the tutorial has shown its left-slew text, hands the
// highlight from the up-arm button to the left-slew button.
void gamemanager::craneTutorialUpArm() {
    if (!eightTutorialBool || !leftTxtBool) return;
    Log::info("up");
    if (GameObject* up = craneupArmBtn.get()) {
        up->setActive(false);
        Tweens::kill(up->transform());
        up->transform().setLocalScale(Vec3(1.f));
    }
    if (GameObject* left = cranleftBodyBtn.get()) {
        left->setActive(true);
        if (auto* animation = left->getComponent<TweenAnimation>()) animation->play();
    }
}

// ---------------------------------------------------------------- objective popup

void gamemanager::whatBtnFunc() {
    if (gameplayText && levelNum >= 0 && static_cast<size_t>(levelNum) < gameObjectivestext.size())
        gameplayText->text = gameObjectivestext[static_cast<size_t>(levelNum)];
    act::show(gamePLaytextImg);
    // The popup runs in real time, so it opens and closes the same way while paused.
    if (gamePLaytextImg)
        Tweens::scale(gamePLaytextImg->transform(), 1.f, kPopupTween).setUnscaled();
    startCoroutine(whatWait());
}

Coroutine gamemanager::whatWait() {
    co_await WaitForSecondsRealtime(3);
    if (gamePLaytextImg)
        Tweens::scale(gamePLaytextImg->transform(), 0.f, kPopupTween).setUnscaled();
    co_await WaitForSecondsRealtime(kPopupTween);
    act::hide(gamePLaytextImg);
}

}  // namespace gw
