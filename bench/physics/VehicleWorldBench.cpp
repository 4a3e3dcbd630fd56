// One machine on four wheels drives into 200 boxes on static ground for 10 s of simulated time,
// once through our physics layer (objects, components, engine frames) and once on Bullet
// directly with the same bodies, shapes and settings. The ratio of the two times is what our
// layer costs; the goal is at most 1.10.

#include <benchmark/benchmark.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

using Clock = std::chrono::steady_clock;

// Both worlds advance by this one step, and angularDamping() derives its value from it, so a
// change here reaches the two sides together. 500 steps of 0.02 s give the 10 s in the benchmark's
// name.
constexpr float kDt = 0.02f;
constexpr int kSteps = 500;  // 10 s
constexpr int kBoxes = 200;
constexpr float kBoxMass = 50.f;
constexpr float kMachineMass = 10000.f;
constexpr float kTorque = 2000.f;  // N·m per wheel
constexpr float kRadius = 0.6f;
constexpr float kSuspension = 0.3f;
constexpr float kSpring = 200000.f;
constexpr float kDamper = 20000.f;
// The values our layer uses inside, repeated for the raw world.
const float kFriction = std::sqrt(0.6f);
constexpr float kSleep = 0.1f;
constexpr float kFrictionSlip = 1.2f;
constexpr float kRollInfluence = 0.5f;
// This, the chassis centre and the wheel tops are measured from the machine's own origin. Bullet
// puts a body's origin at its centre of mass, so runRaw() subtracts this offset from each of them.
const gw::Vec3 kCenterOfMass(0.f, 0.4f, 0.f);
const gw::Vec3 kChassisCenter(0.f, 1.f, 0.f);
const gw::Vec3 kChassisSize(2.4f, 1.2f, 5.f);
const gw::Vec3 kWheelTops[] = {
    {-1.3f, 0.3f, 1.8f}, {1.3f, 0.3f, 1.8f}, {-1.3f, 0.3f, -1.8f}, {1.3f, 0.3f, -1.8f}};

// Two layers of 10 by 10 boxes, centred on x = 0 and ahead of the machine on +z. Box 0 is at
// (-6.75, 1, 10) and box 199 at (6.75, 2.2, 23.5). The 1.5 m and 1.2 m spacings leave gaps between
// the 1 m cubes, so none start out overlapping.
gw::Vec3 boxPosition(int i) {
    const int layer = i / 100, row = (i % 100) / 10, col = i % 10;
    return {float(col) * 1.5f - 6.75f, 1.f + float(layer) * 1.2f, 10.f + float(row) * 1.5f};
}

// Bullet multiplies angular velocity by (1 - damping)^dt in a step. Solving for a factor of 1 / (1
// + drag * dt) gives this formula: a drag of 0.05 at 0.02 s becomes a damping of about 0.0487,
// which scales the spin by 1 / 1.001 each step.
float angularDamping(float drag) {
    return 1.f - std::pow(1.f + drag * kDt, -1.f / kDt);
}

// ---------------------------------------------------------------- our layer

