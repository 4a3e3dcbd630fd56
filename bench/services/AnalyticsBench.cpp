// Logging analytics events while the client is ready: the name rule, the client and the
// events.jsonl write at the frame's end, as the game pays for them. A frame sends N events
// through FirebaseManager, then ends (the client writes the frame's events and, durable on
// disk, syncs once); "per_event" is the cost of one event with its share of the frame's write.
// BM_RawAppendAndSync_20Lines is the floor on the same disk in the same run: the same bytes
// written and synced with two system calls.
// Times are wall-clock: the sync is a wait, not work. Run from the build folder:
// bench/services/gw_bench_services (the log goes to a fresh folder under the system's temporary
// folder, so the figure is that file system's sync).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/ServicesSetup.h"
#include "game/ads/TavreloSDK.h"
#include "game/services/FirebaseManager.h"

namespace {

constexpr int kEvents = 100000;
constexpr int kFrames = 2000;

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gw-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The services' object with the analytics client ready, writing to a fresh data folder.
struct ReadyServices {
    explicit ReadyServices(const std::string& durability) : dir(freshFolder()) {
        gw::PlayerPrefs::use(&prefs);
        gw::Log::setStderr(false);
        gw::setUpServices(engine, {"", "analytics.durability=" + durability, dir});
        gw::GameObject* services = engine.createObject("Services");
        services->addComponent<TavreloSDK>();
        firebase = services->addComponent<FirebaseManager>();
        firebase->InstantiateFirebase();
        while (!firebase->firebaseInitialized) engine.tick(1.0 / 60);
    }
    ~ReadyServices() {
        gw::Log::setStderr(true);
        gw::PlayerPrefs::use(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    gw::Prefs prefs = gw::Prefs::inMemory();
    gw::Engine engine;
    FirebaseManager* firebase = nullptr;
};

// One frame: `perFrame` events, then the frame's end as the engine runs it for the client.
void logFrames(benchmark::State& state, const std::string& durability, int perFrame) {
    ReadyServices s(durability);
    gw::AnalyticsClient& client = s.engine.system<gw::AnalyticsClient>();
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i)
            s.firebase->LogFirebaseEvent("GamePlay_", "levelFinishPanel_", 3);
        client.frameEnd(s.engine);
    }
    const double events = static_cast<double>(state.iterations()) * perFrame;
    state.counters["per_event"] =
        benchmark::Counter(events, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["events_in_log"] =
        static_cast<double>(gw::EventLog::read(s.dir / gw::AnalyticsClient::kLogFileName).size());
}

// The game's setting: every event on the disk when its frame ends (one fdatasync a frame).
void BM_Analytics_20PerFrame_DurableOnDisk(benchmark::State& state) {
    logFrames(state, "sync", 20);
}
// A frame with a single event pays the whole sync for it.
void BM_Analytics_1PerFrame_DurableOnDisk(benchmark::State& state) {
    logFrames(state, "sync", 1);
}
// Handed to the operating system at the frame's end (survives a crash of the game, not a
// power cut).
void BM_Analytics_20PerFrame_DurableInOs(benchmark::State& state) {
    logFrames(state, "os", 20);
}

// The floor: the same twenty lines appended and synced with plain system calls, no client, on
// the same file system in the same run.
void BM_RawAppendAndSync_20Lines(benchmark::State& state) {
    const std::filesystem::path dir = freshFolder();
    const std::filesystem::path file = dir / "raw.jsonl";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    std::string lines;
    for (int i = 0; i < 20; ++i)
        lines +=
            "{\"name\":\"GamePlay_levelFinishPanel_3\",\"game_time\":12.5,"
            "\"wall_time\":\"2025-06-01T10:20:30.123Z\"}\n";
    for (auto _ : state) {
        if (::write(fd, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()) ||
            ::fdatasync(fd) != 0)
            state.SkipWithError("write or sync failed");
    }
    ::close(fd);
    state.counters["per_event"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 20,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The name rule alone, for the breakdown.
void BM_EventNameRule(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FirebaseManager::EventName("GamePlay_", "levelFinishPanel_", 3));
}

}  // namespace

BENCHMARK(BM_Analytics_20PerFrame_DurableOnDisk)
    ->Iterations(kFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Analytics_1PerFrame_DurableOnDisk)
    ->Iterations(kFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Analytics_20PerFrame_DurableInOs)
    ->Iterations(kFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawAppendAndSync_20Lines)
    ->Iterations(kFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EventNameRule)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
