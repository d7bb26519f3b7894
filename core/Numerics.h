#pragma once
// The model steps of one potential step: electrode flux, diffusion,
// homogeneous kinetics and the double-layer charging current. Each works on
// the simulator state and is called by the run driver once per step.

#include "core/SimulatorState.h"

namespace tarnix {

// Electrode flux at Eapp from the surface boxes of Conc: fills SpeciesFlux
// (amount taken out of each species' surface box in one step), Zfar
// (dimensionless electrons per step, reductions positive) and the forward and
// backward rate constants of each step used in FluxWork1 and FluxWork2.
void flux(SimulatorState& s);

// One time step of diffusion from Conc into NewConc over boxes 1 to
// GridPoints, with SpeciesFlux removed at the electrode.
void explicitDiffusion(SimulatorState& s);
void crankNicolsonDiffusion(SimulatorState& s);

// Rate law of the homogeneous reactions in one box: y holds the
// concentrations of species 1..NumSpecies, dy receives their rates of change
// per unit of dimensionless time.
void kinetics(const ItemArray& y, ItemArray& dy, const SimulatorState& s);

// The homogeneous reactions over one step in every box, from NewConc into
// Conc, by the method of the given code (0 none, 1 Euler, 2 adaptive Euler,
// 3 Runge-Kutta 4, 4 adaptive Runge-Kutta 4, 5 exact integral, 6 as 3).
void KinMethod(SimulatorState& s, int algorithm);

// Background (charging) current of the present step, mA, from the sweep
// direction after any reversal and the previous step's background current.
double background(SimulatorState& s, double direction, double previous);

} // namespace tarnix
