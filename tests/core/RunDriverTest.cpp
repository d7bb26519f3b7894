#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace tarnix {
namespace {

using test::mechanismState;

TEST(CalculateIt, ChecksRefuseInOrderWithTheirMessagesAndPanels) {
    struct Row {
        const char* name;
        std::function<void(SimulatorState&)> change;
        int check;
        std::string_view message;
        ParameterPanel panel;
        bool rerunInitial;
        int editor;
    };
    const Row rows[] = {
        {"equal limits", [](auto& s) { s.Eposlim = s.Eneglim = 0.3; }, 1, messages::SwitchingOrder,
         ParameterPanel::Signal, false, 0},
        {"limits before sim diffusion",
         [](auto& s) {
             s.Eposlim = -1;
             s.SimDiffCoef = 0;
         },
         1, messages::SwitchingOrder, ParameterPanel::Signal, false, 0},
        {"sim diffusion", [](auto& s) { s.SimDiffCoef = 0; }, 2, messages::SimDiffZero,
         ParameterPanel::Cell, false, 0},
        {"capacitance",
         [](auto& s) {
             s.BackgroundOn = 1;
             s.Capacitance = 0;
             s.CellResistance = 0;
         },
         3, messages::CapacitanceZero, ParameterPanel::Cell, false, 0},
        {"resistance",
         [](auto& s) {
             s.BackgroundOn = 1;
             s.CellResistance = 0;
         },
         4, messages::ResistanceZero, ParameterPanel::Cell, false, 0},
        {"initial above", [](auto& s) { s.Einit = 1.1; }, 5, messages::InitialAbove,
         ParameterPanel::Signal, true, 0},
        {"initial below", [](auto& s) { s.Einit = -1.1; }, 6, messages::InitialBelow,
         ParameterPanel::Signal, false, 0},
        {"second species diffusion",
         [](auto& s) {
             s.SpeciesDiff[2] = 0;
             s.SpeciesConc[1] = 0;
         },
         7, messages::SpeciesDiffZero, ParameterPanel::SpeciesOnly, false, 2},
        {"concentrations", [](auto& s) { s.SpeciesConc[1] = 0; }, 8, messages::AllConcZero,
         ParameterPanel::SpeciesOnly, false, 1},
        // No control reaches such a value; it stands for a run whose numbers overflow.
        {"overflowing current", [](auto& s) { s.SpeciesConc[1] = 1e308; }, 9, messages::Unstable,
         ParameterPanel::Signal, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto s = mechanismState(1);
        r.change(*s);
        const RunOutcome out = CalculateIt(*s);
        EXPECT_FALSE(out.finished());
        EXPECT_EQ(out.failedCheck, r.check);
        EXPECT_EQ(out.message, r.message);
        EXPECT_EQ(out.panel, r.panel);
        EXPECT_EQ(out.rerunInitialPotential, r.rerunInitial);
        EXPECT_EQ(out.speciesEditor, r.editor);
    }
}

TEST(CalculateIt, WithTheBackgroundOffZeroCapacitanceAndResistanceRun) {
    auto s = mechanismState(1);
    s->Capacitance = 0;
    s->CellResistance = 0;
    EXPECT_TRUE(CalculateIt(*s).finished());
}

TEST(CalculateIt, OnlyTheConcentrationCheckResetsThePeakTables) {
    auto s = mechanismState(1);
    s->CathPeakCurrent.fill(7);
    s->Einit = 1.1;
    CalculateIt(*s);
    EXPECT_EQ(s->CathPeakCurrent[1], 7);
    s->Einit = -1;
    s->SpeciesConc[1] = 0;
    CalculateIt(*s);
    EXPECT_EQ(s->CathPeakCurrent[1], -1000);
    EXPECT_EQ(s->AnodPeakCurrent[1], 1000);
}

TEST(CalculateIt, DefaultExperimentSteps) {
    auto s = mechanismState(1);
    const RunOutcome out = CalculateIt(*s);
    ASSERT_TRUE(out.finished());
    EXPECT_DOUBLE_EQ(out.PotentialStep, 0.02);
    EXPECT_DOUBLE_EQ(s->TimeStep, 0.2);
    EXPECT_EQ(s->PointsPerCycle, 200);
    EXPECT_DOUBLE_EQ(out.CurrentFactor, s->Faraday * s->ElectrodeArea * out.GridSpacing / 0.2);
    const auto& e = s->Potential[0];
    EXPECT_NEAR(e[1], -0.98, 1e-12);
    EXPECT_NEAR(e[100], 1.0, 1e-12);
    EXPECT_NEAR(e[101], 0.98, 1e-12);
    EXPECT_NEAR(e[200], -1.0, 1e-12);
    EXPECT_EQ(s->Potential[1][1], 0); // one cycle writes one row
    // The oxidation of A: anodic wave near +0.5 V on the way up, its return wave on the way down.
    EXPECT_EQ(s->AnodPeakCount, 2);
    EXPECT_NEAR(s->AnodPeakPotential[1], 0.52, 0.03);
    EXPECT_NEAR(s->CathPeakPotential[1], 0.48, 0.03);
}

TEST(CalculateIt, StartingAtTheLimitTurnsAtOnce) {
    auto s = mechanismState(1);
    s->Einit = 1;
    ASSERT_TRUE(CalculateIt(*s).finished());
    EXPECT_NEAR(s->Potential[0][1], 0.98, 1e-12);
    EXPECT_NEAR(s->Potential[0][100], -1.0, 1e-12);
}

TEST(CalculateIt, ModelDiffusionScalesWithTheSpecies) {
    auto s = mechanismState(1);
    s->SpeciesDiff[1] = 2e-5;
    s->SpeciesDiff[2] = 1e-5;
    ASSERT_TRUE(CalculateIt(*s).finished());
    EXPECT_DOUBLE_EQ(s->ModelDiff[1], 0.45);
    EXPECT_DOUBLE_EQ(s->ModelDiff[2], 0.225);
}

TEST(CalculateIt, FourCyclesFillFourRowsAndThePeakTablesNeverOverflow) {
    // Mechanism 2 has two waves a sweep: over four cycles far more than six
    // peaks of each kind pass, which the counters must survive.
    auto s = mechanismState(2);
    s->Ncycles = 4;
    s->Potential[4][1] = 42;
    ASSERT_TRUE(CalculateIt(*s).finished());
    for (int c = 0; c < 4; ++c) {
        EXPECT_NE(s->Potential[c][200], 0) << c;
    }
    EXPECT_EQ(s->Potential[4][1], 42);
    EXPECT_LE(s->CathPeakCount, 6);
    EXPECT_LE(s->AnodPeakCount, 6);
    EXPECT_GE(s->CathPeakCount, 3);
    for (int c = 1; c < 4; ++c) { // every cycle repeats the same triangle
        EXPECT_NEAR(s->Potential[c][1], s->Potential[0][1], 1e-9);
    }
}

TEST(CalculateIt, AnObserverSeesEveryPointAfterItsStepAndChangesNothing) {
    auto watched = mechanismState(3);
    auto plain = mechanismState(3);
    watched->Ncycles = plain->Ncycles = 2;
    watched->HomRate[1] = plain->HomRate[1] = 0.5;
    std::vector<std::pair<int, int>> seen;
    Grid last{};
    ASSERT_TRUE(CalculateIt(*watched, RunVariant::Simulator,
                            [&](const SimulatorState& s, int cycle, int point) {
                                seen.emplace_back(cycle, point);
                                last = s.Conc;
                            })
                    .finished());
    ASSERT_TRUE(CalculateIt(*plain).finished());
    ASSERT_EQ(seen.size(), 400u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i],
                  std::make_pair(static_cast<int>(i / 200), static_cast<int>(i % 200) + 1));
    }
    EXPECT_EQ(watched->Current, plain->Current);
    EXPECT_EQ(watched->Conc, plain->Conc);
    EXPECT_EQ(last, plain->Conc); // seen after the diffusion and kinetics of the step

