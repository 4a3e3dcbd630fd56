#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/racing/racinggamemanager.h"

class TavreloSDK;

namespace gw {
class aicontroller;
class racecontroller;
}  // namespace gw

namespace gw::test {

// Frames of 1/50 s: one physics step each, and game times that add up to whole steps.
constexpr double kFrame = 0.02;

// A racing scene made in code, laid out as the real one: eight levels on flat ground, each with
// the real car prefabs side by side at the start facing +Z (the player's at x -3, the
// opponent's at x 3), its intro camera, a route of waypoints for the opponent (straight ahead,
// kRouteLength long), checkpoint markers at z 30 (facing +Z) and z 60 (facing +X), a gate at z
// kGateZ and two finish volumes at z kFinishZ, all across the road. A HUD with the manager's
// texts and panels (the count-down panel up), the race map, the follow camera, the respawn
// marker and the sounds. Scene 3 of the build list is this scene; scenes 0, 1, 2 and 4 are
// empty, so the buttons have somewhere to go. The ad facade and analytics live across loads.
class RaceWorld {
public:
    RaceWorld();
    ~RaceWorld();

    // Stores the level, loads the racing scene and runs its first frame.
    racinggamemanager& startLevel(int level);
    // Runs the count-down up to the frame of the start signal: the race is on, its clock at 0.
    void startRace();

    void frames(int n);
    // Runs frames of kFrame real seconds until `seconds` more have passed.
    void run(double seconds);
    int sceneIndex() const;

    GameObject& car() const;       // the level's player car
    GameObject& opponent() const;  // the level's opponent car
    racecontroller& carDrive() const;
    aicontroller& opponentDrive() const;
    GameObject& level() const;
    GameObject& named(const std::string& nameInLevel) const;
    // Puts a car (and its body) at a place on the road, facing +Z, at rest.
    void place(GameObject& carObject, const Vec3& at) const;

    int eventCount(const std::string& name) const;
    TavreloSDK& facade() const;
    int coins() const;

    // Runs inside the scene's construction, after the standard objects, before anything wakes.
    std::function<void(RaceWorld&, Engine&)> extraSetUp;

    static constexpr float kGateZ = 80.f;
    static constexpr float kFinishZ = 120.f;
    static constexpr float kRouteLength = 200.f;
    static constexpr int32_t kReward = 300;

    LogCapture log;
    Prefs prefs = Prefs::inMemory();
    Engine engine;
    racinggamemanager* manager = nullptr;

private:
    void build(Engine& e);
    void buildLevel(Engine& e, int index, GameObject& parent);
};

}  // namespace gw::test
