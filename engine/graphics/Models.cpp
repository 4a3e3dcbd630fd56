/*
 * Keeps models in one process-wide cache, keyed by asset path. get() and tree() both go through
 * entry(), which reads a file on first request and stores a failure's reason just as it stores a
 * model; check() wraps get() for validators. Callers receive shared pointers, so a model outlives
 * its cache entry for as long as someone holds it.
 */
#include "engine/graphics/Models.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ValidationContext.h"

namespace gw {

namespace {

struct Entry {
    std::shared_ptr<const ModelData> model;
    std::string error;
    ModelDetail detail = ModelDetail::Everything;
};

struct Cache {
    std::map<std::string, Entry, std::less<>> entries;
    uint64_t generation = 0;
    bool drawn = true;
};

// Each access comes through here, so entries from an older assets generation are dropped before
// use; drawn survives.
Cache& cache() {
    static Cache c;
    if (c.generation != Assets::generation()) {
        c.entries.clear();
        c.generation = Assets::generation();
    }
    return c;
}

Entry read(std::string_view assetPath, ModelDetail detail) {
    Entry e;
    e.detail = detail;
    if (std::string why = Assets::checkPath(assetPath); !why.empty()) {
        e.error = std::string(assetPath) + ": " + why;
        return e;
    }
    auto model = std::make_shared<ModelData>();
    // The model is stored only once loading succeeds, so a half-filled one is never handed out.
    if (loadModel(Assets::file(assetPath), *model, e.error, detail)) e.model = std::move(model);
    return e;
}

// The entry of `assetPath` read with at least `detail`: a tree is read again whole when the
// whole model is asked for.
const Entry& entry(std::string_view assetPath, ModelDetail detail) {
    auto& entries = cache().entries;
    auto it = entries.find(assetPath);
    // A reread leaves detail at Everything, so an entry is upgraded at most once; holders of the
    // old tree keep it.
    if (it == entries.end())
        it = entries.emplace(std::string(assetPath), read(assetPath, detail)).first;
    else if (it->second.detail == ModelDetail::Tree && detail == ModelDetail::Everything)
        it->second = read(assetPath, detail);
    return it->second;
}

}  // namespace

std::shared_ptr<const ModelData> Models::get(std::string_view assetPath, std::string& error) {
    const Entry& e = entry(assetPath, ModelDetail::Everything);
    error = e.error;
    return e.model;
}

std::shared_ptr<const ModelData> Models::tree(std::string_view assetPath, std::string& error) {
    const Entry& e = entry(assetPath, cache().drawn ? ModelDetail::Everything : ModelDetail::Tree);
    error = e.error;
    return e.model;
}

void Models::setDrawn(bool drawn) {
    cache().drawn = drawn;
}

std::shared_ptr<const ModelData> Models::check(ValidationContext& v, std::string_view field,
                                               std::string_view assetPath) {
    std::string error;
    // Uses get() and not tree(), so the geometry is read too, even after setDrawn(false).
    std::shared_ptr<const ModelData> data = get(assetPath, error);
    if (!data) v.fault(field, error);
    return data;
}

void Models::clear() {
    cache().entries.clear();
}

}  // namespace gw
