/*
 * Drives the opponent's car by dead simple rules over a list of waypoints gathered once at start.
 * Each physics step sets the wheels' torque from the present speed, works out a steering angle
 * toward the current waypoint, eases the front wheels to that angle, and then checks whether the
 * waypoint has been reached. The frame update only moves the visible wheels. The steps share
 * targetSteerAngle and currentNode, so their order matters.
 */
#include "game/racing/aicontroller.h"

#include <algorithm>
#include <functional>

#include "engine/assets/ValidationContext.h"
#include "engine/camera/Minimap.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/drive/DriveModel.h"

namespace gw {

GW_COMPONENT(aicontroller);

namespace {
constexpr float kKphPerMps = 3.6f;
// Rolling resistance of a wheel that is not driven, and of one that is.
constexpr float kCoastingDamping = 5.f;
constexpr float kDrivenDamping = 0.25f;
constexpr size_t kSteeredWheels = 2;

// Depth first, each child ahead of its own descendants, so the scene order of the hierarchy is the
// driving order.
void collectDescendants(const Transform& parent, std::vector<Ref<Transform>>& out) {
    for (Transform* child : parent.children()) {
        out.emplace_back(child);
        collectDescendants(*child, out);
    }
}
}  // namespace

Ref<aicontroller>& aicontroller::registered() {
    static Ref<aicontroller> driver;
    return driver;
}

aicontroller* aicontroller::instance() {
    return registered().get();
}

void aicontroller::fields(Fields& f) {
    f("torque", torque)("maxSteeringAngle", maxSteeringAngle)("targetSteerAngle", targetSteerAngle);
    f("turnSpeed", turnSpeed)("maxSpeed", maxSpeed)("speedKPH", speedKPH)("rb", rb)("_centerOfMass",
                                                                                    _centerOfMass);
    f("wheelColliders", wheelColliders)("wheelMeshes", wheelMeshes)("path", path)("nodes", nodes)(
        "currentNode", currentNode);
}

void aicontroller::validate(ValidationContext& v) const {
    // The route is the level's: the race manager checks it where the level places the car.
    drive::validateDrive(v, wheelColliders, wheelMeshes, rb);
}

void aicontroller::start() {
    // A Ref whose object is gone reads as empty, so a new opponent can take the place after the
    // old one is destroyed.
    if (!registered()) registered() = this;
    drive::setCentreOfMass(rb, _centerOfMass, transform(), "aicontroller");
    buildNodes();
    // The limit is at least 1, so index 0 passes without an error even when the route is empty;
    // steering and advance then return early.
    if (currentNode < 0 || static_cast<size_t>(currentNode) >= std::max<size_t>(nodes.size(), 1)) {
        Log::error("aicontroller " + gameObject().path() + ": currentNode " +
                   std::to_string(currentNode) + " is not one of the route's " +
                   std::to_string(nodes.size()) + " waypoints; driving to the first");
        currentNode = 0;
    }
}

void aicontroller::buildNodes() {
    nodes.clear();
    if (path) collectDescendants(*path, nodes);
}

void aicontroller::update() {
    drive::animateWheels(wheelColliders, wheelMeshes);
}

void aicontroller::fixedUpdate() {
    acceleration();
    steering();
    wheelSteering();
    advance();
    navigationTarget();
}

void aicontroller::onDisable() {
    // The wheels would keep the last torque they were given and drive on without a driver.
    for (const Ref<WheelCollider>& w : wheelColliders) {
        // An empty slot is skipped here.
        if (!w) continue;
        w->motorTorque = 0.f;
        w->wheelDampingRate = kCoastingDamping;
    }
}

void aicontroller::acceleration() {
    const float v = rb ? glm::length(rb->velocity()) : 0.f;
    speedKPH = v * kKphPerMps;
    if (wheelColliders.empty()) return;
    const float dt = Time::deltaTime();
    // The list's full size divides the torque, empty slots included. With torque 100, four wheels
    // and a 0.02 s step, each wheel gets 0.02 × 100000 / 4 = 500.
    const float share = dt * (torque * 1000.f / static_cast<float>(wheelColliders.size()));
    for (const Ref<WheelCollider>& w : wheelColliders) {
        if (!w) continue;
        w->motorTorque = speedKPH < maxSpeed ? share : 0.f;
        // The exact comparison works because the torque was just set to either share or 0; a zero
        // torque setting counts as coasting too.
        w->wheelDampingRate = w->motorTorque == 0.f ? kCoastingDamping : kDrivenDamping;
    }
}

void aicontroller::steering() {
    if (nodes.empty() || !nodes[static_cast<size_t>(currentNode)]) return;
    const Vec3 r =
        transform().inverseTransformPoint(nodes[static_cast<size_t>(currentNode)]->position());
    const float length = glm::length(r);
    // The sideways part of the unit direction scales the limit: a waypoint 3 m right and 4 m ahead
    // gives 3 / 5 = 0.6, so a 40° maximum yields 24°. The length test avoids dividing by zero on
    // top of the waypoint.
    const float s = length > 0.f ? r.x / length * maxSteeringAngle : 0.f;
    drive::yaw(transform(), s * Time::deltaTime());
    targetSteerAngle = s;
}

void aicontroller::wheelSteering() {
    // Capped at 1 so that a long step cannot overshoot the target. With turnSpeed 5 and a 0.02 s
    // step, a tenth of the gap closes: toward 24° from 0 the wheels go to 2.4°, then 4.56°.
    const float f = std::clamp(Time::deltaTime() * turnSpeed, 0.f, 1.f);
    for (size_t i = 0; i < kSteeredWheels && i < wheelColliders.size(); ++i) {
        WheelCollider* w = wheelColliders[i].get();
        if (!w) continue;
        w->steerAngle += (targetSteerAngle - w->steerAngle) * f;
    }
}

void aicontroller::advance() {
    if (nodes.empty() || !nodes[static_cast<size_t>(currentNode)]) return;
    const Vec3 to = nodes[static_cast<size_t>(currentNode)]->position() - transform().position();
    if (glm::length(to) >= kReachDistance) return;
    // Steering has already run this step, so the new waypoint takes effect in the next one.
    ++currentNode;
    if (currentNode == static_cast<int32_t>(nodes.size())) currentNode = 0;
}

void aicontroller::navigationTarget() {
    // While no minimap is found, the search repeats each physics step.
    if (!map_) map_ = engine().findObjectOfType<Minimap>();
    if (map_) map_->setNavigationTarget(transform().position());
}

}  // namespace gw
