/*
 * Simulates the four tutorial experiments, writes their data as text and finds the curve points
 * the activities name. runExperiment overrides a catalogue mechanism's defaults from Setups and
 * lets CalculateIt report each point, appending its potential, its current and a snapshot of the
 * shown profiles. The two text writers flatten that data into comma-separated records.
 * activityMarks reads landmarks through Curve, whose points run from 1 to pointCount().
 */
#include "core/ProfileExperiments.h"

#include "core/Catalogue.h"
#include "core/RunDriver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace tarnix::profiles {

namespace {

// The sweep starts here and, with ScanDirection -1, runs down first; 2.4 V over 150 steps gives
// 0.016 V between points.
constexpr double StartPotential = 1.2; // V, also the positive switching potential
constexpr double NegativeLimit = -1.2; // V
constexpr int StepsPerSweep = 150;

struct Setup {
    int catalogueEntry;               // index into the simulator's catalogue
    std::array<double, 2> potentials; // formal potentials of the steps, V
    std::array<double, 3> rates;      // homogeneous rate constants 1 … 2, 1/s (index 0 unused)
    std::array<int, 5> species; // catalogue species of tutorial species 1 … 4 (index 0 unused)
};

// Catalogue entries: 2 is A + e- <=> A-, A- -> B; 5 is A <=> A- <=> A2-
// with A- -> B and A2- -> B'. Rate constants switch the follow-up steps on
// and off.
constexpr std::array<Setup, ExperimentCount> Setups{{
    {2, {0.0, 0.0}, {0, 0.0, 0}, {0, 1, 2, 0, 0}},
    {2, {0.0, 0.0}, {0, 0.08, 0}, {0, 1, 2, 3, 0}},
    {5, {0.4, -0.4}, {0, 0.0, 0.0}, {0, 1, 2, 3, 0}},
    {5, {0.4, -0.4}, {0, 0.0, 0.08}, {0, 1, 2, 3, 5}},
}};

// Species drawn per experiment; each count equals the nonzero entries of that experiment's species
// array, so a snapshot never reads catalogue species 0.
constexpr std::array<int, ExperimentCount + 1> Shown{0, 2, 3, 3, 4};

// Six significant digits: 1.23456789 is written 1.23457, and 0.0005 stays 0.0005.
void appendNumber(std::string& out, double v) {
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%.6g", v);
    out.append(buf, static_cast<std::size_t>(n));
}

// The curve's landmarks, for a one-cycle sweep that goes negative first.
struct Curve {
    const Voltammogram& v;
    int last() const { return v.pointCount(); }
    double i(int k) const { return v.current[static_cast<std::size_t>(k)]; }

    // The switching point is the lowest potential, the first of any equal minima.
    int turn() const {
        int t = 1;
        for (int k = 2; k <= last(); ++k) {
            if (v.potential[static_cast<std::size_t>(k)] <
                v.potential[static_cast<std::size_t>(t)]) {
                t = k;
            }
        }
        return t;
    }
    // The point of largest sign · current in from … to.
    int extreme(int from, int to, double sign) const {
        // Ties keep the earlier point.
        int best = from;
        for (int k = from + 1; k <= to; ++k) {
            if (sign * i(k) > sign * i(best)) {
                best = k;
            }
        }
        return best;
    }
    // Peaks of sign · current in from … to, in order: points that top their
    // neighbours three either side and reach a fifth of the largest.
    std::vector<int> peaks(int from, int to, double sign) const {
        const double tallest = sign * i(extreme(from, to, sign));
        std::vector<int> out;
        // Three points in from either end, so every neighbour k + d stays within from … to.
        for (int k = from + 3; k <= to - 3; ++k) {
            bool top = sign * i(k) >= 0.2 * tallest;
            for (int d = -3; d <= 3 && top; ++d) {
                // Left neighbours must be strictly lower, right ones may be equal: on a flat top
                // 5, 7, 7, 5 only the first 7 counts, so a plateau gives one peak.
                top = d == 0 || sign * i(k) > sign * i(k + d) ||
                      (d > 0 && sign * i(k) >= sign * i(k + d));
            }
            if (top) {
                out.push_back(k);
            }
        }
        return out;
    }
    // The first point after `from` where sign · current reaches `level`.
    int reaching(int from, int to, double level, double sign) const {
        // Includes `from` itself and falls back to `to` when the level is never reached.
        for (int k = from; k <= to; ++k) {
            if (sign * i(k) >= sign * level) {
                return k;
            }
        }
        return to;
    }
};

} // namespace

int speciesShown(int n) {
    return n >= 1 && n <= ExperimentCount ? Shown[static_cast<std::size_t>(n)] : 0;
}

