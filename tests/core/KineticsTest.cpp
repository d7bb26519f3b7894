/*
 * Checks KinMethod, which advances the homogeneous reactions in every grid box using the method
 * that methodOfCode picks for a code. Each case builds a small state by hand, with concentrations
 * in NewConc and rate constants in ModelHomRate, and reads the result from Conc. One call covers
 * one unit of time, as the Euler row shows (1 - 0.1 = 0.9). Results are compared with the exact
 * exponential decay, with conservation of the reacting pair and with a bystander species that must
 * stay unchanged.
 */
#include "core/Numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarnix {
namespace {

// Species 1 -> 2 (reaction 1, constants 1 and 2), species 3 outside every
// reaction; three boxes.
std::unique_ptr<SimulatorState> pair(double kf, double kb, double a, double b) {
    auto s = std::make_unique<SimulatorState>();
    s->NumSpecies = 3;
    s->NumHomReactions = 1;
    s->HomReactant[1] = 1;
    s->HomProduct[1] = 2;
    s->ForwardRateIndex[1] = 1;
    // With kb = 0 the reverse index is 0, so the reaction has no reverse constant at all, rather
    // than a reverse constant of zero.
    s->ReverseRateIndex[1] = kb != 0 ? 2 : 0;
    s->ModelHomRate[1] = kf;
    s->ModelHomRate[2] = kb;
    // All three boxes start the same, so every box must give the same result.
    s->GridPoints = 3;
    for (int j = 1; j <= 3; ++j) {
        s->NewConc[gridIndex(1, j)] = a;
        s->NewConc[gridIndex(2, j)] = b;
        s->NewConc[gridIndex(3, j)] = 0.25;
    }
    return s;
}

// The default box 2 is the middle one of the three.
double conc(const SimulatorState& s, int species, int box = 2) {
    return s.Conc[gridIndex(species, box)];
}

TEST(KinMethod, IrreversibleReactionByEveryMethod) {
    const double exact = std::exp(-0.1);
    struct Row {
        int code;
        double expectedA;
        double tolerance;
    };
    // Code 0 must leave A at exactly 1, while the exact integral matches exp(-0.1) to rounding;
    // the other methods are allowed their own error.
    const Row rows[] = {
        {0, 1.0, 0},       // no kinetics
        {1, 0.9, 1e-15},   // one Euler step
        {2, exact, 0.01},  // adaptive Euler within its tolerance
        {3, exact, 1e-7},  // fourth-order Runge-Kutta
        {4, exact, 1e-7},  // adaptive Runge-Kutta
        {5, exact, 1e-15}, // exact integral
        {6, exact, 1e-7},  // Crank-Nicolson's companion kinetics
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        auto s = pair(0.1, 0, 1, 0);
        KinMethod(*s, methodOfCode(r.code));
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(conc(*s, 1, j), r.expectedA, r.tolerance);
            // Since A only turns into B, A + B must stay at 1 to rounding under every method.
            EXPECT_NEAR(conc(*s, 1, j) + conc(*s, 2, j), 1.0, 1e-14); // A + B conserved
            EXPECT_EQ(conc(*s, 3, j), 0.25);                          // bystander unchanged
        }
    }
}

TEST(KinMethod, ReversiblePairRelaxesTowardsItsMean) {
    const double k = 0.3;
    const double a = 0.8, b = 0.2;
    // A - B decays at rate kf + kb = 2k while the sum stays fixed: with a = 0.8 and b = 0.2 this
    // gives 0.5 + exp(-0.6) * 0.3, about 0.665.
    const double expected = (a + b) / 2 + std::exp(-2 * k) * (a - b) / 2;
    const struct {
        int code;
        double tolerance;
    } rows[] = {{2, 0.01}, {3, 1e-3}, {4, 1e-4}, {5, 1e-15}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        auto s = pair(k, k, a, b);
        KinMethod(*s, methodOfCode(r.code));
        EXPECT_NEAR(conc(*s, 1), expected, r.tolerance);
        EXPECT_NEAR(conc(*s, 1) + conc(*s, 2), a + b, 1e-14);
    }
}

TEST(KinMethod, AdaptiveEulerMeetsItsToleranceWhereOneStepWouldNot) {
    auto s = pair(0.5, 0, 1, 0); // one Euler step gives 0.5, off by 0.1
    KinMethod(*s, KineticsMethod::AdaptiveFiniteDifference);
    EXPECT_NEAR(conc(*s, 1), std::exp(-0.5), 0.01);
}

TEST(KinMethod, ReactionWithoutRateConstantsChangesNothing) {
    // Every code from 0 to 6 is run, and EXPECT_EQ demands the values come back exactly, not
    // merely close.
    for (int code = 0; code <= 6; ++code) {
        SCOPED_TRACE(code);
        auto s = pair(0, 0, 0.7, 0.1);
        KinMethod(*s, methodOfCode(code));
        EXPECT_EQ(conc(*s, 1), 0.7);
        EXPECT_EQ(conc(*s, 2), 0.1);
    }
}

TEST(KinMethod, IntegralFeedsEachReactionThePreviousOnesResult) {
    // Chain 1 -> 2 -> 3 in one box: the second reaction starts from the updated species 2.
    auto s = pair(0.5, 0, 1, 0);
    s->NumHomReactions = 2;
    s->HomReactant[2] = 2;
    s->HomProduct[2] = 3;
    s->ForwardRateIndex[2] = 3;
    s->ModelHomRate[3] = 0.5;
    KinMethod(*s, KineticsMethod::Integral);
    // After reaction 1, B is 1 - exp(-0.5), about 0.393. Reaction 2 keeps exp(-0.5) of that, about
    // 0.239, and passes about 0.155 on to species 3, which then holds about 0.405.
    const double b = 1 - std::exp(-0.5);
    EXPECT_NEAR(conc(*s, 2), b * std::exp(-0.5), 1e-15);
    EXPECT_NEAR(conc(*s, 3), 0.25 + b * (1 - std::exp(-0.5)), 1e-15);
    // After the call, NewConc holds the same updated value as Conc.
    EXPECT_EQ(s->NewConc[gridIndex(2, 2)], conc(*s, 2));
}

} // namespace
} // namespace tarnix
