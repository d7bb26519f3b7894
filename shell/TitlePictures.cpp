#include "shell/TitlePictures.h"

#include <QImage>
#include <QResource>

namespace tarnix {

namespace {

// The pictures are stored as their raw 32-bit pixels (see
// RenderTitlePictures.cpp), compressed by the resource compiler, so that
// loading one is a decompression and a copy: no image format to decode and
// no image plug-ins to look for.
QPixmap storedPicture(const QString& path, int width, int height) {
    const QByteArray pixels = QResource(path).uncompressedData();
    if (pixels.size() != qsizetype(width) * height * 4) {
        return {};
    }
    const QImage view(reinterpret_cast<const uchar*>(pixels.constData()), width, height, width * 4,
                      QImage::Format_RGB32);
    return QPixmap::fromImage(view.copy());
}

} // namespace

QPixmap lightningPicture() {
    return storedPicture(QStringLiteral(":/shell/title/LargeLight.rgb32"), 527, 384);
}

QPixmap darkCloudsPicture() {
    return storedPicture(QStringLiteral(":/shell/title/AltLight.rgb32"), 528, 384);
}

} // namespace tarnix
