#pragma once

#include "core/Catalogue.h"
#include "core/RunDriver.h"

#include <algorithm>
#include <memory>

namespace tarnix::test {

// A state set up like the simulator screen after choosing a mechanism (1 to 6).
// The record is large, so it lives on the heap.
inline std::unique_ptr<SimulatorState> mechanismState(int mechanism) {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[mechanism - 1]);
    return s;
}

// Largest magnitude of the anodic (negative) and cathodic (positive) current of cycle 0.
struct Extremes {
    double anodic = 0;
    double cathodic = 0;
};

inline Extremes extremes(const SimulatorState& s, int cycle = 0) {
    Extremes e;
    for (int p = 1; p <= static_cast<int>(s.PointsPerCycle); ++p) {
        e.anodic = std::max(e.anodic, -s.Current[cycle][p]);
        e.cathodic = std::max(e.cathodic, s.Current[cycle][p]);
    }
    return e;
}

} // namespace tarnix::test
