#include "engine/assets/ValidationContext.h"

#include "engine/core/Engine.h"

namespace gw {

namespace {
GameObject* findBelow(const GameObject& under, std::string_view name) {
    for (Transform* c : under.transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (GameObject* found = findBelow(c->gameObject(), name)) return found;
    }
    return nullptr;
}
}  // namespace

void ValidationContext::enter(std::string file, const JsonValue* source, std::string objectPath,
                              std::string owner) {
    file_ = std::move(file);
    source_ = source;
    objectPath_ = std::move(objectPath);
    owner_ = std::move(owner);
}

void ValidationContext::fault(std::string_view field, std::string_view message) {
    std::string label = owner_;
    if (!field.empty()) label.append(".").append(field);
    faults_.add({file_, source_ ? source_->line() : 0, objectPath_, label, std::string(message)});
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
    for (const auto& o : world_.objects())
        if (o->isLive() && o->name() == name) return o.get();
    fault(field, "no object is called \"" + std::string(name) + "\"");
    return nullptr;
}

GameObject* ValidationContext::requireTagged(std::string_view tag, std::string_view field) {
    for (const auto& o : world_.objects())
        if (o->isLive() && o->tag() == tag) return o.get();
    fault(field, "no object is tagged \"" + std::string(tag) + "\"");
    return nullptr;
}

}  // namespace gw
