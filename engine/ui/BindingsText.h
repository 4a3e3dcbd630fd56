#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace gw {

// Writes the player's inputs into the Text on its object, so a panel that lists the keys
// (the pause panel's) says what the controls page has set. In `format` each "{action}" becomes
// that action's inputs of the device the player used last, joined by " / " ("{drive}" reads
// "W / Up", or "RT / D-pad Up" after a gamepad was used); the text follows when they change.
class BindingsText final : public Component {
    GW_COMPONENT_DECL(BindingsText)

public:
    std::string format;

    void fields(Fields& f) override;
    void validate(ValidationContext& context) const override;
    void onEnable() override;
    void update() override;

    // `format` with every action's inputs written in.
    std::string written(bool pad) const;

private:
    void refresh();
    uint64_t shownRevision_ = 0;
    bool shownPad_ = false;
    std::string shownFormat_;
};

}  // namespace gw
