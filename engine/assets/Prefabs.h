#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/LoadErrors.h"
#include "engine/core/Math.h"

namespace gw {

class Engine;
class GameObject;
class ObjectFile;
class Transform;

// Prefab files: read once, kept, and copied whenever a scene places one or code makes one.
class Prefabs {
public:
    // The prefab at `path` under the asset root, read and checked (from the cache after the
    // first time). Null when it is faulty; its faults are then added to `errors`.
    static std::shared_ptr<const ObjectFile> load(std::string_view path, LoadErrors& errors);

    // Reads the prefab file afresh, bypassing the cache (the validator builds what it reads).
    static std::unique_ptr<ObjectFile> read(std::string_view path, LoadErrors& errors);

    // "a.json -> b.json -> a.json" when `path` is being read right now (so including it
    // would loop), else "".
    static std::string loopThrough(std::string_view path);

    // A new copy of the prefab in the engine, woken as a whole once built. Null (and an error
    // in the log) when the prefab is faulty.
    static GameObject* instantiate(Engine& engine, std::string_view path,
                                   Transform* parent = nullptr);
    static GameObject* instantiate(Engine& engine, std::string_view path, const Vec3& position,
                                   const Quat& rotation, Transform* parent = nullptr);

    // Forgets every prefab read (a changed asset root does so by itself).
    static void clearCache();
};

}  // namespace gw
