#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

// Base of the services of which one instance lives for the whole run (T derives from
// GenericSingletonClass<T>). The first one that wakes registers itself and survives scene
// loads; a later copy, brought by another scene, removes its whole object when it wakes.
template <class T>
class GenericSingletonClass : public gw::Component {
public:
    // The registered service: found among the active objects, or made on a new object named
    // after T, when none is registered or the registered one has been destroyed.
    static T* Instance();
    // The registered service, or null; never searches or creates. For steps that may run while
    // the world is being torn down (on-disable, on-destroy), when nothing may be created.
    static T* Existing() { return instance.get(); }

    void awake() override;

protected:
    // The registered service; a destroyed one reads as none.
    static inline gw::Ref<T> instance;
};

template <class T>
T* GenericSingletonClass<T>::Instance() {
    if (T* registered = instance.get()) return registered;
    gw::Engine& engine = gw::Engine::current();
    if (T* found = engine.findObjectOfType<T>()) {
        instance = found;
        return found;
    }
    gw::GameObject* object = engine.createObject(T::staticTypeName());
    // Its wake registers it too, unless the engine is building a scene and holds wakes back.
    instance = object->addComponent<T>();
    return instance.get();
}

template <class T>
void GenericSingletonClass<T>::awake() {
    T* self = static_cast<T*>(this);
    if (T* registered = instance.get(); registered && registered != self) {
        engine().destroy(&gameObject());
        return;
    }
    instance = self;
    engine().dontDestroyOnLoad(&gameObject());
}
