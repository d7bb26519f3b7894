// Renders the application icon from its SVG at the usual icon sizes, at build
// time, into the folder named on the command line: tarnix-16.argb32 onwards,
// the raw pixels of a QImage::Format_ARGB32_Premultiplied image, row after
// row, in the byte order of the machine that builds (and so runs) the
// program. The program takes them as they are (Identity.cpp): nothing is
// rendered or decoded at start, and no image-format plugin is loaded.
//
// tarnix-render-icon SVG OUTDIR SIZE...

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: tarnix-render-icon SVG OUTDIR SIZE...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString path = out.filePath(QStringLiteral("tarnix-%1.argb32").arg(size));
        QFile file(path);
        const qsizetype row = qsizetype(size) * 4;
        bool written = file.open(QIODevice::WriteOnly);
        for (int y = 0; written && y < size; ++y) {
            written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
        }
        if (!written || !file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
