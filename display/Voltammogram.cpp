#include "display/Voltammogram.h"

#include "display/PlotAxes.h"
#include "shell/DrawingPanel.h"
#include "shell/NumberText.h"
#include "shell/Palette.h"

#include <QColor>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

// Below this no parameter setting gives a current: the smallest electrode
// with the least material and the slowest diffusion still peaks near 5e-9 mA.
// Peaks below it are numerical noise of a run in which no peak forms.
constexpr double NoiseCurrent = 1e-12; // mA
// The least half-height of the current axis when no peak forms: noise then
// draws as a flat line.
constexpr double LeastCurrentScale = 1e-4; // mA, 0.1 uA
// The half-height of the current axis drawn from the run's extremes when the
// run has no current.
constexpr double NoCurrentScale = 0.001; // mA

double largestCurrent(const SimulatorState& s) {
    double largest = 0;
    const int cycles = std::clamp(static_cast<int>(s.Ncycles), 1, ResultCycles - 1);
    for (int c = 0; c < cycles; ++c) {
        for (int p = 1; p <= static_cast<int>(s.PointsPerCycle); ++p) {
            if (std::isfinite(s.Current[c][p])) {
                largest = std::max(largest, std::abs(s.Current[c][p]));
            }
        }
    }
    return largest;
}

// The panel's user coordinates are the negated potential across and the
// value upwards, so that the panel maps points as `axes` does.
void setAxes(DrawingPanel* panel, const PlotAxes& axes) {
    panel->setScale(-axes.leftPotential, axes.topValue, -axes.rightPotential, axes.bottomValue);
}

// The plot's axes: ±2 V with a little room at either end.
PlotAxes runAxes(const QWidget* panel, double top, double bottom) {
    return {QRectF(panel->rect()), 2.005, -2.005, top, bottom};
}

} // namespace

const std::array<QColor, 4>& cycleColours() {
    static const std::array<QColor, 4> colours = {QColor(Qt::black), Maroon, Navy, Magenta};
    return colours;
}

double peakCurrentScale(const SimulatorState& s) {
    const int anodic = static_cast<int>(s.AnodPeakCount) - 1;
    const int cathodic = static_cast<int>(s.CathPeakCount) - 1;
    // Only completed peaks count: the entry a counter points to is still open.
    double b = 0;
    if (anodic == 1) {
        b = s.AnodPeakCurrent[1];
    } else {
        for (int i = 1; i <= anodic; ++i) {
            b = std::min(b, s.AnodPeakCurrent[i]);
        }
    }
    double a = 0;
    if (cathodic == 1) {
        a = s.CathPeakCurrent[1];
    } else {
        for (int i = 1; i <= cathodic; ++i) {
            a = std::max(a, s.CathPeakCurrent[i]);
        }
    }
    const double scale = std::max(a, -b);
    if (scale > NoiseCurrent && std::isfinite(scale)) {
        return scale;
    }
    // No peak formed: the largest current, never below 0.1 uA.
    return std::max(largestCurrent(s), LeastCurrentScale);
}

double extremesCurrentScale(const SimulatorState& s) {
    const double scale = std::max(s.RunMaxCurrent, -s.RunMinCurrent);
    // Noise counts as no current: the axis stays at 1 uA instead of
    // blowing the noise up to full height.
    return scale > NoiseCurrent && std::isfinite(scale) ? scale : NoCurrentScale;
}

double Scaling(const SimulatorState& s, const PlotSet& plots, CurrentAxisFrom axis) {
    const double scale =
        axis == CurrentAxisFrom::Peaks ? peakCurrentScale(s) : extremesCurrentScale(s);
    const double points = s.Ncycles * s.PointsPerCycle;
    DrawingPanel* plot = plots.Plot[plots.zoomed ? 1 : 0];

    setAxes(plot, runAxes(plot, scale, -scale));
    plot->line(-2, 0, 2, 0, Grey);
    plot->line(0, -scale, 0, scale, Grey);
    if (plots.Generator != nullptr) {
        setAxes(plots.Generator, runAxes(plots.Generator, points, 0));
        plots.Generator->line(0, 0, 0, points, Grey);
    }
    for (QLabel* l : plots.LablMinVolt) {
        if (l != nullptr) {
            l->setText(QStringLiteral("-2"));
        }
    }
    for (QLabel* l : plots.LablMaxVolt) {
        if (l != nullptr) {
            l->setText(QStringLiteral("2"));
        }
    }
    if (plots.LablMinCurrent != nullptr) {
        plots.LablMinCurrent->setText(axisText(-scale * 1000, "####.#"));
    }
    if (plots.LablMaxCurrent != nullptr) {
        plots.LablMaxCurrent->setText(axisText(scale * 1000, "####.#"));
    }
    return scale;
}

void Graphing(const SimulatorState& s, const PlotSet& plots) {
    DrawingPanel* plot = plots.Plot[plots.zoomed ? 1 : 0];
    DrawingPanel* gen = plots.Generator;
    const auto& colours = cycleColours();
    const auto& e = s.Potential;
    const auto& i = s.Current;
    const int points = static_cast<int>(s.PointsPerCycle);
    const int cycles = std::clamp(static_cast<int>(s.Ncycles), 1, ResultCycles - 1);

    plot->line(-e[0][1], i[0][1], -e[0][2], i[0][2], colours[0]);
    if (gen != nullptr) {
        gen->line(-e[0][1], 1, -e[0][2], 2, colours[0]);
    }
    if (cycles == 1) {
        for (int p = 1; p <= points; ++p) {
            plot->lineTo(-e[0][p], i[0][p], colours[0]);
            if (gen != nullptr) {
                gen->lineTo(-e[0][p], p, colours[0]);
            }
        }
        return;
    }
    // Several cycles: points 1 and 2 of the later cycles are not drawn, and the
    // time count climbs by one per drawn point.
    int count = 0;
    for (int c = 0; c < cycles; ++c) {
        const QColor& colour = colours[c];
        for (int p = 3; p <= points; ++p) {
            ++count;
            plot->lineTo(-e[c][p], i[c][p], colour);
            if (gen != nullptr) {
                gen->lineTo(-e[c][p], count, colour);
            }
        }
    }
}

} // namespace tarnix
