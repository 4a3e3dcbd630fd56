/*
 * Counts snow lumps up to a target, then runs the closing cutscene. Each tagged lump settles,
 * grows the heap, leaves a copy of snowpiece and raises snowClearNum; the entry that lands on 100
 * starts endRoutine, guarded by once.
 */
#include "game/construction/driggersnowtrigger.h"

#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(driggersnowtrigger);

namespace {
constexpr float kLumpHeight = 58.f;  // local height a pushed lump settles to
constexpr float kLumpSeconds = 5.f;
constexpr float kHeapGrowth = 0.005f;
const Vec3 kHeapShift{0.f, 0.001f, 0.003f};
}  // namespace

void driggersnowtrigger::fields(Fields& f) {
    f("snowClearNum", snowClearNum)("prcntText", prcntText)("snowParticles", snowParticles)(
        "snow", snow)("snowpiece", snowpiece)("snowpieceposition", snowpieceposition)(
        "prcntTextimg", prcntTextimg)("once", once);
}

void driggersnowtrigger::onTriggerEnter(Collider& other) {
    if (!act::isTagged(other, "snow")) return;
    act::tweenLocalY(act::objectOf(other), kLumpHeight, kLumpSeconds);
    act::show(prcntTextimg);
    act::show(snow);
    if (snowParticles) snowParticles->play();
    // A copy needs both the template and its marker; with either unset the lump is still counted.
    if (snowpiece && snowpieceposition) {
        const Transform& at = snowpieceposition->transform();
        engine().instantiate(*snowpiece, at.position(), at.rotation());
    }
    growHeap();
    // From 0 the 25th lump gives exactly 100, so a scene's starting value has to be a multiple of
    // 4 below 100.
    snowClearNum += kStep;
    act::setText(prcntText, std::to_string(snowClearNum) + "%");
    // Equality on purpose: a counter that steps past 100 never finishes the level.
    if (snowClearNum == kFull && !once) {
        once = true;
        startCoroutine(endRoutine());
    }
}

// Growth adds a fixed amount, not a factor: 25 lumps add 0.125 to each scale axis and shift the
// heap by 0.025 in y and 0.075 in z.
void driggersnowtrigger::growHeap() {
    if (!snow) return;
    Transform& t = snow->transform();
    t.setLocalScale(t.localScale() + Vec3(kHeapGrowth));
    t.setLocalPosition(t.localPosition() + kHeapShift);
}

Coroutine driggersnowtrigger::endRoutine() {
    co_await WaitForSeconds(1);
    if (gamemanager* gm = act::manager(*this)) {
        act::freeze(gm->levelCar());
        gm->fade();
        gm->setFollowCameraActive(false);
        act::show(gm->leveltwocutcamera);
        act::show(gm->leveltwoCutscene);
        gm->ActivevideoBarsFunc();
        act::hide(gm->levelControls());
    }
    co_await WaitForSeconds(14);
    // Looked up afresh after the wait; the fade and video bars begun before it are undone here, 15
    // s after the last lump.
    gamemanager* gm = act::manager(*this);
    if (!gm) co_return;
    gm->unfade();
    act::disableVolume(gameObject());
    gm->falsevideoBarsFunc();
    gm->finishSequence();
}

}  // namespace gw
