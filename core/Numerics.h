#pragma once
// The model steps of one potential step: electrode flux, diffusion,
// homogeneous kinetics and the double-layer charging current. Each works on
// the simulator state and is called by the run driver once per step.

#include "core/KineticsMethods.h"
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

// The homogeneous reactions over one step in every box, from NewConc into
// Conc, by the given method (Crank-Nicolson's kinetics is Runge-Kutta's).
// The rate law does not change during a run, so what depends only on the
// rate constants and the method (the step matrix of the reacting species, or
// the decay factors of the exact integral) is built once, at construction;
// apply() then runs species by species over the contiguous boxes of the grid.
class KineticsStep {
public:
    KineticsStep(const SimulatorState& s, KineticsMethod algorithm);
    void apply(SimulatorState& s) const;

    // Whether the method writes the boxes of each species (else apply() copies them).
    const std::array<bool, ArrayLimit + 1>& touched() const { return touched_; }
    // apply() without the copies: only the species the method touches.
    void applyReactions(SimulatorState& s) const;

    // The step matrix, for methods other than None and Integral: row i gives the new
    // concentration of reactingSpecies(i) from those of all reacting species.
    int reacting() const { return reacting_; }
    int reactingSpecies(int i) const { return reactingSpecies_[i]; }
    double matrix(int i, int k) const { return matrix_[i * ArrayLimit + k]; }

private:
    void applyBoxes(SimulatorState& s) const;
    void applyBaseline(SimulatorState& s) const;
    void applyWide(SimulatorState& s) const;

    enum class Kind { Copy, Matrix, Exact };
    struct ExactTerm {
        int reactant = 0, product = 0;
        double kf = 0, kb = 0, sum = 0, decay = 0;
    };
    Kind kind_ = Kind::Copy;
    int species_ = 0;
    std::array<bool, ArrayLimit + 1> touched_{}; // species whose boxes the method writes
    int reacting_ = 0;
    std::array<int, ArrayLimit> reactingSpecies_{};
    std::array<double, ArrayLimit * ArrayLimit> matrix_{};
    int terms_ = 0;
    std::array<ExactTerm, ArrayLimit> exact_{};
};

// One step of diffusion and of the homogeneous reactions: the same as
// explicitDiffusion (crankNicolsonDiffusion when implicit) followed by
// kinetics.apply(s), in both grids. Under the explicit scheme the species no
// reaction touches are diffused into both grids at once, without the copy.
void diffuseAndReact(SimulatorState& s, const KineticsStep& kinetics, bool implicit);

// One step of the homogeneous reactions, the step built and applied at once.
void KinMethod(SimulatorState& s, KineticsMethod algorithm);

// Background (charging) current of the present step, mA, from the sweep
// direction after any reversal and the previous step's background current.
double background(SimulatorState& s, double direction, double previous);

} // namespace tarnix
