#include "Fixtures.h"

#include "core/ControlRules.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(Initialvalues, RestoresMechanismDefaultsAndKeepsTheBackgroundSetting) {
    auto s = std::make_unique<SimulatorState>();
    s->SpeciesConc[3] = 0.004;
    s->SpeciesDiff[16] = 0;
    s->Alpha[2] = 0.3;
    s->FormalPotential[1] = 0.7;
    s->HetRate[5] = 0.01;
    s->HomRate[16] = 0.5;
    s->BackgroundOn = 1;
    Initialvalues(*s);
    for (int i = 1; i <= ArrayLimit; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s->SpeciesConc[i], 0);
        EXPECT_EQ(s->SpeciesDiff[i], 1e-5);
        EXPECT_EQ(s->Alpha[i], 0.5);
        EXPECT_EQ(s->FormalPotential[i], 0);
        EXPECT_EQ(s->HetRate[i], 1.0);
        EXPECT_EQ(s->HomRate[i], 0);
    }
    EXPECT_EQ(s->NumHet, ArrayLimit);
    EXPECT_EQ(s->NumHomRates, ArrayLimit);
    EXPECT_EQ(s->BackgroundOn, 1);
    EXPECT_EQ(s->Faraday, 96486.71);
    EXPECT_EQ(s->GasConstant, 8.3143);
    EXPECT_EQ(s->Pi, 3.141592654);
    EXPECT_EQ(s->KinTolerance, 0.01);
}

TEST(Catalogue, EachMechanismWritesItsTables) {
    struct Row {
        int mechanism;
        int species, oneStep, twoStep, reactions, startingSpecies;
        double numHet, numHomRates;
        float electrons;
        double eposlim, eneglim, einit, algorithm;
    };
    const Row rows[] = {
        {1, 2, 1, 0, 0, 1, 1, 0, 1, 1, -1, -1, 0}, {2, 3, 0, 1, 0, 1, 2, 0, 2, 1, -1, 1, 0},
        {3, 3, 1, 0, 1, 1, 1, 1, 1, 1, -1, 1, 1},  {4, 4, 2, 0, 1, 2, 2, 1, 1, 1, -1, 1, 1},
        {5, 5, 1, 1, 1, 1, 3, 1, 2, 1, -1, -1, 1}, {6, 5, 0, 1, 2, 1, 2, 2, 2, 1, -1, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mechanism);
        auto s = test::mechanismState(r.mechanism);
        EXPECT_EQ(s->MechanismNumber, r.mechanism);
        EXPECT_EQ(s->NumSpecies, r.species);
        EXPECT_EQ(s->NumOneStep, r.oneStep);
        EXPECT_EQ(s->NumTwoStep, r.twoStep);
        EXPECT_EQ(s->NumHomReactions, r.reactions);
        EXPECT_EQ(s->NumHet, r.numHet);
        EXPECT_EQ(s->NumHomRates, r.numHomRates);
        EXPECT_EQ(s->NumElectrons, r.electrons);
        EXPECT_EQ(s->Eposlim, r.eposlim);
        EXPECT_EQ(s->Eneglim, r.eneglim);
        EXPECT_EQ(s->Einit, r.einit);
        EXPECT_EQ(methodCode(s->Algorithm), r.algorithm);
        for (int i = 1; i <= r.species; ++i) {
            EXPECT_EQ(s->SpeciesConc[i], i == r.startingSpecies ? 0.0005 : 0.0);
        }
    }
}

TEST(Catalogue, CouplesAndReactionsOfTheMechanismsWithTwoKindsOfCouple) {
    auto m5 = test::mechanismState(5);
    EXPECT_EQ(m5->CoupleTable[17], 1);
    EXPECT_EQ(m5->CoupleTable[33], 2);
    EXPECT_EQ(m5->CoupleSpecies1[1], 5);
    EXPECT_EQ(m5->CoupleSpecies2[1], 4);
    EXPECT_EQ(m5->CoupleSpecies1[2], 3);
    EXPECT_EQ(m5->CoupleSpecies2[2], 2);
    EXPECT_EQ(m5->CoupleSpecies3[2], 1);
    EXPECT_EQ(m5->FormalPotential[1], -0.5);
    EXPECT_EQ(m5->FormalPotential[2], 0.5);
    EXPECT_EQ(m5->FormalPotential[3], 0.1);
    EXPECT_EQ(m5->HomReactant[1], 3);
    EXPECT_EQ(m5->HomProduct[1], 5);

    auto m6 = test::mechanismState(6);
    EXPECT_EQ(m6->ForwardRateIndex[2], 2);
    EXPECT_EQ(m6->HomReactant[2], 3);
    EXPECT_EQ(m6->HomProduct[2], 5);
}

TEST(Catalogue, TutorialHasTheSquareSchemeFifthAndRenumbersTheLastTwo) {
    const auto& t = tutorialCatalogue();
    ASSERT_EQ(t.size(), 7u);
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, t[4]);
    EXPECT_EQ(s->MechanismNumber, 5);
    EXPECT_EQ(s->NumSpecies, 4);
    EXPECT_EQ(s->NumHomRates, 4);
    EXPECT_EQ(s->ForwardRateIndex[1], 1);
    EXPECT_EQ(s->ReverseRateIndex[1], 2);
    EXPECT_EQ(s->ForwardRateIndex[2], 3);
    EXPECT_EQ(s->ReverseRateIndex[2], 4);
    EXPECT_EQ(s->HomReactant[2], 4);
    EXPECT_EQ(s->HomProduct[2], 2);
    EXPECT_TRUE(t[4].negativeLimitFirst);
    EXPECT_EQ(t[5].MechanismNumber, 6);
    EXPECT_EQ(t[5].species, simulatorCatalogue()[4].species);
    EXPECT_EQ(t[6].MechanismNumber, 7);

    // A later mechanism keeps nothing of the square scheme's reverse reactions.
    applyMechanismDefaults(*s, t[2]);
    EXPECT_EQ(s->ReverseRateIndex[1], 0);
}

TEST(ControlRules, PositionsAndValuesMatchTheControls) {
    EXPECT_EQ(PotentialBarRule.toValue(0), -2);
    EXPECT_EQ(PotentialBarRule.toValue(40), 2);
    EXPECT_DOUBLE_EQ(PotentialBarRule.toValue(13), -0.7);
    EXPECT_EQ(RateBarRule.toValue(100), 0.1);
    EXPECT_EQ(ConcBarRule.toPosition(0.0005), 5);
    EXPECT_EQ(DiffBarRule.toPosition(1e-5), 10);
    EXPECT_EQ(FormalPotentialBarRule.toPosition(-0.5), 15);
    EXPECT_EQ(HeteroBarRule.toPosition(1.0), 10000);
    // Halfway values go to the even position.
    EXPECT_EQ(CapacitanceBarRule.toPosition(2.5), 2);
    EXPECT_EQ(CapacitanceBarRule.toPosition(3.5), 4);
}

} // namespace
} // namespace tarnix
