/*
 * Computes tutorial curves with the simulator itself. Each public function fills a fresh
 * SimulatorState with a catalogue mechanism's defaults and overrides a few fields. It then hands
 * the state to run, which calls CalculateIt and repacks the per-cycle Potential and Current tables
 * into Cycles.
 */
#include "tutorials/Curves.h"

#include "core/Catalogue.h"
#include "core/RunDriver.h"

#include <memory>

namespace tarnix {

namespace {

constexpr int OxidationMechanism = 0; // A → A⁺ + e⁻
constexpr int ReductionMechanism = 2; // A + e⁻ → A⁻ → B

// Reads steps 1 to PointsPerCycle of each cycle and prepends the previous cycle's last point. With
// 400 points per cycle, every trace has 401 points, and cycle 2 begins exactly where cycle 1
// ended; cycle 1 begins at Einit with zero current. Currents are multiplied by 1000, or set to
// zero when withCurrent is false.
Cycles run(SimulatorState& s, bool withCurrent) {
    CalculateIt(s);
    const int cycles = static_cast<int>(s.Ncycles);
    const int points = static_cast<int>(s.PointsPerCycle);
    Cycles out;
    double lastPotential = s.Einit;
    double lastCurrent = 0;
    for (int c = 0; c < cycles; ++c) {
        std::vector<CurvePoint> trace;
        trace.reserve(points + 1);
        trace.push_back({lastPotential, lastCurrent});
        for (int p = 1; p <= points; ++p) {
            const double current = withCurrent ? s.Current[c][p] * 1000 : 0;
            trace.push_back({s.Potential[c][p], current});
        }
        lastPotential = trace.back().potential;
        lastCurrent = trace.back().current;
        out.push_back(std::move(trace));
    }
    return out;
}

} // namespace

Cycles oxidationVoltammogram() {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[OxidationMechanism]);
    s->Ncycles = 1;
    return run(*s, true);
}

Cycles reductionVoltammogram() {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[ReductionMechanism]);
    s->HomRate[1] = 0; // no follow-up reaction: the couple stays chemically reversible
    s->Ncycles = 1;
    return run(*s, true);
}

Cycles appliedWaveform(int cycles) {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[ReductionMechanism]);
    s->HomRate[1] = 0;
    s->Einit = 0;
    s->ScanDirection = -1;
    s->Ncycles = cycles;
    return run(*s, false);
}

} // namespace tarnix
