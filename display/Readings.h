#pragma once
// The texts of the detailed view's readings and of the reversibility verdict
// (the verdict itself is judged in the core, from the run's points).

#include "core/Theory.h"

#include <string>

namespace tarnix {

// A potential, V: "0.##" between -1 and 1, "#.##" otherwise.
std::string potentialText(double volts);
// A peak current given in mA, shown in uA: "0.#" between -1 and 1 uA, "###.#" otherwise.
std::string peakCurrentText(double milliamperes);
// The pointer's current given in mA, shown in uA: "0.#" between -1 and 1 uA, "##.#" otherwise.
std::string pointerCurrentText(double milliamperes);

// A shown text read back as a number; "." and "" read as 0.
double shownValue(const std::string& text);

const char* verdictText(Verdict v);

} // namespace tarnix
