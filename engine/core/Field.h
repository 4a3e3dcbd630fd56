#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gw {

class GameObject;
class Component;
struct TypeInfo;

// What kind of value a declared field holds.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Color,
    Enum,
    ObjectRef,     // Ref<GameObject>
    ComponentRef,  // Ref<T> for a component type T
    AssetRef,      // AssetRef: a path to a sprite, sound, prefab or resource
    List,
};

const char* fieldKindName(FieldKind kind);

// Names of an enum's values, in the order of their numbers from 0.
struct EnumNames {
    std::vector<std::string> names;
};

// What an asset reference points to. The asset layer resolves the path.
enum class AssetKind { Sprite, Sound, Prefab, Resource, Model, Any };

struct AssetRef {
    std::string path;
    bool operator==(const AssetRef&) const = default;
};

// Operations on a std::vector<T> without knowing T.
struct ListOps {
    size_t (*size)(void* list);
    void (*resize)(void* list, size_t n);
    void* (*at)(void* list, size_t i);
};

// One declared field of a component: its name and a typed view of the member.
struct FieldInfo {
    const char* name = "";
    FieldKind kind = FieldKind::Int;
    void* ptr = nullptr;
    // Enum: value names. ComponentRef: the referenced type. AssetRef: what it points to.
    const EnumNames* enumNames = nullptr;
    bool (*accepts)(Object*) = nullptr;  // ComponentRef: is this object of the referenced type?
    const char* refTypeName = nullptr;
    AssetKind assetKind = AssetKind::Any;
    // List: the element's description (name unused, ptr unset) and the vector operations.
    FieldKind elementKind = FieldKind::Int;
    const ListOps* listOps = nullptr;
};

namespace detail {

template <class T>
struct KindOf;
template <> struct KindOf<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct KindOf<int32_t> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct KindOf<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct KindOf<std::string> { static constexpr FieldKind kind = FieldKind::String; };
template <> struct KindOf<Vec2> { static constexpr FieldKind kind = FieldKind::Vector2; };
template <> struct KindOf<Vec3> { static constexpr FieldKind kind = FieldKind::Vector3; };
template <> struct KindOf<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct KindOf<Ref<GameObject>> { static constexpr FieldKind kind = FieldKind::ObjectRef; };
template <> struct KindOf<AssetRef> { static constexpr FieldKind kind = FieldKind::AssetRef; };

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
bool acceptsType(Object* o) {
    return dynamic_cast<T*>(o) != nullptr;
}

template <class T>
const ListOps* listOpsFor() {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements");
    static const ListOps ops{
        [](void* l) { return static_cast<std::vector<T>*>(l)->size(); },
        [](void* l, size_t n) { static_cast<std::vector<T>*>(l)->resize(n); },
        [](void* l, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(l))[i]; },
    };
    return &ops;
}

}  // namespace detail

// The visitor a component's fields() declaration talks to. Loading, copying, validation and the
// automation queries are all visitors of this kind.
class Fields {
public:
    virtual ~Fields() = default;
    virtual void visit(const FieldInfo& field) = 0;

    template <class T>
    Fields& operator()(const char* name, T& value) {
        visit(describe(name, value));
        return *this;
    }
    // An enum stored as its underlying int, with the names that files use for its values.
    template <class E>
    Fields& enumeration(const char* name, E& value, const EnumNames& names) {
        static_assert(std::is_enum_v<E> && sizeof(E) == sizeof(int32_t));
        FieldInfo f;
        f.name = name;
        f.kind = FieldKind::Enum;
        f.ptr = &value;
        f.enumNames = &names;
        visit(f);
        return *this;
    }
    Fields& asset(const char* name, AssetRef& value, AssetKind kind) {
        FieldInfo f = describe(name, value);
        f.assetKind = kind;
        visit(f);
        return *this;
    }
    Fields& assets(const char* name, std::vector<AssetRef>& value, AssetKind kind) {
        FieldInfo f = describe(name, value);
        f.assetKind = kind;
        visit(f);
        return *this;
    }

    template <class T>
    static FieldInfo describe(const char* name, T& value) {
        FieldInfo f;
        f.name = name;
        f.ptr = &value;
        describeInto<T>(f, f.kind);
        return f;
    }

private:
    template <class T>
    static void describeInto(FieldInfo& f, FieldKind& kind) {
        if constexpr (detail::IsRef<T>::value && !std::is_same_v<T, Ref<GameObject>>) {
            using Target = typename detail::IsRef<T>::Target;
            kind = FieldKind::ComponentRef;
            f.accepts = &detail::acceptsType<Target>;
            f.refTypeName = Target::staticTypeName();
        } else if constexpr (detail::IsVector<T>::value) {
            using E = typename T::value_type;
            f.kind = FieldKind::List;
            f.listOps = detail::listOpsFor<E>();
            describeInto<E>(f, f.elementKind);
        } else {
            kind = detail::KindOf<T>::kind;
        }
    }
};

}  // namespace gw
