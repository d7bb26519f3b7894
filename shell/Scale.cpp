/*
 * comfortableScale takes two thirds of the available height over the tallest window and rounds it
 * to a half step, at least 1: 1400 gives about 1.94, so 2. scaleValue accepts only finite numbers
 * within the limits.
 */
#include "shell/Scale.h"

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

constexpr int FrameAllowance = 40; // caption bar and frame of a window, pixels

} // namespace

double comfortableScale(int available) {
    const double wanted = available * 2.0 / 3.0 / TallestWindow;
    double scale = std::max(1.0, std::round(wanted * 2) / 2);
    while (scale > 1 && scale * (TallestWindow + FrameAllowance) > available) {
        scale -= 0.5;
    }
    return scale;
}

std::optional<double> scaleValue(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < MinimumScale || v > MaximumScale) {
        return std::nullopt;
    }
    return v;
}

} // namespace tarnix
