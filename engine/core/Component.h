#pragma once

#include <functional>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Field.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace gw {

class Engine;
class GameObject;
class Transform;
class Collider;
struct Collision;
class Collider2D;
struct PointerEvent;
class ValidationContext;
class Methods;

// Base of every component. The engine calls the lifecycle hooks; see Engine for the frame order.
// A component class declares itself with GW_COMPONENT_DECL(Class) in its body and
// GW_COMPONENT(Class) in its .cpp, and its fields through fields().
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual const TypeInfo& type() const = 0;
    // Declares the fields that files set and copies carry, base class first.
    virtual void fields(Fields&) {}
    // Declares the methods that scene files may wire to controls (engine/core/Methods.h).
    virtual void methods(Methods&) {}
    // Rules beyond field types that the asset validator checks on a loaded scene or prefab
    // (a list with an entry per level, objects the component looks up by name or tag); see
    // engine/assets/ValidationContext.h. Runs on objects that were built but never woken.
    virtual void validate(ValidationContext&) const {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy: the component's hooks are running.
    bool isActiveAndEnabled() const { return live_; }

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Contacts, delivered after the physics step; each names the other side.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    // Pointer down and up on this UI element's own area.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}

    // Timed sequences and timers belong to the component: they stop when it is disabled, its
    // object goes inactive, or it is destroyed.
    CoroutineId startCoroutine(Coroutine routine);
    void stopCoroutine(CoroutineId id);
    void stopAllCoroutines();
    // `action` after `delay` seconds of game time.
    CoroutineId invoke(std::function<void()> action, double delay);
    // `action` after `delay`, then every `interval` seconds of game time.
    CoroutineId invokeRepeating(std::function<void()> action, double delay, double interval);

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable has run and onDisable has not since
    bool destroyQueued_ = false;
    unsigned phases_ = 0;  // the class's PhaseBits, set when its object takes it
    uint64_t order_ = 0;   // when it was made: phases call their components in this order
};

}  // namespace gw
