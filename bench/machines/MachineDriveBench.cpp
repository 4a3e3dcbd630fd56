// Each machine prefab drives on flat ground for 60 s of game time, its pedal and steering
// worked through its controller, one physics step per frame. Reported: simulated seconds per
// wall-clock second (the counter "realtime_x"); the construction levels want 200 or more.

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/machines/DiggerController.h"
#include "game/machines/TruckController.h"
#include "game/machines/cranecontroller.h"
#include "game/machines/cutterController.h"
#include "game/machines/gripcrane.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 0.02;
constexpr int kFrames = 3000;    // 60 s
constexpr int kTurnEvery = 250;  // frames between steering changes

template <class Controller>
void driveMachine(benchmark::State& state, const char* prefab) {
    gw::LogCapture quiet;
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        gw::Engine engine;
        auto* ground = engine.createObject("Ground")->addComponent<gw::BoxCollider>();
        ground->size = {1000.f, 2.f, 1000.f};
        ground->center = {0.f, -1.f, 0.f};
        gw::GameObject* machine = gw::Prefabs::instantiate(engine, prefab);
        auto* c = machine ? machine->getComponent<Controller>() : nullptr;
        if (!c) {
            state.SkipWithError((std::string("cannot load ") + prefab).c_str());
            return;
        }
        engine.tick(kFrame);
        c->moveInputFunc(1);
        const auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            if (i % kTurnEvery == 0) c->steerInputFunc((i / kTurnEvery) % 3 - 1);
            engine.tick(kFrame);
        }
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        simulated += kFrames * kFrame;
    }
    state.counters["realtime_x"] = simulated / wall;
}

void Cutter(benchmark::State& s) {
    driveMachine<gw::cutterController>(s, "prefabs/machines/Cutter.json");
}
void Truck(benchmark::State& s) {
    driveMachine<gw::TruckController>(s, "prefabs/machines/Truck.json");
}
void Digger(benchmark::State& s) {
    driveMachine<gw::DiggerController>(s, "prefabs/machines/Digger.json");
}
void Crane(benchmark::State& s) {
    driveMachine<gw::cranecontroller>(s, "prefabs/machines/Crane.json");
}
void GripCrane(benchmark::State& s) {
    driveMachine<gw::gripcrane>(s, "prefabs/machines/GripCrane.json");
}

// Processor time of the calling thread: on a machine shared with other work, the wall clock of
// a pinned run also holds the time slices other processes took from it.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// N trucks driving side by side, 25 m apart, for 10 s of game time: the cost of a frame as the
// work grows (counters: ms_per_frame and cpu_ms_per_frame, the wall clock's and the thread's
// processor time, and us_per_machine_frame to read the growth by). The ground is 600 m square,
// room for the grid and its drive: on a box some kilometres across the wheels' rays lose the
// precision to find its top, and the trucks sink into it and stand (which a 4 km ground did).

void BM_TrucksDriving(benchmark::State& state) {
    gw::LogCapture quiet;
    const int n = static_cast<int>(state.range(0));
    constexpr int kScaleFrames = 500;
    double wall = 0.0, cpu = 0.0;
    for (auto _ : state) {
        gw::Engine engine;
        auto* ground = engine.createObject("Ground")->addComponent<gw::BoxCollider>();
        ground->size = {600.f, 2.f, 600.f};
        ground->center = {0.f, -1.f, 0.f};
        std::vector<gw::TruckController*> trucks;
        for (int i = 0; i < n; ++i) {
            gw::GameObject* m = gw::Prefabs::instantiate(engine, "prefabs/machines/Truck.json");
            auto* c = m ? m->getComponent<gw::TruckController>() : nullptr;
            if (!c) {
                state.SkipWithError("cannot load the truck");
                return;
            }
            m->transform().setPosition({static_cast<float>(i % 10) * 25.f - 112.5f, 0.5f,
                                        static_cast<float>(i / 10) * 25.f - 112.5f});
            trucks.push_back(c);
        }
        engine.tick(kFrame);
        for (auto* c : trucks) c->moveInputFunc(1);
        const auto start = Clock::now();
        const double cpu0 = threadSeconds();
        for (int i = 0; i < kScaleFrames; ++i) {
            if (i % kTurnEvery == 0)
                for (auto* c : trucks) c->steerInputFunc((i / kTurnEvery) % 3 - 1);
            engine.tick(kFrame);
        }
        cpu += threadSeconds() - cpu0;
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        wall += s;
        state.SetIterationTime(s);
    }
    const double frames = static_cast<double>(state.iterations()) * kScaleFrames;
    state.counters["ms_per_frame"] = wall / frames * 1e3;
    state.counters["cpu_ms_per_frame"] = cpu / frames * 1e3;
    state.counters["us_per_machine_frame"] = wall / frames / n * 1e6;
}
// As many machine-frames for each count (runs of one truck are short, and one preemption
// would weigh on three of them as much as on the whole of a hundred trucks' run).
BENCHMARK(BM_TrucksDriving)
    ->Arg(1)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrucksDriving)
    ->Arg(10)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrucksDriving)
    ->Arg(100)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(Cutter)->Unit(benchmark::kMillisecond);
BENCHMARK(Truck)->Unit(benchmark::kMillisecond);
BENCHMARK(Digger)->Unit(benchmark::kMillisecond);
BENCHMARK(Crane)->Unit(benchmark::kMillisecond);
BENCHMARK(GripCrane)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
