#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/ControlsConfig.h"

namespace gw {

class Engine;

// The build's actions (config/controls.json) with the inputs the player has given them. Key
// bindings name an action, so a key the player chooses on the controls page presses the same
// on-screen control the default did.
//
// The player's choices are kept in the settings store, one text a slot: "controls.drive.key"
// and "controls.drive.pad" hold an input's name. They are read when the actions are first
// asked for; a saved name that is no input of that slot's device is reported and the default
// stays. Every change is written at once.
class InputActions final : public EngineSystem {
public:
    enum class Slot { Key, Pad };

    explicit InputActions(Engine&) {}

    const std::vector<InputAction>& actions();
    // The action of that name, or null.
    const InputAction* find(std::string_view name);
    bool binds(std::string_view action, std::string_view input);

    // Gives the action's key (or pad) slot this input and saves it: "" or why it was refused
    // (no such action; not a key, or not a gamepad input, for that slot).
    std::string bind(std::string_view action, Slot slot, std::string_view input);
    // Every action back to its defaults, saved.
    void resetToDefaults();

    // An input that several actions share, which may be wanted at once (of the same mode, or
    // one of every mode): pressing it does all of them.
    struct Conflict {
        std::string input;
        std::vector<std::string> actions;  // their names, in the order of the list
    };
    std::vector<Conflict> conflicts();
    // The actions sharing an input with this one (its name excluded).
    std::vector<std::string> conflictsOf(std::string_view action);

    // Counts changes, so what shows the bindings knows when to look again.
    uint64_t revision() const { return revision_; }

    // The actions and their defaults from now on, instead of the config's (tests, tools). The
    // player's saved choices are applied to them.
    void useDefaults(std::vector<InputAction> defaults);

    static std::string prefKey(std::string_view action, Slot slot);
    // The actions as config/controls.json of the asset root gives them (a missing or faulty
    // file is reported once, and then there are none).
    static const std::vector<InputAction>& configured();

private:
    void load();
    void applySaved(InputAction& action);
    void save(const InputAction& action);

    bool loaded_ = false;
    std::vector<InputAction> defaults_;
    std::vector<InputAction> actions_;
    uint64_t revision_ = 1;
};

}  // namespace gw
