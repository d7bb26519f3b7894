/*
 * svgPicture renders an SVG resource at pictureRatio into a pixmap, caches it under resource and
 * ratio, and maps the pixmap's cache key back to the resource. That reverse map lets
 * svgResourceOf, pictureTitle and drawPicture find the SVG behind any unaltered copy of the
 * pixmap. drawPicture copies pixels when paintsPixelsAt matches the picture's ratio and renders
 * the SVG again otherwise. Nothing here removes entries from either cache.
 */
#include "shell/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>

namespace tarnix {

namespace {

// Pictures by resource and ratio, and resources by the pictures' cache keys.
QHash<QString, QPixmap>& picturesByResource() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}
QHash<qint64, QString>& resourcesByKey() {
    static QHash<qint64, QString> resources;
    return resources;
}

} // namespace

double pictureRatio() {
    // Without an application object the ratio is 1; a zero or negative ratio also falls back to 1.
    const double ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    return ratio > 0 ? ratio : 1.0;
}

QPixmap svgPicture(const QString& resource) {
    const double ratio = pictureRatio();
    const QString key = resource + QLatin1Char('@') + QString::number(ratio);
    auto& pictures = picturesByResource();
    if (const auto it = pictures.constFind(key); it != pictures.constEnd()) {
        return *it;
    }
    QSvgRenderer svg(resource);
    const QSize natural = svg.defaultSize();
    // Rounded up so that a fractional ratio covers the whole picture: 25 wide at 1.5 gives 38
    // pixels.
    QPixmap pm(QSize(static_cast<int>(std::ceil(natural.width() * ratio)),
                     static_cast<int>(std::ceil(natural.height() * ratio))));
    pm.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, so it is cleared before rendering.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(natural)));
    p.end();
    pictures.insert(key, pm);
    // A copy shares the cache key; an altered copy gets a new key and loses its resource.
    resourcesByKey().insert(pm.cacheKey(), resource);
    return pm;
}

QString svgResourceOf(const QPixmap& picture) {
    return resourcesByKey().value(picture.cacheKey());
}

QString pictureTitle(const QPixmap& picture) {
    const QString resource = svgResourceOf(picture);
    if (resource.isEmpty()) {
        return {};
    }
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    return title.match(QString::fromUtf8(file.readAll())).captured(1).simplified();
}

bool paintsPixelsAt(const QPainter& painter, double ratio) {
    const QPaintEngine* engine = painter.paintEngine();
    const QTransform t = painter.deviceTransform();
    // A widget on a screen of ratio 2 has m11 = m22 = 2 and passes; a non-raster engine or any
    // rotation does not.
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           t.type() <= QTransform::TxScale && std::abs(t.m11() - ratio) < 1e-9 &&
           std::abs(t.m22() - ratio) < 1e-9;
}

void drawPicture(QPainter& painter, QPointF at, const QPixmap& picture) {
    // Where the painter's pixels are the picture's own, its pixels are copied.
    const QString resource = svgResourceOf(picture);
    // Pictures without an SVG, computed or stored, are always drawn as pixels.
    if (resource.isEmpty() || paintsPixelsAt(painter, picture.devicePixelRatio())) {
        // A picture of fewer pixels than the device (a stored picture on a
        // high-density screen) is smoothed, not drawn in blocks.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(at, picture);
        painter.restore();
        return;
    }
    QSvgRenderer svg(resource);
    svg.render(&painter, QRectF(at, QSizeF(svg.defaultSize())));
}

} // namespace tarnix
