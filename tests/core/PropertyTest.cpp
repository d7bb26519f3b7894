// Random experiments over the whole range of every control: every run ends,
// its currents are finite, and no current exceeds what diffusion to the
// electrode and the charging of the double layer can carry.
//
// The bound. A couple passes at most the flux that empties a surface box as
// fast as diffusion refills it: the electrode flux of a step is
// (C kf - C' kb) / (1 + kf / 2D + kb / 2D'), which stays below 2 D C of the
// species it consumes, whatever the rate constants (the two-step couple's
// fluxes likewise stay below the sum of 2 D C of its species). Every species
// comes from the bulk ones, and one formed at the electrode piles up where it
// diffuses slowly only so far that its D C stays below that of what forms it,
// so D C of any surface box is at most D_max C_tot (C_tot the sum of the bulk
// concentrations). In model units D_model = lambda D / D_max, lambda the
// simulator's coefficient; with one electron per step of a couple (n in all)
// the dimensionless current of a step is at most 2 lambda n C_tot. The run
// turns it into mA with F A dx / dt, dx = sqrt(D_max dt / lambda), which gives
//
//   |I_far| <= 2 n F A C_tot sqrt(lambda D_max / dt)
//            = 2 sqrt(pi lambda) x (Cottrell current n F A C_tot sqrt(D_max / (pi dt))
//                                   of the first step, of length dt)
//
// that is at most 2.51 times the Cottrell current of the first step, since
// lambda <= 0.5: the first step after a jump of the potential, which the sweep
// smooths out, is the largest current a run can show. The charging current
// relaxes towards +-v C_dl A and starts from zero or from a value within that
// amplitude, so it never exceeds v C_dl A. The test checks
//
//   |I| <= 2 sqrt(pi lambda) I_Cottrell(dt) + v C_dl A.
//
// TARNIX_PROPERTY_RUNS sets the number of experiments (default 2000; the long
// run is TARNIX_PROPERTY_RUNS=100000), TARNIX_PROPERTY_SEED the seed.

#include "Fixtures.h"
#include "core/ControlRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

