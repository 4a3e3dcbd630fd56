#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace gw::test {

inline constexpr double kStep = 0.02;  // one frame per physics step

// Runs the engine for `seconds` of game time.
void simulate(Engine& engine, double seconds);

// A static slab whose top face is the plane y = 0.
GameObject* addGround(Engine& engine, const std::string& name = "Ground");
// A box collider of `size` at `position`, with a Rigidbody of `mass` unless mass is 0.
GameObject* addBox(Engine& engine, const std::string& name, const Vec3& position, const Vec3& size,
                   float mass);

// A 10 t four-wheeled machine: wheels 0 and 1 in front (+z), 2 and 3 behind.
struct TestMachine {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;

    float forwardSpeed() const;
    void drive(float torquePerWheel);
    void steer(float degrees);         // front wheels
    void brake(float torquePerWheel);  // rear wheels
};
TestMachine addMachine(Engine& engine, const Vec3& position);

// The tuning the machine uses, in one place for the tests that reason about it.
struct MachineTuning {
    static constexpr float mass = 10000.f;         // kg
    static constexpr float wheelRadius = 0.6f;     // m
    static constexpr float suspension = 0.3f;      // m
    static constexpr float spring = 200000.f;      // N/m
    static constexpr float damper = 20000.f;       // N·s/m
    static constexpr float wheelTopHeight = 0.3f;  // m above the root
};

// Writes down each contact hook it receives as "<hook> <other object's name>".
class ContactLog final : public Component {
    GW_COMPONENT_DECL(ContactLog)

public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;  // copies of what onCollisionEnter was given

    void onTriggerEnter(Collider& other) override { note("triggerEnter", other); }
    void onTriggerExit(Collider& other) override { note("triggerExit", other); }
    void onCollisionEnter(const Collision& c) override {
        note("collisionEnter", *c.collider);
        collisions.push_back(c);
    }
    void onCollisionExit(const Collision& c) override { note("collisionExit", *c.collider); }

    int count(std::string_view event) const;

private:
    void note(const char* hook, const Collider& other) {
        events.push_back(std::string(hook) + " " + other.gameObject().name());
    }
};

}  // namespace gw::test
