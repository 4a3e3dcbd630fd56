/*
 * Turns a broken validation rule into a fault that has a place. enter() sets the file, object,
 * owner and JSON that later faults share, so it comes before the rules of each component or
 * resource. A rule then calls fault() itself or one of the require helpers, which call it when
 * their condition does not hold. fault() builds the label and asks lineOf() for the field's line,
 * falling back to the line of the entry itself.
 */
#include "engine/assets/ValidationContext.h"

#include <charconv>

#include "engine/core/Engine.h"

namespace gw {

namespace {
// The member `name` of a fields object, a dotted name reaching into nested objects when the
// object has no member of the whole name.
const JsonValue* memberAt(const JsonValue* at, std::string_view name) {
    // For "ids.banner" the whole name is tried first, then "ids", then "banner" inside it. A
    // missing step makes `at` null, which ends the loop.
    while (at && at->isObject()) {
        if (const JsonValue* whole = at->find(name)) return whole;
        const size_t dot = name.find('.');
        if (dot == std::string_view::npos) return nullptr;
        at = at->find(name.substr(0, dot));
        name.remove_prefix(dot + 1);
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling. `under` itself is not
// compared.
GameObject* findBelow(const GameObject& under, std::string_view name) {
    for (Transform* c : under.transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (GameObject* found = findBelow(c->gameObject(), name)) return found;
    }
    return nullptr;
}
}  // namespace

// `source` and `fieldValues` are kept as pointers, so their JSON must outlive the rules. Leaving
// out `fieldValues` clears the one from the call before.
void ValidationContext::enter(std::string file, const JsonValue* source, std::string objectPath,
                              std::string owner, const JsonValue* fieldValues) {
    file_ = std::move(file);
    source_ = source;
    objectPath_ = std::move(objectPath);
    owner_ = std::move(owner);
    fieldValues_ = fieldValues;
}

int ValidationContext::lineOf(std::string_view field) const {
    const size_t open = field.find('[');
    const JsonValue* value = memberAt(fieldValues_, field.substr(0, open));
    if (!value) return 0;
    if (open == std::string_view::npos) return value->line();
    size_t index = 0;
    const std::string_view digits = field.substr(open + 1);
    // For "units[2]" the digits are "2]": parsing stops at the bracket and gives 2. An index past
    // the end falls back to the line of the list.
    std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return value->isArray() && index < value->size() ? (*value)[index].line() : value->line();
}

void ValidationContext::fault(std::string_view field, std::string_view message) {
    std::string label = owner_;
    if (!field.empty()) {
        if (!label.empty()) label.append(".");
        label.append(field);
    }
    int line = field.empty() ? 0 : lineOf(field);
    if (line == 0 && source_) line = source_->line();
    faults_.add({file_, line, objectPath_, label, std::string(message)});
}

bool ValidationContext::requireEntries(std::string_view field, size_t entries, size_t count) {
    if (entries == count) return true;
    fault(field, "has " + std::to_string(entries) + " entries; it needs one for each of the " +
                     std::to_string(count) + " indices");
    return false;
}

GameObject* ValidationContext::requireDescendant(const GameObject& under, std::string_view name,
                                                 std::string_view field) {
    if (GameObject* found = findBelow(under, name)) return found;
    fault(field, under.path() + " has no \"" + std::string(name) + "\" object below it");
    return nullptr;
}

GameObject* ValidationContext::requireNamed(std::string_view name, std::string_view field) {
    // Walks world_, so the context must have been built with an engine. The first live match wins.
    for (const auto& o : world_->objects())
        if (o->isLive() && o->name() == name) return o.get();
    fault(field, "no object is called \"" + std::string(name) + "\"");
    return nullptr;
}

GameObject* ValidationContext::requireTagged(std::string_view tag, std::string_view field) {
    for (const auto& o : world_->objects())
        if (o->isLive() && o->tag() == tag) return o.get();
    fault(field, "no object is tagged \"" + std::string(tag) + "\"");
    return nullptr;
}

}  // namespace gw
