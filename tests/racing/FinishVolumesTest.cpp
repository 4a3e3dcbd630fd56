/*
 * Checks the volumes that decide a race: a car's finish volume stays inactive until that car
 * passes the gate, and crossing it then settles the outcome once. The first test places cars in
 * the volumes by hand; the second lets the opponent drive a whole lap by itself.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/racing/aicontroller.h"
#include "game/racing/aifinishtrigger.h"
#include "game/racing/finishfailtrigger.h"
#include "tests/racing/RaceWorld.h"

namespace gw::test {
namespace {

// A car is driven through a volume by placing it there: it enters at the next physics step.
TEST(FinishVolumesTest, AFinishVolumeFiresOnlyAfterTheGateAndOnlyOnce) {
    // The same course is run for the player, who wins by it, and for the opponent, whose finish
    // loses the race.
    for (const bool player : {true, false}) {
        RaceWorld world;
        racinggamemanager& m = world.startLevel(1);
        world.startRace();
        GameObject& car = player ? world.car() : world.opponent();
        GameObject& finish = world.named(player ? "PlayerFinish" : "AIFinish");
        GameObject& other = world.named(player ? "AIFinish" : "PlayerFinish");
        const Vec3 lane(player ? -3.f : 3.f, 0.3f, 0.f);
        // Crossing the finish before the gate must leave the race undecided.
        world.place(car, lane + Vec3(0.f, 0.f, RaceWorld::kFinishZ));
        world.frames(2);
        EXPECT_EQ(m.outcome(), racinggamemanager::Outcome::Racing) << player << ": not armed";
        world.place(car, lane + Vec3(0.f, 0.f, RaceWorld::kGateZ));
        world.frames(2);
        EXPECT_TRUE(finish.activeSelf()) << player;
        EXPECT_FALSE(other.activeSelf()) << player << ": each car arms its own";
        world.place(car, lane + Vec3(0.f, 0.f, RaceWorld::kFinishZ));
        world.frames(2);
        EXPECT_EQ(m.outcome(),
                  player ? racinggamemanager::Outcome::Won : racinggamemanager::Outcome::Lost);
        // once starts out true and is cleared when the volume fires, so false means it has done
        // its work.
        const bool fired = player ? !finish.getComponent<finishfailtrigger>()->once
                                  : !finish.getComponent<aifinishtrigger>()->once;
        EXPECT_TRUE(fired) << player;
        // Out and in again: the volume has done its work.
        world.place(car, lane + Vec3(0.f, 0.f, RaceWorld::kFinishZ - 20.f));
        world.frames(2);
        world.place(car, lane + Vec3(0.f, 0.f, RaceWorld::kFinishZ));
        world.frames(2);
        // Gives the delayed panel time to appear and be logged; a second firing would raise the
        // count to 2.
        world.run(5);
        const char* event = player ? "raceMode_levelFinishPanel_1" : "raceMode_levelFailedPanel_1";
        EXPECT_EQ(world.eventCount(event), 1) << player;
    }
}

TEST(FinishVolumesTest, TheOpponentDrivingItsLapArmsAndCrossesItsFinishAndLosesTheRace) {
    RaceWorld world;
    racinggamemanager& m = world.startLevel(6);
    world.startRace();
    // At most 1500 frames, so an opponent that gets stuck fails the check below instead of hanging
    // the test.
    for (int i = 0; i < 50 * 30 && m.outcome() == racinggamemanager::Outcome::Racing; ++i)
        world.frames(1);
    EXPECT_EQ(m.outcome(), racinggamemanager::Outcome::Lost);
    EXPECT_FALSE(PlayerPrefs::HasKey("raceplayed6"));
    // It kept to its lane and its wheels.
    const Transform& t = world.opponent().transform();
    EXPECT_NEAR(t.position().z, RaceWorld::kFinishZ, 4.f);  // its nose in the volume
    EXPECT_NEAR(t.position().x, 3.f, 1.f);
    // Allows a tilt of about 18 degrees at most.
    EXPECT_GT(t.up().y, 0.95f);
}

}  // namespace
}  // namespace gw::test
