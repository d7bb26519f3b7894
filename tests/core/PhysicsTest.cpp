// The simulation against the textbook results of cyclic voltammetry.

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnix {
namespace {

using test::extremes;
using test::mechanismState;

// Randles-Sevcik peak current of a reversible wave, mA:
// 0.4463 n F A C sqrt(n F v D / R T), with C in mol/cm^3 and the current in A.
double randlesSevcik(const SimulatorState& s, double n) {
    const double area = s.Pi * (s.ElectrodeDiameter / 2) * (s.ElectrodeDiameter / 2);
    const double c = s.SpeciesConc[1] / 1000;
    const double f = n * s.Faraday / (s.GasConstant * s.Temperature);
    return 0.4463 * n * s.Faraday * area * c * std::sqrt(f * s.ScanRate * s.SpeciesDiff[1]) * 1000;
}

// Mechanism 1 with ks = 1 cm/s is reversible up to 10 V/s. The simulated peak
// lies within 3 % of the analytic one: about 1 % comes from the finite
// difference grid and up to 1 % from sampling the peak every 20 mV. At 10 V/s
// the wave reaches the edge of the reversible region (ks / sqrt(D F v / R T)
// is about 16) and its peak starts to fall below the square-root law, by under 1 %.
TEST(Physics, ReversibleWaveFollowsRandlesSevcikAndTheSquareRootOfTheScanRate) {
    double perRootRate = 0;
    for (double rate : {0.1, 0.5, 2.0, 10.0}) {
        SCOPED_TRACE(rate);
        auto s = mechanismState(1);
        s->ScanRate = rate;
        ASSERT_TRUE(CalculateIt(*s).finished());
        const double peak = extremes(*s).anodic;
        EXPECT_NEAR(peak / randlesSevcik(*s, 1), 1.0, 0.03);
        if (perRootRate == 0) {
            perRootRate = peak / std::sqrt(rate);
        }
        EXPECT_NEAR(peak / std::sqrt(rate) / perRootRate, 1.0, 0.01);
    }
}

// A follows-up chemical reaction (A- -> B-) removes the reduced form, so less of
// it is oxidised back: the reverse peak shrinks against the forward one.
TEST(Physics, FollowingReactionLowersTheReversePeak) {
    double previous = 2;
    for (double k : {0.0, 0.05, 0.2, 1.0}) {
        SCOPED_TRACE(k);
        auto s = mechanismState(3);
        s->HomRate[1] = k;
        ASSERT_TRUE(CalculateIt(*s).finished());
        const auto e = extremes(*s);
        const double ratio = e.anodic / e.cathodic;
        EXPECT_LT(ratio, previous - 0.02);
        previous = ratio;
    }
    EXPECT_LT(previous, 0.6);
}

// With the background on, a run differs from the same run without it by the
// charging current: scan rate x capacitance x area far from the turns, relaxing
// with time constant R C A after each turn.
TEST(Physics, BackgroundCurrentChargesTheDoubleLayer) {
    auto off = mechanismState(1);
    auto on = mechanismState(1);
    on->BackgroundOn = 1;
    on->CellResistance = 30000; // time constant near one step, so the relaxation shows
    ASSERT_TRUE(CalculateIt(*off).finished());
    ASSERT_TRUE(CalculateIt(*on).finished());
    auto bg = [&](int p) { return on->Current[0][p] - off->Current[0][p]; };
    const double area = on->Pi * 0.2 * 0.2;
    const double steady = on->ScanRate * on->Capacitance * area / 1000; // mA
    const double tau = on->CellResistance * on->Capacitance * area / 1e6;
    EXPECT_NEAR(bg(80), -steady, 1e-6 * steady); // rising potential: anodic
    EXPECT_NEAR(bg(180), steady, 1e-6 * steady); // falling potential: cathodic
    // After the turn at point 100: (bg + steady) / (bg_turn + steady) = exp(-t / tau) ... towards
    // +steady.
    const double atTurn = bg(100);
    for (int k = 1; k <= 3; ++k) {
        const double decay = std::exp(-k * on->TimeStep / tau);
        EXPECT_NEAR(bg(100 + k), steady * (1 - decay) + decay * atTurn, 1e-9 * steady) << k;
    }
}

// The implicit scheme and the explicit one describe the same physics: their
// voltammograms agree to within 2 % of the largest current for every mechanism.
TEST(Physics, CrankNicolsonAgreesWithTheExplicitScheme) {
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        auto explicitRun = mechanismState(m);
        auto implicitRun = mechanismState(m);
        explicitRun->HomRate[1] = implicitRun->HomRate[1] = 0.2;
        explicitRun->Algorithm =
            KineticsMethod::RungeKutta; // the kinetics that goes with the implicit scheme
        implicitRun->Algorithm = KineticsMethod::CrankNicolson;
        ASSERT_TRUE(CalculateIt(*explicitRun).finished());
        ASSERT_TRUE(CalculateIt(*implicitRun).finished());
        const auto e = extremes(*explicitRun);
        const double scale = std::max(e.anodic, e.cathodic);
        double worst = 0;
        for (int p = 1; p <= 200; ++p) {
            worst =
                std::max(worst, std::abs(implicitRun->Current[0][p] - explicitRun->Current[0][p]));
        }
        EXPECT_LT(worst / scale, 0.02);
    }
}

// And it meets the reversible peak, to within the 1 % of its grid, at 20, 10 and 6 mV steps.
TEST(Physics, CrankNicolsonMatchesTheReversiblePeak) {
    for (double negativeLimit : {-1.0, 0.0, 0.2}) {
        SCOPED_TRACE(negativeLimit);
        auto s = mechanismState(1);
        s->Algorithm = KineticsMethod::CrankNicolson;
        s->Eneglim = s->Einit = negativeLimit;
        s->Eposlim = negativeLimit > 0 ? 1 - negativeLimit : 1;
        ASSERT_TRUE(CalculateIt(*s).finished());
        EXPECT_NEAR(extremes(*s).anodic / randlesSevcik(*s, 1), 1.0, 0.01);
    }
}

} // namespace
} // namespace tarnix
