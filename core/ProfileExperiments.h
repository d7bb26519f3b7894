#pragma once
// The four experiments behind the concentration-profile tutorial, simulated
// by the core, and the places on their voltammograms that the tutorial's
// activities point at.
//
// Each experiment starts at +1.2 V and sweeps to -1.2 V and back (one cycle,
// 150 steps per sweep, so neighbouring points lie 0.016 V apart), with A at
// 0.0005 mol/L:
//   1. A + e- <=> A- at 0 V, reversible;
//   2. the same, followed by A- -> B;
//   3. A + e- <=> A- at +0.4 V and A- + e- <=> A2- at -0.4 V, both reversible;
//   4. the same, followed by A2- -> B.
// Species are numbered as the tutorial shows them: 1 = A, 2 = A-, 3 = B (2)
// or A2- (3 and 4), 4 = B (4).

#include "core/ProfileFiles.h"

#include <string>
#include <vector>

namespace tarnix::profiles {

inline constexpr int ExperimentCount = 4;
inline constexpr int ProfileSteps = 40; // distance steps written per species

// Number of species the tutorial draws for experiment n (1 … 4).
int speciesShown(int n);

struct ExperimentData {
    Voltammogram curve; // point 1 is the start, before the first step
    // conc[k][s][x]: species s (1 …) at distance step x (1 … ProfileSteps)
    // after point k, in mol/L; index 0 of each level unused.
    std::vector<std::vector<std::vector<double>>> conc;
};
ExperimentData runExperiment(int n);

// The files in their layouts, each closed by a repeat of its last record
// (the record a reader reads but does not use).
std::string voltammogramText(const ExperimentData& d);
std::string profileText(const ExperimentData& d);

// Where activity `activity` of the list of voltammogram `selection` points
// on a voltammogram: the number of the point on the named feature.
// Found from the curve itself (a negative-first sweep of one cycle).
struct ActivityMark {
    int activity;
    int point;
};
std::vector<ActivityMark> activityMarks(const Voltammogram& v, int selection);

} // namespace tarnix::profiles
