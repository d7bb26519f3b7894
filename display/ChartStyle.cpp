/*
 * Builds Qt charts, axes, series and views in one shared look. Axis ranges are widened to round
 * multiples of a 1, 2 or 5 step, and ticks are anchored at zero with as many decimals as that step
 * needs. Each value axis re-ticks itself whenever its range changes, so a zoom keeps the ticks
 * round. Curve pens cycle through the palette and turn dashed once the palette is used up.
 */
#include "display/ChartStyle.h"

#include "shell/Controls.h"
#include "shell/Palette.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

constexpr int PaletteSize = static_cast<int>(OkabeIto.size());

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into four to ten parts.
double roundStep(double span) {
    // Example: span 3 gives raw 0.5 and decade 0.1; 1 and 2 times 0.1 fall short, so the step is
    // 0.5.
    const double raw = span / 6;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * decade >= raw) {
            return m * decade;
        }
    }
    // Reached when raw lies above 5 times its decade, e.g. raw 7 gives 10.
    return 10 * decade;
}

// Ticks at whole multiples of `step`, labelled with as many decimals as the
// step needs.
void placeTicks(QValueAxis* axis, double step) {
    // Step 0.05 gives floor(-1.301) = -2, so 2 decimals; step 5 gives 0. The 1e-9 stops a log10
    // just under a whole number, as for 0.1, from flooring one decade too low.
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 9);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchoring at zero puts every tick on a whole multiple of the step.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

// The same at a round step of the axis's range.
void placeTicks(QValueAxis* axis) {
    const double span = axis->max() - axis->min();
    // An empty, inverted or infinite range would make the log of the step meaningless, so the
    // ticks stay as they were.
    if (span > 0 && std::isfinite(span)) {
        placeTicks(axis, roundStep(span));
    }
}

QValueAxis* valueAxis(QChart* chart, Qt::Alignment side, const QString& title, double low,
                      double high) {
    auto* axis = new QValueAxis(chart);
    axis->setTitleText(title);
    axis->setTitleFont(controlFont(9, true));
    axis->setLabelsFont(controlFont(8.25));
    axis->setMinorTickCount(1);
    chart->addAxis(axis, side);
    setRoundRange(axis, low, high);
    // A zoom keeps the ticks round.
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis] { placeTicks(axis); });
    return axis;
}

} // namespace

QColor curveColour(int k) {
    return OkabeIto[static_cast<std::size_t>(k % PaletteSize)];
}

bool curveDashed(int k) {
    // Curves from the palette's size upward are dashed while their colours repeat.
    return k >= PaletteSize;
}

QPen curvePen(const QColor& colour, Qt::PenStyle style) {
    QPen pen(colour);
    pen.setWidthF(2);
    pen.setStyle(style);
    return pen;
}

QPen curvePen(int k) {
    return curvePen(curveColour(k), curveDashed(k) ? Qt::DashLine : Qt::SolidLine);
}

QChart* newChart(const QString& title, Qt::Alignment legendSide) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(title);
    chart->setTitleFont(controlFont(11, true));
    chart->legend()->setAlignment(legendSide);
    chart->legend()->setFont(controlFont(9));
    return chart;
}

void setRoundRange(QValueAxis* axis, double low, double high) {
    // Also catches NaN bounds. Example: low = high = 2 pads by 0.2 to 1.8 and 2.2; a zero bound
    // gets the 1e-9 floor instead.
    if (!(high > low)) {
        const double pad = std::max(std::abs(low) * 0.1, 1e-9);
        low -= pad;
        high += pad;
    }
    const double step = roundStep(high - low);
    // Example: 0.03 to 0.97 has step 0.2 and widens to 0 and 1.0. The 1e-9 keeps a bound already
    // on a multiple from moving out a step through rounding.
    low = std::floor(low / step + 1e-9) * step;
    high = std::ceil(high / step - 1e-9) * step;
    axis->setRange(low, high);
    placeTicks(axis, step);
}

ChartAxes addAxes(QChart* chart, const QString& xTitle, double xLow, double xHigh,
                  const QString& yTitle, double yLow, double yHigh) {
    return {valueAxis(chart, Qt::AlignBottom, xTitle, xLow, xHigh),
            valueAxis(chart, Qt::AlignLeft, yTitle, yLow, yHigh)};
}

ChartAxes addVoltammogramAxes(QChart* chart, double eLow, double eHigh, double iLow, double iHigh,
                              const QString& currentTitle) {
    // Gives 4% of the current span as room on each side; none if iHigh is below iLow.
    const double room = 0.04 * std::max(iHigh - iLow, 0.0);
    ChartAxes axes = addAxes(chart, QStringLiteral("Potential (V)"), eLow, eHigh, currentTitle,
                             iLow - room, iHigh + room);
    // Reversing the x axis puts positive potentials at the left.
    axes.x->setReverse(true);
    return axes;
}

void addSeries(QChart* chart, QXYSeries* series, const ChartAxes& axes, const QPen& pen) {
    chart->addSeries(series);
    series->attachAxis(axes.x);
    series->attachAxis(axes.y);
    // The pen is set after addSeries, since adding the series lets the chart's theme colour it.
    series->setPen(pen);
}

QChartView* newChartView(QWidget* parent, const QString& name, bool zoom) {
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    if (zoom) {
        view->setRubberBand(QChartView::RectangleRubberBand);
    }
    return view;
}

} // namespace tarnix
