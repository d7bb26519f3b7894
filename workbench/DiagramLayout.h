#pragma once
// Where the items of each mechanism's diagram stand inside the diagram panel,
// in layout units: species tiles with their concentration and diffusion
// lines, electron-transfer arrows with their rate and potential lines,
// reaction arrows with their rate lines.

#include <cstddef>
#include <vector>

namespace tarnix {

struct At {
    int left;
    int top;
};

struct DiagramLayout {
    std::vector<At> tiles;          // species 1, 2, ...
    std::vector<At> values;         // "C=" line of each species; "D=" stands 240 lower
    std::vector<At> steps;          // electron-transfer arrows, step 1, 2, ...
    std::vector<At> stepValues;     // "Khet=" line of each step; "E(j)=" stands 240 lower
    std::vector<At> reactions;      // reaction arrows
    std::vector<At> reactionValues; // "Khom=" line of each reaction
    // Reaction arrows that point up (a reverse reaction); empty: all point down.
    std::vector<bool> upward = {};

    bool pointsUp(std::size_t arrow) const { return arrow < upward.size() && upward[arrow]; }
};

inline constexpr int SecondLineOffset = 240;

// Layouts of the entries of the simulator's catalogue (six) and of the
// tutorial's (seven: the square scheme is the fifth, the simulator's fifth
// and sixth follow unchanged).
const std::vector<DiagramLayout>& simulatorLayouts();
const std::vector<DiagramLayout>& tutorialLayouts();

} // namespace tarnix
