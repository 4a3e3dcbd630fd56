#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputActions.h"

namespace gw {

// The controls page: a row for each of the player's actions (engine/ui/InputActions.h), made
// from the inactive `rowTemplate` under `list`, `rowsPerColumn` rows a column. A row's
// children are "label" (the action's label), "key" and "pad" (buttons whose "label" child
// shows the input) and "conflict" (the other actions on the same input, when there are any).
// Pressing "key" or "pad" asks for the new input in `status`; the next key (or gamepad input)
// pressed becomes the action's, saved at once, so the on-screen controls bound to the action
// answer to it from then on. Escape or B keeps the old one; an input of the other device is
// refused with the reason. resetToDefaults puts every action back.
class ControlsPage final : public Component {
    GW_COMPONENT_DECL(ControlsPage)

public:
    Ref<GameObject> rowTemplate;
    Ref<GameObject> list;
    Ref<GameObject> status;  // a Text
    int rowsPerColumn = 12;
    float rowHeight = 64.f;
    float columnWidth = 860.f;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& context) const override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void resetToDefaults();
    // Waits for the action's new key (or gamepad input): what its "key" and "pad" buttons do.
    void listen(const std::string& action, InputActions::Slot slot);

    static constexpr const char* kAskText = "PRESS THE NEW %s FOR %s (ESC OR B KEEPS IT)";

private:
    void build();
    void show();
    void take(const std::string& action, InputActions::Slot slot, const std::string& input);
    void say(const std::string& text);

    struct Row {
        std::string action;
        Ref<GameObject> object;
    };
    std::vector<Row> rows_;
    uint64_t shownRevision_ = 0;
};

}  // namespace gw
