/*
 * Runs the frame and owns the game objects. tick advances the clocks, then takes systems, starts,
 * fixed steps, updates, sequences and late updates in a set order. enableComponent puts a
 * component on its phase lists and in pendingStart_, runStarts marks it started, and runPhase
 * calls the started ones. Destruction has two steps: destroyNow runs the closing hooks and marks
 * things dead, and compactObjects later frees the objects. Ordinary destroy requests wait in
 * queues until endOfFrame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace gw {

namespace {
Engine* gCurrent = nullptr;
}  // namespace

// The engine built last becomes the current one. A plain scene is active from the start, so
// createObject has one to assign before a level is loaded.
Engine::Engine() {
    persistentScene_ = std::make_unique<Scene>(Scene{-1, "DontDestroyOnLoad", true});
    auto first = std::make_unique<Scene>(Scene{-1, "Untitled", false});
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
    Application::reset();
    gCurrent = this;
}

Engine::~Engine() {
    // Objects go before the systems they may be registered with.
    for (auto& o : objects_)
        if (o->isLive() && !o->transform().parent()) destroyNow(*o);
    objects_.clear();
    systemSlots_.clear();
    systems_.clear();
    systemSlots_.clear();
    // Cleared last, so hooks run by the teardown above can still call Engine::current().
    if (gCurrent == this) gCurrent = nullptr;
}

size_t engine_detail::newSystemSlot() {
    static size_t next = 0;
    return next++;
}

Engine& Engine::current() {
    if (!gCurrent) {
        std::fprintf(stderr, "Engine::current() called with no engine running\n");
        std::abort();
    }
    return *gCurrent;
}

bool Engine::hasCurrent() { return gCurrent != nullptr; }

SchedulerClock Engine::clock() const { return {time_.time, time_.unscaledTime, time_.frameCount}; }

// ---------------------------------------------------------------- frame

void Engine::tick(double realSeconds) {
    inFrame_ = true;
    // Raised before anything runs: a sequence armed in the last frame now has a lower armedFrame
    // and may resume, while one armed during this frame compares equal and waits.
    time_.frameCount++;
    time_.unscaledDeltaTime = realSeconds;
    time_.deltaTime = realSeconds * time_.timeScale;
    time_.unscaledTime += realSeconds;
    time_.time += time_.deltaTime;

    // Systems are walked by index: a system's step may create another one (a tween's completion
    // starting the first sound), which grows the list.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->input(*this);
    // Components new since the last frame start before their first fixed update as well.
    runStarts();
    runFixedSteps();
    runStarts();
    runUpdates();
    scheduler_.resumeTimed(clock());
    runLateUpdates();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->lateUpdate(*this);
    endOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->frameEnd(*this);
    inFrame_ = false;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->render(*this);
}

void Engine::runFixedSteps() {
    if (time_.timeScale <= 0.0) return;
    time_.fixedAccumulator += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // Counts against the cap. With 0.02 s steps and a cap of 5, a 0.5 s frame runs 5 steps and
    // keeps min(0.4, 0.02) = 0.02 s, so one step at most is carried over.
    int steps = 0;
    // A step that is due to within a microsecond counts as due: 1/60 s frames add up to
    // 0.02 s steps only approximately.
    while (time_.fixedAccumulator + 1e-6 >= step && steps < time_.maxFixedStepsPerFrame) {
        // With 1/60 s frames and 0.02 s steps, the first frame runs none, the second has 0.0333 s
        // and leaves 0.0133 s, and six frames make five steps. The tolerance can leave this
        // slightly below zero, which the next frame makes up.
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        runPhase(fixedUpdates_, &Component::fixedUpdate);
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i].second->physicsStep(*this, static_cast<float>(step));
        time_.inFixedStep = false;
        steps++;
    }
    // Time the frame could not catch up on is dropped rather than carried into later frames.
    if (steps == time_.maxFixedStepsPerFrame) time_.fixedAccumulator = std::min(time_.fixedAccumulator, step);
}

void Engine::runStarts() {
    // Starts may create components that start in this same pass.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // A component disabled since it was queued is dropped, and enabling it again queues it
            // anew. One switched off and on before starting is listed twice; started_ makes the
            // second entry do nothing.
            if (!c->live_ || c->started_) continue;
            c->started_ = true;
            c->start();
        }
    }
}

// A component made during a phase has not started, so it waits for the next frame.
void Engine::runPhase(PhaseList& list, void (Component::*hook)()) {
    list.walk([hook](Component* c) {
        if (c->started_) (c->*hook)();
    });
}

void Engine::runUpdates() {
    runPhase(updates_, &Component::update);
}

void Engine::runLateUpdates() {
    runPhase(lateUpdates_, &Component::lateUpdate);
}

PhaseList& Engine::phaseList(unsigned phase) {
    if (phase == kFixedUpdatePhase) return fixedUpdates_;
    if (phase == kUpdatePhase) return updates_;
    return lateUpdates_;
}

size_t Engine::liveInPhase(unsigned phase) const {
    if (phase == kFixedUpdatePhase) return fixedUpdates_.size();
    if (phase == kUpdatePhase) return updates_.size();
    return lateUpdates_.size();
}

// End-of-frame sequences go first, so what they ask to destroy goes in this frame. compactObjects
// goes last, to free what the destroys marked dead.
void Engine::endOfFrame() {
    scheduler_.resumeEndOfFrame(clock());
    processDestroys();
    processSceneSwitch();
    compactObjects();
}

// ---------------------------------------------------------------- lifecycle

void Engine::registerComponent(Component& c) {
    c.phases_ = c.type().phases;
    c.order_ = nextOrder_++;
}

// A component is on its phases' lists exactly while it is live.
void Engine::enableComponent(Component& c) {
    // Set before onEnable, so a hook that calls setEnabled(false) takes the full way through
    // disableComponent.
    c.live_ = true;
    for (unsigned phase : {kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase})
        if (c.phases_ & phase) phaseList(phase).add(&c, c.order_);
    c.onEnable();
    if (!c.started_) pendingStart_.push_back(&c);
}

void Engine::disableComponent(Component& c) {
    c.live_ = false;
    for (unsigned phase : {kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase})
        if (c.phases_ & phase) phaseList(phase).remove(c.order_);
    c.onDisable();
    // After the hook, so sequences that onDisable started are stopped too.
    scheduler_.stopAll(&c);
}

void Engine::releaseLifecycle(const std::vector<GameObject*>& newRoots) {
    // Holds nest: with two open, the first release lowers the count to 1 and leaves its newRoots
    // alone; the second reaches 0 and refreshes the roots in its own list.
    assert(lifecycleHold_ > 0);
    if (--lifecycleHold_ > 0) return;
    for (GameObject* r : newRoots)
        if (r->isLive()) r->refreshActive();
}

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = objects_.back().get();
    o->scene_ = buildingScene_ ? buildingScene_ : activeScene_;
    if (parent)
        o->transform().setParent(parent, false);
    else
        o->refreshActive();
    return o;
}

// Just queues the object, which stays live until processDestroys takes it. Null, dead and already
// queued objects are ignored.
void Engine::destroy(GameObject* object) {
    if (!object || !object->isLive() || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || !component->isLive() || component->destroyQueued_) return;
    // The hierarchy and destroyNow itself go through an object's transform, so it has to last as
    // long as its object.
    if (dynamic_cast<Transform*>(component)) {
        Log::error("cannot destroy the transform of " + component->gameObject().path() +
                   "; destroy the object instead");
        return;
    }
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
}

// The subtree is freed before this returns, so pointers to its objects and components are no
// longer usable afterwards.
void Engine::destroyImmediate(GameObject* object) {
    if (!object || !object->isLive()) return;
    destroyNow(*object);
    compactObjects();
}

void Engine::destroyComponentNow(Component& c) {
    if (c.live_) disableComponent(c);
    // disableComponent did this for a live one; a disabled component on an active object may have
    // sequences of its own.
    scheduler_.stopAll(&c);
    if (c.awoken_) c.onDestroy();
    c.markDead();
}

void Engine::destroyNow(GameObject& object) {
    // Leave the hierarchy's lifecycle first (children before parents), then tear down.
    object.destroyQueued_ = true;
    object.refreshActive();
    std::vector<GameObject*> subtree;
    auto collect = [&subtree](auto&& self, GameObject& o) -> void {
        // Children are added before their parent, last child first: A with children B and C, and D
        // under B, gives C, D, B, A.
        const std::vector<Transform*> kids = o.transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) self(self, (*it)->gameObject());
        subtree.push_back(&o);
    };
    collect(collect, object);
    for (GameObject* o : subtree) {
        o->destroyQueued_ = true;
        for (size_t i = o->components_.size(); i-- > 0;) destroyComponentNow(*o->components_[i]);
        o->markDead();
    }
    object.transform().detachFromParent();
    // The objects are dead but still in memory, so loops and queues that hold pointers to them can
    // go on testing isLive until compactObjects runs.
    objectsDirty_ = true;
}

void Engine::processDestroys() {
    // Destroying may queue more (a component's onDestroy destroying another object).
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            if (!c->isLive()) continue;
            GameObject& o = c->gameObject();
            destroyComponentNow(*c);
            std::erase(pendingStart_, c);  // it is freed below
            auto& list = o.components_;
            list.erase(std::find_if(list.begin(), list.end(),
                                    [c](const auto& p) { return p.get() == c; }));
        }
        std::vector<GameObject*> objs;
        objs.swap(destroyQueue_);
        for (GameObject* o : objs)
            if (o->isLive()) destroyNow(*o);
    }
}

void Engine::compactObjects() {
    // Queued destroys of things that went another way (a scene unload) must not outlive them.
    std::erase_if(destroyQueue_, [](GameObject* o) { return !o->isLive(); });
    std::erase_if(componentDestroyQueue_, [](Component* c) { return !c->isLive(); });
    // One pass for a whole torn-down tree: erasing per component would be quadratic.
    std::erase_if(pendingStart_, [](Component* c) { return !c->isLive(); });
    for (PhaseList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) list->compact();
    // Freed last: the filters above call isLive through raw pointers, so the memory must still be
    // there.
    if (objectsDirty_) {
        std::erase_if(objects_, [](const auto& o) { return !o->isLive(); });
        objectsDirty_ = false;
    }
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object || !object->isLive()) return;
    object->transform().root()->gameObject().setScene(persistentScene_.get());
}

// ---------------------------------------------------------------- look-up

GameObject* Engine::find(std::string_view name) const {
    // findByPath also returns inactive objects, so the filter is applied here. It judges the first
    // match: if that one is inactive, the result is null even when a later namesake is active.
    if (name.find('/') != std::string_view::npos) {
        GameObject* o = findByPath(name);
        return (o && o->activeInHierarchy()) ? o : nullptr;
    }
    for (const auto& o : objects_)
        if (o->isLive() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->isLive() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->isLive() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->isLive() && !o->transform().parent()) out.push_back(o.get());
    return out;
}

namespace {
// "name[2]" -> ("name", 2); "name" -> ("name", 0).
std::pair<std::string_view, int> splitIndex(std::string_view part) {
    if (part.size() < 3 || part.back() != ']') return {part, 0};
    const size_t open = part.rfind('[');
    if (open == std::string_view::npos) return {part, 0};
    int idx = 0;
    // In "Wall[12]" idx goes 1, then 1 * 10 + 2 = 12. Another character makes the brackets part of
    // the name, so "Wall[b]" is looked up as written, while "Wall[]" means index 0.
    for (size_t i = open + 1; i + 1 < part.size(); ++i) {
        if (part[i] < '0' || part[i] > '9') return {part, 0};
        idx = idx * 10 + (part[i] - '0');
    }
    return {part.substr(0, open), idx};
}
}  // namespace

// Walks down one level per part: "/Level/Door[1]" takes the first root named Level, then its
// second child named Door. It does not go back to try another Level when the first has no such
// child. One trailing slash makes no difference.
GameObject* Engine::findByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    std::vector<GameObject*> level = roots();
    GameObject* found = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto [name, index] = splitIndex(part);
        found = nullptr;
        int seen = 0;
        for (GameObject* o : level)
            if (o->isLive() && o->name() == name && seen++ == index) {
                found = o;
                break;
            }
        if (!found) return nullptr;
        level.clear();
        for (Transform* t : found->transform().children()) level.push_back(&t->gameObject());
    }
    return found;
}

}  // namespace gw
