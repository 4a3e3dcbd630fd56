#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

class Slider;

// The digger: its body turns with the direction of travel at `turn` degrees a second and its
// front wheels steer as well; rear brakes; brake lights that are on from the first step; an
// arm handle lowered and raised by a slider.
class DiggerController final : public MachineDrive {
    GW_COMPONENT_DECL(DiggerController)

public:
    DiggerController();

    Ref<Slider> diggerSlider;
    Ref<Transform> diggerHandle;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void diggerSliderFunc();

private:
    void toolFrame() override;
};

}  // namespace gw
