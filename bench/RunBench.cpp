// One run of the simulator, from the checks to the last stored point, beside
// the same run as a hand-written tight loop (the reference) and beside the
// same run after 256-bit vector code has left the registers' upper halves
// dirty. The ratios are printed at the end.

#include "Experiments.h"
#include "Ratios.h"
#include "TightLoop.h"
#include "WideVectors.h"

#include "core/RunDriver.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using tarnix::SimulatorState;
using Make = std::unique_ptr<SimulatorState> (*)(int);

std::unique_ptr<SimulatorState> defaultRun(int) {
    return tarnix::bench::defaultExperiment();
}

void core(benchmark::State& state, Make make, int method) {
    auto s = make(method);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarnix::CalculateIt(*s));
        benchmark::ClobberMemory();
    }
}

// The registers are dirtied right before each run (one instruction, so it
// stays inside the timed part); the run must clear them itself.
void afterWideVectors(benchmark::State& state, Make make, int method) {
    auto s = make(method);
    for (auto _ : state) {
        tarnix::bench::dirtyUpperVectorState();
        benchmark::DoNotOptimize(tarnix::CalculateIt(*s));
        benchmark::ClobberMemory();
    }
}

void tightLoop(benchmark::State& state, Make make, int method) {
    auto s = make(method);
    const tarnix::RunOutcome setup = tarnix::CalculateIt(*s);
    std::vector<double> current(static_cast<std::size_t>(s->Ncycles * s->PointsPerCycle));
    tarnix::bench::tightLoopRun(*s, setup, current);
    for (std::size_t i = 0; i < current.size(); ++i) {
        const double core = s->Current[i / 200][i % 200 + 1];
        if (std::bit_cast<std::uint64_t>(core) != std::bit_cast<std::uint64_t>(current[i])) {
            state.SkipWithError(
                ("the tight loop differs from the core at point " + std::to_string(i)).c_str());
            return;
        }
    }
    for (auto _ : state) {
        tarnix::bench::tightLoopRun(*s, setup, current);
        benchmark::DoNotOptimize(current.data());
        benchmark::ClobberMemory();
    }
}

void registerRun(const std::string& name, Make make, int method) {
    benchmark::RegisterBenchmark(name.c_str(), core, make, method);
    benchmark::RegisterBenchmark((name + "/tight_loop").c_str(), tightLoop, make, method);
    benchmark::RegisterBenchmark((name + "/after_wide_vectors").c_str(), afterWideVectors, make,
                                 method);
}

} // namespace

int main(int argc, char** argv) {
    registerRun("DefaultExperiment", defaultRun, 0);
    for (int method = 0; method <= 6; ++method) {
        registerRun("HeaviestRun/method:" + std::to_string(method), tarnix::bench::heaviestRun,
                    method);
    }
    return tarnix::bench::runBenchmarks(argc, argv);
}
