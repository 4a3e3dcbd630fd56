#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Field.h"
#include "engine/core/Object.h"

namespace gw {
class Image;
}

// The animated smoke of the menu's front panel: while its object is active, the image cycles
// through the first five smoke frames at ten frames a second of game time.
class menusmokeanimation final : public gw::Component {
    GW_COMPONENT_DECL(menusmokeanimation)

public:
    gw::Ref<gw::Image> smokeImg;
    std::vector<gw::AssetRef> smokeSprite;  // at least five; only the first five are shown
    int32_t i = 0;                          // the next frame to show

    void fields(gw::Fields& f) override;
    void validate(gw::ValidationContext& v) const override;
    void onEnable() override;

    static constexpr int kFrames = 5;
    static constexpr double kFrameTime = 0.1;  // s of game time

private:
    void showNextFrame();
};
