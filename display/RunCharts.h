#pragma once
// Charts of finished runs (Qt Charts): several voltammograms overlaid with a
// legend, as current or as current divided by √v, and the scan-rate study
// (peak current against √v with its least-squares line, peak potential
// against log v), in the look of display/ChartStyle.h. The same chart is
// drawn on screen, into pictures, on the printer and into the lab report.

#include "core/RunComparison.h"

#include <QString>

#include <vector>

class QChart;
class QPainter;
class QRectF;

namespace tarnix {

enum class CurrentScale {
    Current,         // µA
    PerRootScanRate, // µA / √(V/s): a diffusion-controlled wave keeps its height
};

// One series per run, named as given; potential falls to the right, as on
// the simulator's own plots.
QChart* overlayChart(const std::vector<const RunRecord*>& runs, const std::vector<QString>& names,
                     CurrentScale scale);

// Peak current (µA) against √v: the runs' points and the fitted line.
QChart* peakCurrentChart(const ScanRateStudy& study);
// Peak potential (V) against log10 v.
QChart* peakPotentialChart(const ScanRateStudy& study);

// The study's numbers as lines of text: slope, R², D implied and set, the
// slope of Ep against log v.
std::vector<QString> studySummary(const ScanRateStudy& study);

// Draws the chart into `target` of the painter's device, as vectors on a
// vector device; the chart keeps its own size and is scaled to fit.
void drawChart(QChart* chart, QPainter& painter, const QRectF& target);

} // namespace tarnix
