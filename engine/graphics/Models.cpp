#include "engine/graphics/Models.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ValidationContext.h"

namespace gw {

namespace {

struct Entry {
    std::shared_ptr<const ModelData> model;
    std::string error;
};

struct Cache {
    std::map<std::string, Entry, std::less<>> entries;
    uint64_t generation = 0;
};

Cache& cache() {
    static Cache c;
    if (c.generation != Assets::generation()) {
        c.entries.clear();
        c.generation = Assets::generation();
    }
    return c;
}

Entry read(std::string_view assetPath) {
    Entry e;
    if (std::string why = Assets::checkPath(assetPath); !why.empty()) {
        e.error = std::string(assetPath) + ": " + why;
        return e;
    }
    auto model = std::make_shared<ModelData>();
    if (loadModel(Assets::file(assetPath), *model, e.error)) e.model = std::move(model);
    return e;
}

}  // namespace

std::shared_ptr<const ModelData> Models::get(std::string_view assetPath, std::string& error) {
    auto& entries = cache().entries;
    auto it = entries.find(assetPath);
    if (it == entries.end()) it = entries.emplace(std::string(assetPath), read(assetPath)).first;
    error = it->second.error;
    return it->second.model;
}

std::shared_ptr<const ModelData> Models::check(ValidationContext& v, std::string_view field,
                                               std::string_view assetPath) {
    std::string error;
    std::shared_ptr<const ModelData> data = get(assetPath, error);
    if (!data) v.fault(field, error);
    return data;
}

void Models::clear() {
    cache().entries.clear();
}

}  // namespace gw
