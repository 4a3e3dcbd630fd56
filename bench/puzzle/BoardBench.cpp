// A frame of the puzzle board headless, as the game runs it: the real puzzle scene from the
// build list at its largest level (36 pieces), one piece held under the finger and dragged to
// and fro over the scattered pieces, away from its place and from the board's edges. Each
// iteration is one frame of 1/60 s: the pointer moves, then the engine runs the frame (input,
// the 2D physics' steps and contacts, the board, every piece's snap test, the countdown).
// The goal is under 0.2 ms of CPU a frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/assets/BuildList.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServicesSetup.h"
#include "engine/ui/UiInput.h"
#include "game/puzzle/DistortedPuzzleStart.h"
#include "game/puzzle/PuzzleDrag.h"
#include "game/puzzle/puzzleUImanager.h"

namespace gw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLargestLevel = 7;

Vec2 onScreen(const Vec3& world) {
    return Vec2(Camera::main()->worldToScreenPoint(world));
}

void BM_PuzzleBoardFrameWhileDragging(benchmark::State& state) {
    LogCapture quiet;
    Prefs prefs = Prefs::inMemory();
    PlayerPrefs::use(&prefs);
    {
        Engine engine;
        setUpServices(engine, {});
        std::string error;
        engine.setBuildList(loadBuildList(error));
        prefs.setInt("puzzleLevel", kLargestLevel);
        if (!engine.loadScene(puzzleUImanager::kPuzzleScene)) {
            state.SkipWithError(("puzzle scene: " + engine.lastSceneError()).c_str());
            PlayerPrefs::use(nullptr);
            return;
        }
        for (int i = 0; i < 3; ++i) engine.tick(kFrame);
        PuzzleDrag* board = PuzzleDrag::instance();
        if (!board || board->puzzlesList.size() != 36) {
            state.SkipWithError("the largest level has no 36 pieces on the board");
            PlayerPrefs::use(nullptr);
            return;
        }
        // The last piece lies on top where pieces overlap: the press at its centre picks it.
        GameObject& held = *board->puzzlesList.back();
        UiInput& ui = engine.system<UiInput>();
        const Vec2 start = onScreen(held.transform().position());
        ui.pointerDown(0, start.x, start.y);
        engine.tick(kFrame);
        if (board->Selectedpuzzlle.get() != &held) {
            state.SkipWithError("the press did not pick the piece");
            PlayerPrefs::use(nullptr);
            return;
        }
        // To and fro across the scattered pieces, a circle of 1.5 units around (4, -0.5).
        int frame = 0;
        for (auto _ : state) {
            const double turn = 0.05 * frame++;
            const Vec3 at{4.f + 1.5f * static_cast<float>(std::cos(turn)),
                          -0.5f + 1.5f * static_cast<float>(std::sin(turn)), 0.f};
            const Vec2 p = onScreen(at);
            ui.pointerMove(0, p.x, p.y);
            engine.tick(kFrame);
        }
        if (board->Selectedpuzzlle.get() != &held)
            state.SkipWithError("the piece was let go during the run");
    }
    PlayerPrefs::use(nullptr);
}
// 10000 frames: 167 s of the level's 300, so the countdown never ends inside the run.
BENCHMARK(BM_PuzzleBoardFrameWhileDragging)->Unit(benchmark::kMicrosecond)->Iterations(10000);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
