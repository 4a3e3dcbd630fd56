#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/LoadErrors.h"
#include "engine/assets/Resource.h"

namespace gw {

class JsonDocument;
class JsonValue;

// Resource files by name: Resources::load<GameSetting>("FieldsAndProperites") reads
// resources/FieldsAndProperites.json once and hands out the same object after that.
// A resource file is {"type": "GameSetting", "fields": {...}}.
class Resources {
public:
    // The resource, or null when no file has that name, the file is faulty, or it holds
    // another type (each said in the log).
    template <class T>
    static std::shared_ptr<T> load(std::string_view name) {
        std::shared_ptr<Resource> r = loadAny(name);
        if (!r) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(r);
        if (!typed) reportWrongType(name, *r, T::staticTypeName());
        return typed;
    }
    static std::shared_ptr<Resource> loadAny(std::string_view name);

    // Reads a resource file without the cache; null with the faults added when faulty.
    static std::unique_ptr<Resource> read(std::string_view path, LoadErrors& errors);
    static std::unique_ptr<Resource> parse(std::string file, std::string text, LoadErrors& errors);
    // The resource a parsed resource file describes.
    static std::unique_ptr<Resource> build(const JsonDocument& document, LoadErrors& errors);
    // Reads the members of the JSON object `fields` (an object) into the resource's declared
    // fields; each fault names `label` followed by the field. With `nested`, an object groups
    // fields under its name: {"ids": {"banner": "x"}} sets the field "ids.banner".
    static bool readFields(const JsonDocument& document, const JsonValue& fields, Resource& r,
                           LoadErrors& errors, const std::string& label, bool nested);

    // Forgets every resource read (a changed asset root does so by itself).
    static void clearCache();

private:
    static void reportWrongType(std::string_view name, const Resource& r, const char* wanted);
};

}  // namespace gw
