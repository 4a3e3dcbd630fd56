// The scene half of Engine: the build list, loading at once or in the background, unloading.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw {

namespace {
// Background loads move in these steps, one a frame, so progress is seen over several frames.
constexpr float kPreparedProgress = 0.45f;
constexpr float kReadyProgress = 0.9f;
}  // namespace

void Engine::setBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }

// True means loaded when called outside a frame, but only queued when called inside one; a queued
// scene can still be refused at the switch.
bool Engine::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        lastSceneError_ = "scene index " + std::to_string(index) + " is not in the build list (" +
                          std::to_string(buildList_.size()) + " scenes)";
        Log::error("scene: " + lastSceneError_);
        return false;
    }
    if (!inFrame_) return switchToScene(index, nullptr);
    // Inside a frame the switch waits for the end of it, when no component is mid-update.
    pendingSceneIndex_ = index;
    // Without an operation, processSceneSwitch() takes its direct branch and does the whole load
    // in one go.
    pendingAsync_.reset();
    pendingSource_.reset();
    return true;
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = index;
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        lastSceneError_ = "scene index " + std::to_string(index) + " is not in the build list";
        Log::error("scene: " + lastSceneError_);
        op->failed = true;
        op->isDone = true;
        return op;
    }
    // Even outside a frame this only records the request; processSceneSwitch() does the work. A
    // newer request replaces the pending one, and dropping the source makes the new scene be
    // prepared from the start.
    pendingSceneIndex_ = index;
    pendingAsync_ = op;
    pendingSource_.reset();
    asyncFramesSincePrepare_ = 0;
    return op;
}

// A background load takes three calls: the first prepares and sets progress to 0.45, the second
// sets 0.9, the third switches and sets 1. A direct load is done in one call.
void Engine::processSceneSwitch() {
    if (pendingSceneIndex_ < 0) return;
    const int index = pendingSceneIndex_;
    if (!pendingAsync_) {
        // Cleared before the switch, so a load requested while the new scene is being set up is
        // not wiped out afterwards.
        pendingSceneIndex_ = -1;
        switchToScene(index, nullptr);
        return;
    }
    AsyncOperation& op = *pendingAsync_;
    if (!pendingSource_) {
        // First end of frame: read and check the scene.
        pendingSource_ = buildList_[index].source();
        std::string error;
        if (!pendingSource_->prepare(error)) {
            lastSceneError_ = buildList_[index].name + ": " + error;
            Log::error("scene: load of " + lastSceneError_ + " refused; the current scene stays");
            op.failed = true;
            op.isDone = true;
            pendingSource_.reset();
            pendingAsync_.reset();
            pendingSceneIndex_ = -1;
            return;
        }
        op.progress = kPreparedProgress;
        return;
    }
    if (op.progress < kReadyProgress) {
        op.progress = kReadyProgress;
        return;
    }
    pendingSceneIndex_ = -1;
    // The caller may have dropped its handle, so this copy keeps the operation alive until its
    // final values are written.
    auto keep = pendingAsync_;
    pendingAsync_.reset();
    // The source has already passed prepare(), so switchToScene() skips that step and cannot
    // refuse here.
    switchToScene(index, std::move(pendingSource_));
    keep->progress = 1.f;
    keep->isDone = true;
}

// A null source is made and prepared here. Every refusal comes before unloadScene(), which is what
// lets the current scene stay after a failed load.
bool Engine::switchToScene(int index, std::unique_ptr<SceneSource> source) {
    const SceneEntry& entry = buildList_[index];
    if (!source) {
        source = entry.source();
        std::string error;
        if (!source->prepare(error)) {
            lastSceneError_ = entry.name + ": " + error;
            Log::error("scene: load of " + lastSceneError_ + " refused; the current scene stays");
            return false;
        }
    }
    lastSceneError_.clear();
    unloadScene(activeScene_);
    auto scene = std::make_unique<Scene>(Scene{index, entry.name, false});
    activeScene_ = scene.get();
    scenes_.push_back(std::move(scene));

    // Build the whole scene before anything in it wakes.
    const size_t firstNew = objects_.size();
    // New objects are found by their place in objects_, so firstNew must be taken after the unload
    // has compacted that list. Lifecycle calls are held during the build, then released with the
    // parentless new objects as starting points.
    buildingScene_ = activeScene_;
    holdLifecycle();
    source->build(*this);
    buildingScene_ = nullptr;
    std::vector<GameObject*> newRoots;
    for (size_t i = firstNew; i < objects_.size(); ++i)
        if (!objects_[i]->transform().parent()) newRoots.push_back(objects_[i].get());
    releaseLifecycle(newRoots);
    Log::info("scene: loaded " + std::to_string(index) + " " + entry.name);
    return true;
}

void Engine::unloadScene(Scene* scene) {
    // There is no active scene before the first load, so null is accepted here.
    if (!scene || scene->persistent) return;
    for (GameObject* r : roots())
        if (r->scene() == scene) destroyNow(*r);
    compactObjects();
    std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
    if (activeScene_ == scene) activeScene_ = nullptr;
}

}  // namespace gw
