#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

class Slider;

// The crane driller: rear-wheel steering, rear brakes, no engine sound; a drill arm lowered
// and raised by a slider and a road breaker whose tween the driller button starts and pauses.
class cranedrillercontroller final : public MachineDrive {
    GW_COMPONENT_DECL(cranedrillercontroller)

public:
    cranedrillercontroller();

    Ref<Transform> craneDriller;
    Ref<GameObject> roadBreaker;  // carries the breaker's tween animation
    Ref<Slider> craneDrillSlider;
    bool drill = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void drillerBtnFunc();
    void cranedrillSliderFunc();

private:
    void toolFrame() override;
};

}  // namespace gw
