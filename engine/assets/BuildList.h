#pragma once

#include <string>
#include <vector>

#include "engine/assets/LoadErrors.h"
#include "engine/core/Scene.h"

namespace gw {

// The build's scene list, config/scenes.json under the asset root:
//   {"scenes": [{"index": 0, "name": "boot", "file": "scenes/boot.json"}, ...]}
// A scene's build index is its place in the list; "index" repeats it so the file reads plainly.
class BuildList {
public:
    static constexpr const char* kFile = "config/scenes.json";

    struct Scene {
        std::string name;
        std::string file;
    };
    // The listed scenes, in index order; empty (with faults added) when the list is faulty.
    static std::vector<Scene> read(LoadErrors& errors);
};

// The entries for Engine::setBuildList, each loading its scene file when asked. Empty, with
// `error` set, when config/scenes.json is missing or faulty.
std::vector<SceneEntry> loadBuildList(std::string& error);

}  // namespace gw
