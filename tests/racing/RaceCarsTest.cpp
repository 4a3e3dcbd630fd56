/*
 * Tests how the race's cars drive: the player's car, the opponent on its waypoints, the route's
 * drawing and the traffic, plus the field order the racing components declare. The Cars fixture
 * uses a whole RaceWorld, so input passes from the manager to the car as in play, while the other
 * tests create a bare engine holding just the objects they need. A test sets up a state, ticks a
 * fixed step and reads what the driving code left on wheels, bodies and transforms. Expected
 * torques and steering contain that step, so a change to kFrame changes them too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Minimap.h"
#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/racing/TrafficReturn.h"
#include "game/racing/aicontroller.h"
#include "game/racing/aipath.h"
#include "game/racing/racecontroller.h"
#include "game/racing/traficcontroler.h"
#include "tests/racing/RaceWorld.h"

namespace gw::test {
namespace {

// Creates the component by its registered name on an otherwise empty engine and lists its declared
// fields. The lookup's result is dereferenced at once, so the name has to be registered.
std::vector<std::string> fieldNames(const char* type) {
    LogCapture log;  // a manager with no scene around it says so
    Engine engine;
    GameObject* o = engine.createObject("o");
    Component* c = o->addComponent(*TypeRegistry::instance().find(type));
    std::vector<std::string> names;
    for (const FieldInfo& f : fieldsOf(*c)) names.emplace_back(f.name);
    return names;
}

TEST(RaceFieldsTest, EachRacingComponentDeclaresItsFieldsInItsOwnOrder) {
    // Vectors compare element by element, so a field that is added, removed, renamed or merely
    // moved fails here, and this table has to change with it. Names are spelled exactly as the
    // components declare them.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"racecontroller",
         {"wheelsCoillider", "wheelMeshes", "currentSpeed", "speed", "maxSteer", "brakeForce",
          "maxSpeed", "downForce", "rb", "COM", "respawn", "EngineSound", "brakeLight", "angle"}},
        {"aicontroller",
         {"torque", "maxSteeringAngle", "targetSteerAngle", "turnSpeed", "maxSpeed", "speedKPH",
          "rb", "_centerOfMass", "wheelColliders", "wheelMeshes", "path", "nodes", "currentNode"}},
        {"traficcontroler", {"wheelsCoillider", "wheelMeshes", "rb", "COM"}},
        {"aipath", {"colorLine", "nodes"}},
        {"activetrigger", {"playerfinishTrigger", "AifinishTrigger"}},
        {"finishfailtrigger", {"once"}},
        {"aifinishtrigger", {"once"}},
        {"racinggamemanager", {"levels",
                               "playerCars",
                               "enemyCars",
                               "animatedcams",
                               "levelRewards",
                               "lvlNum",
                               "moveInput",
                               "steerInput",
                               "brakeinput",
                               "isTime",
                               "time",
                               "currentCoins",
                               "timeReward",
                               "checkPointsObject",
                               "cam",
                               "blackImg",
                               "canvas",
                               "mapcanvas",
                               "mapContainer",
                               "minimap",
                               "checkPoint",
                               "gamePlayMusic",
                               "engineSound",
                               "threeSound",
                               "twoSound",
                               "oneSound",
                               "goSound",
                               "rewardad",
                               "timerText",
                               "levelrewardsText",
                               "totalcoinstext",
                               "moreCoinsText",
                               "countPanel",
                               "winPanel",
                               "levelFinishPanel",
                               "failPanel",
                               "levelfailedPanel",
                               "pausePanel",
                               "loadingPanel",
                               "twoXrewardPanel",
                               "twoXCoinBtn",
                               "loadingSlider",
                               "respawnBtn",
                               "respawnPosition"}},
    };
    // The type is appended to the message because one loop covers the whole table.
    for (const auto& [type, fields] : expected) EXPECT_EQ(fieldNames(type.c_str()), fields) << type;
}

// Level 0 after the start signal; the car stands on flat ground.
struct Cars : ::testing::Test {
    // m refers into world, so world has to stay declared before it. The race is started here
    // because the tests need the cars to accept input.
    Cars() : m(world.startLevel(0)) { world.startRace(); }
    RaceWorld world;
    racinggamemanager& m;
};

TEST_F(Cars, TheRaceCarTakesTheManagersPedalAndSharesItsTorqueAmongItsWheels) {
    racecontroller& car = world.carDrive();
    // speed is divided by 4 as an integer, and a whole unit of the result gives 20 N·m on a wheel
    // in this step: 120 gives 30 and so 600, 4 gives 1 and so 20, while 3 gives 0 and no torque at
    // all. With the pedal released the torque is 0 and the damping rises from 0.5 to 100, which
    // slows the wheels.
    const struct {
        const char* what;
        int32_t speed;
        int move;
        float torque;  // each wheel, N·m, at Δt 0.02 s with four wheels
        float damping;
    } cases[] = {
        {"forward", 120, 1, 600.f, 0.5f},     {"reverse", 120, -1, -600.f, 0.5f},
        {"released", 120, 0, 0.f, 100.f},     {"3 div 4 is nothing", 3, 1, 0.f, 0.5f},
        {"4 div 4 is one", 4, 1, 20.f, 0.5f},
    };
    for (const auto& c : cases) {
        car.speed = c.speed;
        m.moveInputFunc(c.move);
        // The manager just keeps the pedal's value; the car turns it into torque during the next
        // step.
        world.frames(1);
        for (const Ref<WheelCollider>& w : car.wheelsCoillider) {
            EXPECT_FLOAT_EQ(w->motorTorque, c.torque) << c.what;
            EXPECT_EQ(w->wheelDampingRate, c.damping) << c.what;
        }
        EXPECT_EQ(car.rb->drag, 0.f) << c.what << ": the pedal leaves the drag alone";
    }
    // Reversing: the follow camera watches the car from where it goes.
    m.moveInputFunc(-1);
    // No frame runs between the input and this check, so moveInputFunc itself has to switch the
    // camera's mode. Releasing the pedal switches it back.
    EXPECT_EQ(m.cam->headingMode, HeadingMode::PositionDelta);
    m.moveInputFunc(0);
    EXPECT_EQ(m.cam->headingMode, HeadingMode::TargetForward);
}

TEST_F(Cars, TheBrakeLightAndItsDragComeOnlyWithABrakeValueOfExactlyOne) {
    racecontroller& car = world.carDrive();
    GameObject& light = *car.brakeLight;
    // The 1 comes first so that the following 0 proves the light and the drag are taken away
    // again. A value of 2 still brakes, twice as hard, but lights nothing and adds no drag.
    const struct {
        int brake;
        bool lit;
        float drag;
    } cases[] = {{1, true, 2.f}, {0, false, 0.f}, {2, false, 0.f}};
    for (const auto& c : cases) {
        m.breakInputFunc(c.brake);
        world.frames(1);
        EXPECT_EQ(light.activeSelf(), c.lit) << c.brake;
        EXPECT_EQ(car.rb->drag, c.drag) << c.brake;
        // The first two wheels get no brake torque; the wheels from index 2 on get brakeForce
        // times the brake value.
        for (size_t i = 0; i < car.wheelsCoillider.size(); ++i)
            EXPECT_EQ(car.wheelsCoillider[i]->brakeTorque,
                      i < 2 ? 0.f : float(car.brakeForce * c.brake))
                << c.brake << " wheel " << i;
    }
}

TEST_F(Cars, ThePlayersAndTheOpponentsLayersPassThroughEachOther) {
    EXPECT_TRUE(world.engine.system<PhysicsWorld>().getIgnoreLayerCollision(6, 7));
    // Ignoring is set for the pair 6 and 7 alone: two objects on layer 6 still collide with each
    // other.
    EXPECT_FALSE(world.engine.system<PhysicsWorld>().getIgnoreLayerCollision(6, 6));
    EXPECT_EQ(world.car().layer(), 6);
    EXPECT_EQ(world.opponent().layer(), 7);
    // The opponent drives through the player's car standing in its lane.
    world.place(world.car(), {3.f, 0.3f, 25.f});
    // Long enough for the opponent to reach z = 25 and pass it. A collision would hold it back or
    // push the player's car, so the checks look at both positions.
    world.run(6);
    EXPECT_GT(world.opponent().transform().position().z, 30.f);
    EXPECT_LT(std::abs(world.car().transform().position().z - 25.f), 0.5f);
}

TEST_F(Cars, ACarOnItsSideIsLiftedAndLevelledThreeSecondsLater) {
    GameObject& car = world.car();
    // Physics must not move the car: left free, it could fall back onto its wheels before the
    // three seconds are over.
    car.getComponent<Rigidbody>()->isKinematic = true;
    car.transform().setPositionAndRotation({-3.f, 0.5f, 10.f}, quatFromEuler({0.f, 0.f, 42.f}));
    // Three frames beyond the three seconds, so the delayed lift has certainly run by the time of
    // the checks.
    world.run(3 + 3 * kFrame);
    EXPECT_TRUE(world.log.contains("respawn"));
    EXPECT_TRUE(world.log.contains("spawn"));
    // Lifted by 2 from the height of 0.5 at which it was placed.
    EXPECT_NEAR(car.transform().position().y, 2.5f, 1e-3f);
    EXPECT_NEAR(car.transform().up().y, 1.f, 1e-4f);
    // The flag is down again, so the car is no longer waiting to be lifted.
    EXPECT_FALSE(world.carDrive().respawn);
}

// ---------------------------------------------------------------- the opponent

// An opponent on its own, its route a set of waypoints placed by each test.
struct OpponentRig {
    OpponentRig() {
        ground = engine.createObject("Ground");
        auto* slab = ground->addComponent<BoxCollider>();
        // The slab is 1 thick and centred at -0.5, which puts its upper face at y = 0.
        slab->center = {0.f, -0.5f, 0.f};
        slab->size = {400.f, 1.f, 400.f};
        route = engine.createObject("Route");
        car = Prefabs::instantiate(engine, "prefabs/racing/OpponentCar.json");
        driver = car->getComponent<aicontroller>();
        // The prefab has no route of its own to follow here, so it is given this rig's; the
        // waypoints can still be added later, up to the call of go.
        driver->path = &route->transform();
        car->getComponent<Rigidbody>()->isKinematic = false;
    }
    // Without a parent the waypoint goes directly under the route. Passing another waypoint nests
    // it, which the depth-first test needs.
    GameObject* waypoint(const Vec3& at, GameObject* parent = nullptr) {
        GameObject* w = engine.createObject("w", &(parent ? parent : route)->transform());
        w->transform().setPosition(at);
        return w;
    }
    // Call this after placing the waypoints. It switches the driver on and runs one step, after
    // which the tests expect its nodes to be filled and its first steering done.
    void go() {
        driver->setEnabled(true);
        engine.tick(kFrame);
    }
    // Declared before the engine and therefore destroyed after it, so messages logged while the
    // engine shuts down are still captured.
    LogCapture log;
    Engine engine;
    GameObject* ground;
    GameObject* route;
    GameObject* car;
    aicontroller* driver;
};
// The rig is a separate base and not part of the fixture, so a test can also create rigs of its
// own, one for each case.
struct Opponent : ::testing::Test, OpponentRig {};

TEST_F(Opponent, ItSteersTowardItsWaypointInProportionToHowFarToTheSideItLies) {
    // The angle is 40 times the sideways share of the distance. For (5, -50) the distance is the
    // root of 2525, about 50.25, which gives 40 x 0.0995, or about 3.98 degrees. The sign of the
    // forward part plays no role, so a point behind steers as gently as one equally far ahead.
    const struct {
        const char* what;
        Vec3 waypoint;
        float steer;  // degrees; maxSteeringAngle is 40
    } cases[] = {
        {"straight ahead", {0.f, 0.f, 50.f}, 0.f},
        {"directly to the right", {50.f, 0.f, 0.f}, 40.f},
        {"directly to the left", {-50.f, 0.f, 0.f}, -40.f},
        {"behind and a little to the right", {5.f, 0.f, -50.f}, 40.f * 5.f / std::sqrt(2525.f)},
    };
    for (const auto& c : cases) {
        // A step turns the car, so a case needs a fresh one that still faces its starting heading.
        OpponentRig world;
        world.waypoint(c.waypoint + Vec3(0.f, 0.5f, 0.f));
        // Read before the step because the turn is checked as a difference: full steering of 40
        // degrees over 0.02 s turns the car by 0.8 degrees. deltaAngle keeps that right when the
        // heading wraps round at 360.
        const float heading = world.car->transform().eulerAngles().y;
        world.go();
        aicontroller& d = *world.driver;
        EXPECT_NEAR(d.targetSteerAngle, c.steer, 0.05f) << c.what;
        // The car turns about its up axis by the steering times the step, the front wheels a
        // share f = Δt × turnSpeed of the way to it, the rear ones not at all.
        EXPECT_NEAR(deltaAngle(heading, world.car->transform().eulerAngles().y),
                    c.steer * float(kFrame), 0.01f)
            << c.what;
        const float f = float(kFrame) * d.turnSpeed;
        EXPECT_NEAR(d.wheelColliders[0]->steerAngle, c.steer * f, 0.01f) << c.what;
        EXPECT_NEAR(d.wheelColliders[1]->steerAngle, c.steer * f, 0.01f) << c.what;
        EXPECT_EQ(d.wheelColliders[2]->steerAngle, 0.f) << c.what;
    }
}

TEST_F(Opponent, ItsWaypointsAreEveryDescendantOfItsPathDepthFirst) {
    GameObject* a = waypoint({0, 0, 20});
    // Hangs under a, so it has to come before b. A search level by level would give a, b, a1
    // instead.
    GameObject* a1 = waypoint({0, 0, 30}, a);
    GameObject* b = waypoint({0, 0, 40});
    go();
    ASSERT_EQ(driver->nodes.size(), 3u);
    EXPECT_EQ(driver->nodes[0].get(), &a->transform());
    EXPECT_EQ(driver->nodes[1].get(), &a1->transform());
    EXPECT_EQ(driver->nodes[2].get(), &b->transform());
}

TEST_F(Opponent, ItTakesTheNextWaypointWithinTenMetresAndGoesRoundTheLoop) {
    // Three waypoints on a small triangle; the car starts on the first.
    waypoint({0, 0, 0});
    // The three points are at most 8 m from the car's start, so all of them are in reach without
    // driving anywhere.
    waypoint({0, 0, 8});
    waypoint({6, 0, 4});
    go();
    // Each is within 10 m: one taken a step, back to 0 after the last.
    EXPECT_EQ(driver->currentNode, 1);
    engine.tick(kFrame);
    EXPECT_EQ(driver->currentNode, 2);
    engine.tick(kFrame);
    EXPECT_EQ(driver->currentNode, 0);
}

TEST_F(Opponent, ARouteOfOneWaypointKeepsItsIndexAtZero) {
    // The last waypoint is also the first here, so moving on has to wrap from 0 to 0. An index of
    // 1 would point past the end of nodes.
    waypoint({0, 0, 3});
    go();
    // The waypoint is 3 m away and thus in reach from the start, so moving on is tried right away
    // and again in later steps.
    for (int i = 0; i < 50; ++i) engine.tick(kFrame);
    EXPECT_EQ(driver->currentNode, 0);
}

TEST_F(Opponent, ItDrivesUpToItsCapAndCoastsAboveIt) {
    waypoint({0, 0, 300});
    go();
    // The torque field is scaled by 1000 and by the step, then split over four wheels: a torque of
    // 1 at 0.02 s would give 5 N·m on a wheel.
    const float share = float(kFrame) * driver->torque * 1000.f / 4.f;
    for (const Ref<WheelCollider>& w : driver->wheelColliders) {
        EXPECT_FLOAT_EQ(w->motorTorque, share);
        EXPECT_EQ(w->wheelDampingRate, 0.25f);
    }
    // maxSpeed is in km/h and the body's velocity in m/s, hence the 3.6. The extra 1 m/s puts the
    // car 3.6 km/h above its cap, so a little slowing within the step does not bring it back
    // under.
    car->getComponent<Rigidbody>()->setVelocity({0.f, 0.f, driver->maxSpeed / 3.6f + 1.f});
    engine.tick(kFrame);
    EXPECT_GT(driver->speedKPH, driver->maxSpeed);
    for (const Ref<WheelCollider>& w : driver->wheelColliders) {
        // Above the cap the motor gives nothing and the damping rises from 0.25 to 5, so the car
        // coasts down without braking.
        EXPECT_EQ(w->motorTorque, 0.f);
        EXPECT_EQ(w->wheelDampingRate, 5.f);
    }
}

TEST_F(Opponent, ItKeepsTheRaceMapsTargetOnItself) {
    waypoint({0, 0, 300});
    // Created before the driver is switched on, so the map is there to be found from the driver's
    // first step.
    auto* map = engine.createObject("Map")->addComponent<Minimap>();
    go();
    for (int i = 0; i < 100; ++i) engine.tick(kFrame);
    ASSERT_TRUE(map->hasNavigationTarget());
    // The target is set during a step in which the car also moves, so the two may differ by about
    // one step's travel. A target set once at the start would be left much further behind.
    EXPECT_LT(glm::distance(map->navigationTarget(), car->transform().position()), 0.8f);
    EXPECT_EQ(aicontroller::instance(), driver);
}

TEST(RouteTest, TheRouteDrawsALoopThroughItsWaypointsAndASphereAtEach) {
    Engine engine;
    auto* route = engine.createObject("Route")->addComponent<aipath>();
    // Adds a waypoint as the route's last child, so the order of the calls is the order of the
    // loop.
    auto at = [&](const Vec3& p) {
        engine.createObject("w", &route->transform())->transform().setPosition(p);
    };
    at({0, 0, 10});
    aipath::Drawing one = route->drawing();
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(one.lines[0].from, Vec3(0.f));  // from the origin when alone
    at({10, 0, 10});
    at({10, 0, 0});
    aipath::Drawing three = route->drawing();
    // As many lines as waypoints: a waypoint gets the line that leads into it, and the first one's
    // line comes from the last, which closes the loop.
    ASSERT_EQ(three.lines.size(), 3u);
    EXPECT_EQ(three.lines[0].from, Vec3(10, 0, 0));  // into the first from the last
    EXPECT_EQ(three.lines[0].to, Vec3(0, 0, 10));
    EXPECT_EQ(three.lines[2].from, Vec3(10, 0, 10));
    EXPECT_EQ(three.spheres.size(), 3u);
    // No frame has run, and the waypoints were added after the component, so drawing() itself has
    // to gather the nodes.
    EXPECT_EQ(route->nodes.size(), 3u);
    EXPECT_EQ(aipath::instance(), route);
}

// ---------------------------------------------------------------- traffic

TEST(TrafficTest, ATrafficCarPushesWithItsConstantTorqueWhateverItsSpeed) {
    // Once at rest and once at 40 m/s: the same result for both shows that the torque does not
    // depend on speed.
    for (const float v : {0.f, 40.f}) {
        Engine engine;
        GameObject* car = Prefabs::instantiate(engine, "prefabs/racing/TrafficCar.json");
        auto* traffic = car->getComponent<traficcontroler>();
        car->getComponent<Rigidbody>()->setVelocity({0.f, 0.f, v});
        engine.tick(kFrame);
        for (const Ref<WheelCollider>& w : traffic->wheelsCoillider) {
            // 125000 times a step of 0.02 s makes 2500 N·m on a wheel.
            EXPECT_FLOAT_EQ(w->motorTorque, float(kFrame) * 125000.f) << v;
            EXPECT_EQ(w->steerAngle, 0.f);
            EXPECT_EQ(w->brakeTorque, 0.f);
        }
    }
}

TEST(TrafficTest, ALanesEndPutsATrafficCarBackAtItsStartAtTheSameSpeed) {
    Engine engine;
    GameObject* ground = engine.createObject("Ground");
    auto* slab = ground->addComponent<BoxCollider>();
    // Upper face at y = 0, reaching from z = -150 to 150, so the lane from -60 to 20 lies well
    // within it.
    slab->center = {0.f, -0.5f, 0.f};
    slab->size = {100.f, 1.f, 300.f};
    GameObject* start = engine.createObject("LaneStart");
    start->transform().setPosition({0.f, 0.3f, -60.f});
    GameObject* end = engine.createObject("LaneEnd");
    end->transform().setPosition({0.f, 0.f, 20.f});
    auto* box = end->addComponent<BoxCollider>();
    // A trigger reports the car without stopping it; a solid box would be a wall across the lane.
    box->isTrigger = true;
    // Spans y from 0 to 4 and z from 19 to 21, so a car on the ground cannot pass under it.
    box->center = {0.f, 2.f, 0.f};
    box->size = {10.f, 4.f, 2.f};
    end->addComponent<TrafficReturn>()->start = &start->transform();
    // Starts at z = 0, between the lane's two ends, with no rotation: the quaternion's first
    // number is w.
    GameObject* car = Prefabs::instantiate(engine, "prefabs/racing/TrafficCar.json",
                                           Vec3(0.f, 0.3f, 0.f), Quat(1, 0, 0, 0));
    // The car starts at 0 and drives toward positive z, so a reading below -50 can come only from
    // being put back at -60. The large initial value is replaced by the first reading.
    float lowest = 1e9f;
    // 400 steps, or 8 s at 0.02 s: enough to cover the 20 m to the lane's end and drive on from
    // its start.
    for (int i = 0; i < 50 * 8; ++i) {
        engine.tick(kFrame);
        lowest = std::min(lowest, car->transform().position().z);
    }
    EXPECT_LT(lowest, -50.f) << "it was put back at the lane's start";
    // Measured at the end of the run, after the return, so a car set down at rest and unable to
    // drive on would fail the lower bound.
    const float speed = glm::length(car->getComponent<Rigidbody>()->velocity());
    EXPECT_GT(speed, 5.f) << "its speed came with it";
    EXPECT_LT(speed, 14.f) << "its drag holds it near 10 m/s";
}

}  // namespace
}  // namespace gw::test
