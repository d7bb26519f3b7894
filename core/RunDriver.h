#pragma once
// One run of the simulator: the parameter checks, the set-up of the model
// quantities and the grid, and the triangular potential sweep through every
// cycle. The outcome tells a screen what to show; the run itself knows
// nothing of screens.

#include "core/SimulatorState.h"

#include <functional>
#include <string_view>

namespace tarnix {

enum class ParameterPanel {
    Signal,      // the signal panel shown, the cell panel and the editor boxes hidden
    Cell,        // the cell panel shown, the signal panel and the editor boxes hidden
    SpeciesOnly, // signal and cell panels, reaction and electron-transfer boxes hidden
};

enum class RunVariant {
    Simulator, // all eight checks; follows the peaks
    Tutorial,  // no capacitance or resistance checks; follows the largest and smallest current
};

struct RunOutcome {
    int failedCheck = 0; // 0 when the run finished, else the number of the refusing check
                         // (9: the numbers of the run stopped being finite)
    std::string_view message;
    ParameterPanel panel = ParameterPanel::Signal;
    bool rerunInitialPotential = false; // the initial-potential control's change handler runs again
    int speciesEditor = 0;              // species whose editor opens, 0 for none

    // Quantities of the finished run.
    double PotentialStep = 0; // V
    double GridSpacing = 0;   // cm
    double CurrentFactor = 0; // mA per dimensionless current

    bool finished() const { return failedCheck == 0; }
};

namespace messages {
inline constexpr std::string_view SwitchingOrder =
    "The positive switching potential is lower than the negative switching potential.";
inline constexpr std::string_view SimDiffZero =
    "Simulator Diffusion Coeff. can NOT be zero for this simulation.";
inline constexpr std::string_view CapacitanceZero =
    "Capacitance can NOT be zero for this simulation when the background current is on.";
inline constexpr std::string_view ResistanceZero =
    "The cell resistance can not be zero for this simulation when the background current is on.";
inline constexpr std::string_view InitialAbove =
    "The initial potential is higher than the positive switching potential.";
inline constexpr std::string_view InitialBelow =
    "The initial potential is lower than the negative switching potential.";
inline constexpr std::string_view SpeciesDiffZero =
    "Division by zero, please reset species diffusion.";
inline constexpr std::string_view AllConcZero =
    "All of the concentrations can NOT be zero, please reset.";
// A run whose current stops being a finite number: check 9, made at every
// step; the signal panel opens, and nothing is drawn from the run.
inline constexpr std::string_view Unstable =
    "The simulation became numerically unstable, please change the parameters.";
} // namespace messages

// Watches a run: called after every stored point, once the diffusion and the
// kinetics of that step have left the concentrations of the next time in Conc.
// Cycles are counted from 0, points from 1, as in Potential and Current.
using PointObserver = std::function<void(const SimulatorState& s, int cycle, int point)>;

// Checks the parameters and, if they pass, computes every point of every
// cycle into Potential and Current, with the peak tables (or, for the
// tutorial, RunMaxCurrent and RunMinCurrent). RunDone is set by the screen
// once the results are drawn. The observer, when given, only reads.
RunOutcome CalculateIt(SimulatorState& s, RunVariant variant = RunVariant::Simulator,
                       const PointObserver& afterPoint = nullptr);

// Boxes of each species that a run fills with the bulk concentration before
// the sweep (10 + 6 sqrt(SimDiffCoef x points per cycle)); no step reaches
// further into the solution.
int filledGridBoxes(const SimulatorState& s);

} // namespace tarnix
