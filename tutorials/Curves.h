#pragma once
// Voltammograms and waveforms computed by the simulator for the tutorial
// figures, so that every curve a student reads is a real one.

#include <vector>

namespace tarnix {

struct CurvePoint {
    double potential; // V
    double current;   // µA, reduction positive
};

// One sweep cycle after another; each cycle opens with the point before its
// first step, so a trace starts exactly at the initial potential.
using Cycles = std::vector<std::vector<CurvePoint>>;

// A ⇌ A⁺ + e⁻ at 0.5 V, swept from −1 V up to +1 V and back: one cycle of
// the simulator's default experiment.
Cycles oxidationVoltammogram();

// A + e⁻ ⇌ A⁻ at −0.5 V, swept from +1 V down to −1 V and back.
Cycles reductionVoltammogram();

// The applied potential of a sweep from 0 V down to −1 V, up to +1 V and back
// to 0 V, cycle after cycle (currents are zero).
Cycles appliedWaveform(int cycles);

} // namespace tarnix
