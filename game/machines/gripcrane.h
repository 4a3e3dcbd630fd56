#pragma once

#include <functional>

#include "engine/core/Coroutine.h"
#include "game/machines/SlewingCrane.h"

namespace gw {

class Slider;

// The grip crane, a truck with a folding crane and the hook "KUNDA": the slewing cranes' drive
// and body holds; a slider lowers and raises the first arm; the auto button runs a timed lift
// (slew, lower the second arm, slew back) once per press.
class gripcrane final : public SlewingCrane {
    GW_COMPONENT_DECL(gripcrane)

public:
    Ref<Slider> armSlider;
    // Called when the auto button starts a lift; set by the level (it hides the button).
    std::function<void()> onAutoLift;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void AutoBtnFunc();
    void craneArmSliderFunc();
    Coroutine autowaitFunc();

private:
    void toolFrame() override;
};

}  // namespace gw
