#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/LoadErrors.h"
#include "engine/assets/ObjectNode.h"

namespace gw {

// A scene or prefab file read into nodes: every component made and its fields set, every
// reference resolved to a node, prefab instances expanded. Nothing of an engine is touched,
// so a faulty file is refused whole before anything runs; NodeBuilder then makes the objects.
class ObjectFile {
public:
    // A scene is {"objects": [...]}; a prefab is one object.
    enum class Kind { Scene, Prefab };

    // The stored integer setting under `key` (0 when absent): what the "when" condition of a
    // scene's prefab instance tests.
    using SettingReader = std::function<int32_t(std::string_view key)>;

    // Reads and checks all of `text`; null when anything is wrong, with every fault found
    // added to `errors`. `file` names the file in the faults. With `settings`, a conditional
    // instance whose condition fails is left out unread, and references into it stay empty;
    // without, every instance is read and built (the validator checks them all).
    static std::unique_ptr<ObjectFile> parse(std::string file, std::string text, Kind kind,
                                             LoadErrors& errors,
                                             const SettingReader& settings = {});
    // The same for the asset file at `path` under the asset root.
    static std::unique_ptr<ObjectFile> load(std::string_view path, Kind kind, LoadErrors& errors,
                                            const SettingReader& settings = {});

    std::vector<std::unique_ptr<ObjectNode>> roots;  // a prefab has exactly one
    std::vector<NodeRef> refs;
    // The file's ids; "truck/bucket" reaches the id "bucket" inside the prefab instance "truck".
    std::unordered_map<std::string, RefTarget> ids;
    std::unique_ptr<JsonDocument> document;
    int height = 0;  // levels of objects of the deepest root
};

}  // namespace gw
