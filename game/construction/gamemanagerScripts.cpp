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
constexpr float kPopupTween = 0.5f;   // seconds the objective popup takes to open or close
constexpr double kFadeSeconds = 2.0;  // a fade covers a cut this long
}  // namespace

// ---------------------------------------------------------------- opening cutscenes

Coroutine gamemanager::handOver() {
    unfade();
    if (!okbtnPressed) startCoroutine(okbtn());
    co_return;
}

// The opening routines read their level's entry of the level table when they start: the
// cutscene's length, the cutscene object and what replaces it.
Coroutine gamemanager::levelSixStartCutscene() {
    return cutsceneThenIntro(level());
}

Coroutine gamemanager::levelSevenStartCutscene() {
    return cutsceneThenIntro(level());
}

Coroutine gamemanager::levelNineStartCutscene() {
    return cutsceneThenIntro(level());
}

Coroutine gamemanager::levelFifteenStartCutscene() {
    return cutsceneThenIntro(level());
}

// The cutscene ends, the level's machine and intro come up, and a fade covers the cut.
Coroutine gamemanager::cutsceneThenIntro(const LevelSetup& setup) {
    co_await WaitForSeconds(setup.cutsceneSeconds);
    act::hide(part(setup.cutscene));
    act::show(part(setup.afterCutscene));
    activeThingsOnstart();
    fade();
    co_await WaitForSeconds(kFadeSeconds);
    co_await handOver();
}

// The stone level fades before its opening makes way for the level.
Coroutine gamemanager::levelElevenGameplay() {
    const LevelSetup& setup = level();
    co_await WaitForSeconds(setup.cutsceneSeconds);
    fade();
    act::hide(part(setup.cutscene));
    act::show(part(setup.afterCutscene));
    activeThingsOnstart();
    co_await WaitForSeconds(kFadeSeconds);
    co_await handOver();
}

// The landslide's cutscene starts under the fade of its start, and leaves only once the
// level is up.
Coroutine gamemanager::levelthirteenStartCutScene() {
    const LevelSetup& setup = level();
    co_await WaitForSeconds(kFadeSeconds);
    unfade();
    co_await WaitForSeconds(setup.cutsceneSeconds - kFadeSeconds);
    fade();
    activeThingsOnstart();
    act::hide(part(setup.cutscene));
    co_await WaitForSeconds(kFadeSeconds);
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
    if (level().handleShowsPercent) act::show(drigerPrcntImg);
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
