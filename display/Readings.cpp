/*
 * Turns potentials and currents into display text through formatPattern, using a leading-zero
 * pattern inside (-1, 1). Currents are converted from mA to µA first. Texts are read back with
 * strtod, and the reversibility verdict is named.
 */
#include "display/Readings.h"

#include "shell/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace tarnix {

std::string potentialText(double volts) {
    return formatPattern(volts, volts > -1 && volts < 1 ? "0.##" : "#.##");
}

std::string peakCurrentText(double milliamperes) {
    // 0.0004 mA becomes 0.4 µA, so the "0.#" pattern is used.
    const double micro = milliamperes * 1000;
    return formatPattern(micro, micro > -1 && micro < 1 ? "0.#" : "###.#");
}

std::string pointerCurrentText(double milliamperes) {
    const double micro = milliamperes * 1000;
    return formatPattern(micro, micro > -1 && micro < 1 ? "0.#" : "##.#");
}

double shownValue(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

const char* verdictText(Verdict v) {
    return v == Verdict::Reversible ? "Reversible chemical reaction"
                                    : "Irreversible chemical reaction";
}

} // namespace tarnix
