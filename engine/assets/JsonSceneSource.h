#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/LoadErrors.h"
#include "engine/assets/ObjectFile.h"
#include "engine/core/Scene.h"

namespace gw {

// A scene read from a JSON scene file. prepare() reads and checks the whole file (prefabs
// included), so a faulty scene is refused with its located faults and the running scene stays;
// build() then makes the objects, which the engine wakes once all exist. Conditional instances
// ("when") are read and built only when the settings store holds the value they ask for.
class JsonSceneSource final : public SceneSource {
public:
    // The scene file at `path` under the asset root ("scenes/menu.json").
    explicit JsonSceneSource(std::string path);
    // A scene given as text; `label` names it in faults.
    JsonSceneSource(std::string label, std::string text);

    bool prepare(std::string& error) override;
    void build(Engine& engine) override;

    // Every fault prepare() found (the error it returns names the first).
    const LoadErrors& faults() const { return faults_; }

private:
    std::string path_;
    std::optional<std::string> text_;
    LoadErrors faults_;
    std::unique_ptr<ObjectFile> file_;
};

// A build-list entry for the scene file at `path`.
SceneEntry jsonScene(std::string name, std::string path);

}  // namespace gw
