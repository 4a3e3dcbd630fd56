#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/PhaseList.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace gw {

class TransformWatcher;

// Owns every object, the clocks, the timed sequences and the loaded scenes, and runs the frame.
// One engine is current at a time (the game's static accessors reach it through current()).
//
// One frame (tick):
//   1. input: systems' input step (pointer, keys, UI events)
//   2. starts of components new since the last frame (so no fixed update precedes a start),
//      then fixed steps: for each fixed step the scaled time covers (none at time scale 0):
//      fixed updates, then the systems' physics step (which delivers contacts)
//   3. starts of components enabled since step 2, then updates
//   4. timed sequences and timers
//   5. late updates, then the systems' late step
//   6. end of frame: end-of-frame waits, deferred destroys, a pending scene switch, then the
//      systems' frame-end step
//   7. the systems' render step
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    // ---- frame
    void tick(double realSeconds);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    bool inFrame() const { return inFrame_; }
    SchedulerClock clock() const;
    CoroutineScheduler& scheduler() { return scheduler_; }
    // Live components taking part in a phase (one of PhaseBits): what a frame calls there.
    size_t liveInPhase(unsigned phase) const;

    // ---- objects
    // A new active root object in the scene being built, or else the active scene.
    GameObject* createObject(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of the frame; until then it stays live.
    void destroy(GameObject* object);
    void destroy(Component* component);
    void destroyImmediate(GameObject* object);
    // Moves the object's root to the scene that is never unloaded.
    void dontDestroyOnLoad(GameObject* object);
    // A deep copy: children, components and their declared fields; references that point
    // inside the source point to the matching part of the copy.
    GameObject* instantiate(const GameObject& source, Transform* parent = nullptr);
    GameObject* instantiate(const GameObject& source, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);

    // The first active object with this name; a name with '/' is a path from a root.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    // Any object, active or not, by path: "/Canvas/panel/button", "[i]" picks among siblings
    // of one name ("/Level[2]/Truck"). Roots of every loaded scene are searched.
    GameObject* findByPath(std::string_view path) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // Roots in creation order, of every loaded scene.
    std::vector<GameObject*> roots() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // ---- scenes
    void setBuildList(std::vector<SceneEntry> scenes);
    const std::vector<SceneEntry>& buildList() const { return buildList_; }
    // Loads at once outside a frame, else at the end of this frame. False if refused.
    bool loadScene(int index);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int index);
    Scene* activeScene() const { return activeScene_; }
    Scene* persistentScene() const { return persistentScene_.get(); }
    // Last scene load error ("" when the last load succeeded).
    const std::string& lastSceneError() const { return lastSceneError_; }

    // ---- systems
    template <class T>
    T& system();
    // Hears of watched transforms that moved (the physics world's static colliders).
    void setTransformWatcher(TransformWatcher* w) { transformWatcher_ = w; }
    TransformWatcher* transformWatcher() const { return transformWatcher_; }
    template <class T>
    T* findSystem() const;

    // While held, new objects and components wait with their lifecycle until release (a
    // scene or a copy is built whole before anything of it wakes).
    void holdLifecycle() { lifecycleHold_++; }
    void releaseLifecycle(const std::vector<GameObject*>& newRoots);
    bool lifecycleHeld() const { return lifecycleHold_ > 0; }

private:
    friend class GameObject;
    friend class Component;

    // Lifecycle plumbing called by GameObject.
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void registerComponent(Component& c);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);

    PhaseList& phaseList(unsigned phase);
    void runPhase(PhaseList& list, void (Component::*hook)());
    void runFixedSteps();
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void endOfFrame();
    void processDestroys();
    void processSceneSwitch();
    bool switchToScene(int index, std::unique_ptr<SceneSource> source);
    void unloadScene(Scene* scene);
    void compactObjects();

    TimeState time_;
    CoroutineScheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Live components by phase: the frame walks only these.
    PhaseList fixedUpdates_;
    PhaseList updates_;
    PhaseList lateUpdates_;
    uint64_t nextOrder_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    bool objectsDirty_ = false;
    int lifecycleHold_ = 0;
    bool inFrame_ = false;

    std::vector<SceneEntry> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<Scene> persistentScene_;
    Scene* buildingScene_ = nullptr;
    int pendingSceneIndex_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    std::unique_ptr<SceneSource> pendingSource_;
    int asyncFramesSincePrepare_ = 0;
    std::string lastSceneError_;

    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
    // Systems found before, by their class's slot: components ask for systems every frame,
    // and comparing type names down the list would cost a string compare a system.
    mutable std::vector<EngineSystem*> systemSlots_;
    TransformWatcher* transformWatcher_ = nullptr;
};

namespace engine_detail {
size_t newSystemSlot();
// Taken the first time a class is looked up, so it is never read before it is set.
template <class T>
size_t systemSlot() {
    static const size_t slot = newSystemSlot();
    return slot;
}
}  // namespace engine_detail

template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (!o->isLive() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
        if (!o->isLive() || (!includeInactive && !o->activeInHierarchy())) continue;
        o->appendComponents(out);
    }
    return out;
}

template <class T>
T& Engine::system() {
    if (T* s = findSystem<T>()) return *s;
    systems_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>(*this));
    return static_cast<T&>(*systems_.back().second);
}

template <class T>
T* Engine::findSystem() const {
    const size_t slot = engine_detail::systemSlot<T>();
    if (slot < systemSlots_.size() && systemSlots_[slot])
        return static_cast<T*>(systemSlots_[slot]);
    for (const auto& [type, s] : systems_)
        if (type == std::type_index(typeid(T))) {
            if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
            systemSlots_[slot] = s.get();
            return static_cast<T*>(s.get());
        }
    return nullptr;
}

}  // namespace gw
