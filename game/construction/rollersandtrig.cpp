/*
 * Presses flat each "sand" heap that enters and adds it to the percentage kept by the manager. At
 * 100 % or more onTriggerEnter starts finish, which asks the manager to end the level after a
 * short wait.
 */
#include "game/construction/rollersandtrig.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(rollersandtrig);

void rollersandtrig::fields(Fields& f) {
    f("dust", dust);
}

namespace {
constexpr float kPressedHeight = 451.34f;  // local height of a pressed heap
constexpr float kPressedScale = 0.01f;     // and its height scale
constexpr float kPressSeconds = 1.f;
const Vec2 kPressedTextureScale{5.f, 5.f};
}  // namespace

void rollersandtrig::onTriggerEnter(Collider& other) {
    if (!act::isTagged(other, "sand")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    GameObject& heap = act::objectOf(other);
    if (dust) dust->play();
    act::tweenLocalY(heap, kPressedHeight, kPressSeconds);
    // Runs for the same second as the height tween, so the heap sinks and flattens in one
    // movement; the texture scale below changes at once.
    act::tweenScaleY(heap, kPressedScale, kPressSeconds);
    if (auto* mesh = heap.getComponent<MeshRenderer>()) mesh->textureScale = kPressedTextureScale;
    act::show(gm->rollerPrcntimg);
    const float done = gm->addSurfaceHeap();
    act::setText(gm->rollerprcntText, act::percent(done));
    if (done < 100.f) return;
    // Replaces the text just written, so the display stays at "100%" even when the sum goes past
    // it.
    act::setText(gm->rollerprcntText, "100%");
    startCoroutine(finish());
}

Coroutine rollersandtrig::finish() {
    co_await WaitForSeconds(1.5);
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
