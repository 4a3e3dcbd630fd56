#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

class Slider;

// The forklift: front-wheel steering, rear brakes, no engine sound, a fork carriage raised and
// lowered by a slider. It counts as tipped over when its local roll passes 70° either way (on
// its side, whichever way it faces), and is righted where it lies 3 s later if still so.
class forkLifterController final : public MachineDrive {
    GW_COMPONENT_DECL(forkLifterController)

public:
    forkLifterController();

    Ref<Slider> lifterSlider;
    Ref<Transform> lifter;

    void fields(Fields& f) override;
    void validate(ValidationContext& v) const override;

    void lifterPositi0nFunc();

private:
    void toolFrame() override;
};

}  // namespace gw
