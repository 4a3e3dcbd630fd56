#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gw {

class Collider;
class Slider;
class Text;
class gamemanager;

// The small scene operations that the construction manager, its triggers and its level scripts
// share. Every one of them accepts a missing object and then does nothing: the scene leaves
// the objects of other levels' tasks empty, and the validator checks what each level needs.
namespace act {

void setActive(GameObject* object, bool on);
inline void setActive(const Ref<GameObject>& object, bool on) {
    setActive(object.get(), on);
}
inline void show(const Ref<GameObject>& object) {
    setActive(object.get(), true);
}
inline void hide(const Ref<GameObject>& object) {
    setActive(object.get(), false);
}
inline void show(GameObject* object) {
    setActive(object, true);
}
inline void hide(GameObject* object) {
    setActive(object, false);
}

// Restarts every tween animation on the object, from its beginning.
void restartTweens(GameObject* object);
inline void restartTweens(const Ref<GameObject>& object) {
    restartTweens(object.get());
}
// Turns the object's own mesh off (it stays active, its colliders and scripts keep working).
void hideMesh(GameObject* object);

// A machine's physics body made kinematic (physics stops moving it) or dynamic again. The body
// is the object's own, else the nearest one above it.
void freeze(GameObject* machine);
void release(GameObject* machine);

// Stops a machine where it stands: the pedal of its drive (the nearest above the object)
// released with moveInputFunc(0), and its driving controls hidden.
void stopMachine(GameObject* machine, const Ref<GameObject>& controls);

// The machine's world position and rotation set to the marker's, the position raised by
// `raise` along world up.
void placeOn(GameObject* machine, const Transform& marker, float raise = 0.f);

// The object's box collider switched off: a trigger volume that no longer reports entries.
void disableVolume(GameObject& object);

// A label's text; a missing label is left alone.
void setText(Text* label, std::string text);
void setText(const Ref<Text>& label, std::string text);
// A progress bar moved by `step` (its range keeps it inside 0..1).
void addToBar(Slider* bar, float step);
void setBar(Slider* bar, float value);

// Tweens of one local axis over `seconds` of game time, from where the object is now; they
// end with the object.
void tweenLocalY(GameObject& object, float y, float seconds);
void tweenScaleY(GameObject& object, float y, float seconds);

// A tutorial button's pulse: its scale tweened to 1 over 0.6 s and back, without end; and
// the pulse stopped, every tween on the button killed and its scale reset to 1.
void pulse(GameObject& button);
void stopPulse(GameObject& button);

// A percentage as a whole number, rounded to the nearest, followed by "%".
std::string percent(float value);

// The entering object's name and tag tests of the triggers.
bool isNamed(const Collider& other, std::string_view name);
bool isTagged(const Collider& other, std::string_view tag);
GameObject& objectOf(const Collider& other);

// The live construction manager; null with an error line naming `who` when the scene has none.
gamemanager* manager(const Component& who);

// An entry of a per-level list, null when the index is outside the list.
template <class T>
T* entry(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

}  // namespace act
}  // namespace gw
