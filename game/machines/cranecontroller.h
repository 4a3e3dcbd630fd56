#pragma once

#include <functional>

#include "game/machines/SlewingCrane.h"

namespace gw {

class Slider;

// The crane, a wheeled excavator: the slewing cranes' drive and body holds; hold buttons also
// raise and lower the arm, and a slider moves the bucket. Pressing up-arm while the arm stands
// raised tells whoever runs the level (its crane tutorial moves on then).
class cranecontroller final : public SlewingCrane {
    GW_COMPONENT_DECL(cranecontroller)

public:
    Ref<Slider> bucketSlider;
    Ref<Transform> bucket;
    bool upBool = false;
    bool downBool = false;
    // Called when up-arm is pressed with the arm raised; set by the level, not by scenes.
    std::function<void()> onUpWithArmRaised;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void upArmBtnFunc(bool u);
    void downArmBtnFunc(bool d);
    void craneArmSliderFunc();
    void bucketArmSliderFunc();

private:
    void toolFrame() override;
    void armHolds();
    bool armRaised() const;
};

}  // namespace gw
