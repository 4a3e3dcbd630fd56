#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace gw {

// Keys that press the on-screen control on this object (a pedal, a steering button, the pause
// button, an OK button). While one of its keys is held the control is pressed as a finger on
// its centre presses it: UiInput delivers the same pointer down, up and click to the same
// receiver, so its Button, EventTrigger and the PersistentCalls wired to them cannot tell a key
// from a touch. Like a finger, a key reaches the control only where a touch at its centre would:
// a control that is inactive or covered by a panel is not pressed, so Escape bound to both the
// pause button and the pause panel's resume button presses the one on top.
// Key names are those of Input: "up", "w", "space", "escape", "return", ...
class KeyBinding final : public Component {
    GW_COMPONENT_DECL(KeyBinding)

public:
    std::vector<std::string> keys;

    void fields(Fields& f) override;
    void validate(ValidationContext& context) const override;

    // One of its keys is this one (names compare without case).
    bool binds(std::string_view key) const;
    // The keys as a pause panel shows them: "Up / W".
    std::string label() const;
};

}  // namespace gw