ExperimentData runExperiment(int n) {
    // n must lie in 1 … ExperimentCount; nothing checks it.
    const Setup& set = Setups[static_cast<std::size_t>(n - 1)];
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[static_cast<std::size_t>(set.catalogueEntry)]);
    s->StepsPerSweep = StepsPerSweep;
    s->Einit = StartPotential;
    s->Eposlim = StartPotential;
    s->Eneglim = NegativeLimit;
    s->ScanDirection = -1;
    s->Ncycles = 1;
    s->FormalPotential[1] = set.potentials[0];
    s->FormalPotential[2] = set.potentials[1];
    s->HomRate[1] = set.rates[1];
    s->HomRate[2] = set.rates[2];
    // With no follow-up reaction (experiments 1 and 3) the kinetics step is skipped.
    if (set.rates[1] == 0 && set.rates[2] == 0) {
        s->Algorithm = KineticsMethod::None;
    }

    const int shown = speciesShown(n);
    ExperimentData d;
    // Copies the first ProfileSteps boxes of the catalogue species that set.species maps each
    // tutorial species to.
    const auto snapshot = [&](const SimulatorState& st) {
        std::vector<std::vector<double>> profile(static_cast<std::size_t>(shown) + 1);
        for (int sp = 1; sp <= shown; ++sp) {
            auto& line = profile[static_cast<std::size_t>(sp)];
            line.assign(ProfileSteps + 1, 0.0);
            for (int x = 1; x <= ProfileSteps; ++x) {
                line[static_cast<std::size_t>(x)] = st.Conc[static_cast<std::size_t>(
                    gridIndex(set.species[static_cast<std::size_t>(sp)], x))];
            }
        }
        return profile;
    };
    d.conc.emplace_back(); // index 0 unused

    // Point 1 is the start: the bulk solution, no current.
    SimulatorState start = *s;
    // The state before any step: every species at its bulk concentration in the boxes a snapshot
    // reads.
    for (int sp = 1; sp <= s->NumSpecies; ++sp) {
        for (int x = 1; x <= ProfileSteps; ++x) {
            start.Conc[static_cast<std::size_t>(gridIndex(sp, x))] = s->SpeciesConc[sp];
        }
    }
    d.curve.potential.push_back(StartPotential);
    d.curve.current.push_back(0.0);
    d.conc.push_back(snapshot(start));

    // Each reported point is appended, so data point k + 1 is the k-th reported point.
    CalculateIt(*s, RunVariant::Simulator, [&](const SimulatorState& st, int c, int p) {
        d.curve.potential.push_back(
            st.Potential[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)]);
        d.curve.current.push_back(
            st.Current[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)]);
        d.conc.push_back(snapshot(st));
    });
    return d;
}

std::string voltammogramText(const ExperimentData& d) {
    std::string out;
    const int n = d.curve.pointCount();
    // Clamping k to n writes the last point twice: n = 3 gives points 1, 2, 3, 3, and readers
    // never use the final record.
    for (int k = 1; k <= n + 1; ++k) {
        const auto at = static_cast<std::size_t>(std::min(k, n));
        appendNumber(out, d.curve.potential[at]);
        out += ',';
        appendNumber(out, d.curve.current[at]);
        out += '\n';
    }
    return out;
}

std::string profileText(const ExperimentData& d) {
    std::string out;
    std::string lastRecord;
    for (std::size_t k = 1; k < d.conc.size(); ++k) {
        for (std::size_t sp = 1; sp < d.conc[k].size(); ++sp) {
            for (std::size_t x = 1; x < d.conc[k][sp].size(); ++x) {
                lastRecord =
                    std::to_string(k) + ',' + std::to_string(sp) + ',' + std::to_string(x) + ',';
                appendNumber(lastRecord, d.conc[k][sp][x]);
                lastRecord += '\n';
                out += lastRecord;
            }
        }
    }
    // The final record closes the file a second time; with no points nothing is added.
    return out + lastRecord;
}

std::vector<ActivityMark> activityMarks(const Voltammogram& v, int selection) {
    const Curve c{v};
    if (v.pointCount() < 10) {
        return {};
    }
    const int last = c.last();
    const int turn = c.turn();
    // Sign 1 seeks cathodic features as maxima of the current, and sign -1 seeks anodic ones as
    // maxima of its negative.
    const double cathodic = 1;
    const double anodic = -1;
    // One wave each way. The marks are: halfway to the 2% onset, the forward half-peak, the peak,
    // midway to the turn, the turn, the return half-peak, and midway from the anodic peak to the
    // end. An onset at point 40 puts mark 1 at point 20.
    if (selection == 1 || selection == 2) {
        const int peak = c.extreme(1, turn, cathodic);
        const int back = c.extreme(turn, last, anodic);
        const int onset = c.reaching(1, peak, 0.02 * c.i(peak), cathodic);
        return {
            {1, std::max(2, onset / 2)},
            {2, c.reaching(1, peak, 0.5 * c.i(peak), cathodic)},
            {3, peak},
            {4, (peak + turn) / 2},
            {5, turn},
            {6, c.reaching(turn, back, 0.5 * c.i(back), anodic)},
            {7, (back + last) / 2},
        };
    }
    // Two-wave curves need two peaks each way, or no marks are given.
    const std::vector<int> forward = c.peaks(1, turn, cathodic);
    const std::vector<int> backward = c.peaks(turn, last, anodic);
    if (forward.size() < 2 || backward.size() < 2) {
        return {};
    }
    // The sweep goes negative first, so the first forward peak is the more positive wave.
    const int p1 = forward.front();
    const int p2 = forward.back();
    const int a2 = backward.front(); // the more negative anodic peak comes first
    const int a1 = backward.back();
    if (selection == 3) {
        // valley is the least cathodic point between the forward peaks; crossing is the first
        // point after the turn with current at or below zero; between is the least anodic point
        // between the anodic peaks.
        const int valley = c.extreme(p1, p2, anodic);
        const int crossing = c.reaching(turn, a2, 0.0, anodic);
        const int between = c.extreme(a2, a1, cathodic);
        return {
            {1, p1},
            {2, c.reaching(valley, p2, 0.5 * (c.i(valley) + c.i(p2)), cathodic)},
            {3, (p2 + turn) / 2},
            {4, (turn + crossing) / 2},
            {5, c.reaching(crossing, a2, 0.5 * c.i(a2), anodic)},
            {6, (a2 + between) / 2},
            {7, a1},
        };
    }
    // Any other selection marks both forward peaks, the turn and both anodic peaks.
    return {{1, p1}, {2, p2}, {3, turn}, {4, a2}, {5, a1}};
}

} // namespace tarnix::profiles
