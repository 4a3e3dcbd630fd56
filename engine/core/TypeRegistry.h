#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gw {

class Component;
struct PointerEvent;

// The per-frame phases a component class takes part in: the ones whose hook it overrides.
enum PhaseBits : unsigned {
    kFixedUpdatePhase = 1u << 0,
    kUpdatePhase = 1u << 1,
    kLateUpdatePhase = 1u << 2,
    kAllPhases = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase,
};

// A registered component class: the name files use for it and how to make one.
struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // The class overrides onPointerDown or onPointerUp: the UI delivers pointer presses to the
    // nearest object holding such a component, so a button's icon passes its presses up.
    bool handlesPointer = false;
    // PhaseBits of the hooks the class overrides: only those phases call its components.
    unsigned phases = kAllPhases;
};

// Every component class registers itself here once (GW_COMPONENT in its .cpp), so scenes,
// prefabs, copies and the automation driver can make and name components by type.
class TypeRegistry {
public:
    static TypeRegistry& instance();

    const TypeInfo& add(std::string name, std::function<std::unique_ptr<Component>()> create,
                        bool handlesPointer = false, unsigned phases = kAllPhases);
    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;

private:
    // Where `name` is or would go in byName_.
    std::vector<const TypeInfo*>::const_iterator lowerBound(std::string_view name) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;  // in the order they were added
    // The same, sorted by name: a scene load looks a type up for each component it reads, and
    // each type added at start looks for its name first.
    std::vector<const TypeInfo*> byName_;
};

namespace detail {
// Whether T (or a base between T and Component) overrides a pointer hook. Name lookup of
// &T::hook finds Component's own member unless a class on the way declares it; an override
// declared private cannot be named here at all, which also means T declares it.
template <class T>
constexpr bool overridesPointerDown() {
    if constexpr (requires { &T::onPointerDown; })
        return !std::is_same_v<decltype(&T::onPointerDown),
                               void (Component::*)(const PointerEvent&)>;
    else
        return true;
}
template <class T>
constexpr bool overridesPointerUp() {
    if constexpr (requires { &T::onPointerUp; })
        return !std::is_same_v<decltype(&T::onPointerUp), void (Component::*)(const PointerEvent&)>;
    else
        return true;
}

// The same test for the per-frame hooks, which take no argument.
#define GW_OVERRIDES_HOOK(hook)                                                \
    template <class T>                                                         \
    constexpr bool overrides_##hook() {                                        \
        if constexpr (requires { &T::hook; })                                  \
            return !std::is_same_v<decltype(&T::hook), void (Component::*)()>; \
        else                                                                   \
            return true;                                                       \
    }
GW_OVERRIDES_HOOK(fixedUpdate)
GW_OVERRIDES_HOOK(update)
GW_OVERRIDES_HOOK(lateUpdate)
#undef GW_OVERRIDES_HOOK

template <class T>
constexpr unsigned phasesOf() {
    return (overrides_fixedUpdate<T>() ? kFixedUpdatePhase : 0u) |
           (overrides_update<T>() ? kUpdatePhase : 0u) |
           (overrides_lateUpdate<T>() ? kLateUpdatePhase : 0u);
}

template <class T>
struct TypeRegistrar {
    explicit TypeRegistrar(const char* name) {
        T::staticTypeInfoPtr() = &TypeRegistry::instance().add(
            name, [] { return std::make_unique<T>(); },
            overridesPointerDown<T>() || overridesPointerUp<T>(), phasesOf<T>());
    }
};
}  // namespace detail

}  // namespace gw

// In the class body: declares the type's name and registry entry.
#define GW_COMPONENT_DECL(Class)                                         \
public:                                                                  \
    static const char* staticTypeName() { return #Class; }               \
    static const ::gw::TypeInfo*& staticTypeInfoPtr() {                  \
        static const ::gw::TypeInfo* info = nullptr;                     \
        return info;                                                     \
    }                                                                    \
    const ::gw::TypeInfo& type() const override { return *staticTypeInfoPtr(); } \
                                                                         \
private:

// In the class's .cpp file: registers it at start-up.
#define GW_COMPONENT(Class) \
    static const ::gw::detail::TypeRegistrar<Class> gwRegistrar_##Class(#Class)
