/*
 * Adapts the shared machine drive to the race by giving it fixed settings and feeding it the race
 * manager's inputs. The manager's instance is the link in both directions: inputs are read from it
 * every physics step, and passed checkpoints move its respawn point.
 */
#include "game/racing/racecontroller.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/racing/RaceTags.h"
#include "game/racing/racinggamemanager.h"

namespace gw {

GW_COMPONENT(racecontroller);

namespace {
using S = DriveSettings;
constexpr S kDrive{
    .torque = S::Torque::SpeedOverWheels,
    .release = S::Release::WheelDamping,
    .lights = S::Lights::WhileBraking,
    .tipLimit = 0.65f,
    .righting = drive::Righting::Lift,
};
}  // namespace

racecontroller::racecontroller() : MachineDrive(kDrive) {}

void racecontroller::fields(Fields& f) {
    wheelFields(f);
    f("currentSpeed", currentSpeed)("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce);
    f("maxSpeed", maxSpeed)("downForce", downForce)("rb", rb)("COM", COM)("respawn", respawn);
    f("EngineSound", EngineSound)("brakeLight", brakeLight)("angle", angle);
}

void racecontroller::methods(Methods&) {
    // The pedals and the steering are the race manager's; the car only reads them.
}

void racecontroller::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
}

void racecontroller::start() {
    MachineDrive::start();
    // This covers the two layers as a whole, not just this car's colliders.
    engine().system<PhysicsWorld>().ignoreLayerCollision(kPlayerLayer, kOpponentLayer);
}

void racecontroller::fixedUpdate() {
    // Inputs are copied before the base step so that it drives on this step's values rather than
    // the last one's.
    readInputs();
    MachineDrive::fixedUpdate();
}

void racecontroller::readInputs() {
    const racinggamemanager* race = racinggamemanager::instance();
    // Without a live manager all three inputs become 0, so a pedal held earlier does not stay
    // pressed.
    moveInput = race ? static_cast<float>(race->moveInput) : 0.f;
    steerInput = race ? static_cast<float>(race->steerInput) : 0.f;
    brakeinput = race ? race->brakeinput : 0;
}

void racecontroller::onTriggerEnter(Collider& other) {
    GameObject& checkpoint = other.gameObject();
    if (!checkpoint.compareTag(racetags::kCheckpoint)) return;
    // The checkpoint's place is copied while it still exists; the respawn point is a separate
    // object and outlives it.
    if (racinggamemanager* race = racinggamemanager::instance(); race && race->respawnPosition)
        race->respawnPosition->transform().setPositionAndRotation(
            checkpoint.transform().position(), checkpoint.transform().rotation());
    // Gone at once: another collider of the car entering in the same step finds nothing.
    checkpoint.setActive(false);
    engine().destroy(&checkpoint);
}

}  // namespace gw
