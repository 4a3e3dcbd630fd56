#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Component;

// A registered component class: the name files use for it and how to make one.
struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
};

// Every component class registers itself here once (GW_COMPONENT in its .cpp), so scenes,
// prefabs, copies and the automation driver can make and name components by type.
class TypeRegistry {
public:
    static TypeRegistry& instance();

    const TypeInfo& add(std::string name, std::function<std::unique_ptr<Component>()> create);
    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

namespace detail {
template <class T>
struct TypeRegistrar {
    explicit TypeRegistrar(const char* name) {
        T::staticTypeInfoPtr() =
            &TypeRegistry::instance().add(name, [] { return std::make_unique<T>(); });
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
