// The theory of cyclic voltammetry: its formulas against the textbook numbers, the
// simulation against the theory, and the reversibility verdict at every scan rate.

#include "Fixtures.h"

#include "core/Theory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tarnix {
namespace {

using test::mechanismState;

// Room temperature, 25 °C, in kelvin; one row passes 2 * Room to check how the peak scales with
// temperature.
constexpr double Room = 298.15; // K

// Each row carries its own tolerance: pure identities such as the n^3/2 ratio use 1e-12, while
// textbook values use the rounding of the printed number.
TEST(Theory, FormulasGiveTheTextbookNumbers) {
    struct Row {
        const char* what;
        double value;
        double expected;
        double tolerance;
    };
    const double area = 1, d = 1e-5, c = 1e-3, v = 0.1; // cm^2, cm^2/s, mol/L, V/s
    // rs is the reference peak; rows that divide by it cancel the area, D and c, leaving only the
    // dependence on n, temperature or alpha.
    const double rs = randlesSevcik(1, area, d, c, v, Room);
    // Ratios pinned below: n = 2 multiplies the peak by 2^3/2 = 2.828, doubling the temperature
    // multiplies it by 0.5^1/2 = 0.707, and the irreversible peak at alpha 0.5 is 0.4958 x 0.5^1/2
    // / 0.4463 = 0.786 of the reversible one.
    const Row rows[] = {
        {"Randles-Sevcik factor at 25 C", randlesSevcikFactor(Room), 2.69e5, 0.005e5},
        // 2.69e5 x 1 cm^2 x 1e-6 mol/cm^3 x (1e-5 x 0.1)^1/2 A = 0.269 mA.
        {"reversible peak, 1 mM", rs, 0.2687, 0.0005},
        {"n = 2 gives 2^3/2", randlesSevcik(2, area, d, c, v, Room) / rs, std::sqrt(8.0), 1e-12},
        {"peak grows as the root of the temperature inverse",
         randlesSevcik(1, area, d, c, v, 2 * Room) / rs, std::sqrt(0.5), 1e-12},
        {"irreversible over reversible peak, alpha 0.5",
         irreversiblePeakCurrent(1, area, d, c, v, Room, 0.5) / rs,
         0.4958 * std::sqrt(0.5) / 0.4463, 1e-9},
        {"dEp of a distant switch, mV", 1000 * reversibleSeparation(1, Room, 1.0), 57.0, 0.3},
        {"dEp 71.5 mV past E1/2, mV", 1000 * reversibleSeparation(1, Room, 0.0715), 60.5, 0.05},
        {"dEp 271.5 mV past E1/2, mV", 1000 * reversibleSeparation(1, Room, 0.2715), 57.8, 0.05},
        {"dEp of n = 2, mV", 1000 * reversibleSeparation(2, Room, 1.0), 28.5, 0.2},
        {"dEp at psi 20, mV", 1000 * separationFromPsi(20, 1, Room), 61, 1e-9},
        {"dEp at psi 1, mV", 1000 * separationFromPsi(1, 1, Room), 84, 1e-9},
        {"dEp at psi 0.5, mV", 1000 * separationFromPsi(0.5, 1, Room), 105, 1e-9},
        {"dEp at psi 0.1, mV", 1000 * separationFromPsi(0.1, 1, Room), 212, 1e-9},
        // k0 1 cm/s at 10 V/s: (1e-5 x 38.92 x 10)^-1/2 = 16.0; psi = Lambda / pi^1/2.
        {"Lambda", matsudaAyabe(1, 1, 0.5, d, d, 10, Room), 16.03, 0.01},
        {"psi", nicholsonPsi(1, 1, 0.5, d, d, 10, Room), 16.03 / std::sqrt(M_PI), 0.01},
        // Irreversible Ep: (RT/alpha F)(0.780 + ln(D^1/2/k0) + ln(alpha F v/RT)^1/2).
        {"irreversible peak offset, V", irreversiblePeakOffset(1e-4, d, 0.1, Room, 0.5),
         2 * 0.025693 *
             (0.780 + std::log(std::sqrt(d) / 1e-4) + 0.5 * std::log(0.5 * 0.1 / 0.025693)),
         1e-4},
        {"EC ratio at k tau 0", followingReactionRatio(0, 8), 1.0, 1e-12},
        {"EC ratio at k tau 0.1", followingReactionRatio(0.1, 8), 0.906, 1e-9},
        {"EC ratio at k tau 1", followingReactionRatio(1, 8), 0.484, 1e-9},
        {"EC ratio between offsets", followingReactionRatio(1, std::sqrt(8.0 * 16)), 0.4795, 1e-9},
        // 0.1 V/s x 50 uF/cm^2 x 1 cm^2 = 5 uA; 1000 ohm x 50 uF = 50 ms.
        {"charging plateau, mA", chargingPlateau(0.1, 50, 1), 0.005, 1e-15},
        {"charging time constant, s", chargingTimeConstant(1000, 50, 1), 0.05, 1e-15},
    };
    // Streaming r.what names the failing row, since every row runs through the same EXPECT.
    for (const Row& r : rows) {
        EXPECT_NEAR(r.value, r.expected, r.tolerance) << r.what;
    }
    // Inputs outside a formula's domain come back as NaN, not a number: psi 0.05 lies below the
    // lowest psi in the rows above, k tau 6 lies past the range the ratio answers, and k0 of zero
    // has no finite peak offset.
    EXPECT_TRUE(std::isnan(separationFromPsi(0.05, 1, Room))); // beyond the curve
    EXPECT_TRUE(std::isnan(followingReactionRatio(6, 8)));
    EXPECT_TRUE(std::isnan(irreversiblePeakOffset(0, d, 0.1, Room, 0.5)));
}

// The rows pin the zone edges of regimeOf: Lambda 15 is still reversible but 14.9 is not, and the
// lower edge moves with alpha, since 0.003 is irreversible at alpha 0.2 while 0.005 is
// quasi-reversible at alpha 0.8.
TEST(Theory, MatsudaAyabeZones) {
    struct Row {
        double lambda, alpha;
        Regime regime;
    };
    const Row rows[] = {
        {15, 0.5, Regime::Reversible},          {14.9, 0.5, Regime::QuasiReversible},
        {0.0011, 0.5, Regime::QuasiReversible}, {0.001, 0.5, Regime::Irreversible},
        {0.003, 0.2, Regime::Irreversible},     {0.005, 0.8, Regime::QuasiReversible},
        {0, 0.5, Regime::Irreversible},
    };
    // Both inputs go into the failure message, because the same Lambda can fall in different zones
    // at different alphas.
    for (const Row& r : rows) {
        EXPECT_EQ(regimeOf(r.lambda, r.alpha), r.regime) << r.lambda << " " << r.alpha;
    }
}

// The simulation against theory, within the grid's own error: the peak current within 3 %
// (about 1 % from the grid, up to 1.5 % from sampling every step), each sampled peak
// potential within half a step and 3 mV, the separation within a step and 4 mV.
TEST(Theory, SimulationAgreesWithTheory) {
    struct Row {
        const char* what;
        int mechanism;
        double rate, hetRate, homRate, formal;
        Family family;
        Regime regime;
    };
    // The rows cover each regime of a single couple and three follow-up rates, so every family and
    // regime the report can give for one couple is compared with its theory.
    const Row rows[] = {
        {"reversible, 0.1 V/s", 1, 0.1, 1, 0, 0.5, Family::SingleTransfer, Regime::Reversible},
        {"reversible, 10 V/s", 1, 10, 1, 0, 0.5, Family::SingleTransfer, Regime::Reversible},
        {"quasi-reversible", 1, 1, 0.01, 0, 0.5, Family::SingleTransfer, Regime::QuasiReversible},
        {"slow, beyond Nicholson's curve", 1, 10, 0.0003, 0, 0.0, Family::SingleTransfer,
         Regime::QuasiReversible},
        {"irreversible", 1, 10, 0.00002, 0, -0.3, Family::SingleTransfer, Regime::Irreversible},
        {"slow follow-up", 3, 0.1, 1, 0.02, -0.5, Family::FollowingReaction, Regime::Reversible},
        {"faster follow-up", 3, 0.1, 1, 0.1, -0.5, Family::FollowingReaction, Regime::Reversible},
        {"fast follow-up", 3, 0.1, 1, 0.4, -0.5, Family::FollowingReaction, Regime::Reversible},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Only the first couple's rates and formal potential are overridden, at index 1, on top of
        // the fixture's defaults for the mechanism.
        auto s = mechanismState(r.mechanism);
        s->ScanRate = r.rate;
        s->HetRate[1] = r.hetRate;
        s->HomRate[1] = r.homRate;
        s->FormalPotential[1] = r.formal;
        // ASSERT returns from the whole test, so a run that fails to finish also skips the
        // remaining rows.
        ASSERT_TRUE(CalculateIt(*s).finished());
        const TheoryReport t = theoryOfRun(*s);
        EXPECT_EQ(t.family, r.family);
        EXPECT_EQ(t.regime, r.regime);
        const double step = t.potentialStep;
        // The irreversible regime is compared with the irreversible peak formula, and every other
        // regime with the reversible one.
        const Quantity& current =
            t.regime == Regime::Irreversible ? t.irreversiblePeakCurrent : t.reversiblePeakCurrent;
        // The peak current goes unchecked in the quasi-reversible regime, which neither peak
        // formula describes.
        if (t.regime != Regime::QuasiReversible) {
            EXPECT_NEAR(current.simulated / current.theory, 1, 0.03);
        }
        // The allowance grows with the grid because peaks are only sampled at grid points: a step
        // of 0.002 V allows 0.001 + 0.003 = 0.004 V.
        for (const Quantity* q : {&t.peakPotential, &t.halfPeakPotential}) {
            if (q->applies) {
                EXPECT_NEAR(q->simulated, q->theory, step / 2 + 0.003) << q->key;
            }
        }
        // Every row is a single couple with a return wave, so the separation must always apply.
        ASSERT_TRUE(t.peakSeparation.applies);
        EXPECT_NEAR(t.peakSeparation.simulated, t.peakSeparation.theory, step + 0.004);
        // The ratio is compared where it applies, within 0.05 in absolute terms.
        if (t.peakRatio.applies) {
            EXPECT_NEAR(t.peakRatio.simulated, t.peakRatio.theory, 0.05);
        }
    }
}

// For mechanisms outside one couple, every quantity in quantities() is checked: only the two
// charging quantities may apply.
TEST(Theory, MechanismsBeyondOneCoupleAreNotJudgedByItsTheory) {
    for (int m : {2, 4, 5, 6}) {
        SCOPED_TRACE(m);
        auto s = mechanismState(m);
        // The background is switched on so that the charging quantities, which do not depend on
        // the couple's theory, do apply.
        s->BackgroundOn = 1;
        ASSERT_TRUE(CalculateIt(*s).finished());
        const TheoryReport t = theoryOfRun(*s);
        EXPECT_EQ(t.family, Family::Other);
        for (const Quantity* q : t.quantities()) {
            const bool charging = q == &t.chargingPlateau || q == &t.chargingTimeConstant;
            EXPECT_EQ(q->applies, charging) << q->key;
        }
    }
    // A couple that starts with both of its species present is not a textbook wave either.
    auto s = mechanismState(1);
    // Giving species 2 a starting concentration is enough to move the run to Family::Other.
    s->SpeciesConc[2] = 0.0005;
    ASSERT_TRUE(CalculateIt(*s).finished());
    EXPECT_EQ(theoryOfRun(*s).family, Family::Other);
}

// The rows walk the follow-up rate from 0 to 1 at 0.1 V/s, where the verdict turns irreversible by
// 0.2, and show that 10 V/s outruns a follow-up of 0.1.
TEST(Theory, VerdictAtEveryScanRate) {
    struct Row {
        const char* what;
        int mechanism;
        double rate, hetRate, homRate;
        // The field is optional so that a row could expect no verdict; every row here expects one.
        std::optional<Verdict> verdict;
    };
    const Row rows[] = {
        {"reversible 0.1 V/s (the default run)", 1, 0.1, 1, 0, Verdict::Reversible},
        {"reversible 0.2 V/s", 1, 0.2, 1, 0, Verdict::Reversible},
        {"reversible 1 V/s", 1, 1, 1, 0, Verdict::Reversible},
        {"reversible 3 V/s", 1, 3, 1, 0, Verdict::Reversible},
        {"reversible 10 V/s", 1, 10, 1, 0, Verdict::Reversible},
        {"mechanism 3 without follow-up", 3, 0.1, 1, 0, Verdict::Reversible},
        {"mechanism 3, slow follow-up", 3, 0.1, 1, 0.005, Verdict::Reversible},
        {"mechanism 3, fast follow-up", 3, 0.1, 1, 0.2, Verdict::Irreversible},
        {"mechanism 3, return peak gone", 3, 0.1, 1, 1, Verdict::Irreversible},
        {"mechanism 3, fast follow-up outrun at 10 V/s", 3, 10, 1, 0.1, Verdict::Reversible},
        {"slow electron transfer", 1, 1, 0.001, 0, Verdict::Irreversible},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto s = mechanismState(r.mechanism);
        s->ScanRate = r.rate;
        s->HetRate[1] = r.hetRate;
        s->HomRate[1] = r.homRate;
        ASSERT_TRUE(CalculateIt(*s).finished());
        // judge returns std::optional<Verdict>, so this comparison also fails when no verdict is
        // given.
        EXPECT_EQ(judge(*s), r.verdict);
    }
}

TEST(Theory, NoVerdictWithoutAForwardPeak) {
    auto s = mechanismState(1);
    s->FormalPotential[1] = 1.5; // beyond the sweep: the current only rises
    ASSERT_TRUE(CalculateIt(*s).finished());
    // judge depends on a forward peak: when measurePeaks finds none, judge returns nullopt instead
    // of a guess.
    EXPECT_FALSE(measurePeaks(*s).forwardFound);
    EXPECT_EQ(judge(*s), std::nullopt);
}

} // namespace
} // namespace tarnix
