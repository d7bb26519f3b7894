#pragma once
// The one number formatter of all screens.
//
// patternText writes a number with a digit pattern such as "0.##" or
// "####.#": the value is rounded (half away from zero) to as many decimals as
// there are placeholders after the point; "#" writes a digit only where it is
// significant (no leading zeros before the point, no trailing zeros after),
// "0" always writes a digit, the point is always written and a minus sign
// precedes negative values. 0.5 with "####.#" is ".5", 2 with "#.##" is "2.".
//
// numberText writes the general form of a number: at most 15 significant
// digits, no trailing zeros, a zero before the point, plain decimals for
// magnitudes from 0.0001 to below 1E+15 and mantissa-exponent form otherwise
// (0.00001 is "1E-05"); zero is "0".
//
// axisText writes an axis value with its pattern; a value that is not zero
// but would show no significant digit under the pattern (0.0042 under
// "####.#" would read ".") is written with two significant digits in the
// general form instead ("0.0042"), so an axis never reads as zero when it is not.

#include <QString>

#include <string>
#include <string_view>

namespace tarnix {

std::string formatPattern(double value, std::string_view pattern);
std::string formatNumber(double value);
std::string formatAxis(double value, std::string_view pattern);

inline QString patternText(double value, std::string_view pattern) {
    return QString::fromStdString(formatPattern(value, pattern));
}
inline QString numberText(double value) {
    return QString::fromStdString(formatNumber(value));
}
inline QString axisText(double value, std::string_view pattern) {
    return QString::fromStdString(formatAxis(value, pattern));
}

} // namespace tarnix