double runOurs() {
    gw::Engine engine;
    gw::GameObject* ground = engine.createObject("Ground");
    auto* slab = ground->addComponent<gw::BoxCollider>();
    slab->size = {400.f, 2.f, 400.f};
    // Half the 2 m thickness below zero, which puts the top face at y = 0. The raw slab has the
    // same size and place.
    slab->center = {0.f, -1.f, 0.f};
    for (int i = 0; i < kBoxes; ++i) {
        gw::GameObject* box = engine.createObject("Box");
        box->transform().setPosition(boxPosition(i));
        box->addComponent<gw::BoxCollider>();
        box->addComponent<gw::Rigidbody>()->mass = kBoxMass;
    }
    gw::GameObject* machine = engine.createObject("Machine");
    machine->transform().setPosition({0.f, 0.6f, 0.f});
    auto* body = machine->addComponent<gw::Rigidbody>();
    body->mass = kMachineMass;
    body->setCenterOfMass(kCenterOfMass);
    auto* chassis = machine->addComponent<gw::BoxCollider>();
    chassis->center = kChassisCenter;
    chassis->size = kChassisSize;
    for (const gw::Vec3& top : kWheelTops) {
        gw::GameObject* w = engine.createObject("Wheel", &machine->transform());
        w->transform().setLocalPosition(top);
        auto* wheel = w->addComponent<gw::WheelCollider>();
        wheel->radius = kRadius;
        wheel->suspensionDistance = kSuspension;
        wheel->spring = kSpring;
        wheel->damper = kDamper;
        wheel->motorTorque = kTorque;
    }
    engine.tick(kDt);  // builds the bodies
    // Building the scene and the first tick stay outside the clock; runRaw() likewise takes one
    // untimed step, so each side times 500 steps.
    const auto start = Clock::now();
    for (int i = 0; i < kSteps; ++i) engine.tick(kDt);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::DoNotOptimize(machine->transform().position());
    return seconds;
}

// ---------------------------------------------------------------- raw Bullet

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    // A mass of zero makes the body static and leaves its inertia at zero. The returned pointer is
    // borrowed: bodies keeps ownership, and it stays valid as that vector grows.
    btRigidBody* add(btCollisionShape* shape, float mass, const btTransform& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        // There is no motion state to supply a pose, so it is set before addRigidBody(), which
        // computes the broadphase bounds from it.
        body->setWorldTransform(at);
        // Bullet multiplies the frictions of two touching bodies, so the square root on each gives
        // 0.6 for the pair.
        body->setFriction(kFriction);
        body->setRestitution(0.f);
        body->setSleepingThresholds(kSleep, kSleep);
        body->setDamping(0.f, angularDamping(0.05f));
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }

    // The world holds plain pointers to the vehicle and bodies, which are freed before it, so they
    // must be taken out of it first.
    ~RawWorld() {
        if (vehicle) world.removeAction(vehicle.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

btVector3 bt(const gw::Vec3& v) {
    return {v.x, v.y, v.z};
}

double runRaw() {
    RawWorld w;
    w.world.setGravity(btVector3(0, -9.81f, 0));
    // btBoxShape takes half extents: 200 by 1 by 200 here is the 400 by 2 by 400 slab of
    // runOurs().
    w.shapes.push_back(std::make_unique<btBoxShape>(btVector3(200.f, 1.f, 200.f)));
    w.add(w.shapes.back().get(), 0.f,
          btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)));
    w.shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    btCollisionShape* cube = w.shapes.back().get();
    for (int i = 0; i < kBoxes; ++i)
        w.add(cube, kBoxMass, btTransform(btQuaternion::getIdentity(), bt(boxPosition(i))));

    // The chassis box sits off the centre of mass, so it is a compound of one child.
    w.shapes.push_back(std::make_unique<btBoxShape>(bt(kChassisSize * 0.5f)));
    btCollisionShape* box = w.shapes.back().get();
    // The compound does not own its child, so both shapes are kept in w.shapes. The child sits 0.6
    // m above the body's origin, which itself starts at y = 0.6 + 0.4 = 1.
    auto compound = std::make_unique<btCompoundShape>(false);
    compound->addChildShape(
        btTransform(btQuaternion::getIdentity(), bt(kChassisCenter - kCenterOfMass)), box);
    btCollisionShape* chassisShape = compound.get();
    w.shapes.push_back(std::move(compound));
    btRigidBody* chassis = w.add(
        chassisShape, kMachineMass,
        btTransform(btQuaternion::getIdentity(), bt(gw::Vec3(0.f, 0.6f, 0.f) + kCenterOfMass)));
    // Engine force does not wake a sleeping body, so the chassis is kept from ever falling asleep.
    chassis->setActivationState(DISABLE_DEACTIVATION);
    w.raycaster = std::make_unique<btDefaultVehicleRaycaster>(&w.world);
    btRaycastVehicle::btVehicleTuning tuning;
    w.vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, w.raycaster.get());
    w.vehicle->setCoordinateSystem(0, 1, 2);
    for (const gw::Vec3& top : kWheelTops) {
        // The reference points into the vehicle's wheel array, which the next addWheel() may move,
        // so it is used only within this pass. Each wheel hangs from y = 0.9; 0.3 of suspension
        // plus 0.6 of radius just reaches the ground.
        btWheelInfo& info =
            w.vehicle->addWheel(bt(top - kCenterOfMass), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                kSuspension, kRadius, tuning, false);
        // Bullet multiplies the suspension force by the chassis mass, so spring and damper are
        // divided by it: 200000 / 10000 = 20 and 20000 / 10000 = 2.
        info.m_suspensionStiffness = kSpring / kMachineMass;
        info.m_wheelsDampingCompression = info.m_wheelsDampingRelaxation = kDamper / kMachineMass;
        info.m_maxSuspensionTravelCm = kSuspension * 100.f;
        info.m_frictionSlip = kFrictionSlip;
        info.m_rollInfluence = kRollInfluence;
        // Bullet's default cap of 6000 N is far below the roughly 24500 N each wheel carries at
        // rest, and the machine would sink onto its chassis.
        info.m_maxSuspensionForce = 1e8f;
    }
    w.vehicle->resetSuspension();
    w.world.addAction(w.vehicle.get());
    auto step = [&w] {
        for (int i = 0; i < w.vehicle->getNumWheels(); ++i)
            w.vehicle->applyEngineForce(kTorque / kRadius, i);
        // With zero substeps allowed, Bullet takes exactly one step of the length passed, with no
        // accumulator or interpolation.
        w.world.stepSimulation(kDt, 0, kDt);
    };
    step();
    const auto start = Clock::now();
    for (int i = 0; i < kSteps; ++i) step();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::DoNotOptimize(chassis->getWorldTransform().getOrigin());
    return seconds;
}

