/*
 * Counts each "sand" heap that enters toward the finished surface and shows the progress as text
 * and on the level bar. The level's spreadsAsphalt setting decides whether a heap is flattened or
 * retextured, and which particles play. The manager keeps the running percentage, and finish ends
 * the level once that reaches 100.
 */
#include "game/construction/mudtrigger.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(mudtrigger);

namespace {
constexpr float kFlatHeap = 449.5f;  // local height of a sand heap once spread
constexpr float kFlatSeconds = 1.5f;
}  // namespace

void mudtrigger::fields(Fields& f) {
    f("sandParticles", sandParticles)("asphaltParticles", asphaltParticles);
    f.asset("asphalttexture", asphalttexture, AssetKind::Sprite);
    f("once", once);
}

void mudtrigger::onTriggerEnter(Collider& other) {
    if (!act::isTagged(other, "sand")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    GameObject& heap = act::objectOf(other);
    ParticleSystem* played = nullptr;
    if (!gm->level().spreadsAsphalt) {
        played = sandParticles.get();
        act::tweenLocalY(heap, kFlatHeap, kFlatSeconds);
    } else {
        played = asphaltParticles.get();
        if (auto* mesh = heap.getComponent<MeshRenderer>()) mesh->texture = asphalttexture;
    }
    if (played) played->play();
    act::show(gm->sandtrowersandPrcntImg);
    const float done = gm->addSurfaceHeap();
    act::addToBar(gm->levelBar(), kBarStep);
    act::setText(gm->sandPrcntText, act::percent(done));
    // The percentage decides the end, not the bar: at 1.5625 % a heap, 64 heaps make 100 %, while
    // 64 steps of 0.0155 add only 0.992 to the bar. The flag keeps later heaps from starting
    // finish again.
    if (done >= 100.f && !once) {
        once = true;
        act::setText(gm->sandPrcntText, "100%");
        if (played) played->stop();
        startCoroutine(finish());
    }
}

Coroutine mudtrigger::finish() {
    co_await WaitForSeconds(3);
    act::disableVolume(gameObject());
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
