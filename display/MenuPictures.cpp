/*
 * Draws two small menu pictures from real simulation runs. runCurve sets up a state from a
 * catalogue entry's defaults with a chosen scan rate and one cycle, runs it, and keeps its
 * first-cycle points. plotCurves fits every curve into one shared frame, with potential reversed
 * across, and strokes them. A run that does not finish gives an empty curve, which is skipped; if
 * no curve has points, the picture stays plain white.
 */
#include "display/MenuPictures.h"

#include "core/Catalogue.h"
#include "core/RunDriver.h"
#include "core/SimulatorState.h"
#include "display/PlotAxes.h"
#include "shell/Palette.h"
#include "shell/Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tarnix {

namespace {

struct Curve {
    std::vector<QPointF> points; // (potential V, current mA)
    QColor colour;
};

// mechanism is a 0-based index into the catalogue.
Curve runCurve(int mechanism, double scanRate, const QColor& colour) {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[static_cast<std::size_t>(mechanism)]);
    s->ScanRate = scanRate;
    s->Ncycles = 1;
    Curve c;
    c.colour = colour;
    if (!CalculateIt(*s).finished()) {
        return c;
    }
    // Takes entries 1 to 200 of the first cycle's potential and current arrays.
    for (int i = 1; i <= 200; ++i) {
        c.points.emplace_back(s->Potential[0][i], s->Current[0][i]); // first cycle
    }
    return c;
}

// Draws the curves with positive potentials on the left, on white
// with a light grid and the two axes through zero.
QImage plotCurves(QSize size, const std::vector<Curve>& curves) {
    const double ratio = pictureRatio(); // sharp on high-density screens
    QImage img(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                     static_cast<int>(std::ceil(size.height() * ratio))),
               QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    // The ranges are taken on the negated potential, so xmin belongs to the most positive
    // potential.
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (const Curve& c : curves) {
        for (const QPointF& p : c.points) {
            xmin = std::min(xmin, -p.x());
            xmax = std::max(xmax, -p.x());
            ymin = std::min(ymin, p.y());
            ymax = std::max(ymax, p.y());
        }
    }
    // Empty or flat data leaves the white image, which keeps PlotAxes::at from dividing by a zero
    // span.
    if (xmax <= xmin || ymax <= ymin) {
        return img;
    }
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(6, 6, -6, -6);
    // 8% padding is added above and below the current range only.
    const double ypad = 0.08 * (ymax - ymin);
    ymin -= ypad;
    ymax += ypad;
    // Negating back gives the most positive potential at the left: potentials from -0.5 to 0.5 V
    // give xmin = -0.5, so the left edge is 0.5 V and the right edge -0.5 V.
    const PlotAxes axes{area, -xmin, -xmax, ymax, ymin};
    auto map = [&](QPointF p) { return axes.at(p.x(), p.y()); };
    QPainter painter(&img);
    painter.setPen(QPen(PaleGrey, 1));
    for (int i = 1; i < 4; ++i) {
        const double x = area.left() + area.width() * i / 4;
        const double y = area.top() + area.height() * i / 4;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(QPen(Grey, 1));
    painter.drawRect(area);
    const double zeroY = map(QPointF(0, 0)).y();
    painter.drawLine(QPointF(area.left(), zeroY), QPointF(area.right(), zeroY));
    // Antialiasing is switched on only after the grid and frame, so only the curves are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Curve& c : curves) {
        if (c.points.empty()) {
            continue;
        }
        QPainterPath path;
        path.moveTo(map(c.points.front()));
        for (const QPointF& p : c.points) {
            path.lineTo(map(p));
        }
        painter.setPen(QPen(c.colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    return img;
}

} // namespace

QImage overlaidVoltammogramsPicture() {
    // Three scan rates of the same couple share one frame, so the peaks grow with the rate on a
    // common scale.
    return plotCurves(QSize(200, 124), {runCurve(0, 0.1, Navy), runCurve(0, 0.4, DarkRed),
                                        runCurve(0, 1.6, DarkGreen)});
}

QImage voltammogramPicture() {
    return plotCurves(QSize(121, 180), {runCurve(1, 0.1, Navy)});
}

} // namespace tarnix
