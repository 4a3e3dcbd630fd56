/*
 * Keeps one shared list of component types and finds them by name. Entries are owned in the order
 * they were added, while a second list of pointers to them stays sorted by name, so add spots a
 * duplicate and find looks a name up with the same binary search.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace gw {

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, so registrars that run during static initialisation find it ready in
    // whatever order they run.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::add(std::string name,
                                  std::function<std::unique_ptr<Component>()> create,
                                  bool handlesPointer, unsigned phases) {
    const auto at = lowerBound(name);
    if (at != byName_.end() && (*at)->name == name) {
        // Two classes under one name would make files ambiguous; this is a build fault.
        std::fprintf(stderr, "TypeRegistry: component type %s registered twice\n", name.c_str());
        std::abort();
    }
    // Each entry has its own allocation, so references handed out stay valid as types_ grows.
    types_.push_back(std::make_unique<TypeInfo>(
        TypeInfo{std::move(name), std::move(create), handlesPointer, phases}));
    byName_.insert(at, types_.back().get());
    return *types_.back();
}

std::vector<const TypeInfo*>::const_iterator TypeRegistry::lowerBound(std::string_view name) const {
    return std::lower_bound(byName_.begin(), byName_.end(), name,
                            [](const TypeInfo* t, std::string_view n) { return t->name < n; });
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const auto at = lowerBound(name);
    return at != byName_.end() && (*at)->name == name ? *at : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace gw
