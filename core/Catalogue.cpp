/*
 * Holds the mechanism tables of the simulator and of the tutorials, and copies an entry into a
 * SimulatorState. Each catalogue is built on its first call and kept in a function-local static.
 * applyMechanism resets the state with Initialvalues, then writes the entry's species count,
 * formal potentials, couple table and reaction arrays into the state's arrays, which are counted
 * from 1. applyMechanismDefaults does the same and also sets the potential limits, the starting
 * potential and the algorithm from the entry.
 */
#include "core/Catalogue.h"

#include "core/ControlRules.h"

namespace tarnix {

namespace {

// Six entries, numbered 1 to 6 in order; entries 1 and 2 use no kinetics method, and entries 3 to
// 6 use the finite-difference one.
std::vector<MechanismEntry> makeSimulatorCatalogue() {
    return {
        // 1: A+ + e- <=> A, reversible one-electron transfer, starting from A.
        {1,
         1,
         {"A", "A+"},
         1,
         {0.5},
         0,
         {1},
         {},
         {{2, 1, 0}},
         {},
         30,
         10,
         10,
         false,
         KineticsMethod::None},
        // 2: A <=> A- <=> A2-, two consecutive transfers.
        {2,
         2,
         {"A", "A-", "A2-"},
         1,
         {0.5, -0.5},
         0,
         {},
         {1},
         {{1, 2, 3}},
         {},
         30,
         10,
         30,
         false,
         KineticsMethod::None},
        // 3: A <=> A-, followed by A- -> B-.
        {3,
         1,
         {"A", "A-", "B-"},
         1,
         {-0.5},
         1,
         {1},
         {},
         {{1, 2, 0}},
         {{2, 3, 1, 0}},
         30,
         10,
         30,
         false,
         KineticsMethod::FiniteDifference},
        // 4: A+ <=> A, A -> B, B+ <=> B; starting from A+.
        {4,
         1,
         {"A", "A+", "B", "B+"},
         2,
         {0.5, -0.5},
         1,
         {1, 2},
         {},
         {{2, 1, 0}, {4, 3, 0}},
         {{1, 3, 1, 0}},
         30,
         10,
         30,
         false,
         KineticsMethod::FiniteDifference},
        // 5: A <=> A- <=> A2-, A2- -> B2-, B- <=> B2-.
        {5,
         2,
         {"A", "A-", "A2-", "B-", "B2-"},
         1,
         {-0.5, 0.5, 0.1},
         1,
         {1},
         {2},
         {{5, 4, 0}, {3, 2, 1}},
         {{3, 5, 1, 0}},
         30,
         10,
         10,
         false,
         KineticsMethod::FiniteDifference},
        // 6: A <=> A- <=> A2-, A- -> B-, A2- -> C2-.
        {6,
         2,
         {"A", "A-", "A2-", "B-", "C2-"},
         1,
         {0.5, -0.5},
         2,
         {},
         {1},
         {{1, 2, 3}},
         {{2, 4, 1, 0}, {3, 5, 2, 0}},
         30,
         10,
         30,
         false,
         KineticsMethod::FiniteDifference},
    };
}

// The tutorials' list: simulator entries 1 to 4 unchanged, the square scheme as 5, then simulator
// entries 5 and 6 renumbered as 6 and 7.
std::vector<MechanismEntry> makeTutorialCatalogue() {
    const auto& sim = simulatorCatalogue();
    std::vector<MechanismEntry> t(sim.begin(), sim.begin() + 4);
    // 5: square scheme, A/A- and B/B- joined by the equilibria A <=> B and A- <=> B-.
    t.push_back({5,
                 1,
                 {"A", "A-", "B", "B-"},
                 1,
                 {-0.5, 0.5},
                 4,
                 {1, 2},
                 {},
                 {{1, 2, 0}, {3, 4, 0}},
                 {{3, 1, 1, 2}, {4, 2, 3, 4}},
                 30,
                 10,
                 30,
                 true,
                 KineticsMethod::FiniteDifference});
    // These are copies, so changing MechanismNumber here leaves the simulator catalogue as it is.
    t.push_back(sim[4]);
    t.back().MechanismNumber = 6;
    t.push_back(sim[5]);
    t.back().MechanismNumber = 7;
    return t;
}

} // namespace

const std::vector<MechanismEntry>& simulatorCatalogue() {
    static const std::vector<MechanismEntry> catalogue = makeSimulatorCatalogue();
    return catalogue;
}

// Its first call also builds the simulator catalogue, which it copies from.
const std::vector<MechanismEntry>& tutorialCatalogue() {
    static const std::vector<MechanismEntry> catalogue = makeTutorialCatalogue();
    return catalogue;
}

// Initialvalues runs first, so every field the entry sets overrides it, and every other field
// keeps the value Initialvalues gives it.
void applyMechanism(SimulatorState& s, const MechanismEntry& m) {
    Initialvalues(s);
    s.MechanismNumber = m.MechanismNumber;
    s.NumElectrons = m.NumElectrons;
    s.NumSpecies = static_cast<std::int32_t>(m.species.size());
    // Only the starting species receives StartingConcentration; the formal potentials fill indices
    // 1 onward.
    s.SpeciesConc[m.startingSpecies] = StartingConcentration;
    for (std::size_t j = 0; j < m.formalPotentials.size(); ++j) {
        s.FormalPotential[j + 1] = m.formalPotentials[j];
    }
    // NumHet is the number of formal potentials, stored as a double.
    s.NumHet = static_cast<double>(m.formalPotentials.size());
    s.NumHomRates = m.NumHomRates;

    // A mechanism describes its tables completely: nothing of the previous one stays.
    s.CoupleTable.fill(0);
    s.CoupleSpecies1.fill(0);
    s.CoupleSpecies2.fill(0);
    s.CoupleSpecies3.fill(0);
    s.ForwardRateIndex.fill(0);
    s.ReverseRateIndex.fill(0);
    s.HomReactant.fill(0);
    s.HomProduct.fill(0);

    // One-step couple k of the entry, counted from 1, goes to CoupleTable[16 + k], and two-step
    // couple k to CoupleTable[32 + k]; so the first one-step couple lands in slot 17 and the first
    // two-step couple in slot 33.
    s.NumOneStep = static_cast<std::int32_t>(m.oneStepCouples.size());
    for (std::size_t k = 0; k < m.oneStepCouples.size(); ++k) {
        s.CoupleTable[16 + k + 1] = m.oneStepCouples[k];
    }
    s.NumTwoStep = static_cast<std::int32_t>(m.twoStepCouples.size());
    for (std::size_t k = 0; k < m.twoStepCouples.size(); ++k) {
        s.CoupleTable[32 + k + 1] = m.twoStepCouples[k];
    }
    // Couple n of the entry, counted from 0, fills index n + 1 of the three species arrays.
    for (std::size_t n = 0; n < m.couples.size(); ++n) {
        s.CoupleSpecies1[n + 1] = m.couples[n].species1;
        s.CoupleSpecies2[n + 1] = m.couples[n].species2;
        s.CoupleSpecies3[n + 1] = m.couples[n].species3;
    }
    // Reaction r likewise fills index r + 1; forwardRate and reverseRate are indices into the
    // model's rate list, not rates.
    s.NumHomReactions = static_cast<std::int32_t>(m.reactions.size());
    for (std::size_t r = 0; r < m.reactions.size(); ++r) {
        s.ForwardRateIndex[r + 1] = m.reactions[r].forwardRate;
        s.ReverseRateIndex[r + 1] = m.reactions[r].reverseRate;
        s.HomReactant[r + 1] = m.reactions[r].reactant;
        s.HomProduct[r + 1] = m.reactions[r].product;
    }
}

// The entry's bar positions are converted to potentials by PotentialBarRule.
void applyMechanismDefaults(SimulatorState& s, const MechanismEntry& m) {
    applyMechanism(s, m);
    s.Eposlim = PotentialBarRule.toValue(m.eposlimBar);
    s.Eneglim = PotentialBarRule.toValue(m.eneglimBar);
    s.Einit = PotentialBarRule.toValue(m.einitBar);
    s.Algorithm = m.algorithm;
}

} // namespace tarnix
