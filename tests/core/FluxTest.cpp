#include "core/Numerics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace tarnix {
namespace {

// One one-step couple (species 1 reduced to species 2, step 1) or one
// two-step couple (1 -> 2 -> 3, steps 1 and 2), with model values set by hand.
std::unique_ptr<SimulatorState> couples(bool twoStep) {
    auto s = std::make_unique<SimulatorState>();
    Initialvalues(*s);
    s->NumSpecies = twoStep ? 3 : 2;
    s->FoverRT = 38.94;
    for (int i = 1; i <= 3; ++i) {
        s->ModelDiff[i] = 0.45;
        s->ModelHetRate[i] = 10;
    }
    s->CoupleSpecies1[1] = 1;
    s->CoupleSpecies2[1] = 2;
    if (twoStep) {
        s->NumTwoStep = 1;
        s->CoupleTable[33] = 1;
        s->CoupleSpecies3[1] = 3;
    } else {
        s->NumOneStep = 1;
        s->CoupleTable[17] = 1;
    }
    return s;
}

void setSurface(SimulatorState& s, int species, double c) {
    s.Conc[gridIndex(species, 1)] = c;
}

TEST(Flux, AtTheFormalPotentialBothRateConstantsEqualTheModelRate) {
    auto s = couples(false);
    s->Alpha[1] = 0.3;
    s->FormalPotential[1] = 0.2;
    s->Eapp = 0.2;
    setSurface(*s, 1, 0.001);
    setSurface(*s, 2, 0.001);
    flux(*s);
    EXPECT_DOUBLE_EQ(s->FluxWork1[1], 10);
    EXPECT_DOUBLE_EQ(s->FluxWork2[1], 10);
    EXPECT_DOUBLE_EQ(s->SpeciesFlux[1], 0);
    EXPECT_DOUBLE_EQ(s->Zfar, 0);
}

TEST(Flux, FarOnTheOxidationSideTheSurfaceIsEmptiedAtTheDiffusionRate) {
    auto s = couples(false);
    s->ModelHetRate[1] = 1e3;
    s->Eapp = 100; // eta far above 707: clamped
    setSurface(*s, 2, 0.001);
    flux(*s);
    const double kb = 1e3 * std::exp(0.5 * 707);
    EXPECT_TRUE(std::isfinite(s->FluxWork2[1]));
    EXPECT_DOUBLE_EQ(s->FluxWork2[1], kb);
    EXPECT_NEAR(s->SpeciesFlux[2], 2 * 0.45 * 0.001, 1e-12);
    EXPECT_DOUBLE_EQ(s->SpeciesFlux[1], -s->SpeciesFlux[2]);
    EXPECT_DOUBLE_EQ(s->Zfar,
                     s->SpeciesFlux[1]); // one couple: Zfar is the flux of its first species
    EXPECT_LT(s->Zfar, 0);               // oxidation is anodic
}

TEST(Flux, TwoStepCoupleFarOnTheReductionSidePassesTwoElectrons) {
    auto s = couples(true);
    s->FormalPotential[1] = 0.5;
    s->FormalPotential[2] = -0.5;
    s->Eapp = -3;
    setSurface(*s, 1, 0.001);
    flux(*s);
    EXPECT_GT(s->SpeciesFlux[1], 0);
    EXPECT_LT(s->SpeciesFlux[3], 0); // species 3 is formed
    EXPECT_NEAR(s->SpeciesFlux[2], -s->SpeciesFlux[1] - s->SpeciesFlux[3], 1e-18);
    EXPECT_NEAR(s->Zfar, 2 * s->SpeciesFlux[1], 1e-6 * s->Zfar);
}

// The two-step fluxes by eliminating J3 and J1 in turn, as the rate law is
// usually written down, in extended precision: accurate to far below the
// tolerance wherever the cancelling terms stay within a million times the
// diffusion-limited flux.
struct Eliminated {
    long double j1, j3;
};
Eliminated eliminated(const SimulatorState& s) {
    using real = long double;
    const real kf1 = s.FluxWork1[1], kb1 = s.FluxWork2[1];
    const real kf2 = s.FluxWork1[2], kb2 = s.FluxWork2[2];
    const auto c = [&](int i) { return real(s.Conc[gridIndex(i, 1)]); };
    const auto d = [&](int i) { return real(s.ModelDiff[i]); };
    const real x1 = c(1) * kf1 - c(2) * kb1;
    const real x2 = c(3) * kb2 - c(2) * kf2;
    const real a1 = kf1 / (2 * d(1)), b1 = kb1 / (2 * d(2));
    const real b2 = kb2 / (2 * d(3)), a2 = kf2 / (2 * d(2));
    const real p1 = a1 + 1 + b1, p2 = b2 + 1 + a2;
    return {(x1 - x2 * b1 / p2) / (b1 * (b2 + 1) / p2 + (a1 + 1)),
            (x2 - x1 * a2 / p1) / (a2 * (a1 + 1) / p1 + (b2 + 1))};
}

// Formal potentials in the usual order, and reversed so that between them
// S2 is oxidised by the first step and reduced by the second: the cancelling
// terms grow to a million times the flux at 0 V, and the fluxes stay exact.
TEST(Flux, TwoStepCoupleSolvesItsSurfaceBalanceAtEveryPotential) {
    for (const auto& formal : {std::array{0.1, -0.15}, std::array{-0.6, 0.6}}) {
        auto s = couples(true);
        s->FormalPotential[1] = formal[0];
        s->FormalPotential[2] = formal[1];
        s->ModelDiff[2] = 0.2;
        s->ModelHetRate[2] = 0.03;
        for (int mv = -800; mv <= 800; mv += 10) {
            const double e = mv / 1000.0;
            for (const auto& conc : {std::array{1e-3, 0.0, 0.0}, std::array{2e-4, 7e-4, 1e-4},
                                     std::array{0.0, 0.0, 5e-4}}) {
                s->Eapp = e;
                for (int i = 1; i <= 3; ++i) {
                    setSurface(*s, i, conc[i - 1]);
                }
                flux(*s);
                const Eliminated ref = eliminated(*s);
                const double scale = 2 * 0.45 * 1e-3; // the diffusion-limited flux
                EXPECT_NEAR(s->SpeciesFlux[1], double(ref.j1), 1e-12 * scale) << formal[0] << e;
                EXPECT_NEAR(s->SpeciesFlux[3], double(ref.j3), 1e-12 * scale) << formal[0] << e;
            }
        }
    }
}

// Far from both formal potentials, at the lowest temperature, the rate
// constants span two hundred orders of magnitude. The current still falls
// steadily as the potential rises, and no flux exceeds what diffusion can
// bring: S1 is consumed no faster than 2 D C1 and formed no faster than S2
// and S3 supply it, and the same for S3.
TEST(Flux, TwoStepCoupleFarFromItsFormalPotentialsStaysWithinTheDiffusionLimit) {
    const double c[] = {0, 1e-3, 5e-4, 2e-4};
    for (const auto& formal : {std::array{2.0, -2.0}, std::array{-2.0, 2.0}}) {
        SCOPED_TRACE(formal[0]);
        auto s = couples(true);
        s->FoverRT = 96486.71 / 8.3143 / 200;
        s->FormalPotential[1] = formal[0];
        s->FormalPotential[2] = formal[1];
        for (int i = 1; i <= 3; ++i) {
            setSurface(*s, i, c[i]);
        }
        const double d2 = 2 * 0.45 * (1 + 1e-12);
        double previous = 1;
        for (int mv = -2000; mv <= 2000; ++mv) {
            s->Eapp = mv / 1000.0;
            flux(*s);
            ASSERT_TRUE(std::isfinite(s->Zfar)) << mv;
            EXPECT_LE(s->Zfar, previous + 1e-15) << mv;
            EXPECT_LE(s->SpeciesFlux[1], d2 * c[1]) << mv;
            EXPECT_GE(s->SpeciesFlux[1], -d2 * (c[2] + c[3])) << mv;
            EXPECT_LE(s->SpeciesFlux[3], d2 * c[3]) << mv;
            EXPECT_GE(s->SpeciesFlux[3], -d2 * (c[1] + c[2])) << mv;
            previous = s->Zfar;
        }
    }
}

TEST(Flux, SpeciesOutsideEveryCoupleGetNoFlux) {
    auto s = couples(false);
    s->NumSpecies = 3;
    s->SpeciesFlux[3] = 99;
    s->Eapp = -1;
    setSurface(*s, 1, 0.001);
    setSurface(*s, 3, 0.001);
    flux(*s);
    EXPECT_EQ(s->SpeciesFlux[3], 0);
}

} // namespace
} // namespace tarnix
