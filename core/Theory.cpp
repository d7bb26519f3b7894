#include "core/Theory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tarnix {

namespace {

// The simulator's constants (SimulatorState), so theory and simulation use the same numbers.
constexpr double Faraday = 96486.71;   // C/mol
constexpr double GasConstant = 8.3143; // J/(mol K)
constexpr double Pi = 3.141592654;

double thermalVoltage(double temperature) { // RT/F, V
    return GasConstant * temperature / Faraday;
}

// Linear interpolation in a table of increasing x, clamped at both ends.
template <std::size_t N>
double interpolate(const std::array<std::pair<double, double>, N>& table, double x) {
    if (x <= table.front().first) {
        return table.front().second;
    }
    for (std::size_t i = 1; i < N; ++i) {
        if (x <= table[i].first) {
            const auto [x0, y0] = table[i - 1];
            const auto [x1, y1] = table[i];
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        }
    }
    return table.back().second;
}

} // namespace

// Randles-Sevcik (Bard & Faulkner, Electrochemical Methods, 2nd ed., eq. 6.2.18):
// ip = 0.4463 n F A C (n F v D / R T)^1/2, C in mol/cm^3 gives A; here C in mol/L and mA,
// so the two factors of 1000 cancel.
double randlesSevcik(double n, double area, double diffusion, double concentration, double scanRate,
                     double temperature) {
    return 0.4463 * n * Faraday * area * concentration *
           std::sqrt(n * scanRate * diffusion / thermalVoltage(temperature));
}

// The same at fixed temperature: 0.4463 F (F / R T)^1/2, 2.69e5 at 25 C (eq. 6.2.19).
double randlesSevcikFactor(double temperature) {
    return 0.4463 * Faraday / std::sqrt(thermalVoltage(temperature));
}

// Peak separation of a reversible couple against the switching potential (Bard & Faulkner,
// Table 6.2.1, after Nicholson & Shain 1964): n dEp in mV at 25 C for n (Eswitch - E1/2) in mV,
// read here in units of RT/F so that they hold at any temperature. Past the last entry the
// separation approaches 57.0 mV (2.218 RT/F) as 1/offset; the convention of this program is
// that the peak separation is measured between the two sampled peak maxima.
double reversibleSeparation(double n, double temperature, double switchOffset) {
    constexpr double mV25 = 1000 * GasConstant * 298.15 / Faraday; // RT/F at 25 C, mV
    static const std::array<std::pair<double, double>, 5> table{{
        {71.5 / mV25, 60.5 / mV25},
        {121.5 / mV25, 59.2 / mV25},
        {171.5 / mV25, 58.3 / mV25},
        {271.5 / mV25, 57.8 / mV25},
        {1e9, 57.0 / mV25},
    }};
    const double rtf = thermalVoltage(temperature);
    const double offset = std::abs(switchOffset) * n / rtf; // in RT/nF
    double units;
    if (offset <= table[3].first) {
        units = interpolate(table, offset);
    } else { // between the last measured offset and a distant switch, linear in 1/offset
        const double far = table[4].second;
        units = far + (table[3].second - far) * table[3].first / offset;
    }
    return units * rtf / n;
}

// Matsuda & Ayabe (Z. Elektrochem. 59, 494 (1955)); Bard & Faulkner eq. 6.5.15:
// Lambda = k0 / (D_O^(1-alpha) D_R^alpha f v)^1/2, f = nF/RT.
double matsudaAyabe(double n, double k0, double alpha, double diffOx, double diffRed,
                    double scanRate, double temperature) {
    const double f = n / thermalVoltage(temperature);
    return k0 / std::sqrt(std::pow(diffOx, 1 - alpha) * std::pow(diffRed, alpha) * f * scanRate);
}

