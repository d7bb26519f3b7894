#pragma once
// A hand-written run of the simulator's algorithm: the same grid, steps and
// arithmetic as CalculateIt, written as one tight loop over small local
// arrays, each species' boxes contiguous, the box updates over vectors of four
// doubles (GCC vector extensions) and the kinetics built once per run. It is
// built for the machine's widest instruction set (-O2 -march=native), and is
// the reference the core's run is measured against.

#include "core/RunDriver.h"

#include <vector>

namespace tarnix::bench {

// Runs the sweep for the parameters in `prepared`, which must hold the model
// quantities of a finished CalculateIt with the same parameters (model
// diffusion, rate constants, F/RT) and no background current; `setup` is
// that run's outcome. Writes the current of every point, cycle after cycle,
// into `current` (sized by the caller). The kinetics step matrix is built by
// the core, once per run, as there.
void tightLoopRun(const SimulatorState& prepared, const RunOutcome& setup,
                  std::vector<double>& current);

} // namespace tarnix::bench
