/*
 * Implements the small operations that the level scripts combine, each working on whatever object
 * it is handed and keeping no state of its own. Machine handling resolves the physics body or
 * drive from the object or its parents, so a script may pass a child part. The pairs freeze and
 * release, and pulse and stopPulse, undo each other, and the caller has to make the second call.
 */
#include "game/construction/LevelActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/fx/Tweens.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/construction/gamemanager.h"
#include "game/drive/MachineDrive.h"

namespace gw::act {

namespace {
// The parent search lets freeze and release reach the one body that carries the whole machine,
// even when the trigger was entered by a part of it.
Rigidbody* bodyOf(GameObject* machine) {
    if (!machine) return nullptr;
    return machine->getComponentInParent<Rigidbody>();
}
}  // namespace

void setActive(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

void restartTweens(GameObject* object) {
    if (!object) return;
    for (TweenAnimation* t : object->getComponents<TweenAnimation>()) t->restart();
}

void hideMesh(GameObject* object) {
    if (!object) return;
    if (auto* mesh = object->getComponent<MeshRenderer>()) mesh->setEnabled(false);
}

void freeze(GameObject* machine) {
    if (Rigidbody* body = bodyOf(machine)) body->isKinematic = true;
}

void release(GameObject* machine) {
    if (Rigidbody* body = bodyOf(machine)) body->isKinematic = false;
}

// The pedal is released as well as the controls hidden, because a button that vanishes while
// pressed might not report its release. The two steps are independent: with no machine or drive
// the controls are still hidden.
void stopMachine(GameObject* machine, const Ref<GameObject>& controls) {
    if (machine)
        if (auto* drive = machine->getComponentInParent<MachineDrive>()) drive->moveInputFunc(0);
    setActive(controls.get(), false);
}

void placeOn(GameObject* machine, const Transform& marker, float raise) {
    if (!machine) return;
    machine->transform().setPositionAndRotation(marker.position() + Vec3(0.f, raise, 0.f),
                                                marker.rotation());
}

void disableVolume(GameObject& object) {
    if (auto* box = object.getComponent<BoxCollider>()) box->setEnabled(false);
}

void setText(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

void setText(const Ref<Text>& label, std::string text) {
    setText(label.get(), std::move(text));
}

void addToBar(Slider* bar, float step) {
    if (bar) bar->setValue(bar->value() + step);
}

void setBar(Slider* bar, float value) {
    if (bar) bar->setValue(value);
}

// The start height is read once, at the call, while x and z are read again at each step, so
// sideways movement made by other code during the tween is kept.
void tweenLocalY(GameObject& object, float y, float seconds) {
    Transform* t = &object.transform();
    Tweens::value(*t, t->localPosition().y, y, seconds, [t](float v) {
        Vec3 p = t->localPosition();
        p.y = v;
        t->setLocalPosition(p);
    });
}

void tweenScaleY(GameObject& object, float y, float seconds) {
    Transform* t = &object.transform();
    Tweens::value(*t, t->localScale().y, y, seconds, [t](float v) {
        Vec3 s = t->localScale();
        s.y = v;
        t->setLocalScale(s);
    });
}

// A loop count of -1 never completes, so the pulse runs until stopPulse kills it.
void pulse(GameObject& button) {
    Tweens::scale(button.transform(), 1.f, 0.6f).setLoops(-1, LoopType::Yoyo);
}

// Tweens are killed before the scale is reset, or one still running would overwrite the 1. Both
// kinds are covered: those of TweenAnimation components and those started from code on the
// transform.
void stopPulse(GameObject& button) {
    for (TweenAnimation* t : button.getComponents<TweenAnimation>()) t->kill();
    Tweens::kill(button.transform());
    button.transform().setLocalScale(Vec3(1.f));
}

// lround takes halves away from zero, so 62.5 gives "63%" and 62.4 gives "62%".
std::string percent(float value) {
    return std::to_string(std::lround(value)) + "%";
}

GameObject& objectOf(const Collider& other) {
    return other.gameObject();
}

bool isNamed(const Collider& other, std::string_view name) {
    return other.gameObject().name() == name;
}

bool isTagged(const Collider& other, std::string_view tag) {
    return other.gameObject().compareTag(tag);
}

// Callers must test the result: the error is logged here, but the null is theirs to handle.
gamemanager* manager(const Component& who) {
    if (gamemanager* gm = gamemanager::instance()) return gm;
    Log::error(who.gameObject().path() + ": " + who.type().name +
               " needs the construction manager (gamemanager), and the scene has none");
    return nullptr;
}

}  // namespace gw::act
