// Loading a scene file of 5,000 objects with three components each, against nlohmann-json
// alone parsing the same text. The whole load (parse, check, build, resolve, awake) should stay
// within twice the bare parse; BM_SceneLoad reports both, timed side by side, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/JsonSceneSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw {
namespace {

constexpr int kRoots = 100;
constexpr int kChildrenPerRoot = 49;  // 100 roots of 50 objects: 5,000

class BenchMover : public Component {
    GW_COMPONENT_DECL(BenchMover)

public:
    float speed = 0.f;
    Vec3 axis{0.f};
    bool loop = false;
    void fields(Fields& f) override { f("speed", speed)("axis", axis)("loop", loop); }
    void awake() override { woken++; }
    static inline int woken = 0;
};
GW_COMPONENT(BenchMover);

class BenchTag : public Component {
    GW_COMPONENT_DECL(BenchTag)

public:
    std::string label;
    int32_t count = 0;
    Color tint;
    void fields(Fields& f) override { f("label", label)("count", count)("tint", tint); }
};
GW_COMPONENT(BenchTag);

class BenchLink : public Component {
    GW_COMPONENT_DECL(BenchLink)

public:
    Ref<GameObject> target;
    std::vector<float> weights;
    void fields(Fields& f) override { f("target", target)("weights", weights); }
};
GW_COMPONENT(BenchLink);

std::string object(int id, int linkTo, bool withChildren) {
    const std::string n = std::to_string(id);
    std::string o =
        R"({"name": "Object)" + n + R"(", "id": "o)" + n + R"(", "tag": "Untagged",)" +
        R"( "transform": {"position": [)" + n + R"(, 0.5, -2], "rotation": [0, 45, 0]},)" +
        R"( "components": [)" +
        R"({"type": "BenchMover", "fields": {"speed": 2.5, "axis": [0, 1, 0], "loop": true}},)" +
        R"({"type": "BenchTag", "fields": {"label": "part )" + n +
        R"(", "count": 3, "tint": [1, 0.5, 0.25, 1]}},)" +
        R"({"type": "BenchLink", "fields": {"target": "@o)" + std::to_string(linkTo) +
        R"(", "weights": [0.1, 0.2, 0.3]}}])";
    if (!withChildren) return o + "}";
    return o + R"(, "children": [)";
}

// 5,000 objects; each links to another one, forward or back, so references are resolved
// across the whole file.
const std::string& sceneText() {
    static const std::string text = [] {
        constexpr int total = kRoots * (kChildrenPerRoot + 1);
        std::string t = "{\"objects\": [\n";
        int id = 0;
        for (int r = 0; r < kRoots; ++r) {
            t += (r ? ",\n" : "") + object(id, (id * 7 + 13) % total, true);
            id++;
            for (int c = 0; c < kChildrenPerRoot; ++c, ++id)
                t += (c ? ",\n  " : "\n  ") + object(id, (id * 7 + 13) % total, false);
            t += "]}";
        }
        return t + "\n]}\n";
    }();
    return text;
}

double parseSeconds(const std::string& text) {
    const auto t0 = std::chrono::steady_clock::now();
    nlohmann::json j = nlohmann::json::parse(text, nullptr, true, true);
    benchmark::DoNotOptimize(j);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = sceneText();
    for (auto _ : state) state.SetIterationTime(parseSeconds(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParse)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SceneLoad(benchmark::State& state) {
    const std::string& text = sceneText();
    Log::setStderr(false);
    double load = 0.0, parse = 0.0;
    for (auto _ : state) {
        // A parse alone, then the whole load, in each iteration: the two see the same machine.
        parse += parseSeconds(text);
        Engine engine;
        engine.setBuildList(
            {{"bench", [&text] { return std::make_unique<JsonSceneSource>("bench.json", text); }}});
        BenchMover::woken = 0;
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = engine.loadScene(0);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!ok || BenchMover::woken != kRoots * (kChildrenPerRoot + 1)) {
            state.SkipWithError(("load failed: " + engine.lastSceneError()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
        load += seconds;
        // One frame runs the starts, so tearing the engine down is not a walk of a long list.
        engine.tick(1.0 / 60.0);
    }
    Log::setStderr(true);
    const double n = static_cast<double>(state.iterations());
    state.counters["parse_ms"] = parse / n * 1e3;
    state.counters["load_ms"] = load / n * 1e3;
    state.counters["load/parse"] = load / parse;
    state.counters["objects"] = kRoots * (kChildrenPerRoot + 1);
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_SceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
