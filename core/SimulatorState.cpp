/*
 * Initialvalues restores the constants and the default mechanism values, including NumHet and
 * NumHomRates, which are set to the full capacity of 16.
 */
#include "core/SimulatorState.h"

namespace tarnix {

void Initialvalues(SimulatorState& s) {
    s.StepsPerSweep = 100;
    s.DefaultDiff = 1e-5;
    s.Faraday = 96486.71;
    s.GasConstant = 8.3143;
    s.Pi = 3.141592654;
    s.KinTolerance = 0.01;
    for (int i = 1; i <= ArrayLimit; ++i) {
        s.SpeciesConc[i] = 0;
        s.SpeciesDiff[i] = s.DefaultDiff;
    }
    s.NumHet = ArrayLimit;
    for (int i = 1; i <= ArrayLimit; ++i) {
        s.Alpha[i] = 0.5;
        s.FormalPotential[i] = 0;
        s.HetRate[i] = 1.0;
    }
    s.NumHomRates = ArrayLimit;
    for (int i = 1; i <= ArrayLimit; ++i) {
        s.HomRate[i] = 0;
    }
}

} // namespace tarnix