namespace tarnix {
namespace {

unsigned long long fromEnvironment(const char* name, unsigned long long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// One random experiment: a mechanism of the simulator or of the parameters
// tutorial, every control at a random position of its range, chosen so that
// the run passes its checks.
struct Experiment {
    bool tutorial = false;
    int mechanism = 1;
    std::unique_ptr<SimulatorState> state;
    std::string description;
};

class Draw {
public:
    explicit Draw(unsigned long long seed) : rng_(seed) {}

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double value(const BarRule& r, int low) {
        const int p = between(std::max(r.min, low), r.max);
        text_ << ' ' << p;
        return r.toValue(p);
    }
    double value(const BarRule& r) { return value(r, r.min); }
    std::string text() const { return text_.str(); }
    void note(const char* name) { text_ << ' ' << name; }

private:
    std::mt19937_64 rng_;
    std::ostringstream text_;
};

Experiment randomExperiment(unsigned long long seed) {
    Draw d(seed);
    Experiment e;
    e.tutorial = d.between(0, 3) == 0;
    const auto& catalogue = e.tutorial ? tutorialCatalogue() : simulatorCatalogue();
    e.mechanism = d.between(1, static_cast<int>(catalogue.size()));
    e.state = std::make_unique<SimulatorState>();
    SimulatorState& s = *e.state;
    applyMechanismDefaults(s, catalogue[e.mechanism - 1]);

    d.note("potentials");
    int neg = 0, pos = 0;
    do {
        neg = d.between(PotentialBarRule.min, PotentialBarRule.max);
        pos = d.between(PotentialBarRule.min, PotentialBarRule.max);
    } while (neg == pos);
    if (neg > pos) {
        std::swap(neg, pos);
    }
    const int init = d.between(neg, pos);
    d.note(std::to_string(neg).c_str());
    d.note(std::to_string(pos).c_str());
    d.note(std::to_string(init).c_str());
    s.Eneglim = PotentialBarRule.toValue(neg);
    s.Eposlim = PotentialBarRule.toValue(pos);
    s.Einit = PotentialBarRule.toValue(init);
    s.ScanDirection = d.between(0, 1) == 0 ? -1.0F : 1.0F;
    d.note("cycles, rate, temperature, diameter, background, capacitance, resistance, lambda");
    s.Ncycles = d.value(NcyclesBarRule);
    s.ScanRate = d.value(RateBarRule);
    s.Temperature = d.value(TempBarRule);
    s.ElectrodeDiameter = d.value(DiameterBarRule);
    s.BackgroundOn = static_cast<float>(d.between(0, 1));
    // Zero capacitance or resistance with the background on is refused by the
    // simulator's checks; the tutorial makes no such check.
    const int nonZeroCell = s.BackgroundOn == 1 && !e.tutorial ? 1 : 0;
    s.Capacitance = d.value(CapacitanceBarRule, nonZeroCell);
    s.CellResistance = d.value(CellResBarRule, nonZeroCell);
    s.SimDiffCoef = d.value(DiffCoefBarRule, 1);
    s.Algorithm = methodOfCode(d.between(0, 6));
    d.note("species");
    bool anyConcentration = false;
    for (int i = 1; i <= s.NumSpecies; ++i) {
        s.SpeciesConc[i] = d.value(ConcBarRule);
        s.SpeciesDiff[i] = d.value(DiffBarRule, 1);
        anyConcentration = anyConcentration || s.SpeciesConc[i] > 0;
    }
    if (!anyConcentration) {
        s.SpeciesConc[1] = ConcBarRule.toValue(ConcBarRule.max);
    }
    d.note("steps");
    for (int i = 1; i <= static_cast<int>(s.NumHet); ++i) {
        s.FormalPotential[i] = d.value(FormalPotentialBarRule);
        s.HetRate[i] = d.value(HeteroBarRule);
    }
    d.note("reactions");
    for (int i = 1; i <= static_cast<int>(s.NumHomRates); ++i) {
        s.HomRate[i] = d.value(HomRateBarRule);
    }

    std::ostringstream out;
    out << (e.tutorial ? "tutorial" : "simulator") << " mechanism " << e.mechanism << " method "
        << methodCode(s.Algorithm) << " direction " << s.ScanDirection
        << ", positions:" << d.text();
    e.description = out.str();
    return e;
}

// The largest current a run may show, mA (see the top of this file).
double currentBound(const SimulatorState& s) {
    double totalConc = 0;
    double maxDiff = 0;
    for (int i = 1; i <= s.NumSpecies; ++i) {
        totalConc += s.SpeciesConc[i];
        maxDiff = std::max(maxDiff, s.SpeciesDiff[i]);
    }
    const double electrons = s.NumOneStep + 2.0 * s.NumTwoStep;
    const double area = s.Pi * (s.ElectrodeDiameter / 2) * (s.ElectrodeDiameter / 2);
    const double cottrell =
        electrons * s.Faraday * area * totalConc * std::sqrt(maxDiff / (s.Pi * s.TimeStep));
    const double charging = s.BackgroundOn == 1 ? s.ScanRate * s.Capacitance * area / 1000 : 0;
    // The first step of a run that starts at the diffusion limit meets the
    // bound, up to the rounding of the last digit.
    return (2 * std::sqrt(s.Pi * s.SimDiffCoef) * cottrell + charging) * (1 + 1e-9);
}

// Checks one experiment; returns the largest |I| / bound, or a failure.
testing::AssertionResult runWithinBound(const Experiment& e, double& ratio) {
    SimulatorState& s = *e.state;
    const RunOutcome out =
        CalculateIt(s, e.tutorial ? RunVariant::Tutorial : RunVariant::Simulator);
    if (!out.finished()) {
        return testing::AssertionFailure() << "refused: " << out.message;
    }
    const double bound = currentBound(s);
    ratio = 0;
    for (int c = 0; c < static_cast<int>(s.Ncycles); ++c) {
        for (int p = 1; p <= static_cast<int>(s.PointsPerCycle); ++p) {
            const double i = s.Current[c][p];
            if (!std::isfinite(i) || std::abs(i) > bound) {
                return testing::AssertionFailure()
                       << "cycle " << c << " point " << p << ": " << i << " mA, bound " << bound;
            }
            ratio = std::max(ratio, std::abs(i) / bound);
        }
    }
    return testing::AssertionSuccess();
}

TEST(Property, RandomExperimentsGiveFiniteCurrentsWithinTheDiffusionBound) {
    const unsigned long long runs = fromEnvironment("TARNIX_PROPERTY_RUNS", 2000);
    const unsigned long long seed = fromEnvironment("TARNIX_PROPERTY_SEED", 20261212);
    double worst = 0;
    int failures = 0;
    for (unsigned long long k = 0; k < runs && failures < 10; ++k) {
        const Experiment e = randomExperiment(seed + k);
        double ratio = 0;
        const testing::AssertionResult ok = runWithinBound(e, ratio);
        if (!ok) {
            ++failures;
        }
        EXPECT_TRUE(ok) << "seed " << seed + k << ": " << e.description;
        worst = std::max(worst, ratio);
    }
    std::cout << runs << " experiments from seed " << seed << ", largest current " << worst
              << " of the bound\n";
}

// The two-electron mechanisms with a formal potential far from the sweep at
// the lowest temperature: |E - E0| F / RT reaches 230, where the two steps'
// rate constants differ by a hundred orders of magnitude.
TEST(Property, TwoElectronMechanismsFarFromTheirFormalPotentialsStayBounded) {
    struct Row {
        int mechanism;
        double formal1, formal2, eneg, epos;
    };
    const Row rows[] = {
        {2, 2.0, -2.0, -2.0, 2.0}, {2, 2.0, 2.0, -2.0, -1.0}, {2, -2.0, -2.0, 1.0, 2.0},
        {2, -2.0, 2.0, -2.0, 2.0}, {5, 2.0, -2.0, -2.0, 2.0}, {5, -2.0, 2.0, -2.0, 2.0},
        {6, 2.0, -2.0, -2.0, 2.0}, {6, -2.0, 2.0, -2.0, 2.0},
    };
    for (const Row& r : rows) {
        for (int method = 0; method <= 6; ++method) {
            SCOPED_TRACE(testing::Message()
                         << "mechanism " << r.mechanism << " E0 " << r.formal1 << ", " << r.formal2
                         << " sweep " << r.eneg << " to " << r.epos << " method " << method);
            Experiment e;
            e.state = test::mechanismState(r.mechanism);
            SimulatorState& s = *e.state;
            s.Temperature = 200;
            s.Ncycles = 2;
            s.Algorithm = methodOfCode(method);
            s.Eneglim = s.Einit = r.eneg;
            s.Eposlim = r.epos;
            for (int i = 1; i <= s.NumSpecies; ++i) {
                s.SpeciesConc[i] = 0.001 * i;
            }
            s.FormalPotential[1] = r.formal1;
            s.FormalPotential[2] = r.formal2;
            s.HomRate[1] = s.HomRate[2] = 0.5;
            double ratio = 0;
            EXPECT_TRUE(runWithinBound(e, ratio));
        }
    }
}

} // namespace
} // namespace tarnix
