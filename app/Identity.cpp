#include "app/Identity.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tarnix {

QIcon applicationIcon() {
    // Rendered here rather than left to an icon-engine plugin, so the icon
    // shows wherever the SVG module itself is present.
    QSvgRenderer renderer(QStringLiteral(":/app/tarnix.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void setApplicationIdentity() {
    QGuiApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnix"));
}

} // namespace tarnix
