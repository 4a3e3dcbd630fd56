// Logging analytics events while the client is ready: the name rule, the client and the append
// to events.jsonl, per event. Run from the build folder: bench/services/gw_bench_services
// (the log goes to a fresh folder under the system's temporary folder).
#include <benchmark/benchmark.h>
#include <stdlib.h>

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

void logEvents(benchmark::State& state, const std::string& durability) {
    ReadyServices s(durability);
    for (auto _ : state) s.firebase->LogFirebaseEvent("GamePlay_", "levelFinishPanel_", 3);
    state.counters["events_in_log"] =
        static_cast<double>(gw::EventLog::read(s.dir / gw::AnalyticsClient::kLogFileName).size());
}

// Each event on the disk before the call returns (fdatasync per event): the game's setting.
void BM_LogFirebaseEvent_DurableOnDisk(benchmark::State& state) {
    logEvents(state, "sync");
}
// Each event handed to the operating system (survives a crash of the game, not a power cut).
void BM_LogFirebaseEvent_DurableInOs(benchmark::State& state) {
    logEvents(state, "os");
}

// The name rule alone, for the breakdown.
void BM_EventNameRule(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FirebaseManager::EventName("GamePlay_", "levelFinishPanel_", 3));
}

}  // namespace

BENCHMARK(BM_LogFirebaseEvent_DurableOnDisk)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogFirebaseEvent_DurableInOs)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EventNameRule)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