// ---------------------------------------------------------------- the comparison

struct Result {
    double raw = 0.0, ours = 0.0;
};
// Carries the medians out to main(), and stays zero if a filter leaves the benchmark out.
Result gResult;

// Takes a copy, so the caller's order survives the sort. The list must not be empty; an even count
// would give the upper of the two middle values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The two run in turns, order swapped every round, so a busy machine slows both alike.
void BM_VehicleAnd200Boxes10s(benchmark::State& state) {
    std::vector<double> raw, ours;
    bool rawFirst = true;
    for (auto _ : state) {
        if (rawFirst) {
            raw.push_back(runRaw());
            ours.push_back(runOurs());
        } else {
            ours.push_back(runOurs());
            raw.push_back(runRaw());
        }
        rawFirst = !rawFirst;
        // Manual time counts only the two timed loops, leaving out the building and teardown of
        // the worlds.
        state.SetIterationTime(raw.back() + ours.back());
    }
    gResult = {median(raw), median(ours)};
    state.counters["raw_ms"] = gResult.raw * 1e3;
    state.counters["ours_ms"] = gResult.ours * 1e3;
    // A ratio of the two medians, not the median of each round's ratio.
    state.counters["ratio"] = gResult.ours / gResult.raw;
}
BENCHMARK(BM_VehicleAnd200Boxes10s)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN() so that the summary can follow the library's own
// report. A missed goal changes the printed word, not the exit status.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gResult.raw > 0.0) {
        const double ratio = gResult.ours / gResult.raw;
        std::printf("10 s of one machine and 200 boxes (median of the rounds):\n");
        std::printf(
            "  raw Bullet  %8.1f ms\n  our layer   %8.1f ms\n  ratio       %8.3f (goal <= 1.10: "
            "%s)\n",
            gResult.raw * 1e3, gResult.ours * 1e3, ratio, ratio <= 1.10 ? "met" : "missed");
    }
    return 0;
}
