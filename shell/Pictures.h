#pragma once
// Pictures of the screens. Line art is kept as SVG: a picture made from an
// SVG resource is rendered at the device pixel ratio for the screen, and
// drawn again from the SVG as vectors wherever it is painted at another
// resolution (printer, page image, screenshot). Computed pictures are drawn
// at pictureRatio() so they stay sharp on high-density screens.

#include <QPixmap>
#include <QPointF>
#include <QString>

class QPainter;

namespace tarnix {

// The device pixel ratio pictures are rendered at: the highest of the screens.
double pictureRatio();

// Renders an SVG resource at its natural size (in device-independent
// pixels) and pictureRatio(). The same resource gives the same picture.
QPixmap svgPicture(const QString& resource);

// The SVG resource a picture was rendered from, or an empty string.
QString svgResourceOf(const QPixmap& picture);
// What a picture shows: the title of the SVG it was rendered from, or an
// empty string.
QString pictureTitle(const QPixmap& picture);

// Whether `painter` paints pixels at `ratio` device pixels to the
// device-independent one, unscaled: the screen, or an image or pixmap of that
// ratio. A printer, a recorded picture or a scaled painter does not.
bool paintsPixelsAt(const QPainter& painter, double ratio);

// Draws a picture at natural size with its top-left corner at `at`: from its
// SVG as vectors when it has one, otherwise the pixels, smoothed where the
// device has more of them than the picture.
void drawPicture(QPainter& painter, QPointF at, const QPixmap& picture);

} // namespace tarnix