// Matsuda & Ayabe's zones (Bard & Faulkner 6.5.3): reversible for Lambda >= 15,
// irreversible for Lambda <= 10^-2(1+alpha), quasi-reversible between.
Regime regimeOf(double lambda, double alpha) {
    if (lambda >= 15) {
        return Regime::Reversible;
    }
    if (lambda <= std::pow(10.0, -2 * (1 + alpha))) {
        return Regime::Irreversible;
    }
    return Regime::QuasiReversible;
}

// Nicholson (Anal. Chem. 37, 1351 (1965)): psi = gamma^alpha k0 / (pi D_O f v)^1/2,
// gamma = (D_O / D_R)^1/2.
double nicholsonPsi(double n, double k0, double alpha, double diffOx, double diffRed,
                    double scanRate, double temperature) {
    const double f = n / thermalVoltage(temperature);
    return std::pow(diffOx / diffRed, alpha / 2) * k0 / std::sqrt(Pi * diffOx * f * scanRate);
}

// Nicholson's working curve (1965, Table I; alpha = 0.5, n (Eswitch - E1/2) = 112.5 mV, 25 C):
// n dEp in mV against psi, interpolated in ln psi and scaled with the temperature.
double separationFromPsi(double psi, double n, double temperature) {
    static const std::array<std::pair<double, double>, 13> table{{
        {std::log(0.10), 212},
        {std::log(0.25), 141},
        {std::log(0.35), 121},
        {std::log(0.50), 105},
        {std::log(0.75), 92},
        {std::log(1.0), 84},
        {std::log(2.0), 72},
        {std::log(3.0), 68},
        {std::log(4.0), 66},
        {std::log(5.0), 65},
        {std::log(6.0), 64},
        {std::log(7.0), 63},
        {std::log(20.0), 61},
    }};
    if (!(psi >= 0.1)) {
        return NotApplicable; // beyond the curve: both peaks behave as irreversible ones
    }
    return interpolate(table, std::log(psi)) / 1000 * (temperature / 298.15) / n;
}

// Totally irreversible wave (Bard & Faulkner eq. 6.3.8, after Delahay and Matsuda & Ayabe):
// ip = 0.4958 n F A C (alpha F v D / R T)^1/2, for a one-electron rate-determining step.
double irreversiblePeakCurrent(double n, double area, double diffusion, double concentration,
                               double scanRate, double temperature, double alpha) {
    return 0.4958 * n * Faraday * area * concentration *
           std::sqrt(alpha * scanRate * diffusion / thermalVoltage(temperature));
}

// Bard & Faulkner eq. 6.3.4: Ep = E0' - (RT / alpha F) [0.780 + ln(D^1/2 / k0) +
// ln(alpha F v / R T)^1/2] for a reduction; the distance past E0' in the direction swept.
double irreversiblePeakOffset(double k0, double diffusion, double scanRate, double temperature,
                              double alpha) {
    if (!(k0 > 0) || !(alpha > 0)) {
        return NotApplicable;
    }
    const double rtf = thermalVoltage(temperature);
    return rtf / alpha *
           (0.780 + std::log(std::sqrt(diffusion) / k0) + 0.5 * std::log(alpha * scanRate / rtf));
}

