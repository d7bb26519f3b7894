#pragma once
// The data files of the concentration-profile tutorial and the choice of the
// voltammogram point a click lands on.
//
// Both files are text: decimal numbers (period as decimal separator, exponent
// allowed) separated by commas, blanks or line breaks, read in records of a
// fixed size. The record after which the file ends is read but not used, so
// a file of n + 1 records yields n records. A voltammogram file holds records
// of (potential in V, current in mA); a profile file records of (point,
// species, distance step, concentration in mol/L).
//
// Every reader checks the whole text and reports the first fault with its
// line; nothing of a faulty file is used. A word that is not a number is
// shown escaped (core/TextEscape.h) and cut, so a binary file's message stays
// a short readable line.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnix::profiles {

inline constexpr int MaxPoints = 100000;    // voltammogram points
inline constexpr int MaxSpecies = 16;       // species numbers 0 … 16
inline constexpr int MaxDistance = 300;     // distance steps 0 … 300
inline constexpr int MaxCandidates = 10;    // points weighed for one click
inline constexpr double ClickWindow = 0.01; // V

// What the files may hold. Each file is read whole (core/FileRead.h) and
// refused beyond its size cap: a voltammogram of MaxPoints points takes about
// 3 MB written one record a line with full precision, a profile file for
// every point of the shipped curves about 1 MB.
inline constexpr std::size_t VoltammogramFileBytes = 8'000'000;
inline constexpr std::size_t ProfileFileBytes = 64'000'000;
// Values beyond these magnitudes are refused as outside the file's range:
// potentials beyond any electrode's window (the screen's axis shows ±2 V),
// currents beyond what the current axis can label (999.9 µA and 1000 µA),
// concentrations beyond any solution's.
inline constexpr double PotentialRange = 10;     // V
inline constexpr double CurrentRange = 1;        // mA
inline constexpr double ConcentrationRange = 10; // mol/L

// A voltammogram: element 0 of each array is unused, point k is element k.
struct Voltammogram {
    std::vector<double> potential{0.0}; // V
    std::vector<double> current{0.0};   // mA
    int pointCount() const { return static_cast<int>(potential.size()) - 1; }
    std::string error; // why the text was refused; empty when it was read
};
Voltammogram readVoltammogram(std::string_view text);

struct ProfileRecord {
    int point;
    int species;
    int step;
    double concentration; // mol/L
};

struct Profiles {
    std::vector<ProfileRecord> records; // those of the point asked for, in file order
    std::string error;
};
// Checks every record of the text and keeps those of voltammogram point `point`.
// A point's profile gives each species at each distance step once: a record
// that repeats one (a file pasted twice over) is refused, so no profile ever
// holds more than MaxDistance + 1 steps of a species.
Profiles readProfiles(std::string_view text, int point);

// Every profile of a file, checked once, for a screen that shows one point
// after another: the same checks as readProfiles for every point at once (a
// step given twice for any point refuses the file, named at the repeat that
// stands first in the file).
struct ProfileIndex {
    std::vector<ProfileRecord> records; // grouped by point, each group in file order
    std::vector<int> first;             // records of point k: first[k] up to first[k + 1]
    std::string error;
    // The records of a point, in file order; none for a point the file does not hold.
    std::span<const ProfileRecord> of(int point) const;
};
ProfileIndex indexProfiles(std::string_view text);

// The voltammogram point a click chooses: in increasing k, the first
// MaxCandidates points whose potential lies within ClickWindow of
// `pointerPotential`; among them the one whose current is nearest
// `clickCurrent`, the earlier on equal distance. 0 when no point is near enough.
int choosePoint(const Voltammogram& v, double pointerPotential, double clickCurrent);

} // namespace tarnix::profiles
