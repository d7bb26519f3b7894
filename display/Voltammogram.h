#pragma once
// Drawing of a run: Scaling sets the coordinate systems, axes and axis labels
// of the applied-voltage plot and the voltammogram; Graphing draws the traces.
// The horizontal coordinate of every point is the negated potential, so
// positive potentials lie at the left; cathodic current is up.

#include "core/SimulatorState.h"

#include <QColor>

#include <array>

class QLabel;

namespace tarnix {

class DrawingPanel;

// The drawing areas and axis labels of a screen. Plot[zoomed] is the
// voltammogram drawn into: 0 on the screen, 1 in the detailed view.
struct PlotSet {
    DrawingPanel* Generator = nullptr; // applied voltage against time; none on some screens
    std::array<DrawingPanel*, 2> Plot{};
    bool zoomed = false; // the detailed view shows
    std::array<QLabel*, 3> LablMinVolt{};
    std::array<QLabel*, 3> LablMaxVolt{};
    QLabel* LablMinCurrent = nullptr; // current labels of the screen's voltammogram
    QLabel* LablMaxCurrent = nullptr;
};

// Half-height of the current axis, mA, from the completed peaks of the run.
// A run in which no peak formed (no completed peak, or only peaks of
// numerical noise) takes its largest current, but never less than 0.1 uA, so
// the axis never has zero height and noise draws as a flat line.
double peakCurrentScale(const SimulatorState& s);

// Half-height of the current axis, mA, from the largest and smallest current
// of the run (RunMaxCurrent, RunMinCurrent); a run with no current beyond
// numerical noise gets 1 uA, so the axis never has zero height and noise
// draws as a flat line.
double extremesCurrentScale(const SimulatorState& s);

// What sets the height of the current axis.
enum class CurrentAxisFrom {
    Peaks,    // the completed peaks of the run
    Extremes, // the largest and smallest current of the run
};

// Returns the half-height of the current axis it set, mA.
double Scaling(const SimulatorState& s, const PlotSet& plots,
               CurrentAxisFrom axis = CurrentAxisFrom::Peaks);
void Graphing(const SimulatorState& s, const PlotSet& plots);

// The trace colours of cycles 1 to 4.
const std::array<QColor, 4>& cycleColours();

} // namespace tarnix
