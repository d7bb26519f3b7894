#pragma once
// The runs the benchmarks time, shared by the core's and the screen's
// benchmarks so that their figures compare.

#include "core/Catalogue.h"
#include "core/SimulatorState.h"

#include <memory>

namespace tarnix::bench {

// Mechanism 1 with its defaults: one cycle, no homogeneous kinetics.
inline std::unique_ptr<SimulatorState> defaultExperiment() {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[0]);
    return s;
}

// The heaviest run: mechanism 5 (five species, three steps), four cycles,
// with a reaction that really runs so that every method does its work.
inline std::unique_ptr<SimulatorState> heaviestRun(int method) {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[4]);
    s->Ncycles = 4;
    s->HomRate[1] = 0.5;
    s->Algorithm = methodOfCode(method);
    return s;
}

} // namespace tarnix::bench
