#pragma once
// Where the points of a voltammogram (or of an applied-voltage plot) lie in a
// picture. Potential runs across with positive potentials at the left; the
// other value (current, or time) runs upwards. Every voltammogram drawing
// maps its points through this one type.

#include <QPointF>
#include <QRectF>

namespace tarnix {

struct PlotAxes {
    QRectF area;                // the picture's plot area, in pixels
    double leftPotential = 2;   // V at the left edge of `area`
    double rightPotential = -2; // V at the right edge
    double topValue = 1;        // value at the top edge
    double bottomValue = -1;    // value at the bottom edge

    // Axes through the pixel (zeroX, zeroY) of 0 V and value zero, with
    // `perVolt` pixels to the volt leftwards and `perUnit` pixels to the unit
    // of value upwards.
    static PlotAxes throughOrigin(double zeroX, double perVolt, double zeroY, double perUnit) {
        return {QRectF(zeroX - perVolt, zeroY - perUnit, 2 * perVolt, 2 * perUnit), 1, -1, 1, -1};
    }

    QPointF at(double potential, double value) const {
        return {area.left() +
                    (leftPotential - potential) / (leftPotential - rightPotential) * area.width(),
                area.top() + (topValue - value) / (topValue - bottomValue) * area.height()};
    }
    double zeroX() const { return at(0, 0).x(); } // the pixel column of 0 V
    double zeroY() const { return at(0, 0).y(); } // the pixel row of value zero
};

} // namespace tarnix
