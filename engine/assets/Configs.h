#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Config.h"
#include "engine/assets/LoadErrors.h"
#include "engine/assets/ResourceRegistry.h"

namespace gw {

// The config files the program reads, each with its class (GW_CONFIG), and the one reader
// that the game and the validator share.
class Configs {
public:
    struct Entry {
        std::string file;  // asset path: "config/ads.json"
        const ResourceType* type = nullptr;
    };

    static void add(std::string file, const ResourceType& type);
    // Every registered config, by file name.
    static std::vector<Entry> all();

    // A config of class T from its file: null, with the faults added, when the file is missing,
    // faulty or breaks one of the class's rules.
    template <class T>
    static std::unique_ptr<T> read(LoadErrors& errors) {
        std::unique_ptr<Config> c = read(fileOf(*T::staticResourceTypePtr()), errors);
        return std::unique_ptr<T>(static_cast<T*>(c.release()));
    }
    // The config registered for `file`.
    static std::unique_ptr<Config> read(std::string_view file, LoadErrors& errors);
    // `text` read as a config of `type`; `file` names it in the faults.
    static std::unique_ptr<Config> parse(std::string file, std::string text,
                                         const ResourceType& type, LoadErrors& errors);

private:
    static std::string fileOf(const ResourceType& type);
};

namespace detail {
template <class T>
struct ConfigRegistrar {
    explicit ConfigRegistrar(const char* file) { Configs::add(file, *T::staticResourceTypePtr()); }
};
}  // namespace detail

}  // namespace gw

// In the class's .cpp file: registers it as a resource type and as the reader of `file`.
#define GW_CONFIG(Class, file) \
    GW_RESOURCE(Class);        \
    static const ::gw::detail::ConfigRegistrar<Class> gwConfigRegistrar_##Class(file)
