#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/construction/gamemanager.h"

class TavreloSDK;

namespace gw::test {

// Frames of 1/64 s add up to game times that binary floating point holds exactly.
constexpr double kFrame = 1.0 / 64.0;

// A construction scene made in code, as the scene file lays it out: 21 levels, each with its
// environment holding a "startposition" marker, its machine (named as the triggers expect,
// with a physics body and, where the tests stop or slow it, its drive controller), its
// control panel, fixed camera, task text and progress bar; a HUD with the manager's texts
// and panels; and one object, named after the field, for every other object the manager
// refers to. Scene 2 of the build list is this scene; scenes 0, 1, 3 and 4 are empty, so the
// navigation has somewhere to go. The ad facade and the analytics service live across loads.
class ConstructionWorld {
public:
    ConstructionWorld();
    ~ConstructionWorld();

    // Stores the level index, loads the construction scene and runs its first frame, in
    // which the manager starts.
    gamemanager& startLevel(int index);
    // Loads the construction scene for the level without running a frame.
    gamemanager& loadLevel(int index);

    void frames(int n);
    // Runs frames of kFrame real seconds until `seconds` more have passed.
    void run(double seconds);
    int sceneIndex() const;

    // A new object inside the current level's environment (so it goes with the scene).
    GameObject& addToLevel(const std::string& name);
    // How often an analytics event of this name was logged (queued or sent) in this world.
    int eventCount(const std::string& name) const;

    TavreloSDK& facade() const;

    // Runs inside the scene's construction, after the standard objects and before anything
    // wakes: a test adds what its level needs.
    std::function<void(ConstructionWorld&, gamemanager&)> extraSetUp;

    LogCapture log;
    Prefs prefs = Prefs::inMemory();
    Engine engine;
    gamemanager* gm = nullptr;
    // Reward and seconds every level starts with.
    static constexpr int32_t kReward = 100;
    static constexpr float kStartTime = 300.f;

private:
    void build(Engine& e);
};

// The name the triggers expect on the machine of a level.
const char* machineName(int level);

}  // namespace gw::test
