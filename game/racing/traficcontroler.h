#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

// A traffic car, on the machines' drive base: every wheel pushes with a constant torque,
// whatever its speed; it has no pedal, steering, brakes, engine sound or tip-over test. It
// drives straight on until something stops it.
class traficcontroler final : public MachineDrive {
    GW_COMPONENT_DECL(traficcontroler)

public:
    traficcontroler();

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    // N·m a second of physics step on each wheel.
    static constexpr float kTorque = 125000.f;
};

}  // namespace gw
