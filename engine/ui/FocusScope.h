#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

// A panel worked with the arrows or the D-pad and Enter or A (UiInput's focus navigation).
// While it is the top panel (the one shown last of those whose controls a touch can reach),
// one of its buttons or sliders has the focus: `first` when the panel opens (else the control
// nearest its top-left corner), the one it had when it comes back on top. The arrows move the
// focus to the nearest control that way (on a slider, left and right move its value), Enter
// or A presses the focused control as a finger would, and Escape or B presses `cancel` (the
// panel's back or close button). Without a `cancel`, Escape and B go to the key bindings.
class FocusScope final : public Component {
    GW_COMPONENT_DECL(FocusScope)

public:
    Ref<GameObject> first;
    Ref<GameObject> cancel;

    void fields(Fields& f) override;
    void validate(ValidationContext& context) const override;
    void onEnable() override;

    // Rises each time a scope is shown: the highest shown is the one on top.
    uint64_t shownOrder() const { return shownOrder_; }
    // The control that had the focus when the panel was last on top.
    Ref<GameObject> lastFocused;

private:
    uint64_t shownOrder_ = 0;
};

}  // namespace gw
