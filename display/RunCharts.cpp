/*
 * Builds Qt Charts from finished runs: an overlay of voltammograms, the two scan-rate study plots,
 * and a text summary of the study's fit. Each chart starts from newChart, gets axes sized from its
 * data, and only then has series attached with the shared style helpers. Currents arrive in mA and
 * are multiplied by 1000 wherever they are plotted or printed as µA. drawChart renders any of
 * these charts into a painter, borrowing a temporary scene when the chart is not already shown in
 * one.
 */
#include "display/RunCharts.h"

#include "display/ChartStyle.h"

#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnix {

namespace {

// Uses 'g' with four significant digits, so 0.0123456 prints as "0.01235".
QString number(double v, int digits = 4) {
    return QString::number(v, 'g', digits);
}

// The study's runs as dots in the k-th curve colour.
void addRunPoints(QChart* chart, const ChartAxes& axes, const std::vector<double>& x,
                  const std::vector<double>& y, int colour) {
    // Scatter points pair x and y by index and stop at the shorter vector.
    auto* points = new QScatterSeries;
    points->setName(QStringLiteral("runs"));
    points->setMarkerSize(9);
    for (std::size_t k = 0; k < x.size() && k < y.size(); ++k) {
        points->append(x[k], y[k]);
    }
    addSeries(chart, points, axes, QPen(curveColour(colour)));
    points->setColor(curveColour(colour));
}

// A least-squares line from x0 to x1.
void addFitLine(QChart* chart, const ChartAxes& axes, const LineFit& f, double x0, double x1,
                double yScale) {
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("least-squares line"));
    // The line's y is the fitted value scaled to display units; yScale 1000 turns mA into µA.
    line->append(x0, (f.intercept + f.slope * x0) * yScale);
    line->append(x1, (f.intercept + f.slope * x1) * yScale);
    addSeries(chart, line, axes, curvePen(1));
}

} // namespace

QChart* overlayChart(const std::vector<const RunRecord*>& runs, const std::vector<QString>& names,
                     CurrentScale scale) {
    QChart* chart = newChart({}, Qt::AlignRight);
    // The extremes start inverted at ±max, so the first point sets both bounds of each range.
    double emin = std::numeric_limits<double>::max(), emax = -emin;
    double imin = emin, imax = -emin;
    std::vector<QLineSeries*> series;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const RunRecord& run = *runs[k];
        auto* s = new QLineSeries;
        s->setName(k < names.size() ? names[k] : QString());
        // In PerRootScanRate mode the current is divided by √v. With v = 0.25 V/s the divisor is
        // 0.5, so 0.002 mA (2 µA) plots as 4. A zero or negative scan rate leaves the current
        // undivided.
        const double divisor = scale == CurrentScale::PerRootScanRate && run.scanRate > 0
                                   ? std::sqrt(run.scanRate)
                                   : 1;
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(run.points.size()));
        for (const RunPoint& p : run.points) {
            const double i = p.current * 1000 / divisor; // µA
            points.append(QPointF(p.potential, i));
            emin = std::min(emin, p.potential);
            emax = std::max(emax, p.potential);
            imin = std::min(imin, i);
            imax = std::max(imax, i);
        }
        s->replace(points);
        series.push_back(s);
    }
    // With no runs the extremes would stay at ±max, so the plot falls back to a unit square.
    if (runs.empty()) {
        emin = -1, emax = 1, imin = -1, imax = 1;
    }
    const ChartAxes axes = addVoltammogramAxes(chart, emin, emax, imin, imax,
                                               scale == CurrentScale::Current
                                                   ? QStringLiteral("Current (µA)")
                                                   : QStringLiteral("Current / √v (µA s½ V⁻½)"));
    // Series are attached only after the axes exist, because addSeries binds each one to them.
    for (std::size_t k = 0; k < series.size(); ++k) {
        addSeries(chart, series[k], axes, curvePen(static_cast<int>(k)));
    }
    chart->legend()->setVisible(!runs.empty());
    return chart;
}

