/*
 * Renders the hand SVG resource into a 32 × 32 image, reduces it to three pixel values, and turns
 * it into a cursor with the header's hot spot.
 */
#include "shell/HandCursor.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace tarnix {

QImage handCursorImage() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/shell/hand.svg"));
    QPainter p(&img);
    svg.render(&p, QRectF(0, 0, 32, 32));
    p.end();
    // A cursor has no half tones: every pixel is transparent, white or black.
    for (int y = 0; y < 32; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 32; ++x) {
            const QRgb c = line[x];
            // A cut at 128: alpha 100 becomes transparent, while an opaque grey of 160 turns
            // white.
            if (qAlpha(c) < 128) {
                line[x] = qRgba(0, 0, 0, 0);
            } else {
                line[x] = qGray(c) >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            }
        }
    }
    return img;
}

QCursor handCursor() {
    // Static, so the SVG is rendered only on the first call.
    static const QCursor cursor(QPixmap::fromImage(handCursorImage()), HandHotSpotX, HandHotSpotY);
    return cursor;
}

void setHandCursor(QWidget* w) {
    w->setCursor(handCursor());
}

} // namespace tarnix
