#pragma once
// The texts of the detailed view's readings and the reversibility verdict.
// The verdict is judged from the texts as shown, read back as numbers, so it
// agrees with what the student reads.

#include <optional>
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

enum class Verdict { Reversible, Irreversible };

// From the shown peak separation, expected separation 0.058/n and peak currents:
// reversible when the separation is within 0.03 V of 0.058/n and the peak
// currents differ by less than 4 uA in magnitude; irreversible when they differ
// by 4 uA or more and the separation is at least 0.03 V; otherwise no verdict.
std::optional<Verdict> verdict(const std::string& separation, const std::string& expected,
                               const std::string& cathodicCurrent,
                               const std::string& anodicCurrent);

const char* verdictText(Verdict v);

} // namespace tarnix
