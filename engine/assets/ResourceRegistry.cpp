/*
 * Keeps the resource types that files are matched against by name; a second type under a taken
 * name aborts.
 */
#include "engine/assets/ResourceRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace gw {

ResourceRegistry& ResourceRegistry::instance() {
    // Made on first use, so registrars running at static start-up can reach it in whatever order
    // they run.
    static ResourceRegistry registry;
    return registry;
}

const ResourceType& ResourceRegistry::add(std::string name,
                                          std::function<std::unique_ptr<Resource>()> create) {
    if (find(name)) {
        // Two classes under one name would make resource files ambiguous; a build fault.
        std::fprintf(stderr, "ResourceRegistry: resource type %s registered twice\n", name.c_str());
        std::abort();
    }
    // Each type has its own allocation, so references handed out survive the vector growing.
    types_.push_back(
        std::make_unique<ResourceType>(ResourceType{std::move(name), std::move(create)}));
    return *types_.back();
}

const ResourceType* ResourceRegistry::find(std::string_view name) const {
    for (const auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

}  // namespace gw
