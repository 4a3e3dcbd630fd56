/*
 * Loads prefab files, keeps one parsed tree per path and puts copies of it into the engine. A load
 * looks in the cache first, then checks for a loop, and only then reads the file. The stack of
 * paths being read is shared between calls, which is how a prefab nested inside itself is noticed.
 * Instantiating clones the kept tree and builds the clone under a lifecycle hold.
 */
#include "engine/assets/Prefabs.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/NodeBuilder.h"
#include "engine/assets/NodeCloner.h"
#include "engine/assets/ObjectFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw {

namespace {

// A faulty prefab is kept too, with a null file and its faults, so asking again repeats them
// without another read.
struct Entry {
    std::shared_ptr<const ObjectFile> file;
    std::vector<LoadError> faults;
};

struct Cache {
    uint64_t generation = 0;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> loading;  // prefabs being read, outermost first
};

Cache& cache() {
    static Cache c;
    if (c.generation != Assets::generation()) {
        // The loading stack is left alone, since it belongs to reads still under way.
        c.entries.clear();
        c.generation = Assets::generation();
    }
    return c;
}

// "a.json -> b.json -> a.json", from where the loop starts.
std::string loopText(const std::vector<std::string>& loading, std::string_view path) {
    std::string out;
    bool in = false;
    for (const std::string& p : loading) {
        in = in || p == path;
        // With loading x, a, b and path a, x is skipped and the text becomes "a -> b -> a".
        if (in) out += p + " -> ";
    }
    return out + std::string(path);
}

}  // namespace

std::shared_ptr<const ObjectFile> Prefabs::load(std::string_view path, LoadErrors& errors) {
    Cache& c = cache();
    if (const auto it = c.entries.find(path); it != c.entries.end()) {
        for (const LoadError& e : it->second.faults) errors.add(e);
        return it->second.file;
    }
    if (std::string loop = loopThrough(path); !loop.empty()) {
        errors.add({std::string(path), 0, "", "prefab", "the prefab contains itself: " + loop});
        return nullptr;
    }
    // Faults go to a separate list first, so the entry keeps this prefab's own and not those the
    // caller had already gathered.
    LoadErrors own;
    std::shared_ptr<const ObjectFile> file = read(path, own);
    for (const LoadError& e : own.all()) errors.add(e);
    c.entries[std::string(path)] = {file, own.all()};
    return file;
}

std::unique_ptr<ObjectFile> Prefabs::read(std::string_view path, LoadErrors& errors) {
    // While it is read the prefab is on the stack, so an instance of itself inside is caught.
    std::vector<std::string>& loading = cache().loading;
    loading.emplace_back(path);
    std::unique_ptr<ObjectFile> file = ObjectFile::load(path, ObjectFile::Kind::Prefab, errors);
    loading.pop_back();
    return file;
}

std::string Prefabs::loopThrough(std::string_view path) {
    const std::vector<std::string>& loading = cache().loading;
    if (std::find(loading.begin(), loading.end(), path) == loading.end()) return "";
    return loopText(loading, path);
}

GameObject* Prefabs::instantiate(Engine& engine, std::string_view path, Transform* parent) {
    LoadErrors errors;
    const std::shared_ptr<const ObjectFile> prefab = load(path, errors);
    if (!prefab) {
        Log::error("prefab: " + std::string(path) + " not instantiated: " + errors.summary());
        return nullptr;
    }
    // The cached tree is shared and const, while building hands components over to their objects,
    // so a clone is used up instead.
    ClonedNodes copy = NodeCloner::clone(*prefab, nullptr);
    std::vector<std::unique_ptr<ObjectNode>> roots;
    roots.push_back(std::move(copy.root));
    engine.holdLifecycle();
    GameObject* root = NodeBuilder::build(engine, roots, copy.refs, parent).front();
    engine.releaseLifecycle({root});
    return root;
}

GameObject* Prefabs::instantiate(Engine& engine, std::string_view path, const Vec3& position,
                                 const Quat& rotation, Transform* parent) {
    // This hold encloses the one in the inner call, so the pose is set before the outer release.
    engine.holdLifecycle();
    GameObject* root = instantiate(engine, path, parent);
    if (!root) {
        // The hold must be ended on failure too, here with no object to name.
        engine.releaseLifecycle({});
        return nullptr;
    }
    root->transform().setPositionAndRotation(position, rotation);
    engine.releaseLifecycle({root});
    return root;
}

void Prefabs::clearCache() {
    cache().entries.clear();
}

}  // namespace gw
