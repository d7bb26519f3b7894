#include "display/RunCharts.h"

#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnix {

namespace {

// Okabe–Ito, the yellow last: it shows least on white.
const QColor Palette[] = {QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                          QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                          QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
                          QColor(0x00, 0x00, 0x00), QColor(0xF0, 0xE4, 0x42)};
constexpr int PaletteSize = static_cast<int>(std::size(Palette));

QChart* newChart() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// An axis over [low, high] with a little room and ticks at round numbers.
QValueAxis* axis(const QString& title, double low, double high) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    if (!(high > low)) {
        const double pad = std::max(std::abs(low) * 0.1, 1e-9);
        low -= pad;
        high += pad;
    } else {
        const double pad = (high - low) * 0.04;
        low -= pad;
        high += pad;
    }
    a->setRange(low, high);
    a->applyNiceNumbers();
    a->setMinorTickCount(1);
    a->setLabelFormat(QStringLiteral("%g"));
    return a;
}

void attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QString number(double v, int digits = 4) {
    return QString::number(v, 'g', digits);
}

} // namespace

QColor curveColour(int k) {
    return Palette[k % PaletteSize];
}

bool curveDashed(int k) {
    return k >= PaletteSize;
}

QChart* overlayChart(const std::vector<const RunRecord*>& runs, const std::vector<QString>& names,
                     CurrentScale scale) {
    QChart* chart = newChart();
    double emin = std::numeric_limits<double>::max(), emax = -emin;
    double imin = emin, imax = -emin;
    std::vector<QLineSeries*> series;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const RunRecord& run = *runs[k];
        auto* s = new QLineSeries;
        s->setName(k < names.size() ? names[k] : QString());
        QPen pen(curveColour(static_cast<int>(k)));
        pen.setWidthF(1.5);
        if (curveDashed(static_cast<int>(k))) {
            pen.setStyle(Qt::DashLine);
        }
        s->setPen(pen);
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
    if (runs.empty()) {
        emin = -1, emax = 1, imin = -1, imax = 1;
    }
    QValueAxis* x = axis(QStringLiteral("Potential (V)"), emin, emax);
    x->setReverse(true); // positive potentials at the left
    QValueAxis* y =
        axis(scale == CurrentScale::Current ? QStringLiteral("Current (µA)")
                                            : QStringLiteral("Current / √v (µA s½ V⁻½)"),
             imin, imax);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* s : series) {
        attach(chart, s, x, y);
    }
    chart->legend()->setVisible(!runs.empty());
    return chart;
}

QChart* peakCurrentChart(const ScanRateStudy& study) {
    QChart* chart = newChart();
    chart->setTitle(QStringLiteral("Peak current against √v"));
    auto* points = new QScatterSeries;
    points->setName(QStringLiteral("runs"));
    points->setColor(curveColour(0));
    points->setBorderColor(curveColour(0));
    points->setMarkerSize(9);
    double xmax = 0, ymin = 0, ymax = 0;
    for (std::size_t k = 0; k < study.rootScanRates.size(); ++k) {
        const double ip = study.peakCurrents[k] * 1000;
        points->append(study.rootScanRates[k], ip);
        xmax = std::max(xmax, study.rootScanRates[k]);
        ymax = std::max(ymax, ip);
    }
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("least-squares line"));
    QPen pen(curveColour(1));
    pen.setWidthF(1.5);
    line->setPen(pen);
    const LineFit& f = study.currentLine;
    const double x1 = xmax * 1.05;
    line->append(0, f.intercept * 1000);
    line->append(x1, (f.intercept + f.slope * x1) * 1000);
    ymax = std::max(ymax, (f.intercept + f.slope * x1) * 1000);
    // The axis starts at zero unless the line starts well below it.
    ymin = std::min(0.0, f.intercept * 1000 < -0.05 * ymax ? f.intercept * 1000 : 0.0);
    QValueAxis* x = axis(QStringLiteral("√v (√(V/s))"), 0, x1);
    x->setMin(0);
    QValueAxis* y = axis(QStringLiteral("Peak current |ip| (µA)"), ymin, ymax);
    if (ymin == 0) {
        y->setMin(0);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    attach(chart, line, x, y);
    attach(chart, points, x, y);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart* peakPotentialChart(const ScanRateStudy& study) {
    QChart* chart = newChart();
    chart->setTitle(QStringLiteral("Peak potential against log v"));
    auto* points = new QScatterSeries;
    points->setName(QStringLiteral("runs"));
    points->setColor(curveColour(2));
    points->setBorderColor(curveColour(2));
    points->setMarkerSize(9);
    double xmin = std::numeric_limits<double>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (std::size_t k = 0; k < study.logScanRates.size(); ++k) {
        points->append(study.logScanRates[k], study.peakPotentials[k]);
        xmin = std::min(xmin, study.logScanRates[k]);
        xmax = std::max(xmax, study.logScanRates[k]);
        ymin = std::min(ymin, study.peakPotentials[k]);
        ymax = std::max(ymax, study.peakPotentials[k]);
    }
    QValueAxis* x = axis(QStringLiteral("log v (v in V/s)"), xmin, xmax);
    QValueAxis* y = axis(QStringLiteral("Peak potential Ep (V)"), ymin, ymax);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    if (study.potentialLine) {
        auto* line = new QLineSeries;
        line->setName(QStringLiteral("least-squares line"));
        QPen pen(curveColour(1));
        pen.setWidthF(1.5);
        line->setPen(pen);
        const LineFit& f = *study.potentialLine;
        line->append(xmin, f.intercept + f.slope * xmin);
        line->append(xmax, f.intercept + f.slope * xmax);
        attach(chart, line, x, y);
    }
    attach(chart, points, x, y);
    chart->legend()->setAlignment(Qt::AlignBottom);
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
    QGraphicsScene own;
    if (scene == nullptr) {
        // A chart of its own is laid out at a screen-like size of the
        // target's shape, so its text keeps its proportion to the plot.
        own.addItem(chart);
        scene = &own;
        const double width = 800;
        chart->resize(QSizeF(width, width * target.height() / target.width()));
    }
    scene->render(&painter, target, chart->sceneBoundingRect(), Qt::KeepAspectRatio);
    if (scene == &own) {
        own.removeItem(chart);
    }
}

} // namespace tarnix
