#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace gw {

// The declared fields of one component, in declared order.
std::vector<FieldInfo> fieldsOf(Component& component);

// Copies the value a field views into the same field of another component of the same type.
// `remap` turns a referenced object into the one the copy should point to.
void copyField(const FieldInfo& from, const FieldInfo& to, Object* (*remap)(Object*, void*),
               void* remapContext);

}  // namespace gw
