#pragma once
// The catalogue of electrode mechanisms: species, electron transfers, couples,
// homogeneous reactions, default potentials and numerical method of each.
// The simulator offers six entries; the parameters tutorial seven (its fifth
// is a square scheme, and the simulator's fifth and sixth follow as sixth and
// seventh). How a mechanism is drawn belongs to the screens.

#include "core/SimulatorState.h"

#include <string_view>
#include <vector>

namespace tarnix {

struct Couple {
    int species1; // reduced by the couple's (first) step
    int species2; // its product; in a two-step couple also reduced by the second step
    int species3; // product of the second step of a two-step couple, else 0
};

struct Reaction {
    int reactant;
    int product;
    int forwardRate; // number of the forward constant in HomRate
    int reverseRate; // number of the reverse constant, 0 for none
};

struct MechanismEntry {
    int MechanismNumber;
    int NumElectrons;
    std::vector<std::string_view> species; // symbols of species 1..n: "A", "A+", "A2-", ...
    int startingSpecies;                   // the species at 0.0005 mol/L
    std::vector<double> formalPotentials;  // V, steps 1..NumHet
    int NumHomRates;
    std::vector<int> oneStepCouples; // couple numbers in CoupleTable order
    std::vector<int> twoStepCouples;
    std::vector<Couple> couples;     // couple 1, 2, ...
    std::vector<Reaction> reactions; // reaction 1, 2, ...
    // Positions of the potential bars, and whether the negative limit is set first.
    int eposlimBar;
    int eneglimBar;
    int einitBar;
    bool negativeLimitFirst;
    KineticsMethod algorithm; // None without homogeneous reactions
};

inline constexpr double StartingConcentration = 0.0005; // mol/L

const std::vector<MechanismEntry>& simulatorCatalogue();
const std::vector<MechanismEntry>& tutorialCatalogue();

// Initialvalues, then the entry's species, electron transfers, couples and
// reactions. The potentials and the numerical method go through their
// controls on a screen; applyMechanismDefaults sets them directly.
void applyMechanism(SimulatorState& s, const MechanismEntry& m);
void applyMechanismDefaults(SimulatorState& s, const MechanismEntry& m);

} // namespace tarnix
