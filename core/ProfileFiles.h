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
// line; nothing of a faulty file is used.

#include <string>
#include <string_view>
#include <vector>

namespace tarnix::profiles {

inline constexpr int MaxPoints = 100000;    // voltammogram points
inline constexpr int MaxSpecies = 16;       // species numbers 0 … 16
inline constexpr int MaxDistance = 300;     // distance steps 0 … 300
inline constexpr int MaxCandidates = 10;    // points weighed for one click
inline constexpr double ClickWindow = 0.01; // V

// The text of a file; `error` is empty when it was read.
struct FileText {
    std::string text;
    std::string error; // "it is missing", "it cannot be read"
};
FileText readTextFile(const std::string& path);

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
Profiles readProfiles(std::string_view text, int point);

// The voltammogram point a click chooses: in increasing k, the first
// MaxCandidates points whose potential lies within ClickWindow of
// `pointerPotential`; among them the one whose current is nearest
// `clickCurrent`, the earlier on equal distance. 0 when no point is near enough.
int choosePoint(const Voltammogram& v, double pointerPotential, double clickCurrent);

} // namespace tarnix::profiles
