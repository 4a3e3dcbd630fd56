#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Config.h"

namespace gw {

// One thing the player does with a key or a gamepad: "drive", "brake", "pause".
struct InputAction {
    std::string name;   // what scenes' key bindings name: "drive"
    std::string label;  // what the controls page shows: "DRIVE"
    std::string key;    // the keyboard key the player may change ("" = none)
    std::string pad;    // the gamepad input the player may change ("" = none)
    // Inputs that always do it as well and are not changed on the controls page (the arrows
    // and the D-pad beside WASD, Enter and A for OK).
    std::vector<std::string> also;
    // The mode it belongs to ("construction", "racing"), or "" for every mode: actions of
    // different modes may share an input.
    std::string where;

    // One of its inputs is this one (case aside).
    bool binds(std::string_view input) const;
    // Its key and pad input when set, then the fixed ones.
    std::vector<std::string> inputs() const;
    // Both can be wanted at once: one is for every mode, or both are for the same.
    bool meets(const InputAction& other) const {
        return where.empty() || other.where.empty() || where == other.where;
    }
};

// The actions of the build and their default inputs, config/controls.json:
//   {"actions": [{"name": "drive", "label": "DRIVE", "key": "w", "pad": "pad rt",
//                 "also": ["up", "pad dpup"]}, {"name": "task", ..., "where": "construction"}]}
// Rules: names are unique words of letters and digits, every action has a label, `key` is a
// keyboard key, `pad` a gamepad input (engine/ui/InputNames.h), `also` either.
class ControlsConfig final : public Config {
    GW_RESOURCE_DECL(ControlsConfig)

public:
    static constexpr const char* kAssetPath = "config/controls.json";
    std::vector<InputAction> actions;

    bool read(const JsonDocument& document, LoadErrors& errors) override;

    // "" when the action's name, label and inputs keep the rules above, else what breaks them.
    static std::string check(const InputAction& action);
};

}  // namespace gw
