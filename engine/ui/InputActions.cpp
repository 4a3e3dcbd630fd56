/*
 * Keeps two lists: the defaults, and a working copy with the player's saved inputs laid over it.
 * Queries load both on first use and then read the working copy. A change goes through bind() or
 * resetToDefaults(), which alter the copy, write it to the settings store and raise the revision
 * so that displays refresh. Conflicts are worked out afresh from the copy at each call.
 */
#include "engine/ui/InputActions.h"

#include <algorithm>
#include <map>

#include "engine/assets/ConfigSlot.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputNames.h"

namespace gw {

namespace {

ConfigSlot<ControlsConfig, &ControlsConfig::actions>& configFile() {
    // Built on the first call and shared by every InputActions, since configured() is static.
    static ConfigSlot<ControlsConfig, &ControlsConfig::actions> slot;
    return slot;
}

bool fits(InputActions::Slot slot, std::string_view input) {
    return slot == InputActions::Slot::Key ? input::isKeyName(input) : input::isPadName(input);
}

std::string& slotOf(InputAction& a, InputActions::Slot slot) {
    return slot == InputActions::Slot::Key ? a.key : a.pad;
}

}  // namespace

std::string InputActions::prefKey(std::string_view action, Slot slot) {
    return "controls." + std::string(action) + (slot == Slot::Key ? ".key" : ".pad");
}

const std::vector<InputAction>& InputActions::configured() {
    return configFile().current("no key or gamepad input presses a control by its action");
}

// Runs once; each public query calls it first. defaults_ stays as configured, so resetToDefaults()
// has something to copy back.
void InputActions::load() {
    if (loaded_) return;
    loaded_ = true;
    defaults_ = configured();
    actions_ = defaults_;
    for (InputAction& a : actions_) applySaved(a);
}

// Marks the list as loaded, so a later query does not replace it with the config's. Pointers got
// from find() before this must not be used afterwards.
void InputActions::useDefaults(std::vector<InputAction> defaults) {
    loaded_ = true;
    defaults_ = std::move(defaults);
    actions_ = defaults_;
    for (InputAction& a : actions_) applySaved(a);
    ++revision_;
}

void InputActions::applySaved(InputAction& a) {
    for (Slot slot : {Slot::Key, Slot::Pad}) {
        const std::string key = prefKey(a.name, slot);
        // A slot without a saved text keeps its default.
        if (!PlayerPrefs::HasKey(key)) continue;
        const std::string saved = input::lowered(PlayerPrefs::GetString(key));
        // An empty text is a valid saved state: save() writes both slots, so an action without a
        // gamepad input stores "" for it. bind() itself refuses "".
        if (saved.empty() || fits(slot, saved)) {
            slotOf(a, slot) = saved;
            continue;
        }
        Log::error("controls: the saved " + key + " '" + saved + "' is not " +
                   (slot == Slot::Key ? "a key" : "a gamepad input") + "; '" + slotOf(a, slot) +
                   "' stays");
    }
}

void InputActions::save(const InputAction& a) {
    PlayerPrefs::SetString(prefKey(a.name, Slot::Key), a.key);
    PlayerPrefs::SetString(prefKey(a.name, Slot::Pad), a.pad);
}

const std::vector<InputAction>& InputActions::actions() {
    load();
    return actions_;
}

// The pointer leads into actions_, so it is good only until useDefaults() or resetToDefaults()
// replaces the list.
const InputAction* InputActions::find(std::string_view name) {
    load();
    for (const InputAction& a : actions_)
        if (a.name == name) return &a;
    return nullptr;
}

bool InputActions::binds(std::string_view action, std::string_view input) {
    const InputAction* a = find(action);
    return a && a->binds(input);
}

std::string InputActions::bind(std::string_view action, Slot slot, std::string_view input) {
    load();
    auto it = std::find_if(actions_.begin(), actions_.end(),
                           [action](const InputAction& a) { return a.name == action; });
    if (it == actions_.end()) return "no action is called '" + std::string(action) + "'";
    const std::string in = input::lowered(input);
    // Checked before anything is written, so a refused input leaves the binding, the store and the
    // revision as they were.
    if (!fits(slot, in))
        return "'" + in + "' is not " + (slot == Slot::Key ? "a key" : "a gamepad input");
    slotOf(*it, slot) = in;
    save(*it);
    ++revision_;
    return "";
}

void InputActions::resetToDefaults() {
    load();
    actions_ = defaults_;
    for (const InputAction& a : actions_) save(a);
    ++revision_;
}

std::vector<InputActions::Conflict> InputActions::conflicts() {
    load();
    // Inputs in the order they first appear, so the list reads like the page.
    std::vector<Conflict> out;
    // Maps an input to its index in out. If two actions use "w", the first adds entry 0 and the
    // second finds 0 there and appends its name.
    std::map<std::string, size_t> at;
    for (const InputAction& a : actions_)
        for (const std::string& in : a.inputs()) {
            auto [it, added] = at.emplace(in, out.size());
            if (added) out.push_back({in, {}});
            std::vector<std::string>& names = out[it->second].actions;
            // An action that lists the same input twice is named once, or it would seem to share
            // the input with itself.
            if (std::find(names.begin(), names.end(), a.name) == names.end())
                names.push_back(a.name);
        }
    // Keeps an input when at least one pair of its actions meets. An input with a single action
    // has no pair and is dropped. find() cannot give null here, as the names come from actions_
    // itself.
    std::erase_if(out, [this](const Conflict& c) {
        for (size_t i = 0; i < c.actions.size(); ++i)
            for (size_t j = i + 1; j < c.actions.size(); ++j)
                if (find(c.actions[i])->meets(*find(c.actions[j]))) return false;
        return true;
    });
    return out;
}

std::vector<std::string> InputActions::conflictsOf(std::string_view action) {
    std::vector<std::string> out;
    const InputAction* self = find(action);
    if (!self) return out;
    // A conflict may also name actions that do not meet this one: if A meets B and B meets C but A
    // does not meet C, the entry lists all three, so each is tested against self. An action
    // sharing two inputs is still listed once.
    for (const Conflict& c : conflicts()) {
        if (std::find(c.actions.begin(), c.actions.end(), action) == c.actions.end()) continue;
        for (const std::string& other : c.actions)
            if (other != action && self->meets(*find(other)) &&
                std::find(out.begin(), out.end(), other) == out.end())
                out.push_back(other);
    }
    return out;
}

}  // namespace gw