// Nicholson & Shain (Anal. Chem. 36, 706 (1964)), reversible transfer followed by an
// irreversible first-order reaction: the ratio of the return to the forward peak current
// against k tau, for a switch 4, 8, 16 and 32 RT/nF past E1/2. The numbers are those of a
// fine-grid solution of the same problem (box 0.04 and time step 0.002 in units of
// (D RT/nF v)^1/2 and RT/nF v, which gives 0.4463 and -1.109 RT/nF for the reversible peak),
// the return peak measured from the continued forward current. Up to k tau = 1 the switching
// potential changes the ratio by less than 0.02; interpolated linearly in k tau and in the
// logarithm of the offset, clamped at the offsets of the table.
double followingReactionRatio(double kTau, double switchOffset) {
    static constexpr std::array<double, 12> kt{0.0, 0.05, 0.1, 0.2, 0.3, 0.5,
                                               0.7, 1.0,  1.5, 2.0, 3.0, 5.0};
    static constexpr std::array<double, 4> offsets{4, 8, 16, 32};
    static constexpr std::array<std::array<double, 12>, 4> ratio{{
        {1.000, 0.951, 0.905, 0.824, 0.757, 0.651, 0.574, 0.495, 0.419, 0.377, 0.335, 0.300},
        {1.000, 0.951, 0.906, 0.826, 0.757, 0.649, 0.569, 0.484, 0.399, 0.352, 0.306, 0.268},
        {1.000, 0.951, 0.907, 0.826, 0.758, 0.647, 0.564, 0.475, 0.385, 0.332, 0.277, 0.232},
        {1.000, 0.952, 0.907, 0.827, 0.758, 0.646, 0.562, 0.471, 0.376, 0.321, 0.260, 0.208},
    }};
    if (!(kTau >= 0) || kTau > kt.back() || !(switchOffset > 0)) {
        return NotApplicable;
    }
    auto along = [&](const std::array<double, 12>& row) {
        std::array<std::pair<double, double>, 12> table;
        for (std::size_t i = 0; i < kt.size(); ++i) {
            table[i] = {kt[i], row[i]};
        }
        return interpolate(table, kTau);
    };
    std::array<std::pair<double, double>, 4> across;
    for (std::size_t j = 0; j < offsets.size(); ++j) {
        across[j] = {std::log(offsets[j]), along(ratio[j])};
    }
    return interpolate(across, std::log(switchOffset));
}

// Charging current of the double layer at constant sweep, and its relaxation after a turn
// (Bard & Faulkner 1.2.4): i = v Cdl A, tau = R Cdl A.
double chargingPlateau(double scanRate, double capacitance, double area) {
    return scanRate * capacitance * 1e-6 * area * 1000;
}

double chargingTimeConstant(double resistance, double capacitance, double area) {
    return resistance * capacitance * 1e-6 * area;
}

// --- Measured peaks ---------------------------------------------------------------------

PeakPair measurePeaks(const SimulatorState& s) {
    PeakPair pk;
    const int points = static_cast<int>(s.PointsPerCycle);
    const auto& pot = s.Potential[0];
    const auto& cur = s.Current[0];
    if (points < 4) {
        return pk;
    }
    const double first = pot[2] - pot[1];
    pk.forwardSign = first < 0 ? 1 : -1; // a falling potential reduces first
    // The forward sweep ends at the last point before the potential turns.
    auto turnAfter = [&](int from, double direction) {
        int p = from;
        while (p + 1 <= points && (pot[p + 1] - pot[p]) * direction > 0) {
            ++p;
        }
        return p;
    };
    const int turn = turnAfter(1, first);
    const int back = turnAfter(turn, -first);
    const int sign = pk.forwardSign;

    // Forward peak: the largest current in the forward direction, a true maximum.
    int fp = 1;
    for (int p = 1; p <= turn; ++p) {
        if (sign * cur[p] > sign * cur[fp]) {
            fp = p;
        }
    }
    pk.forwardFound = fp > 1 && fp < turn && sign * cur[fp] > 0;
    pk.forwardCurrent = sign * cur[fp];
    pk.forwardPotential = pot[fp];
    pk.switchCurrent = sign * cur[turn];
    pk.switchPotential = pot[turn];
    if (pk.forwardFound) {
        const double half = pk.forwardCurrent / 2;
        for (int p = 2; p <= fp; ++p) {
            if (sign * cur[p] >= half && sign * cur[p - 1] < half) {
                const double t = (half - sign * cur[p - 1]) / (sign * (cur[p] - cur[p - 1]));
                pk.halfPeakPotential = pot[p - 1] + t * (pot[p] - pot[p - 1]);
                break;
            }
        }
    }

    // Return peak: the largest current the other way on the return sweep.
    int rp = turn + 1;
    for (int p = turn + 1; p <= back; ++p) {
        if (-sign * cur[p] > -sign * cur[rp]) {
            rp = p;
        }
    }
    pk.returnFound = rp > turn + 1 && rp < back;
    pk.returnCurrent = -sign * cur[rp];
    pk.returnPotential = pot[rp];
    if (pk.forwardFound && pk.returnFound) {
        // Nicholson (Anal. Chem. 38, 1406 (1966)): with both currents read from the zero line,
        // ipr/ipf = (ipr)0/ipf + 0.485 (isp)0/ipf + 0.086, which stands for the return peak
        // measured from the extrapolated decay of the forward current.
        pk.ratio = pk.returnCurrent / pk.forwardCurrent +
                   0.485 * pk.switchCurrent / pk.forwardCurrent + 0.086;
        pk.separation = std::abs(pk.returnPotential - pk.forwardPotential);
    }
    return pk;
}

