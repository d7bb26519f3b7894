/*
 * Builds the application icon from raw premultiplied ARGB32 pixel resources, one for each size in
 * ApplicationIconSizes, and sets it on the application together with the desktop file name.
 */
#include "app/Identity.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace tarnix {

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : ApplicationIconSizes) {
        const QResource stored(QStringLiteral(":/app/icon/tarnix-%1.argb32").arg(size));
        // A compressed resource or one of the wrong length is skipped; size 16 needs 16*16*4 =
        // 1024 bytes.
        if (stored.compressionAlgorithm() != QResource::NoCompression ||
            stored.size() != qint64(size) * size * 4) {
            continue;
        }
        const QImage view(stored.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(view.copy()));
    }
    return icon;
}

void setApplicationIdentity() {
    QGuiApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnix"));
}

} // namespace tarnix