    struct Row {
        double simDiffCoef;
        int boxes;
    };
    for (const Row& r : {Row{0.45, 66}, Row{0.5, 70}, Row{0.001, 12}, Row{0, 10}}) {
        watched->SimDiffCoef = r.simDiffCoef;
        EXPECT_EQ(filledGridBoxes(*watched), r.boxes) << r.simDiffCoef;
    }
}

TEST(CalculateIt, EveryMechanismUnderEveryMethodGivesFiniteCurrents) {
    for (int m = 1; m <= 6; ++m) {
        for (int code = 0; code <= 6; ++code) {
            SCOPED_TRACE(testing::Message() << "mechanism " << m << " method " << code);
            auto s = mechanismState(m);
            s->Algorithm = methodOfCode(code);
            s->HomRate[1] = s->HomRate[2] = 0.5;
            s->Ncycles = 2;
            s->BackgroundOn = 1;
            ASSERT_TRUE(CalculateIt(*s).finished());
            double largest = 0;
            for (int c = 0; c < 2; ++c) {
                for (int p = 1; p <= 200; ++p) {
                    ASSERT_TRUE(std::isfinite(s->Current[c][p]));
                    largest = std::max(largest, std::abs(s->Current[c][p]));
                }
            }
            EXPECT_GT(largest, 1e-3); // a real wave, not a flat line
            EXPECT_LT(largest, 0.1);
        }
    }
}

TEST(CalculateIt, TutorialRunFollowsTheExtremesInsteadOfThePeaks) {
    auto s = mechanismState(1);
    s->CathPeakCurrent.fill(7);
    ASSERT_TRUE(CalculateIt(*s, RunVariant::Tutorial).finished());
    const auto e = test::extremes(*s);
    EXPECT_EQ(s->RunMaxCurrent, e.cathodic);
    EXPECT_EQ(s->RunMinCurrent, -e.anodic);
    EXPECT_EQ(s->CathPeakCurrent[1], 7);

    s->BackgroundOn = 1;
    s->Capacitance = 0; // no capacitance or resistance checks here
    EXPECT_TRUE(CalculateIt(*s, RunVariant::Tutorial).finished());
}

} // namespace
} // namespace tarnix