// --- Verdict ------------------------------------------------------------------------------

std::optional<Verdict> judge(const SimulatorState& s) {
    const PeakPair pk = measurePeaks(s);
    if (!pk.forwardFound) {
        return std::nullopt;
    }
    if (!pk.returnFound) {
        return Verdict::Irreversible;
    }
    const double step = std::abs(s.Eposlim - s.Eneglim) / s.StepsPerSweep;
    const double n = s.NumElectrons;
    // E1/2 sits midway between the peaks of a reversible couple.
    const double midpoint = (pk.forwardPotential + pk.returnPotential) / 2;
    const double expected = reversibleSeparation(n, s.Temperature, pk.switchPotential - midpoint);
    const double tolerance = VerdictRule::separationTolerance(step);
    const double ratioTolerance = VerdictRule{}.ratioTolerance;
    if (std::abs(pk.ratio - 1) <= ratioTolerance &&
        std::abs(pk.separation - expected) <= tolerance) {
        return Verdict::Reversible;
    }
    if (pk.ratio < 1 - ratioTolerance || pk.separation - expected > tolerance) {
        return Verdict::Irreversible;
    }
    return std::nullopt;
}

// --- Theory of a run ----------------------------------------------------------------------

namespace {

// The single couple of mechanisms like 1 and 3: one one-step couple, nothing else electroactive.
struct SingleCouple {
    bool found = false;
    int ox = 0, red = 0, step = 0;
};

SingleCouple singleCouple(const SimulatorState& s) {
    SingleCouple c;
    if (s.NumOneStep != 1 || s.NumTwoStep != 0) {
        return c;
    }
    c.step = s.CoupleTable[17];
    if (c.step < 1 || c.step > ArrayLimit) {
        return c;
    }
    c.ox = s.CoupleSpecies1[c.step];
    c.red = s.CoupleSpecies2[c.step];
    c.found = c.ox >= 1 && c.ox <= s.NumSpecies && c.red >= 1 && c.red <= s.NumSpecies;
    return c;
}

// First-order reactions taking the product of the forward transfer away, 1/s; -1 when a
// reaction of another kind (reversible, or feeding a couple species) is present.
double followingRate(const SimulatorState& s, int product, int reactant) {
    double k = 0;
    for (int r = 1; r <= s.NumHomReactions; ++r) {
        const int fwd = s.ForwardRateIndex[r];
        const int rev = s.ReverseRateIndex[r];
        const double kf = fwd >= 1 && fwd <= ArrayLimit ? s.HomRate[fwd] : 0;
        const double kr = rev >= 1 && rev <= ArrayLimit ? s.HomRate[rev] : 0;
        if (s.HomProduct[r] == product || s.HomProduct[r] == reactant ||
            s.HomReactant[r] == reactant || kr != 0) {
            if (kf != 0 || kr != 0) {
                return -1;
            }
            continue;
        }
        if (s.HomReactant[r] == product) {
            k += kf;
        }
    }
    return k;
}

} // namespace

std::vector<const Quantity*> TheoryReport::quantities() const {
    return {&reversiblePeakCurrent, &irreversiblePeakCurrent,
            &peakPotential,         &halfPeakPotential,
            &peakSeparation,        &peakRatio,
            &matsudaAyabe,          &nicholsonPsi,
            &kineticParameter,      &chargingPlateau,
            &chargingTimeConstant};
}

