/*
 * Builds the grounds, boxes and four-wheeled machine used by the physics tests and advances the
 * engine by fixed frames. The helpers return raw pointers to what they create in the engine, so
 * these are usable only as long as the engine keeps the objects.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <cmath>

namespace gw::test {

GW_COMPONENT(ContactLog);

void simulate(Engine& engine, double seconds) {
    // Rounding matters because 0.02 has no exact binary form: a quotient just under a whole number
    // would lose a frame if it were cut off. 0.1 s gives 5 frames.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) engine.tick(kStep);
}

GameObject* addGround(Engine& engine, const std::string& name) {
    GameObject* ground = engine.createObject(name);
    auto* box = ground->addComponent<BoxCollider>();
    box->size = Vec3(400.f, 2.f, 400.f);
    // The object's origin stays at y = 0 while the 2 m thick slab is shifted down to fill -2 to 0.
    box->center = Vec3(0.f, -1.f, 0.f);
    return ground;
}

GameObject* addBox(Engine& engine, const std::string& name, const Vec3& position, const Vec3& size,
                   float mass) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(position);
    o->addComponent<BoxCollider>()->size = size;
    if (mass > 0.f) o->addComponent<Rigidbody>()->mass = mass;
    return o;
}

float TestMachine::forwardSpeed() const {
    // Only the part of the velocity along the machine's heading counts: sideways sliding adds
    // nothing, and reversing gives a negative speed.
    return glm::dot(body->velocity(), root->transform().forward());
}

void TestMachine::drive(float torque) {
    for (WheelCollider* w : wheels) w->motorTorque = torque;
}

void TestMachine::steer(float degrees) {
    wheels[0]->steerAngle = degrees;
    wheels[1]->steerAngle = degrees;
}

void TestMachine::brake(float torque) {
    for (size_t i = 2; i < wheels.size(); ++i) wheels[i]->brakeTorque = torque;
}

TestMachine addMachine(Engine& engine, const Vec3& position) {
    using T = MachineTuning;
    TestMachine m;
    m.root = engine.createObject("Machine");
    m.root->transform().setPosition(position);
    m.body = m.root->addComponent<Rigidbody>();
    m.body->mass = T::mass;
    // This is level with the chassis box's underside, 1 - 0.6 = 0.4, which keeps the machine hard
    // to tip over.
    m.body->setCenterOfMass(Vec3(0.f, 0.4f, 0.f));
    auto* chassis = m.root->addComponent<BoxCollider>();
    chassis->center = Vec3(0.f, 1.f, 0.f);
    chassis->size = Vec3(2.4f, 1.2f, 5.f);
    // The front pair must come first: `steer` turns wheels 0 and 1, and `brake` starts at index 2.
    const Vec3 corners[] = {
        {-1.3f, 0.f, 1.8f}, {1.3f, 0.f, 1.8f}, {-1.3f, 0.f, -1.8f}, {1.3f, 0.f, -1.8f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w =
            engine.createObject(i < 2 ? "FrontWheel" : "RearWheel", &m.root->transform());
        w->transform().setLocalPosition(corners[i] + Vec3(0.f, T::wheelTopHeight, 0.f));
        auto* wheel = w->addComponent<WheelCollider>();
        wheel->radius = T::wheelRadius;
        wheel->suspensionDistance = T::suspension;
        wheel->spring = T::spring;
        wheel->damper = T::damper;
        wheel->mass = 100.f;
        m.wheels.push_back(wheel);
    }
    return m;
}

int ContactLog::count(std::string_view event) const {
    // Whole strings are compared, so an event for "Box" does not count one for an object whose
    // name merely starts that way.
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

}  // namespace gw::test
