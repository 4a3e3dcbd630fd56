// One frame of the engine with many objects, each holding a component with a trivial update.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace gw {
namespace {

class Counter final : public Component {
    GW_COMPONENT_DECL(Counter)

public:
    void update() override { ++ticks; }
    int ticks = 0;
};
GW_COMPONENT(Counter);

constexpr double kFrame = 1.0 / 60.0;

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.createObject("Object")->addComponent<Counter>();
    engine.tick(kFrame);  // starts
    for (auto _ : state) engine.tick(kFrame);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.tick(kFrame);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
