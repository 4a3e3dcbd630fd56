#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/puzzle/DistortedPuzzleStart.h"
#include "game/puzzle/PuzzleDrag.h"
#include "game/puzzle/puzzleUImanager.h"

class TavreloSDK;

namespace gw::test {

// Frames of 1/64 s add up to game times that binary floating point holds exactly.
constexpr double kFrame = 1.0 / 64.0;

// A puzzle scene made in code, laid out as the real one: an orthographic main camera looking at
// the board plane, the manager with its panels and texts, the board with its hint marker, an
// "out" square on the screen's upper left, a pause button on the HUD, and eight levels of four
// square pieces (2 x 2, each 1.6 wide) whose places are kPlaces. Level kEmptyLevel has tiles
// but no child named "piece". The pieces are cut from the real settings resource, which a test
// may change first (scatterAt). Scene 4 of the build list is this scene; scenes 0 to 3 are
// empty, so the panels have somewhere to go. The ad facade and analytics live across loads.
class PuzzleWorld {
public:
    PuzzleWorld();
    ~PuzzleWorld();

    // Stores the level, loads the puzzle scene and runs its first frames (the board's start,
    // then the pieces' first frame, which scatters them).
    puzzleUImanager& startLevel(int level);

    void frames(int n);
    // Runs frames of kFrame real seconds until `seconds` more have passed.
    void run(double seconds);
    int sceneIndex() const;

    // Every piece scatters to (x, y): the settings' ranges shrunk to that point.
    void scatterAt(float x, float y);
    // The pieces of the current level, in child order, and one of them.
    std::vector<DistortedPuzzleStart*> pieces() const;
    DistortedPuzzleStart& piece(int i) const { return *pieces().at(static_cast<size_t>(i)); }
    // Lays a piece on the board at `at` as if it had been scattered there.
    void lay(DistortedPuzzleStart& piece, const Vec2& at);

    // The finger, in world coordinates on the board plane: each feeds the pointer and runs
    // one frame.
    void press(const Vec2& at);
    void moveTo(const Vec2& at);
    void release();
    // Press on `from`, move to `to`, release: the player's drag of what lies at `from`.
    void drag(const Vec2& from, const Vec2& to);
    // Drags every piece onto its place, in reverse child order (the last piece lies on top).
    void solve();

    // How often an analytics event of this name was logged (queued or sent) in this world.
    int eventCount(const std::string& name) const;
    TavreloSDK& facade() const;
    int coins() const;

    static constexpr int kEmptyLevel = 5;
    static constexpr float kPieceSize = 1.6f;
    static const Vec2 kPlaces[4];
    // Rewards and seconds of every level.
    static constexpr int32_t kReward = 100;
    static constexpr float kStartTime = 240.f;

    // Given to the manager's levelTimes by each load of the scene.
    std::vector<float> levelTimes;

    LogCapture log;
    Prefs prefs = Prefs::inMemory();
    Engine engine;
    puzzleUImanager* manager = nullptr;
    PuzzleDrag* board = nullptr;
    GameObject* pauseButton = nullptr;
    GameObject* out = nullptr;

private:
    void build(Engine& e);
    void buildLevel(Engine& e, int index, GameObject& parent);
    GameObject* panel(Engine& e, GameObject& canvas, const char* name);
    void feed(const Vec2& at, int kind);
};

}  // namespace gw::test
