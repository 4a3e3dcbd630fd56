#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Resource;

// A registered resource class: the name files use for it and how to make one.
struct ResourceType {
    std::string name;
    std::function<std::unique_ptr<Resource>()> create;
};

// Every resource class registers itself here once (GW_RESOURCE in its .cpp), so a resource
// file's "type" names the class to make.
class ResourceRegistry {
public:
    static ResourceRegistry& instance();

    const ResourceType& add(std::string name, std::function<std::unique_ptr<Resource>()> create);
    const ResourceType* find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<ResourceType>> types_;
};

namespace detail {
template <class T>
struct ResourceRegistrar {
    explicit ResourceRegistrar(const char* name) {
        T::staticResourceTypePtr() =
            &ResourceRegistry::instance().add(name, [] { return std::make_unique<T>(); });
    }
};
}  // namespace detail

}  // namespace gw

// In the class body: declares the resource type's name and registry entry.
#define GW_RESOURCE_DECL(Class)                                 \
public:                                                         \
    static const char* staticTypeName() {                       \
        return #Class;                                          \
    }                                                           \
    static const ::gw::ResourceType*& staticResourceTypePtr() { \
        static const ::gw::ResourceType* info = nullptr;        \
        return info;                                            \
    }                                                           \
    const ::gw::ResourceType& type() const override {           \
        return *staticResourceTypePtr();                        \
    }                                                           \
                                                                \
private:

// In the class's .cpp file: registers it at start-up.
#define GW_RESOURCE(Class) \
    static const ::gw::detail::ResourceRegistrar<Class> gwResourceRegistrar_##Class(#Class)
