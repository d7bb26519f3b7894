#pragma once
// The rules by which each parameter control turns its whole-number position
// into the stored value, and a stored value back into a position. The screens
// and the command-line tool share them, so that the same positions give the
// same numbers, bit for bit.

#include <cmath>

namespace tarnix {

struct BarRule {
    int min;
    int max;
    double divisor; // value = (position - offset) / divisor
    int offset;

    double toValue(int position) const { return (position - offset) / divisor; }
    // Nearest whole position for a stored value; a value exactly halfway goes to the even one.
    int toPosition(double value) const {
        return static_cast<int>(std::nearbyint(value * divisor + offset));
    }
};

// Signal and cell panels.
inline constexpr BarRule PotentialBarRule{0, 40, 10, 20}; // Einit, Eposlim, Eneglim: -2 to +2 V
inline constexpr BarRule NcyclesBarRule{1, 4, 1, 0};
inline constexpr BarRule RateBarRule{100, 10000, 1000, 0};  // V/s
inline constexpr BarRule TempBarRule{200, 400, 1, 0};       // K
inline constexpr BarRule DiameterBarRule{1, 1000, 1000, 0}; // cm
inline constexpr BarRule CapacitanceBarRule{0, 100, 1, 0};  // uF/cm^2
inline constexpr BarRule CellResBarRule{0, 30000, 1, 0};    // ohm
inline constexpr BarRule DiffCoefBarRule{0, 500, 1000, 0};  // dimensionless

// Species and reaction editors.
inline constexpr BarRule ConcBarRule{0, 100, 10000, 0};         // mol/L
inline constexpr BarRule DiffBarRule{0, 100, 1000000, 0};       // cm^2/s
inline constexpr BarRule FormalPotentialBarRule{0, 40, 10, 20}; // V
inline constexpr BarRule HeteroBarRule{0, 10000, 10000, 0};     // cm/s
inline constexpr BarRule HomRateBarRule{0, 10000, 10000, 0};    // 1/s

} // namespace tarnix
