#include "core/Numerics.h"
#include "core/VectorState.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <numeric>

namespace tarnix {
namespace {

struct DiffusionCase {
    const char* name;
    void (*step)(SimulatorState&);
};

class Diffusion : public ::testing::TestWithParam<DiffusionCase> {
protected:
    // One species, bulk 1, a uniform grid of 70 boxes, N = 40.
    std::unique_ptr<SimulatorState> uniform(double lambda) {
        auto s = std::make_unique<SimulatorState>();
        s->NumSpecies = 1;
        s->SpeciesConc[1] = 1;
        s->ModelDiff[1] = lambda;
        s->GridPoints = 40;
        for (int j = 1; j <= 70; ++j) {
            s->Conc[gridIndex(1, j)] = s->NewConc[gridIndex(1, j)] = 1;
        }
        return s;
    }
    static double amount(const Grid& g, int last) {
        double total = 0;
        for (int j = 1; j <= last; ++j) {
            total += g[gridIndex(1, j)];
        }
        return total;
    }
};

TEST_P(Diffusion, UniformProfileWithoutFluxStaysUniform) {
    auto s = uniform(0.45);
    for (int step = 0; step < 50; ++step) {
        GetParam().step(*s);
        s->Conc = s->NewConc;
    }
    for (int j = 1; j <= 41; ++j) {
        EXPECT_NEAR(s->Conc[gridIndex(1, j)], 1.0, 1e-13) << "box " << j;
    }
}

TEST_P(Diffusion, AmountChangesOnlyByTheElectrodeFlux) {
    auto s = uniform(0.45);
    s->SpeciesFlux[1] = 0.02;
    double expected = amount(s->Conc, 70);
    for (int step = 0; step < 30; ++step) {
        GetParam().step(*s);
        s->Conc = s->NewConc;
        expected -= 0.02;
        // The depletion stays far from box N, so nothing crosses the outer boundary.
        ASSERT_NEAR(amount(s->Conc, 70), expected, 1e-9) << "step " << step;
    }
    EXPECT_LT(s->Conc[gridIndex(1, 1)], s->Conc[gridIndex(1, 2)]);
}

INSTANTIATE_TEST_SUITE_P(Schemes, Diffusion,
                         ::testing::Values(DiffusionCase{"Explicit", explicitDiffusion},
                                           DiffusionCase{"CrankNicolson", crankNicolsonDiffusion}),
                         [](const auto& info) { return info.param.name; });

TEST(ExplicitDiffusion, InteriorBoxBecomesTheMeanOfItsNeighboursAtHalf) {
    auto s = std::make_unique<SimulatorState>();
    s->NumSpecies = 1;
    s->ModelDiff[1] = 0.5;
    s->GridPoints = 5;
    const double profile[] = {0, 0.1, 0.4, 0.2, 0.7, 0.3, 0.9, 0.8};
    for (int j = 1; j <= 7; ++j) {
        s->Conc[gridIndex(1, j)] = profile[j];
        s->NewConc[gridIndex(1, j)] = -1; // marks what the step leaves alone
    }
    explicitDiffusion(*s);
    EXPECT_DOUBLE_EQ(s->NewConc[gridIndex(1, 3)], (0.4 + 0.7) / 2);
    EXPECT_DOUBLE_EQ(s->NewConc[gridIndex(1, 5)], (0.7 + 0.9) / 2);
    EXPECT_EQ(s->NewConc[gridIndex(1, 6)], -1); // only boxes 1 to N change
    EXPECT_EQ(s->NewConc[gridIndex(1, 7)], -1);
}

TEST(CrankNicolsonDiffusion, BoxBeyondTheGridHoldsTheBulk) {
    auto s = std::make_unique<SimulatorState>();
    s->NumSpecies = 2;
    s->SpeciesConc[1] = 0.0005;
    s->SpeciesConc[2] = 0;
    s->ModelDiff[1] = s->ModelDiff[2] = 0.3;
    s->GridPoints = 2; // the smallest implicit system: one row, next to the surface and the bulk
    const double profile[] = {0, 0.0002, 0.0003, 0.0005};
    for (int j = 1; j <= 3; ++j) {
        s->Conc[gridIndex(1, j)] = profile[j];
    }
    crankNicolsonDiffusion(*s);
    EXPECT_EQ(s->NewConc[gridIndex(1, 3)], 0.0005);
    EXPECT_EQ(s->NewConc[gridIndex(2, 3)], 0);
    for (int j = 1; j <= 2; ++j) { // refilled from the bulk, but not beyond it
        EXPECT_GT(s->NewConc[gridIndex(1, j)], profile[j]) << j;
        EXPECT_LT(s->NewConc[gridIndex(1, j)], 0.0005) << j;
    }
}

// The run's step, which diffuses the species no reaction touches into both
// grids at once, must leave both grids exactly as the diffusion step followed
// by the kinetics step does: for every grid size round the width of the box
// loops, under both schemes and both kernel sets. Species 1 and 3 react,
// species 2 and 4 do not.
TEST(DiffuseAndReact, BothGridsAsDiffusionThenKinetics) {
    const KernelSet before = kernelsInUse();
    for (const KernelSet set : {KernelSet::Baseline, KernelSet::Wide}) {
        useKernels(set);
        for (const bool implicit : {false, true}) {
            for (int n = 1; n <= 10; ++n) {
                SCOPED_TRACE(testing::Message()
                             << "kernels " << static_cast<int>(kernelsInUse())
                             << (implicit ? " implicit" : " explicit") << " N " << n);
                auto a = std::make_unique<SimulatorState>();
                a->NumSpecies = 4;
                a->NumHomReactions = 1;
                a->HomReactant[1] = 1;
                a->HomProduct[1] = 3;
                a->ForwardRateIndex[1] = 1;
                a->ModelHomRate[1] = 0.2;
                a->GridPoints = static_cast<std::int16_t>(n);
                for (int sp = 1; sp <= 4; ++sp) {
                    a->ModelDiff[sp] = 0.1 * sp;
                    a->SpeciesFlux[sp] = 0.01 * sp;
                    a->SpeciesConc[sp] = 1;
                    for (int j = 1; j <= 14; ++j) {
                        a->Conc[gridIndex(sp, j)] = 1 + 0.1 * ((j * 7 + sp * 3) % 5);
                        a->NewConc[gridIndex(sp, j)] = -1;
                    }
                }
                auto b = std::make_unique<SimulatorState>(*a);
                const KineticsStep kinetics(*a, implicit ? KineticsMethod::CrankNicolson
                                                         : KineticsMethod::FiniteDifference);
                implicit ? crankNicolsonDiffusion(*a) : explicitDiffusion(*a);
                kinetics.apply(*a);
                diffuseAndReact(*b, kinetics, implicit);
                for (int i = 0; i < GridSize; ++i) {
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(a->Conc[i]),
                              std::bit_cast<std::uint64_t>(b->Conc[i]))
                        << "Conc element " << i;
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(a->NewConc[i]),
                              std::bit_cast<std::uint64_t>(b->NewConc[i]))
                        << "NewConc element " << i;
                }
            }
        }
    }
    useKernels(before);
}

} // namespace
} // namespace tarnix
