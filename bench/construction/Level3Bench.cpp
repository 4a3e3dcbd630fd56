// Construction level index 3 (the cutter) headless, as the game runs it: the real scene from the
// build list, past the intro, then the machine driving for 60 s of game time at 1/60 s frames.
// Reported: simulated seconds per wall-clock second ("realtime_x"); the goal is 200 or more.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/assets/BuildList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServicesSetup.h"
#include "game/construction/gamemanager.h"
#include "game/machines/cutterController.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kDriveFrames = 60 * 60;  // 60 s
constexpr int kTurnEvery = 240;        // frames between steering changes

void BM_Level3Driving60s(benchmark::State& state) {
    gw::LogCapture quiet;
    gw::Prefs prefs = gw::Prefs::inMemory();
    gw::PlayerPrefs::use(&prefs);
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        gw::Engine engine;
        gw::setUpServices(engine, {});
        std::string error;
        engine.setBuildList(gw::loadBuildList(error));
        prefs.setInt("levelNumber", 3);
        if (!engine.loadScene(2)) {
            state.SkipWithError(("construction scene: " + engine.lastSceneError()).c_str());
            break;
        }
        // The intro's OK button presses itself 11 s after the sequence starts.
        for (int i = 0; i < 12 * 60; ++i) engine.tick(kFrame);
        gw::gamemanager* gm = gw::gamemanager::instance();
        gw::GameObject* car = gm && gm->cars.size() > 3 ? gm->cars[3].get() : nullptr;
        auto* cutter = car ? car->getComponent<gw::cutterController>() : nullptr;
        if (!cutter) {
            state.SkipWithError("level 3 has no cutterController on its machine");
            break;
        }
        cutter->moveInputFunc(1);
        const auto start = Clock::now();
        for (int i = 0; i < kDriveFrames; ++i) {
            if (i % kTurnEvery == 0) cutter->steerInputFunc((i / kTurnEvery) % 3 - 1);
            engine.tick(kFrame);
        }
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        simulated += kDriveFrames * kFrame;
    }
    gw::PlayerPrefs::use(nullptr);
    state.counters["realtime_x"] = wall > 0 ? simulated / wall : 0.0;
}
BENCHMARK(BM_Level3Driving60s)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