QChart* peakCurrentChart(const ScanRateStudy& study) {
    QChart* chart = newChart(QStringLiteral("Peak current against √v"));
    double xmax = 0, ymax = 0;
    std::vector<double> currents;
    for (std::size_t k = 0; k < study.rootScanRates.size(); ++k) {
        // Peak currents are read at every index of rootScanRates and shown in µA.
        currents.push_back(study.peakCurrents[k] * 1000);
        xmax = std::max(xmax, study.rootScanRates[k]);
        ymax = std::max(ymax, currents.back());
    }
    const LineFit& f = study.currentLine;
    // The axis and the fitted line run 5 % past the largest √v.
    const double x1 = xmax * 1.05;
    // ymax also covers the line's end, so the line stays inside the plot.
    ymax = std::max(ymax, (f.intercept + f.slope * x1) * 1000);
    // The axis starts at zero unless the line starts well below it.
    const double ymin = std::min(0.0, f.intercept * 1000 < -0.05 * ymax ? f.intercept * 1000 : 0.0);
    const ChartAxes axes = addAxes(chart, QStringLiteral("√v (√(V/s))"), 0, x1,
                                   QStringLiteral("Peak current |ip| (µA)"), ymin, ymax * 1.04);
    addFitLine(chart, axes, f, 0, x1, 1000);
    addRunPoints(chart, axes, study.rootScanRates, currents, 0);
    return chart;
}

QChart* peakPotentialChart(const ScanRateStudy& study) {
    QChart* chart = newChart(QStringLiteral("Peak potential against log v"));
    const auto [xmin, xmax] =
        std::minmax_element(study.logScanRates.begin(), study.logScanRates.end());
    const auto [ymin, ymax] =
        std::minmax_element(study.peakPotentials.begin(), study.peakPotentials.end());
    // Each axis gets 4 % of its data span as margin on both sides. log v from -2 to 0 gives an
    // axis from -2.08 to 0.08.
    const double xRoom = 0.04 * (*xmax - *xmin), yRoom = 0.04 * (*ymax - *ymin);
    const ChartAxes axes =
        addAxes(chart, QStringLiteral("log v (v in V/s)"), *xmin - xRoom, *xmax + xRoom,
                QStringLiteral("Peak potential Ep (V)"), *ymin - yRoom, *ymax + yRoom);
    if (study.potentialLine) {
        // This fitted line spans only the measured log v range, unlike the current plot's line,
        // which starts at zero.
        addFitLine(chart, axes, *study.potentialLine, *xmin, *xmax, 1);
    }
    addRunPoints(chart, axes, study.logScanRates, study.peakPotentials, 2);
    return chart;
}

std::vector<QString> studySummary(const ScanRateStudy& study) {
    std::vector<QString> lines;
    const LineFit& f = study.currentLine;
    lines.push_back(
        QStringLiteral("Slope of ip against √v: %1 µA per √(V/s)").arg(number(f.slope * 1000)));
    lines.push_back(QStringLiteral("R² = %1").arg(QString::number(f.rSquared, 'f', 5)));
    lines.push_back(QStringLiteral("D implied by Randles–Ševčík: %1 cm²/s")
                        .arg(number(study.impliedDiffusion, 3)));
    lines.push_back(QStringLiteral("D set for the starting species: %1 cm²/s")
                        .arg(number(study.setDiffusion, 3)));
    if (study.potentialLine) {
        lines.push_back(QStringLiteral("Slope of Ep against log v: %1 mV per decade")
                            .arg(number(study.potentialLine->slope * 1000, 3)));
    }
    return lines;
}

void drawChart(QChart* chart, QPainter& painter, const QRectF& target) {
    QGraphicsScene* scene = chart->scene();
    // The stack scene would delete its items on destruction, so the chart is removed from it again
    // before returning.
    QGraphicsScene own;
    if (scene == nullptr) {
        // A chart of its own is laid out at a screen-like size of the
        // target's shape, so its text keeps its proportion to the plot.
        own.addItem(chart);
        scene = &own;
        const double width = 800;
        // A 400×300 target gives an 800×600 chart.
        chart->resize(QSizeF(width, width * target.height() / target.width()));
    }
    // The chart's scene rectangle is scaled into the target without distortion.
    scene->render(&painter, target, chart->sceneBoundingRect(), Qt::KeepAspectRatio);
    if (scene == &own) {
        own.removeItem(chart);
    }
}

} // namespace tarnix
