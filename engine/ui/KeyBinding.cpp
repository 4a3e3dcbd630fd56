#include "engine/ui/KeyBinding.h"

#include <cctype>

#include "engine/assets/ValidationContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace gw {

GW_COMPONENT(KeyBinding);

namespace {
bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Something on the object or above it takes presses, whether or not it is active yet.
bool pressable(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->type().handlesPointer) return true;
    return false;
}
}  // namespace

void KeyBinding::fields(Fields& f) {
    Component::fields(f);
    f("keys", keys);
}

void KeyBinding::validate(ValidationContext& context) const {
    if (keys.empty()) context.fault("keys", "no keys: list at least one key name");
    for (const std::string& k : keys)
        if (k.empty()) context.fault("keys", "an empty key name");
    if (!pressable(gameObject()))
        context.fault("", "neither the object nor a parent of it takes presses");
}

bool KeyBinding::binds(std::string_view key) const {
    for (const std::string& k : keys)
        if (sameKey(k, key)) return true;
    return false;
}

std::string KeyBinding::label() const {
    std::string out;
    for (const std::string& k : keys) {
        if (!out.empty()) out += " / ";
        std::string word = k;
        // Each word starts with a capital: "left shift" reads "Left Shift".
        for (size_t i = 0; i < word.size(); ++i)
            if (i == 0 || word[i - 1] == ' ')
                word[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
        out += word;
    }
    return out;
}

}  // namespace gw
