/*
 * Traces each entering collider to its rigidbody and, if that body belongs to a traffic car, moves
 * the car to the lane's start.
 */
#include "game/racing/TrafficReturn.h"

#include "engine/assets/ValidationContext.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/racing/traficcontroler.h"

namespace gw {

GW_COMPONENT(TrafficReturn);

void TrafficReturn::fields(Fields& f) {
    f("start", start);
}

void TrafficReturn::validate(ValidationContext& v) const {
    if (!start) v.fault("start", "is empty; traffic goes back there");
}

void TrafficReturn::onTriggerEnter(Collider& other) {
    Rigidbody* body = other.attachedRigidbody();
    if (!start || !body || !body->gameObject().getComponent<traficcontroler>()) return;
    Transform& car = body->transform();
    // Only the magnitude is kept: a car arriving at 12 m/s in whatever direction leaves at 12 m/s
    // along start's forward axis.
    const float speed = glm::length(body->velocity());
    car.setPositionAndRotation(start->position(), start->rotation());
    body->setVelocity(start->forward() * speed);
}

}  // namespace gw
