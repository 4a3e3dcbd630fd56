#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace gw {
class Image;
}  // namespace gw

// A panel with a bar that fills over LoadingTime seconds of game time while an MREC is on
// screen, then asks for the priority interstitial and closes itself 0.2 s later. It does not
// touch the clock: at time scale 0 the bar stands still.
class Fake_Loading_Ad : public gw::Component {
    GW_COMPONENT_DECL(Fake_Loading_Ad)

public:
    gw::Ref<gw::Image> fillImage;
    float LoadingTime = 2;       // s
    float SmallEpsilon = 0.01f;  // the smallest divisor of the fill

    void fields(gw::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    gw::Coroutine FillTheBar();

    static constexpr double kCloseDelay = 0.2;  // s of game time after the interstitial
};
