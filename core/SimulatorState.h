#pragma once
// Everything the simulator knows: the experiment, the mechanism, the values
// derived at the start of a run, the working state of a run and its results.
// The screens write parameters straight into this record; the run driver
// reads them, steps the simulation and stores the results here. What only a
// screen needs (which editor is open, the drawn scale, the detailed view)
// stays with the screen.

#include "core/KineticsMethods.h"

#include <array>
#include <cstdint>

namespace tarnix {

inline constexpr int ArrayLimit = 16;     // per-species, per-step, per-reaction capacity
inline constexpr int SpeciesStride = 280; // grid boxes reserved per species
inline constexpr int GridSize = ArrayLimit * SpeciesStride + 1;
inline constexpr int ResultCycles = 5;
inline constexpr int ResultPoints = 2001;
inline constexpr int PeakEntries = 7; // entries 1 to 6 are used

using ItemArray = std::array<double, ArrayLimit + 1>; // element 0 unused
using IndexArray = std::array<std::int32_t, ArrayLimit + 1>;
using Grid = std::array<double, GridSize>;
using ResultTable = std::array<std::array<double, ResultPoints>, ResultCycles>;
using PeakTable = std::array<double, PeakEntries>;

// Memory of the double-layer charging model, carried from one step to the next.
struct BackgroundMemory {
    double ChargeTime = 0;      // s since the charging last started over
    double ChargeDirection = 0; // sweep direction seen at the last call
    double ChargeAmplitude = 0; // mA, steady charging current
    double ChargeStart = 0;     // mA, background current when charging started over
    double ChargeTau = 0;       // s, time constant R*C*A
    double ChargeDecay = 0;     // exp(-ChargeTime / ChargeTau)
};

// Pivots of the Crank-Nicolson elimination of one species. They depend only on
// the species' model diffusion coefficient and the distance from the far end
// of the grid, so they are worked out once per coefficient.
struct CrankNicolsonPivots {
    double lambda = 0;
    std::array<double, SpeciesStride> inverse{}; // 1 / pivot, k boxes from the far end
};

struct SimulatorState {
    // Constants (set by Initialvalues).
    int StepsPerSweep = 100;
    double DefaultDiff = 1e-5;   // cm^2/s
    double Faraday = 96486.71;   // C/mol
    double GasConstant = 8.3143; // J/(mol K)
    double Pi = 3.141592654;
    double KinTolerance = 0.01;

    // Experiment parameters.
    double Einit = -1.0;   // V
    double Eposlim = 1.0;  // V
    double Eneglim = -1.0; // V
    int ScanDirection = 1; // +1 or -1: direction of the first sweep
    double Ncycles = 1;
    double ScanRate = 0.1;          // V/s
    bool BackgroundOn = false;      // background (charging) current
    double Temperature = 298;       // K
    double ElectrodeDiameter = 0.4; // cm
    double Capacitance = 50;        // uF/cm^2
    double CellResistance = 1000;   // ohm
    double SimDiffCoef = 0.45;      // dimensionless
    KineticsMethod Algorithm = KineticsMethod::None;

    // Mechanism description.
    int MechanismNumber = 0;
    std::int32_t NumSpecies = 0;
    double NumHet = 0;
    double NumHomRates = 0;
    std::int32_t NumOneStep = 0;
    std::int32_t NumTwoStep = 0;
    std::int32_t NumHomReactions = 0;
    int NumElectrons = 1;
    ItemArray SpeciesConc{};     // mol/L
    ItemArray SpeciesDiff{};     // cm^2/s
    ItemArray FormalPotential{}; // V
    ItemArray HetRate{};         // cm/s
    ItemArray Alpha{};
    ItemArray HomRate{};                        // 1/s
    std::array<std::int32_t, 66> CoupleTable{}; // kind * 16 + k
    IndexArray CoupleSpecies1{};
    IndexArray CoupleSpecies2{};
    IndexArray CoupleSpecies3{};
    IndexArray ForwardRateIndex{};
    IndexArray ReverseRateIndex{};
    IndexArray HomReactant{};
    IndexArray HomProduct{};

    // Derived at the start of a run.
    double TimeStep = 0; // s
    double PointsPerCycle = 200;
    double ElectrodeArea = 0; // cm^2
    double MaxConc = 0;       // mol/L
    double FoverRT = 0;       // 1/V
    ItemArray ModelDiff{};
    ItemArray ModelHetRate{};
    ItemArray ModelHomRate{};

    // Working state of a run.
    int PointIndex = 0;
    double CycleIndex = 0;
    double Eapp = 0; // V
    double Zfar = 0; // mA once scaled
    ItemArray SpeciesFlux{};
    std::int16_t GridPoints = 0;
    Grid Conc{};    // mol/L, species * 280 + box
    Grid NewConc{}; // mol/L, same layout
    ItemArray KinWork1{}, KinWork2{}, KinWork3{}, KinWork4{};
    ItemArray FluxWork1{}, FluxWork2{};
    BackgroundMemory Charge;
    std::array<CrankNicolsonPivots, ArrayLimit + 1> Pivots{};

    // Results.
    ResultTable Current{};   // mA, [cycle][point], point 0 unused
    ResultTable Potential{}; // V
    PeakTable CathPeakCurrent{};
    PeakTable CathPeakPotential{};
    int CathPeakCount = 1;
    PeakTable AnodPeakCurrent{};
    PeakTable AnodPeakPotential{};
    int AnodPeakCount = 1;
    double RunMaxCurrent = 0; // mA, largest current of a tutorial run
    double RunMinCurrent = 0; // mA, smallest current of a tutorial run
};

// Resets the mechanism-dependent part of the record to its defaults: the
// constants, every species at zero concentration and the default diffusion
// coefficient, every electron transfer at alpha 0.5, E 0 V and ks 1 cm/s,
// every homogeneous rate constant 0. The background setting is left alone,
// so it stays as its controls show it.
void Initialvalues(SimulatorState& s);

// Index of box j of species s in Conc and NewConc.
constexpr int gridIndex(int species, int box) {
    return species * SpeciesStride + box;
}

} // namespace tarnix