const char* regimeName(Regime r) {
    switch (r) {
    case Regime::Reversible:
        return "reversible";
    case Regime::QuasiReversible:
        return "quasi-reversible";
    case Regime::Irreversible:
        return "irreversible";
    }
    return "";
}

TheoryReport theoryOfRun(const SimulatorState& s) {
    TheoryReport t;
    t.n = s.NumElectrons;
    t.potentialStep = std::abs(s.Eposlim - s.Eneglim) / s.StepsPerSweep;
    t.peaks = measurePeaks(s);
    t.forwardSign = t.peaks.forwardSign;
    const double area = Pi * (s.ElectrodeDiameter / 2) * (s.ElectrodeDiameter / 2);

    t.background = s.BackgroundOn == 1;
    if (t.background) {
        t.chargingPlateau.theory = chargingPlateau(s.ScanRate, s.Capacitance, area);
        t.chargingPlateau.applies = true;
        t.chargingTimeConstant.theory = chargingTimeConstant(s.CellResistance, s.Capacitance, area);
        t.chargingTimeConstant.applies = true;
    }

    // What the run shows, whether or not theory has something to set beside it.
    const auto& measured = t.peaks;
    if (measured.forwardFound) {
        t.reversiblePeakCurrent.simulated = measured.forwardCurrent;
        t.peakPotential.simulated = measured.forwardPotential;
        t.halfPeakPotential.simulated = measured.halfPeakPotential;
    }
    t.peakSeparation.simulated = measured.separation;
    t.peakRatio.simulated = measured.ratio;

    const SingleCouple c = singleCouple(s);
    if (!c.found) {
        return t;
    }
    // The species present at the start: the couple must start from one side only.
    const double cOx = s.SpeciesConc[c.ox];
    const double cRed = s.SpeciesConc[c.red];
    const bool reduction = cOx > 0 && cRed == 0;
    const bool oxidation = cRed > 0 && cOx == 0;
    if (!(reduction || oxidation) || t.forwardSign != (reduction ? 1 : -1)) {
        return t;
    }
    const int reactant = reduction ? c.ox : c.red;
    const int product = reduction ? c.red : c.ox;
    const double kFollow = followingRate(s, product, reactant);
    if (kFollow < 0) {
        return t;
    }
    t.family = s.NumHomReactions > 0 && kFollow >= 0 && s.NumHomRates > 0
                   ? Family::FollowingReaction
                   : Family::SingleTransfer;

    const double n = t.n;
    const double conc = reduction ? cOx : cRed;
    const double dOx = s.SpeciesDiff[c.ox];
    const double dRed = s.SpeciesDiff[c.red];
    const double dFwd = reduction ? dOx : dRed;
    const double k0 = s.HetRate[c.step];
    const double alpha = s.Alpha[c.step];
    const double alphaSwept = reduction ? alpha : 1 - alpha;
    const double e0 = s.FormalPotential[c.step];
    const double rtnf = thermalVoltage(s.Temperature) / n;
    const int sign = t.forwardSign;
    // Half-wave potential of the reversible wave (Bard & Faulkner eq. 6.2.6 ff.):
    // E1/2 = E0' + (RT/nF) ln (D_R / D_O)^1/2; the peak 1.109 RT/nF past it, the half-peak
    // potential 1.09 RT/nF before it.
    const double eHalf = e0 + rtnf * 0.5 * std::log(dRed / dOx);

    t.lambda = matsudaAyabe(n, k0, alpha, dOx, dRed, s.ScanRate, s.Temperature);
    t.psi = nicholsonPsi(n, k0, alpha, dOx, dRed, s.ScanRate, s.Temperature);
    t.regime = regimeOf(t.lambda, alpha);
    t.matsudaAyabe = {t.matsudaAyabe.key, t.lambda, NotApplicable, true};
    t.nicholsonPsi = {t.nicholsonPsi.key, t.psi, NotApplicable, true};

    const auto& pk = t.peaks;
    const double simPeak = pk.forwardFound ? pk.forwardCurrent : NotApplicable;
    const double simEp = pk.forwardFound ? pk.forwardPotential : NotApplicable;
    t.reversiblePeakCurrent = {t.reversiblePeakCurrent.key,
                               randlesSevcik(n, area, dFwd, conc, s.ScanRate, s.Temperature),
                               simPeak, true};
    t.irreversiblePeakCurrent = {
        t.irreversiblePeakCurrent.key,
        irreversiblePeakCurrent(n, area, dFwd, conc, s.ScanRate, s.Temperature, alphaSwept),
        t.regime == Regime::Irreversible ? simPeak : NotApplicable, true};

    const double simRatio = pk.ratio;
    const double simSeparation = pk.separation;
    const double switchOffset = std::abs(pk.switchPotential - eHalf);
    // Slow enough that each peak is an irreversible wave: the irreversible regime, and the
    // quasi-reversible one below the end of Nicholson's curve.
    const bool kinetic =
        t.regime == Regime::Irreversible || (t.regime == Regime::QuasiReversible && t.psi < 0.1);
    if (kinetic) {
        const double forward =
            irreversiblePeakOffset(k0, dFwd, s.ScanRate, s.Temperature, alphaSwept);
        const double back = irreversiblePeakOffset(k0, reduction ? dRed : dOx, s.ScanRate,
                                                   s.Temperature, 1 - alphaSwept);
        const double ep = e0 - sign * forward;
        const bool known = std::isfinite(ep);
        t.peakPotential = {t.peakPotential.key, ep, simEp, known};
        // Ep - Ep/2 = 1.857 RT / alpha F (Bard & Faulkner eq. 6.3.5).
        t.halfPeakPotential = {t.halfPeakPotential.key,
                               ep + sign * 1.857 * thermalVoltage(s.Temperature) / alphaSwept,
                               pk.halfPeakPotential, known};
        t.peakSeparation = {t.peakSeparation.key, forward + back, simSeparation,
                            std::isfinite(forward + back)};
    } else if (t.regime == Regime::Reversible) {
        t.peakPotential = {t.peakPotential.key, eHalf - sign * 1.109 * rtnf, simEp, true};
        t.halfPeakPotential = {t.halfPeakPotential.key, eHalf + sign * 1.09 * rtnf,
                               pk.halfPeakPotential, true};
        t.peakSeparation = {t.peakSeparation.key,
                            reversibleSeparation(n, s.Temperature, switchOffset), simSeparation,
                            true};
    } else {
        // Quasi-reversible: the peak potentials follow working curves in Lambda and alpha
        // that are not tabulated here; the separation follows Nicholson's psi.
        t.peakPotential = {t.peakPotential.key, NotApplicable, simEp, false};
        t.halfPeakPotential = {t.halfPeakPotential.key, NotApplicable, pk.halfPeakPotential, false};
        t.peakSeparation = {t.peakSeparation.key, separationFromPsi(t.psi, n, s.Temperature),
                            simSeparation, true};
    }

    if (t.family == Family::FollowingReaction) {
        const double tau = switchOffset / s.ScanRate;
        t.kTau = kFollow * tau;
        t.kineticParameter = {t.kineticParameter.key, t.kTau, NotApplicable, true};
        const double ratio = followingReactionRatio(t.kTau, switchOffset / rtnf);
        // The working curve assumes a fast electron transfer.
        t.peakRatio = {t.peakRatio.key, ratio, simRatio,
                       t.regime == Regime::Reversible && std::isfinite(ratio)};
    } else {
        // Equal peaks; Nicholson's rule for reading the return peak holds while the waves
        // keep their reversible shape.
        t.peakRatio = {t.peakRatio.key, 1.0, simRatio, !kinetic};
    }
    return t;
}

} // namespace tarnix
