#include "display/Readings.h"

#include "shell/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace tarnix {

std::string potentialText(double volts) {
    return formatPattern(volts, volts > -1 && volts < 1 ? "0.##" : "#.##");
}

std::string peakCurrentText(double milliamperes) {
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

std::optional<Verdict> verdict(const std::string& separation, const std::string& expected,
                               const std::string& cathodicCurrent,
                               const std::string& anodicCurrent) {
    const double dEp = shownValue(separation);
    const double tEp = shownValue(expected);
    const double gap =
        std::abs(std::abs(shownValue(cathodicCurrent)) - std::abs(shownValue(anodicCurrent)));
    // The texts have at most two decimals; the margin keeps a difference of
    // exactly 4 uA or 0.03 V on the side it reads as, whatever the binary rounding.
    constexpr double margin = 1e-9;
    const bool currentsAgree = gap < 4 - margin;
    if (std::abs(dEp - tEp) < 0.03 - margin && currentsAgree) {
        return Verdict::Reversible;
    }
    if (!currentsAgree && std::abs(dEp) >= 0.03 - margin) {
        return Verdict::Irreversible;
    }
    return std::nullopt;
}

const char* verdictText(Verdict v) {
    return v == Verdict::Reversible ? "Reversible chemical reaction"
                                    : "Irreversible chemical reaction";
}

} // namespace tarnix
