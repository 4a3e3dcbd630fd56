#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

class Slider;

// The two trucks' tools: a tipping body and a back door, each worked by a slider. The trucks
// differ in their drive (torque, righting) and in how far the door opens.
class TippingTruck : public MachineDrive {
public:
    Ref<Slider> backbodySLider;
    Ref<Slider> backdoorSlider;
    Ref<Transform> backbody;
    Ref<Transform> backdoor;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void truckunloadingSliderFunc();
    void truckbackdoorSliderFunc();

protected:
    // doorOpenPitch: the door's local pitch when open, degrees.
    TippingTruck(const DriveSettings& settings, float doorOpenPitch);

private:
    void toolFrame() override;

    const Vec3 doorOpen_;
};

}  // namespace gw
