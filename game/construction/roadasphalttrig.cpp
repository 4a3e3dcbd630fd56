/*
 * Lays each "asphalt" load that enters by tweening it to its final height, and adds it to the bar
 * and the percentage. When the bar is full enough, onTriggerEnter fades and hides the gameplay.
 * endCutscene then shows the cutscene 1.5 seconds later and hides the paver with its controls.
 */
#include "game/construction/roadasphalttrig.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(roadasphalttrig);

void roadasphalttrig::fields(Fields& f) {
    f("roadasphaltparticles", roadasphaltparticles);
}

namespace {
constexpr float kLaidHeight = 451.f;  // local height of a laid load
constexpr float kLaySeconds = 1.f;
}  // namespace

void roadasphalttrig::onTriggerEnter(Collider& other) {
    if (!act::isTagged(other, "asphalt")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    if (roadasphaltparticles) roadasphaltparticles->play();
    act::tweenLocalY(act::objectOf(other), kLaidHeight, kLaySeconds);
    act::show(gm->panverTextimg);
    Slider* bar = gm->levelBar();
    act::addToBar(bar, kBarStep);
    act::setText(gm->panverText, act::percent(gm->addSurfaceHeap()));
    // The bar decides the end here, not the percentage: 64 steps of 0.0156 make 0.9984. Without a
    // bar the cutscene does not start.
    if (!bar || bar->value() < kBarDone) return;
    gm->fade();
    act::hide(gm->leveltwentygameplay);
    startCoroutine(endCutscene());
}

Coroutine roadasphalttrig::endCutscene() {
    co_await WaitForSeconds(1.5);
    gamemanager* gm = act::manager(*this);
    if (!gm) co_return;
    act::show(gm->leveltwentycutScene);
    act::hide(act::entry(gm->cars, kPaverLevel));
    act::hide(act::entry(gm->controlers, kPaverLevel));
    gm->unfade();
}

}  // namespace gw
