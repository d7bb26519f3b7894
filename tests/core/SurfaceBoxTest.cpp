// The electrode flux and the explicit diffusion step together, at the surface
// box: the flux takes at most 2λ·c₁ out of it and diffusion λ·(c₁ − c₂), so
// what is left, (1 − 3λ)·c₁ + λ·c₂ at worst, is never below zero for a model
// diffusion coefficient λ up to 1/3, and can be above it.

#include "core/Numerics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tarnix {
namespace {

// A one-step couple, species 1 reduced to species 2, with both species at
// model diffusion coefficient `lambda` and the given first two boxes.
std::unique_ptr<SimulatorState> couple(double lambda, double rate, double potential, double c1,
                                       double c2, double r1, double r2) {
    auto s = std::make_unique<SimulatorState>();
    Initialvalues(*s);
    s->NumSpecies = 2;
    s->NumOneStep = 1;
    s->CoupleTable[17] = 1;
    s->CoupleSpecies1[1] = 1;
    s->CoupleSpecies2[1] = 2;
    s->FoverRT = 38.94;
    s->Alpha[1] = 0.5;
    s->FormalPotential[1] = 0;
    s->ModelHetRate[1] = rate;
    s->ModelDiff[1] = lambda;
    s->ModelDiff[2] = lambda;
    s->Eapp = potential;
    s->GridPoints = 3;
    s->Conc[gridIndex(1, 1)] = c1;
    s->Conc[gridIndex(1, 2)] = c2;
    s->Conc[gridIndex(1, 3)] = c2;
    s->Conc[gridIndex(2, 1)] = r1;
    s->Conc[gridIndex(2, 2)] = r2;
    s->Conc[gridIndex(2, 3)] = r2;
    return s;
}

double lowestSurfaceAfterAStep(double lambda) {
    double lowest = 1;
    for (const double rate : {1e-4, 1e-1, 1.0, 1e2, 1e6}) {
        for (const double potential : {-3.0, -0.2, -0.05, 0.0, 0.05, 0.2, 3.0}) {
            for (const double high : {0.0, 1e-4, 1e-2}) {
                for (const double low : {0.0, 1e-6, 1e-3}) {
                    // Surface above its neighbour and below it, for either species.
                    auto s = couple(lambda, rate, potential, high, low, low, high);
                    flux(*s);
                    explicitDiffusion(*s);
                    lowest = std::min(
                        {lowest, s->NewConc[gridIndex(1, 1)], s->NewConc[gridIndex(2, 1)]});
                }
            }
        }
    }
    return lowest;
}

TEST(SurfaceBox, StaysAtOrAboveZeroUpToAThirdAndCanDipAboveIt) {
    for (const double lambda : {0.05, 0.25, 1.0 / 3}) {
        EXPECT_GE(lowestSurfaceAfterAStep(lambda), -1e-18) << lambda;
    }
    // The explicit scheme at its edge: a fast reduction at the diffusion limit
    // empties a surface box that holds more than its neighbour past zero.
    for (const double lambda : {0.4, 0.5}) {
        EXPECT_LT(lowestSurfaceAfterAStep(lambda), 0) << lambda;
    }
    auto s = couple(0.5, 1e6, -3, 0.001, 0, 0, 0);
    flux(*s);
    explicitDiffusion(*s);
    EXPECT_NEAR(s->NewConc[gridIndex(1, 1)], (1 - 3 * 0.5) * 0.001, 1e-9);
}

} // namespace
} // namespace tarnix
