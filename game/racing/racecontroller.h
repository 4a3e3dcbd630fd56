#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

// The player's race car, on the machines' drive base: the torque of its setting shared among
// its wheels (integer division), the wheels damped hard while the pedal is released, the brake
// light and a braking drag at a brake value of exactly 1, a down force that grows with the
// speed, a tip-over test at 0.65 that lifts the car and levels it. It has no inputs of its own:
// each physics step it reads the pedal, steering and brake of the race manager.
//
// At start the physics layers 6 and 7 stop colliding, so the cars on them (the player's and
// the opponent's) pass through each other. A checkpoint it drives through (a trigger volume
// tagged "respawn") becomes the respawn point and is gone.
class racecontroller final : public MachineDrive {
    GW_COMPONENT_DECL(racecontroller)

public:
    racecontroller();

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    // The wheels and the body; the scene's "EngineSound" is the race manager's to require, as a
    // car prefab is checked on its own too.
    void validate(ValidationContext& v) const override;
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;

    // The two layers that ignore each other.
    static constexpr int kPlayerLayer = 6;
    static constexpr int kOpponentLayer = 7;

private:
    void readInputs();
};

}  // namespace gw
