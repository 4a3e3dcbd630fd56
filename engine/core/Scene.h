#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gw {

class Engine;

// A loaded scene. Objects point to the scene of their root.
struct Scene {
    int buildIndex = -1;
    std::string name;
    bool persistent = false;  // the scene of objects that survive loads; never unloaded
};

// Where a scene's objects come from: prepare() reads and checks everything first, so a
// faulty scene is refused before anything of the running scene is touched; build() then
// makes the objects.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool prepare(std::string& error) = 0;
    virtual void build(Engine& engine) = 0;
};

// An entry of the build's scene list.
struct SceneEntry {
    std::string name;
    std::function<std::unique_ptr<SceneSource>()> source;
};

// A scene made by code (test scenes, tools).
SceneEntry codeScene(std::string name, std::function<void(Engine&)> build);

// Progress of a background scene load: rises to 0.9 while loading, then 1 at the switch.
struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool failed = false;
    int sceneIndex = -1;
};

}  // namespace gw
