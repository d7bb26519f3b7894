// One run of the simulator, from the checks to the last stored point, beside
// the same run as a hand-written tight loop (the reference), beside the same
// run after 256-bit vector code has left the registers' upper halves dirty,
// and beside the same run on the baseline kernels. The ratios are printed at
// the end.

#include "Experiments.h"
#include "Ratios.h"
#include "TightLoop.h"
#include "WideVectors.h"

#include "core/RunDriver.h"
#include "core/VectorState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

// The same run with the kernels of the baseline instruction set, which the
// core uses on processors without the wide ones.
void baselineKernels(benchmark::State& state, Make make, int method) {
    auto s = make(method);
    const tarnix::KernelSet before = tarnix::kernelsInUse();
    tarnix::useKernels(tarnix::KernelSet::Baseline);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarnix::CalculateIt(*s));
        benchmark::ClobberMemory();
    }
    tarnix::useKernels(before);
}

// The tight loop is built for this machine and may fuse multiplications and
// additions, which the core does not; its currents must agree with the
// core's to within this fraction of the run's largest current.
constexpr double Agreement = 1e-12;

void tightLoop(benchmark::State& state, Make make, int method) {
    auto s = make(method);
    const tarnix::RunOutcome setup = tarnix::CalculateIt(*s);
    std::vector<double> current(static_cast<std::size_t>(s->Ncycles * s->PointsPerCycle));
    tarnix::bench::tightLoopRun(*s, setup, current);
    double largest = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        largest = std::max(largest, std::abs(s->Current[i / 200][i % 200 + 1]));
    }
    for (std::size_t i = 0; i < current.size(); ++i) {
        const double core = s->Current[i / 200][i % 200 + 1];
        if (!(std::abs(core - current[i]) <= Agreement * largest)) {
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
    if (tarnix::widestKernels() != tarnix::KernelSet::Baseline) {
        benchmark::RegisterBenchmark((name + "/baseline_kernels").c_str(), baselineKernels, make,
                                     method);
    }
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
