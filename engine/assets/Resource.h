#pragma once

#include <string>

#include "engine/assets/ResourceRegistry.h"
#include "engine/core/Field.h"

namespace gw {

class ValidationContext;

// Base of a settings asset (assets/resources/<name>.json): a registered class with declared
// fields, like a component but on no object. Load one with Resources::load<T>(name).
// A class declares itself with GW_RESOURCE_DECL(Class) in its body and GW_RESOURCE(Class) in
// its .cpp, and its fields through fields(). Its fields hold no references to scene objects.
class Resource {
public:
    Resource() = default;
    virtual ~Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    virtual const ResourceType& type() const = 0;
    virtual void fields(Fields&) {}
    // Rules beyond field types that the asset validator checks (list lengths and the like).
    virtual void validate(ValidationContext&) const {}

    // The name it was loaded by: "FieldsAndProperites" for resources/FieldsAndProperites.json.
    const std::string& name() const { return name_; }

private:
    friend class Resources;
    std::string name_;
};

}  // namespace gw
