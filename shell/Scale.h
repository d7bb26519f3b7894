#pragma once
// The scale of the whole program. The screens are designed for 96 dots per
// inch, where the tallest window is 480 pixels high; on today's screens that
// is small. At start the program scales every window, its text and pictures
// by a whole or half-step factor so that the window takes about two thirds of
// the screen's height (never less than 1, never taller than the screen).

#include <QString>

#include <optional>

namespace tarnix {

inline constexpr int TallestWindow = 480; // device-independent pixels, frame not counted

// The factor for a screen whose available height is `available`
// device-independent pixels.
double comfortableScale(int available);

// The scales a user may ask for, with --scale or QT_SCALE_FACTOR.
inline constexpr double MinimumScale = 0.5;
inline constexpr double MaximumScale = 5;

// The factor a --scale or QT_SCALE_FACTOR value asks for: a number from
// MinimumScale to MaximumScale; nothing for anything else.
std::optional<double> scaleValue(const QString& text);

} // namespace tarnix
