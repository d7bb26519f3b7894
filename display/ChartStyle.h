#pragma once
// The look the analysis charts share (Qt Charts): the program's fonts, a
// legend, curves in the Okabe–Ito palette (shell/Palette.h), axes titled with
// their quantity and unit and ticked at round numbers, the voltammogram's
// potential falling to the right as on the simulator's own plots, and views
// that zoom by a rubber band.

#include <QColor>
#include <QPen>
#include <QString>

class QChart;
class QChartView;
class QValueAxis;
class QWidget;
class QXYSeries;

namespace tarnix {

// Colour of the k-th curve; past the palette's eight the colours repeat and
// the curves are dashed (curveDashed).
QColor curveColour(int k);
bool curveDashed(int k);
QPen curvePen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine);
// The k-th curve's pen: its colour, dashed past the palette.
QPen curvePen(int k);

// A chart in the program's look, its legend at `legendSide`.
QChart* newChart(const QString& title = {}, Qt::Alignment legendSide = Qt::AlignBottom);

struct ChartAxes {
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
};

// Axes titled `xTitle` and `yTitle` over the given ranges with a little room,
// ticks at round numbers and labels with the decimals the ticks need (also
// after a zoom).
ChartAxes addAxes(QChart* chart, const QString& xTitle, double xLow, double xHigh,
                  const QString& yTitle, double yLow, double yHigh);
// The axes of a voltammogram: potential in volts, positive at the left, and
// the current under `currentTitle`.
ChartAxes addVoltammogramAxes(QChart* chart, double eLow, double eHigh, double iLow, double iHigh,
                              const QString& currentTitle = QStringLiteral("Current (µA)"));
// Ticks at round numbers over [low, high] widened to them (low = high gets room).
void setRoundRange(QValueAxis* axis, double low, double high);

// Adds the series on the axes with its pen (set after the chart's theme has
// coloured it).
void addSeries(QChart* chart, QXYSeries* series, const ChartAxes& axes, const QPen& pen);

// A view of charts: antialiased; with `zoom`, a rubber band zooms in and a
// right click zooms out (QChart::zoomReset shows all again).
QChartView* newChartView(QWidget* parent, const QString& name, bool zoom);

} // namespace tarnix
