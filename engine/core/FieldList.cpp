/*
 * Lists a component's declared fields as typed views and copies values from one view to another.
 * fieldsOf hands the component a visitor that stores each FieldInfo its declaration reports, and
 * copyField goes by the kind in that FieldInfo to pick the assignment made through its untyped
 * pointers. The pointers lead into the component itself, so a list must not be used after its
 * component is gone.
 */
#include "engine/core/FieldList.h"

#include <string>

namespace gw {

namespace {
class Collector final : public Fields {
public:
    std::vector<FieldInfo> out;
    void visit(const FieldInfo& f) override { out.push_back(f); }
};

// The casts are unchecked: `from` and `to` must both address a value of exactly this kind.
void copyValue(FieldKind kind, void* from, void* to, Object* (*remap)(Object*, void*), void* ctx) {
    switch (kind) {
        case FieldKind::Bool: *static_cast<bool*>(to) = *static_cast<bool*>(from); break;
        case FieldKind::Int:
        case FieldKind::Enum: *static_cast<int32_t*>(to) = *static_cast<int32_t*>(from); break;
        case FieldKind::Float: *static_cast<float*>(to) = *static_cast<float*>(from); break;
        case FieldKind::String:
            *static_cast<std::string*>(to) = *static_cast<std::string*>(from);
            break;
        case FieldKind::Vector2: *static_cast<Vec2*>(to) = *static_cast<Vec2*>(from); break;
        case FieldKind::Vector3: *static_cast<Vec3*>(to) = *static_cast<Vec3*>(from); break;
        case FieldKind::Color: *static_cast<Color*>(to) = *static_cast<Color*>(from); break;
        case FieldKind::AssetRef: *static_cast<AssetRef*>(to) = *static_cast<AssetRef*>(from); break;
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            // A null reference stays null without a call to remap, so remap need not handle null.
            Object* target = static_cast<RefBase*>(from)->object();
            static_cast<RefBase*>(to)->reset(target ? remap(target, ctx) : nullptr);
            break;
        }
        case FieldKind::List: break;  // handled by copyField
    }
}
}  // namespace

std::vector<FieldInfo> fieldsOf(Component& component) {
    Collector c;
    // Room for the fields of most components at once: the list is made for every component a
    // scene load builds or copies, and growing it one doubling at a time cost as much as the
    // visit itself.
    c.out.reserve(16);
    component.fields(c);
    // A member of a local is not moved from implicitly, so without std::move the return would copy
    // the whole vector.
    return std::move(c.out);
}

void copyField(const FieldInfo& from, const FieldInfo& to, Object* (*remap)(Object*, void*),
               void* ctx) {
    if (from.kind != FieldKind::List) {
        copyValue(from.kind, from.ptr, to.ptr, remap, ctx);
        return;
    }
    const size_t n = from.listOps->size(from.ptr);
    // Resizing first gives every index below n an element to write to, and drops extras: 3 values
    // copied over a list of 5 leave 3, and an empty source empties the target.
    to.listOps->resize(to.ptr, n);
    for (size_t i = 0; i < n; ++i)
        copyValue(from.elementKind, from.listOps->at(from.ptr, i), to.listOps->at(to.ptr, i), remap,
                  ctx);
}

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vector2: return "vector2";
        case FieldKind::Vector3: return "vector3";
        case FieldKind::Color: return "color";
        case FieldKind::Enum: return "enum";
        case FieldKind::ObjectRef: return "object reference";
        case FieldKind::ComponentRef: return "component reference";
        case FieldKind::AssetRef: return "asset reference";
        case FieldKind::List: return "list";
    }
    return "?";
}

}  // namespace gw
