// Renders the title screen's two pictures into the folder named on the
// command line, as LargeLight.rgb32 and AltLight.rgb32, and at twice the
// resolution for denser screens as LargeLight@2x.rgb32 and AltLight@2x.rgb32:
// the raw pixels of a
// QImage::Format_RGB32 image, row after row, in the byte order of the machine
// that builds (and so runs) the program. TitlePictures.cpp reads them back.

#include "shell/TitleScenes.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

bool writePixels(const QImage& scene, const QString& path) {
    const QImage image = scene.convertToFormat(QImage::Format_RGB32);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const qsizetype row = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (file.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) != row) {
            return false;
        }
    }
    return file.flush();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: cannot create %s\n", argv[0], argv[1]);
        return 1;
    }
    bool written = true;
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".rgb32") : QStringLiteral("@2x.rgb32");
        written = written &&
                  writePixels(tarnix::renderLightningScene(scale),
                              folder.filePath(QStringLiteral("LargeLight") + suffix)) &&
                  writePixels(tarnix::renderDarkCloudsScene(scale),
                              folder.filePath(QStringLiteral("AltLight") + suffix));
    }
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the pictures into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
