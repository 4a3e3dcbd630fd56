#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

class Slider;

// The two cranes' shared drive and tools: the chassis turns with the direction of travel at
// `turn` degrees a second and the front wheels steer as well; rear brakes. Hold buttons slew
// the body left and right; a slider folds the second arm out. The cranes add their own arm
// and bucket controls and list their fields in their own orders.
class SlewingCrane : public MachineDrive {
public:
    Ref<Slider> arm1Slider;
    Ref<Transform> body;
    Ref<Transform> arm;
    Ref<Transform> arm1;
    bool leftBool = false;
    bool rightBool = false;

    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void leftbodyBtnFunc(bool l);
    void rightbodyBtnFunc(bool r);
    void arm1SliderFunc();

protected:
    SlewingCrane();

    // Both buttons of the pair may be held: the left step runs, then the right one.
    void bodyHolds();
};

}  // namespace gw
