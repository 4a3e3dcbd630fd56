#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

// Works one of the player's settings (engine/prefs/PlayerSettings.h) from the control on its
// object: a Slider sets a number across its range, a Button steps through a setting's
// choices ("OFF", "LOW", "HIGH", and round again). The Text of `valueText` shows the value
// ("HIGH", "80%"). A change applies and is saved at once; the control follows the setting
// when something else changes it.
class SettingControl final : public Component {
    GW_COMPONENT_DECL(SettingControl)

public:
    std::string setting;  // "shadows"
    Ref<GameObject> valueText;

    void fields(Fields& f) override;
    void validate(ValidationContext& context) const override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void show();
    void slid(float value);
    void pressed();

    uint64_t shownRevision_ = 0;
    int sliderListener_ = -1;
    int buttonListener_ = -1;
    bool showing_ = false;
};

}  // namespace gw
