#pragma once
// What the textbook theory of cyclic voltammetry expects of a run, beside
// what the run gave: peak currents and potentials of a single couple
// (reversible, quasi-reversible, irreversible), the effect of a following
// chemical reaction on the return peak, the charging current, and the
// reversibility verdict that the detailed view shows. Planar semi-infinite
// diffusion throughout, as in the simulation. The formulas and their sources
// are given in Theory.cpp beside each function.
//
// Units as in the simulator: potentials V, concentrations mol/L, diffusion
// coefficients cm^2/s, rate constants cm/s and 1/s, areas cm^2, currents mA,
// capacitance uF/cm^2, resistance ohm, temperature K.

#include "core/SimulatorState.h"

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnix {

inline constexpr double NotApplicable = std::numeric_limits<double>::quiet_NaN();

// --- Formulas, usable on their own --------------------------------------------------------

// Randles-Sevcik peak current of a reversible wave, mA:
// ip = 0.4463 n F A C (n F v D / R T)^1/2.
double randlesSevcik(double n, double area, double diffusion, double concentration, double scanRate,
                     double temperature);
// The factor of n^3/2 A D^1/2 C v^1/2 in that formula, with C in mol/cm^3 and ip in A
// (2.69e5 at 298.15 K).
double randlesSevcikFactor(double temperature);

// Peak separation of a reversible couple, V, for a switch |Eswitch - E1/2| volts past the
// half-wave potential (n x 57.0 mV at 25 C for a distant switch).
double reversibleSeparation(double n, double temperature, double switchOffset);

// Matsuda-Ayabe parameter of a single electron transfer.
double matsudaAyabe(double n, double k0, double alpha, double diffOx, double diffRed,
                    double scanRate, double temperature);

enum class Regime { Reversible, QuasiReversible, Irreversible };
Regime regimeOf(double lambda, double alpha);

// Nicholson's kinetic parameter psi and the peak separation it implies, V (his working
// curve for alpha near 0.5; n dEp from 61 mV at psi 20 to 212 mV at psi 0.1, 25 C; NaN below
// psi 0.1).
double nicholsonPsi(double n, double k0, double alpha, double diffOx, double diffRed,
                    double scanRate, double temperature);
double separationFromPsi(double psi, double n, double temperature);

// Totally irreversible wave: peak current, mA, with alpha the transfer coefficient of the
// direction swept (alpha for a reduction, 1 - alpha for an oxidation).
double irreversiblePeakCurrent(double n, double area, double diffusion, double concentration,
                               double scanRate, double temperature, double alpha);
// How far its peak lies beyond the formal potential, V (positive: further in the direction
// swept).
double irreversiblePeakOffset(double k0, double diffusion, double scanRate, double temperature,
                              double alpha);

// Following first-order reaction (EC): the ratio of the return to the forward peak current,
// the return peak measured from the continued decay of the forward current, against
// k tau, tau the time from E1/2 to the switching potential, for a switch switchOffset (in units
// of RT/nF) past E1/2; NaN beyond k tau = 5.
double followingReactionRatio(double kTau, double switchOffset);

// Charging of the double layer: the plateau v Cdl A (mA) and the time constant R Cdl A (s).
double chargingPlateau(double scanRate, double capacitance, double area);
double chargingTimeConstant(double resistance, double capacitance, double area);

// --- The peaks of a run, measured as a voltammetrist would ---------------------------------

// The first two sweeps of cycle 0: the forward peak, the return peak and the current at
// the switching potential. Currents are magnitudes in the direction of each peak (mA).
struct PeakPair {
    int forwardSign = 0;       // +1 when the run starts with a reduction (cathodic), -1 oxidation
    bool forwardFound = false; // a true maximum inside the forward sweep
    bool returnFound = false;  // a true maximum inside the return sweep
    double forwardCurrent = 0, forwardPotential = 0;
    double halfPeakPotential = NotApplicable;      // where the forward current first reaches half
    double returnCurrent = 0, returnPotential = 0; // from zero current
    double switchCurrent = 0;                      // last point of the forward sweep
    double switchPotential = 0;
    // Return over forward peak current, the return peak measured from the extrapolated decay of
    // the forward current by Nicholson's rule; NaN without a return peak.
    double ratio = NotApplicable;
    double separation = NotApplicable; // |Ep,return - Ep,forward|, V
};
PeakPair measurePeaks(const SimulatorState& s);

// --- The verdict ---------------------------------------------------------------------------

enum class Verdict { Reversible, Irreversible };
struct VerdictRule {
    double ratioTolerance = 0.1;
    // Tolerance of the peak separation: one potential step (each sampled peak potential lies
    // within half a step of the true one) and the grid's own few millivolts.
    static double separationTolerance(double potentialStep) { return potentialStep + 0.004; }
};
// Reversible when the return and forward peaks match (ratio within 0.1 of 1) and the
// separation is within the tolerance of the reversible one; irreversible when the return
// peak is missing or clearly smaller, or the peaks lie clearly further apart; otherwise none.
std::optional<Verdict> judge(const SimulatorState& s);

// --- Theory beside one run -------------------------------------------------------------

enum class Family {
    SingleTransfer,    // one electron transfer, nothing else reacting
    FollowingReaction, // one electron transfer followed by a first-order reaction of its product
    Other,             // two transfers or more: the single-couple results do not apply
};

struct Quantity {
    std::string_view key; // name in tarnix-sim's JSON and the panel's row
    double theory = NotApplicable;
    double simulated = NotApplicable;
    bool applies = false; // false: theory says nothing about this for the mechanism
};

struct TheoryReport {
    Family family = Family::Other;
    Regime regime = Regime::Reversible;
    int forwardSign = 0;
    double n = 1, potentialStep = 0;
    double lambda = NotApplicable, psi = NotApplicable, kTau = NotApplicable;
    bool background = false;
    PeakPair peaks;
    Quantity reversiblePeakCurrent{"reversible_peak_current_mA"};
    Quantity irreversiblePeakCurrent{"irreversible_peak_current_mA"};
    Quantity peakPotential{"peak_potential_V"};
    Quantity halfPeakPotential{"half_peak_potential_V"};
    Quantity peakSeparation{"peak_separation_V"};
    Quantity peakRatio{"peak_ratio"};
    Quantity matsudaAyabe{"matsuda_ayabe_lambda"};
    Quantity nicholsonPsi{"nicholson_psi"};
    Quantity kineticParameter{"kinetic_parameter_k_tau"};
    Quantity chargingPlateau{"charging_plateau_mA"};
    Quantity chargingTimeConstant{"charging_time_constant_s"};

    std::vector<const Quantity*> quantities() const;
};

// Theory for the finished run in s (its parameters and its cycle 0).
TheoryReport theoryOfRun(const SimulatorState& s);

const char* regimeName(Regime r); // "reversible", "quasi-reversible", "irreversible"

} // namespace tarnix
