#pragma once

#include <string>
#include <string_view>

#include "engine/assets/JsonValue.h"
#include "engine/assets/LoadErrors.h"

namespace gw {

class Engine;
class GameObject;

// What the validate() rules of a component or resource talk to. The validator builds each
// scene or prefab file into an engine of its own (nothing wakes), then runs the rules of every
// component; a rule looks at the built objects and reports faults, which come out located like
// load faults: file, line of the component's entry, object path, "Type.field".
//
// A config's rules (engine/assets/Config.h) run without a world: the config file is all they
// check, and each fault names the line of the field's own value.
class ValidationContext {
public:
    ValidationContext(Engine& world, LoadErrors& faults) : world_(&world), faults_(faults) {}
    explicit ValidationContext(LoadErrors& faults) : faults_(faults) {}

    // Set by the validator before the rules of each component or resource run. With
    // `fieldValues` (the JSON object of the fields, nested objects holding dotted names), a
    // fault about a field is located at the field's value.
    void enter(std::string file, const JsonValue* source, std::string objectPath, std::string owner,
               const JsonValue* fieldValues = nullptr);

    // The engine holding the checked file's objects; only the rules of scene and prefab files
    // have one.
    Engine& world() const { return *world_; }
    // The checked file's asset path ("scenes/construction.json").
    const std::string& file() const { return file_; }

    // A fault of the checked component about one of its fields ("" for the component itself).
    // The label is "Owner.field", or the field alone where there is no owner (a config).
    void fault(std::string_view field, std::string_view message);

    // Generic rules; each reports its fault and says whether the rule held.
    // A list with an entry for each index 0..count-1 (one per level, say).
    bool requireEntries(std::string_view field, size_t entries, size_t count);
    // An object called `name` anywhere below `under`, inactive ones included.
    GameObject* requireDescendant(const GameObject& under, std::string_view name,
                                  std::string_view field);
    // An object called `name`, or tagged `tag`, anywhere in the checked file: the names and
    // tags the game looks up at run time.
    GameObject* requireNamed(std::string_view name, std::string_view field);
    GameObject* requireTagged(std::string_view tag, std::string_view field);

private:
    // The line of a field's value in fieldValues_ ("ids.banner", "units[2]"), or 0.
    int lineOf(std::string_view field) const;

    Engine* world_ = nullptr;
    LoadErrors& faults_;
    std::string file_;
    const JsonValue* source_ = nullptr;
    const JsonValue* fieldValues_ = nullptr;
    std::string objectPath_;
    std::string owner_;
};

}  // namespace gw
