#include "engine/core/TypeRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace gw {

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::add(std::string name,
                                  std::function<std::unique_ptr<Component>()> create,
                                  bool handlesPointer, unsigned phases) {
    if (find(name)) {
        // Two classes under one name would make files ambiguous; this is a build fault.
        std::fprintf(stderr, "TypeRegistry: component type %s registered twice\n", name.c_str());
        std::abort();
    }
    types_.push_back(std::make_unique<TypeInfo>(
        TypeInfo{std::move(name), std::move(create), handlesPointer, phases}));
    return *types_.back();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    for (const auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace gw
