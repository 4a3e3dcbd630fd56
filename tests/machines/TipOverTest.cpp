/*
 * Tilts machines by hand and checks which leans start a respawn, how long the wait lasts and what
 * the righting does to the pose. The rigs are kinematic, so a changed pose comes from the test or
 * from the controller. Checks come in pairs at 2.9 s and 3.1 s, on either side of the wait's end.
 */
#include <gtest/gtest.h>

#include "MachineKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gw::test {
namespace {

// A rig that physics leaves where code puts it, so a tilt stays until something rights it.
Rig heldRig(Engine& engine, const MachineKind& kind) {
    Rig rig = addRig(engine, kind);
    rig.body->isKinematic = true;
    return rig;
}

// An up.y of 0.999 allows a lean of about 2.6 degrees.
bool upright(const Transform& t) {
    return t.up().y > 0.999f;
}

TEST(TipOverTest, OnlyALeanTowardWorldXRightsAMachineAndTheForkliftGoesByItsRoll) {
    struct Case {
        const char* what;
        Vec3 euler;   // pitch, heading, roll
        bool byTilt;  // righted by the up-vector test of every machine but the forklift
        bool byRoll;  // righted by the forklift's 70° roll limit
    };
    // The up-vector test looks at world X: a 45 degree roll facing +Z gives 0.71 there and rights,
    // 30 degrees gives 0.5 and does not. Facing +X, a machine on its side has its up vector along
    // Z, so X reads 0 and only the forklift's roll limit catches it.
    const Case cases[] = {
        {"on its side facing +Z (up toward -X)", {0, 0, 90}, true, true},
        {"on its other side facing +Z", {0, 0, -90}, true, true},
        {"leaning 45 degrees facing +Z", {0, 0, 45}, true, false},
        {"leaning 30 degrees facing +Z", {0, 0, 30}, false, false},
        {"on its side facing +X (up toward +Z)", {0, 90, 90}, false, true},
        {"nose down facing +Z (up toward +Z)", {80, 0, 0}, false, false},
    };
    for (const MachineKind& kind : machineKinds()) {
        const bool forklift = kind.controller == "forkLifterController";
        for (const Case& c : cases) {
            const std::string label = kind.controller + ", " + c.what;
            const bool righted = forklift ? c.byRoll : c.byTilt;
            Engine engine;
            LogCapture log;
            Rig rig = heldRig(engine, kind);
            Transform& t = rig.root->transform();
            t.setEulerAngles(c.euler);
            const Quat tilted = t.rotation();

            simulate(engine, 2.9);
            EXPECT_EQ(rig.drive->respawn, righted) << label;
            EXPECT_EQ(t.rotation(), tilted) << label << ": nothing moves during the wait";
            simulate(engine, 0.2);

            EXPECT_FALSE(rig.drive->respawn) << label;
            EXPECT_EQ(linesReading(log, "respawn"), righted ? 1 : 0) << label;
            if (!righted) {
                EXPECT_EQ(t.rotation(), tilted) << label;
                continue;
            }
            EXPECT_TRUE(upright(t)) << label;
            // The lifting kind rises from y = 0 to 2 and keeps its heading; the others stay in
            // place and come up turned by 5 degrees.
            if (kind.liftsWhenRighting) {
                EXPECT_EQ(linesReading(log, "spawn"), 1) << label;
                EXPECT_NEAR(t.position().y, 2.f, 1e-4f) << label;
                EXPECT_NEAR(deltaAngle(c.euler.y, heading(t)), 0.f, 1e-3f) << label;
            } else {
                EXPECT_EQ(t.position(), Vec3(0.f)) << label;
                EXPECT_NEAR(deltaAngle(c.euler.y, heading(t)), 5.f, 1e-3f) << label;
            }
        }
    }
}

TEST(TipOverTest, TheRespawnWaitStandsStillWhileTheGameIsPaused) {
    Engine engine;
    LogCapture log;
    Rig rig = heldRig(engine, kindOf("loadercontroller"));
    Transform& t = rig.root->transform();
    t.setEulerAngles({0, 0, 90});
    simulate(engine, 1.0);
    Time::setTimeScale(0.f);
    // These are 500 real frames, but at time scale 0 they add nothing to the wait.
    simulate(engine, 10.0);
    EXPECT_TRUE(rig.drive->respawn);
    EXPECT_FALSE(upright(t));
    Time::setTimeScale(1.f);
    // With the second before the pause this makes 2.9 s.
    simulate(engine, 1.9);
    EXPECT_FALSE(upright(t)) << "2.9 s of game time";
    simulate(engine, 0.2);
    EXPECT_TRUE(upright(t));
    EXPECT_EQ(linesReading(log, "respawn"), 1);
}

TEST(TipOverTest, AMachineUprightAgainWhenTheWaitEndsIsLeftAloneAndCanTipAgain) {
    Engine engine;
    LogCapture log;
    Rig rig = heldRig(engine, kindOf("cranecontroller"));
    Transform& t = rig.root->transform();
    t.setEulerAngles({0, 0, -90});
    simulate(engine, 1.0);
    t.setEulerAngles({0, 30, 0});
    simulate(engine, 2.5);
    EXPECT_FALSE(rig.drive->respawn);
    // A righting would have left the heading at 35.
    EXPECT_NEAR(heading(t), 30.f, 1e-3f) << "not turned by a righting";
    // The line is logged as the wait begins, so it is there although no righting followed.
    EXPECT_EQ(linesReading(log, "respawn"), 1);

    t.setEulerAngles({0, 30, 90});
    simulate(engine, 3.1);
    EXPECT_EQ(linesReading(log, "respawn"), 2);
    EXPECT_TRUE(upright(t));
}

TEST(TipOverTest, AMachineDeactivatedDuringTheWaitStartsAFreshRespawnWhenItComesBack) {
    Engine engine;
    LogCapture log;
    Rig rig = heldRig(engine, kindOf("DumpTruckController"));
    Transform& t = rig.root->transform();
    t.setEulerAngles({0, 0, 90});
    simulate(engine, 1.0);
    rig.root->setActive(false);
    EXPECT_FALSE(rig.drive->respawn);
    simulate(engine, 1.0);
    rig.root->setActive(true);
    // Had the old wait carried on, its first second plus these 2.9 would have righted the machine
    // already.
    simulate(engine, 2.9);
    EXPECT_FALSE(upright(t));
    simulate(engine, 0.2);
    EXPECT_TRUE(upright(t));
    EXPECT_EQ(linesReading(log, "respawn"), 2);
}

}  // namespace
}  // namespace gw::test
