/*
 * formatPattern takes the shortest fixed text of the magnitude from std::to_chars and rounds those
 * digits as a string. It then pads or trims the integer and fraction to the pattern and adds the
 * sign. formatNumber relies on printf %G. formatAxis writes the value again through formatNumber
 * with two significant digits when the pattern text shows no nonzero digit.
 */
#include "shell/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarnix {

namespace {

// Rounds the decimal digits "intDigits.fracDigits" to `decimals` places, half
// away from zero, working on the shortest decimal text of the double so that
// 1.005 rounds as it reads.
void roundDecimal(std::string& intDigits, std::string& fracDigits, std::size_t decimals) {
    if (fracDigits.size() <= decimals) {
        fracDigits.append(decimals - fracDigits.size(), '0');
        return;
    }
    // Only the first dropped digit decides: 1.005 to 2 decimals leaves fraction "00", and the
    // dropped '5' carries it to 1.01.
    const bool up = fracDigits[decimals] >= '5';
    fracDigits.resize(decimals);
    if (!up) {
        return;
    }
    std::string all = intDigits + fracDigits;
    int i = static_cast<int>(all.size()) - 1;
    // Carry through trailing nines: 9.96 to 1 decimal leaves "99", which becomes "00" and gains a
    // leading 1, giving 10.0.
    while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') {
        all[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    if (i < 0) {
        all.insert(all.begin(), '1');
    } else {
        ++all[static_cast<std::size_t>(i)];
    }
    // With no decimals the fraction comes out empty.
    intDigits = all.substr(0, all.size() - decimals);
    fracDigits = all.substr(all.size() - decimals);
}

} // namespace

std::string formatPattern(double value, std::string_view pattern) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "Inf";
    }
    const auto point = pattern.find('.');
    const std::string_view intPattern = pattern.substr(0, point);
    const std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    const auto minIntDigits =
        static_cast<std::size_t>(std::count(intPattern.begin(), intPattern.end(), '0'));
    const std::size_t decimals = fracPattern.size();
    // Decimals up to the last "0" are always written.
    const auto lastZero = fracPattern.rfind('0');
    // With "0.#0#" the last '0' is at index 1, so two decimals always stay.
    const std::size_t minDecimals = lastZero == std::string_view::npos ? 0 : lastZero + 1;

    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    const std::string text(buf, res.ptr);
    const auto dot = text.find('.');
    std::string intDigits = text.substr(0, dot);
    std::string fracDigits = dot == std::string::npos ? std::string{} : text.substr(dot + 1);
    roundDecimal(intDigits, fracDigits, decimals);

    // Tested after rounding: -0.004 with "0.##" rounds to zeros and is written "0." without a
    // sign.
    const bool isZero =
        std::all_of(intDigits.begin(), intDigits.end(), [](char c) { return c == '0'; }) &&
        std::all_of(fracDigits.begin(), fracDigits.end(), [](char c) { return c == '0'; });

    const auto firstNonZero = intDigits.find_first_not_of('0');
    // An all-zero integer part becomes empty, which is how "####.#" gives ".5".
    intDigits = firstNonZero == std::string::npos ? std::string{} : intDigits.substr(firstNonZero);
    if (intDigits.size() < minIntDigits) {
        intDigits.insert(0, minIntDigits - intDigits.size(), '0');
    }
    while (fracDigits.size() > minDecimals && fracDigits.back() == '0') {
        fracDigits.pop_back();
    }

    // A value that rounds to zero carries no sign.
    std::string out = (value < 0 && !isZero) ? "-" : "";
    out += intDigits;
    if (point != std::string_view::npos) {
        out += '.';
        out += fracDigits;
    }
    return out;
}

std::string formatNumber(double value) {
    if (value == 0) {
        return "0"; // also for -0
    }
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "Inf";
    }
    // %G picks plain decimals for exponents -5 < e < 15 after rounding to 15
    // significant digits, drops trailing zeros and writes "1E-05" otherwise.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    return buf;
}

std::string formatAxis(double value, std::string_view pattern) {
    std::string text = formatPattern(value, pattern);
    const bool showsDigit = text.find_first_of("123456789") != std::string::npos;
    if (showsDigit || value == 0 || !std::isfinite(value)) {
        return text;
    }
    char buf[64];
    // %.1e keeps two significant digits: 0.00423 becomes "4.2e-03", read back as 0.0042 and
    // written "0.0042".
    std::snprintf(buf, sizeof buf, "%.1e", value); // two significant digits
    return formatNumber(std::strtod(buf, nullptr));
}

} // namespace tarnix
