#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/construction/ConstructionWorld.h"

namespace gw::test {

constexpr double kTriggerEps = 3 * kFrame;

inline bool active(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}
inline bool active(const GameObject* o) {
    return o && o->activeSelf();
}

// A volume of the current level at `where`: a 4 m box, a trigger unless told otherwise.
inline GameObject& addVolume(ConstructionWorld& w, const std::string& name, Vec3 where,
                             bool trigger = true) {
    GameObject& v = w.addToLevel(name);
    v.transform().setPosition(where);
    auto* box = v.addComponent<BoxCollider>();
    box->size = Vec3(4.f);
    box->isTrigger = trigger;
    return v;
}

// A body of that name and tag: kinematic, or dynamic without gravity (a machine that a
// trigger may freeze).
inline GameObject& addBody(ConstructionWorld& w, const std::string& name, Vec3 where,
                           const std::string& tag = "Untagged", bool dynamic = false) {
    GameObject& o = w.addToLevel(name);
    o.setTag(tag);
    o.transform().setPosition(where);
    auto* body = o.addComponent<Rigidbody>();
    body->useGravity = false;
    body->isKinematic = !dynamic;
    o.addComponent<BoxCollider>()->size = Vec3(0.5f);
    return o;
}

// Moves the object into the volume and runs frames until a physics step has seen it there.
inline void moveInto(ConstructionWorld& w, GameObject& o, const GameObject& volume) {
    o.transform().setPosition(volume.transform().position());
    w.frames(2);
}

// A new body appearing inside the volume: one entry, seen by the next physics step.
inline GameObject& pushInto(ConstructionWorld& w, const GameObject& volume, const std::string& name,
                            const std::string& tag = "Untagged", bool dynamic = false) {
    GameObject& o = addBody(w, name, volume.transform().position(), tag, dynamic);
    w.frames(2);
    return o;
}

inline bool frozen(const GameObject& o) {
    return o.getComponent<Rigidbody>()->isKinematic;
}

}  // namespace gw::test
