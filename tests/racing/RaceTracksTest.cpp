// The eight real tracks of the racing scene, run as the game runs them: the count-down's
// sounds, and the opponent's lap with the player standing on the grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/racing/RaceRules.h"
#include "game/racing/aicontroller.h"
#include "game/racing/racinggamemanager.h"
#include "tests/boot/GameWorld.h"

namespace gw::test {
namespace {

constexpr int kRacingScene = racinggamemanager::kRacingScene;
// The road is 12 m wide and the opponent about 2 m: its centre this far from the centre line
// keeps all four wheels on the asphalt.
constexpr float kOnTheRoad = 5.f;
constexpr float kMostLean = 10.f;  // degrees from upright, well short of a tip-over

// The racing scene of the build with the level stored as the menu stores it.
struct TrackWorld : GameWorld {
    explicit TrackWorld(int level) {
        engine.system<AudioSystem>().setAssetsDir(GW_ASSETS_DIR);
        std::string error;
        engine.setBuildList(loadBuildList(error));
        EXPECT_EQ(error, "");
        PlayerPrefs::SetInt("raceLevel", level);
        load(kRacingScene);
        frames(1);
        race = racinggamemanager::instance();
        EXPECT_NE(race, nullptr);
    }
    racinggamemanager* race = nullptr;
};

// The distance on the ground from a point to a line through the points, in order.
float offLine(const Vec3& at, const std::vector<Vec3>& line) {
    float nearest = 1e9f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 a(line[i].x, line[i].z), b(line[i + 1].x, line[i + 1].z), p(at.x, at.z);
        const Vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
        nearest = std::min(nearest, glm::length(p - (a + t * ab)));
    }
    return nearest;
}

// Three, two and one beep alike, 0.85 s apart, and "go" is a sound of its own; every clip is
// there to be read.
TEST(RaceTracksTest, TheCountDownBeepsOnThreeTwoAndOneThenSoundsGo) {
    TrackWorld world(0);
    const char* const names[] = {"/ThreeSound", "/TwoSound", "/OneSound", "/GoSound"};
    std::vector<AudioSource*> sounds;
    for (const char* name : names) {
        AudioSource* s = world.component<AudioSource>(name);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->loadedClip(), nullptr) << name << " has no clip to play";
        sounds.push_back(s);
    }
    world.run(racinggamemanager::kCountStep / 2);  // between two steps
    for (size_t step = 0; step < sounds.size(); ++step) {
        for (size_t i = 0; i < sounds.size(); ++i)
            EXPECT_EQ(sounds[i]->playCount(), i <= step ? 1 : 0) << names[i] << " at " << step;
        world.run(racinggamemanager::kCountStep);
    }
    EXPECT_EQ(sounds[0]->clip.path, sounds[1]->clip.path);
    EXPECT_EQ(sounds[1]->clip.path, sounds[2]->clip.path);
    EXPECT_NE(sounds[3]->clip.path, sounds[0]->clip.path);
    EXPECT_TRUE(world.race->isTime);
}

// With the player standing still the opponent drives its lap on the road and upright, and wins.
struct OpponentLap : ::testing::TestWithParam<int> {};

TEST_P(OpponentLap, TheOpponentKeepsToTheRoadUprightAndWinsIfThePlayerStands) {
    const int level = GetParam();
    TrackWorld world(level);
    racinggamemanager& race = *world.race;
    ASSERT_TRUE(world.runUntil([&] { return race.isTime; }, 5));
    const std::string root = "/Levels/Level" + std::to_string(level);
    std::vector<Vec3> line;
    for (Transform* w : world.at(root + "/RacingLine")->transform().children())
        line.push_back(w->position());
    ASSERT_GT(line.size(), 10u);
    const Transform& opponent = race.enemyCar()->transform();
    float widest = 0.f, leanest = 1.f;
    const bool ended = world.runUntil(
        [&] {
            widest = std::max(widest, offLine(opponent.position(), line));
            leanest = std::min(leanest, opponent.up().y);
            return race.outcome() != racinggamemanager::Outcome::Racing;
        },
        race::kTimeLimit);
    ASSERT_TRUE(ended);
    EXPECT_EQ(race.outcome(), racinggamemanager::Outcome::Lost);
    EXPECT_LT(race.time, 180.f) << "the opponent's lap, not the clock, ends the race";
    EXPECT_LT(widest, kOnTheRoad) << "metres off the centre line";
    EXPECT_GT(leanest, std::cos(glm::radians(kMostLean)));
    std::printf(
        "level %d: the opponent's lap %.1f s, at most %.2f m off the centre line, "
        "%.1f degrees from upright\n",
        level, race.time, widest, glm::degrees(std::acos(std::min(1.f, leanest))));
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, OpponentLap, ::testing::Range(0, race::kLevelCount),
                         [](const ::testing::TestParamInfo<int>& track) {
                             return "Level" + std::to_string(track.param);
                         });

}  // namespace
}  // namespace gw::test
