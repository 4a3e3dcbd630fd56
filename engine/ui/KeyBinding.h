#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

class InputActions;
class Text;

// Keys and gamepad inputs that work the on-screen control on this object (a pedal, a steering
// button, the pause button, an OK button, a tool's slider).
//
// A button or hold control is pressed while one of its inputs is held, as a finger on its
// centre presses it: UiInput delivers the same pointer down, up and click to the same
// receiver, so its Button, EventTrigger and the PersistentCalls wired to them cannot tell a key
// from a touch. A slider instead moves while an input is held: `action` raises it and
// `lowerAction` lowers it, at `speed` of its range a second, notifying as a drag would. Like a
// finger, an input reaches the control only where a touch at its centre would: a control that
// is inactive or covered by a panel is not worked, so Escape bound to both the pause button and
// the pause panel's resume button presses the one on top.
//
// The inputs are those of `action` (engine/ui/InputActions.h: "drive", "pause", the player's
// choices included) and the fixed `keys` ("escape", "return"; engine/ui/InputNames.h).
//
// With control hints on (UiInput::setHints), the control shows its input for the device the
// player used last in a small label at its top-left corner, the child object "hint".
class KeyBinding final : public Component {
    GW_COMPONENT_DECL(KeyBinding)

public:
    std::vector<std::string> keys;
    std::string action;
    std::string lowerAction;  // sliders only
    float speed = 0.8f;       // sliders: range a second

    void fields(Fields& f) override;
    void validate(ValidationContext& context) const override;
    void update() override;
    void onDisable() override;

    // One of its inputs (the fixed keys and those of `action`) is this one; case aside.
    bool binds(std::string_view input, InputActions& actions) const;
    bool lowers(std::string_view input, InputActions& actions) const;
    // What the hint shows for the keyboard (pad false) or the gamepad: "W", "Q E", "RT".
    std::string hintText(InputActions& actions, bool pad) const;

    static constexpr const char* kHintName = "hint";

    // Moves its slider `way` (1 up, -1 down) for `dt` seconds while an input holds it; the
    // position is kept between frames, so a slider of whole numbers steps once it has gone
    // half way. stopSliding() forgets it once nothing holds the slider.
    void slide(float way, float dt);
    void stopSliding() { sliding_ = false; }
    bool sliding() const { return sliding_; }

private:
    void showHint(bool shown, const std::string& text);
    // What the hint's text was last made from.
    struct HintSource {
        bool pad = false;
        uint64_t revision = 0;
        std::vector<std::string> keys;
        std::string action, lowerAction;
    };
    Ref<GameObject> hint_;
    Ref<Text> hintLabel_;  // the hint's Text
    HintSource hintSource_;
    std::string hintText_;
    bool hintMade_ = false;
    bool sliding_ = false;
    float slidPosition_ = 0.f;
    float lastSet_ = 0.f;  // the slider's value after the last step
};

}  // namespace gw
