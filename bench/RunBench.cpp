// One run of the simulator, from the checks to the last stored point.

#include "core/Catalogue.h"
#include "core/RunDriver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void run(benchmark::State& state, int mechanism, double cycles, int algorithm) {
    auto s = std::make_unique<tarnix::SimulatorState>();
    tarnix::applyMechanismDefaults(*s, tarnix::simulatorCatalogue()[mechanism - 1]);
    s->Ncycles = cycles;
    s->HomRate[1] = 0.5; // a reaction that really runs, so every method does its work
    if (algorithm >= 0) {
        s->Algorithm = algorithm;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarnix::CalculateIt(*s));
        benchmark::ClobberMemory();
    }
}

void DefaultExperiment(benchmark::State& state) {
    run(state, 1, 1, -1);
}
BENCHMARK(DefaultExperiment);

// The heaviest run: mechanism 5 (five species, three steps), four cycles.
void HeaviestRun(benchmark::State& state) {
    run(state, 5, 4, static_cast<int>(state.range(0)));
}
BENCHMARK(HeaviestRun)->DenseRange(0, 6)->ArgName("method");

} // namespace

BENCHMARK_MAIN();
