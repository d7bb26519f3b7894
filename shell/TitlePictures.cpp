#include "shell/TitlePictures.h"

#include <QImage>
#include <QResource>

namespace tarnix {

namespace {

// The pictures are stored as their raw 32-bit pixels (see
// RenderTitlePictures.cpp), compressed by the resource compiler, so that
// loading one is a decompression and a copy: no image format to decode and
// no image plug-ins to look for.
//
// Each is stored at one and at two pixels to the layout's pixel; a screen
// denser than one gets the second, at its pixel ratio of 2, so the picture is
// never enlarged (only reduced, on screens between the two).
QPixmap storedPicture(const QString& name, int width, int height, double pixelRatio) {
    const bool dense = pixelRatio > 1;
    if (dense) {
        width *= 2;
        height *= 2;
    }
    const QString path = QStringLiteral(":/shell/title/") + name +
                         (dense ? QStringLiteral("@2x.rgb32") : QStringLiteral(".rgb32"));
    const QByteArray pixels = QResource(path).uncompressedData();
    if (pixels.size() != qsizetype(width) * height * 4) {
        return {};
    }
    const QImage view(reinterpret_cast<const uchar*>(pixels.constData()), width, height, width * 4,
                      QImage::Format_RGB32);
    QPixmap picture = QPixmap::fromImage(view.copy());
    picture.setDevicePixelRatio(dense ? 2 : 1);
    return picture;
}

} // namespace

QPixmap lightningPicture(double pixelRatio) {
    return storedPicture(QStringLiteral("LargeLight"), 527, 384, pixelRatio);
}

QPixmap darkCloudsPicture(double pixelRatio) {
    return storedPicture(QStringLiteral("AltLight"), 528, 384, pixelRatio);
}

} // namespace tarnix
