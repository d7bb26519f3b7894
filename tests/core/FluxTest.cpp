#include "core/Numerics.h"

#include <gtest/gtest.h>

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
