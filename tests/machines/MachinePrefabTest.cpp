/*
 * Loads each machine's prefab and checks that it drives, that its wheel models fit its wheels, and
 * that the validator accepts it. Drive sets one machine on flat ground in an engine of its own;
 * the tests press its inputs, run time on and read speed, heading and path back. The last two
 * tests leave driving aside: one validates the asset files, the other validates a loader built
 * wrong on purpose and compares the faults it reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MachineKinds.h"
#include "engine/assets/LoadErrors.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/ValidationContext.h"
#include "engine/assets/Validator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Models.h"
#include "game/machines/loadercontroller.h"

namespace gw::test {
namespace {

// A machine prefab on flat ground, driven through its controller's input operations.
class Drive {
public:
    // Leaves machine null when the prefab fails to load, and drive null when the prefab lacks the
    // kind's controller. Tests must assert both before they call the other methods, which
    // dereference them unchecked.
    explicit Drive(const MachineKind& kind) {
        addGround(engine);
        machine =
            Prefabs::instantiate(engine, kind.prefab, Vec3(0.f, 0.05f, 0.f), Quat(1, 0, 0, 0));
        if (machine) drive = kind.find(*machine);
    }
    Transform& t() const { return machine->transform(); }
    Vec3 velocity() const { return drive->rb->velocity(); }
    // Over the ground: a body on its springs reads a little vertical velocity even at rest.
    float groundSpeed() const { return glm::length(Vec2(velocity().x, velocity().z)); }
    // Signed: negative while the machine reverses, and blind to sideways sliding.
    float forwardSpeed() const { return glm::dot(velocity(), t().forward()); }
    // Runs on, keeping the lowest the machine's up direction has come toward the ground and
    // the length of its path over the ground.
    void run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            // The path is summed frame by frame, because the straight distance between two points
            // of a turn is shorter than the arc driven.
            const Vec3 before = t().position();
            engine.tick(kStep);
            lowestUp = std::min(lowestUp, t().up().y);
            const Vec3 step = t().position() - before;
            path += glm::length(Vec2(step.x, step.z));
        }
    }

    Engine engine;
    GameObject* machine = nullptr;
    MachineDrive* drive = nullptr;
    float lowestUp = 1.f;
    float path = 0.f;  // m
};

TEST(MachinePrefabTest, EveryMachineDrivesAFewMetresASecondTurnsStopsAndStaysUpright) {
    for (const MachineKind& kind : machineKinds()) {
        SCOPED_TRACE(kind.prefab);
        // Created before the machine, so that messages logged while the prefab loads count in the
        // checks at the end.
        LogCapture log;
        Drive d(kind);
        ASSERT_NE(d.machine, nullptr);
        ASSERT_NE(d.drive, nullptr);
        const auto cap = static_cast<float>(d.drive->maxSpeed);
        // The machine is set down 0.05 m above its place, so it gets a second to settle on its
        // springs before the wheels are checked.
        d.run(1.0);
        for (const Ref<WheelCollider>& w : d.drive->wheelsCoillider) EXPECT_TRUE(w->isGrounded());
        EXPECT_EQ(d.drive->rb->centerOfMass, d.drive->COM);
        EXPECT_EQ(bool(d.drive->EngineSound), kind.engineSound) << "the \"EngineSound\" object";
        if (kind.engineSound) {
            // The check above goes on after a failure, so this one has to stop the test before the
            // pointer is used.
            ASSERT_TRUE(d.drive->EngineSound);
            EXPECT_FLOAT_EQ(d.drive->EngineSound->pitch(), 0.9f) << "standing";
        }

        // Forward: a heavy machine's pull, then the cap.
        const Vec3 start = d.t().position();
        d.drive->moveInputFunc(1);
        d.run(4.0);
        const Vec3 moved = d.t().position() - start;
        EXPECT_GT(d.forwardSpeed(), 1.5f);
        EXPECT_GT(moved.z, 3.f);
        EXPECT_LT(std::abs(moved.x), 0.3f) << "runs straight";
        d.run(8.0);
        // The speed has to end in a band around the cap: for a cap of 10 that would be 8 to 10.3.
        EXPECT_GT(d.forwardSpeed(), 0.8f * cap);
        EXPECT_LT(d.forwardSpeed(), cap + 0.3f);
        if (kind.engineSound) {
            EXPECT_GT(d.drive->EngineSound->pitch(), 1.f) << "at the cap";
        }

        // Steering right turns it right, in a circle a machine could drive.
        d.drive->steerInputFunc(1);
        d.run(1.0);  // into the turn
        // Measuring starts after a second of steering, so the change from straight running into
        // the curve stays out of the radius.
        const float before = heading(d.t());
        const float pathBefore = d.path;
        d.run(1.0);
        // Taken as a wrapped difference: a heading going from 170 to -170 counts as a turn of 20
        // degrees, not -340.
        const float turned = deltaAngle(before, heading(d.t()));
        EXPECT_GT(turned, 10.f);
        // Arc length divided by the angle in radians: 6 m driven while turning 60 degrees (1.047
        // rad) gives about 5.7 m. A turn to the wrong side makes the radius negative and fails the
        // lower bound.
        const float radius = (d.path - pathBefore) / (turned * kDegToRad);
        EXPECT_GT(radius, 2.f);
        EXPECT_LT(radius, 25.f);

        // Brake with the pedal released: it stops.
        d.drive->steerInputFunc(0);
        d.drive->moveInputFunc(0);
        d.drive->breakInputFunc(1);
        d.run(5.0);
        EXPECT_LT(d.groundSpeed(), 0.05f);

        // Reverse.
        d.drive->breakInputFunc(0);
        d.drive->moveInputFunc(-1);
        d.run(3.0);
        EXPECT_LT(d.forwardSpeed(), -0.5f);

        // Judged on the lowest value of the whole run, so a machine that leaned over and fell back
        // onto its wheels fails as well.
        EXPECT_GT(d.lowestUp, 0.95f) << "stays on its wheels";
        EXPECT_FALSE(d.drive->respawn);
        EXPECT_EQ(log.count(LogLevel::Error), 0);
        EXPECT_EQ(log.count(LogLevel::Warning), 0);
    }
}

// The tyres drawn are the wheels that roll: each wheel model's mesh is as big round as its
// wheel (tracked machines hide theirs inside the tracks), and it stays on its wheel as the
// machine drives.
TEST(MachinePrefabTest, EveryWheelModelIsTheSizeOfItsWheelAndFollowsIt) {
    for (const MachineKind& kind : machineKinds()) {
        SCOPED_TRACE(kind.prefab);
        Drive d(kind);
        ASSERT_NE(d.machine, nullptr);
        const bool tracked = kind.prefab == "prefabs/machines/Crane.json";
        ASSERT_NE(d.drive, nullptr);
        const auto& wheels = d.drive->wheelsCoillider;
        const auto& meshes = d.drive->wheelMeshes;
        // The loops below index both lists with the same i, so a difference in length has to end
        // the test here.
        ASSERT_EQ(wheels.size(), meshes.size());
        for (size_t i = 0; i < wheels.size(); ++i) {
            const MeshRenderer* r = meshes[i]->gameObject().getComponent<MeshRenderer>();
            ASSERT_NE(r, nullptr) << "wheel model " << i << " draws nothing";
            std::string error;
            const auto model = Models::get(r->model.path, error);
            ASSERT_NE(model, nullptr) << error;
            const int node = model->findNode(r->node);
            // A negative index means that the node was not found; it must not reach the cast to
            // size_t below.
            ASSERT_GE(node, 0);
            // The radius is the greatest distance of a vertex from the mesh's x axis, taken as the
            // axle, so the width of the tyre plays no part. Vertices are read in the mesh's own
            // coordinates, without any scale from the node or the object.
            float radius = 0.f;
            for (const ModelPrimitive& p :
                 model->meshes[static_cast<size_t>(model->nodes[static_cast<size_t>(node)].mesh)]
                     .primitives)
                for (const MeshVertex& v : p.mesh.vertices)
                    radius = std::max(radius, glm::length(Vec2(v.position.y, v.position.z)));
            // An ordinary wheel may differ by 3 percent, which is 0.015 m on a radius of 0.5 m.
            if (tracked)
                EXPECT_LT(radius, wheels[i]->radius) << "wheel " << i;
            else
                EXPECT_NEAR(radius, wheels[i]->radius, 0.03f * wheels[i]->radius) << "wheel " << i;
        }
        d.drive->moveInputFunc(1);
        d.run(2.0);
        for (size_t i = 0; i < wheels.size(); ++i) {
            Vec3 at;
            Quat turned;
            // Only the position is compared; the rotation is fetched because the call returns
            // both.
            wheels[i]->getWorldPose(at, turned);
            EXPECT_LT(glm::distance(meshes[i]->position(), at), 0.01f) << "wheel " << i;
        }
    }
}

TEST(MachinePrefabTest, EveryMachinePrefabPassesTheValidator) {
    const ValidationReport report = validateAssets("");
    int checked = 0;
    for (const MachineKind& kind : machineKinds()) {
        LoadErrors errors;
        EXPECT_NE(Prefabs::load(kind.prefab, errors), nullptr) << kind.prefab;
        checked++;
    }
    // The loop would pass over a row dropped from the table without a word, so the count is
    // pinned.
    EXPECT_EQ(checked, 13);
    // The report may hold faults of other assets; those do not fail this test.
    for (const LoadError& fault : report.faults)
        EXPECT_FALSE(fault.file.starts_with("prefabs/machines/")) << fault.text();
}

TEST(MachinePrefabTest, TheValidatorNamesAMachinesMissingWheelsModelsBodyAndEngineSound) {
    Engine engine;
    GameObject* o = engine.createObject("Loader");
    auto* loader = o->addComponent<loadercontroller>();
    loader->wheelsCoillider.emplace_back(
        engine.createObject("Wheel", &o->transform())->addComponent<WheelCollider>());
    // Two empty entries for a single wheel bring three faults: one for the unequal count and one
    // for each entry.
    loader->wheelMeshes = {nullptr, nullptr};
    LoadErrors faults;
    ValidationContext v(engine, faults);
    // The component name given here is the prefix of each field name expected below.
    v.enter("prefabs/machines/Broken.json", nullptr, o->path(), "loadercontroller");
    loader->validate(v);
    std::vector<std::string> fields;
    for (const LoadError& f : faults.all()) fields.push_back(f.field);
    const std::vector<std::string> expected = {
        "loadercontroller.wheelsCoillider",  // one wheel
        "loadercontroller.wheelMeshes",      // two models for it
        "loadercontroller.wheelMeshes",      // entry 0 unset
        "loadercontroller.wheelMeshes",      // entry 1 unset
        "loadercontroller.rb",
        "loadercontroller.EngineSound",
    };
    // Compared as whole lists, so the order of the faults counts, and an extra or repeated fault
    // fails too.
    EXPECT_EQ(fields, expected);
}

}  // namespace
}  // namespace gw::test
