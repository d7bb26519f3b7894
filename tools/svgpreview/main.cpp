// svgpreview: renders SVG pictures onto a contact sheet PNG so they can be
// checked pixel by pixel. Each picture is drawn at its own size (1x) and as a
// 4x nearest-neighbour enlargement of that same 1x image, with its file name.
//
// Usage: svgpreview OUT.png FILE.svg|DIR [...]
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kZoom = 4;
constexpr int kMargin = 10;
constexpr int kLabelHeight = 16;
constexpr int kSheetWidth = 1400;

struct Picture {
    QString name;
    QImage image;  // 1x, premultiplied ARGB, transparent where the SVG paints nothing
};

// Always returns an image so a broken file still gets a cell: *ok is false when the SVG cannot be
// loaded, and the image then stays fully transparent. A missing or invalid default size falls back
// to 32x32.
QImage renderAtNativeSize(const QString &path, bool *ok)
{
    QSvgRenderer renderer(path);
    *ok = renderer.isValid();
    const QSize size = renderer.defaultSize().isValid() ? renderer.defaultSize() : QSize(32, 32);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (*ok) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

// Light checkerboard, so transparent areas and white strokes both show.
void paintChecker(QPainter &p, const QRect &r, int cell)
{
    p.save();
    // The clip keeps the last row and column of squares, which may reach past r, from painting
    // outside it.
    p.setClipRect(r);
    for (int y = r.top(); y <= r.bottom(); y += cell) {
        for (int x = r.left(); x <= r.right(); x += cell) {
            // Squares alternate by their column and row within r: with cell 4, the square at
            // offset (4, 0) is odd and gets the grey.
            const bool odd = (((x - r.left()) / cell) + ((y - r.top()) / cell)) % 2 != 0;
            p.fillRect(QRect(x, y, cell, cell), odd ? QColor(236, 236, 236) : QColor(255, 255, 255));
        }
    }
    p.restore();
}

void drawFramed(QPainter &p, const QImage &img, const QPoint &at, int cell)
{
    const QRect r(at, img.size());
    paintChecker(p, r, cell);
    p.drawImage(at, img);
    p.setPen(QColor(255, 0, 0));
    // Moving the top-left corner out by one makes the one-pixel red outline sit just outside the
    // picture, so no picture pixel is covered.
    p.drawRect(r.adjusted(-1, -1, 0, 0));
}

QStringList collectFiles(const QStringList &args)
{
    QStringList files;
    for (const QString &arg : args) {
        const QFileInfo info(arg);
        if (info.isDir()) {
            const QDir dir(arg);
            // A directory gives only its *.svg files, sorted by name and not searched recursively;
            // any other argument is taken as a file whatever its extension.
            for (const QString &name : dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
                files << dir.filePath(name);
        } else {
            files << arg;
        }
    }
    return files;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: svgpreview OUT.png FILE.svg|DIR [...]\n");
        return 2;
    }

    std::vector<Picture> pictures;
    int failures = 0;
    // The first argument is the output path, so only the rest are inputs.
    for (const QString &file : collectFiles(args.mid(1))) {
        bool ok = false;
        QImage image = renderAtNativeSize(file, &ok);
        if (!ok) {
            std::fprintf(stderr, "cannot render %s\n", qPrintable(file));
            ++failures;
        }
        // A picture that failed to render is still added, as an empty transparent square with its
        // name.
        pictures.push_back({QFileInfo(file).fileName(), image});
    }

    // Lay the cells out in rows: name on top, 1x picture, then the enlargement.
    struct Cell { QRect rect; const Picture *picture; };
    std::vector<Cell> cells;
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (const Picture &pic : pictures) {
        const QSize s = pic.image.size();
        // Room for the 1x image, the 4x image and margins, at least 150: a 16x16 picture needs
        // 16*5+30 = 110, so it gets 150.
        const int w = std::max(s.width() * (kZoom + 1) + 3 * kMargin, 150);
        const int h = kLabelHeight + s.height() * kZoom + kMargin;
        // Wrapping only when the row already holds a cell means a cell wider than the sheet sits
        // alone on its row rather than leaving an empty row before it.
        if (x + w > kSheetWidth && x > kMargin) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        // Pointing into pictures is possible because that vector no longer changes.
        cells.push_back({QRect(x, y, w, h), &pic});
        x += w + kMargin;
        rowHeight = std::max(rowHeight, h);
    }
    const int sheetHeight = y + rowHeight + kMargin;

    // With no pictures the height would be 20, so it is raised to 40.
    QImage sheet(kSheetWidth, std::max(sheetHeight, 40), QImage::Format_RGB32);
    sheet.fill(QColor(200, 205, 210));
    QPainter p(&sheet);
    QFont labelFont(QStringLiteral("Liberation Sans"));
    labelFont.setPixelSize(11);
    p.setFont(labelFont);
    for (const Cell &cell : cells) {
        const QImage &img = cell.picture->image;
        p.setPen(Qt::black);
        p.drawText(cell.rect.topLeft() + QPoint(0, 11),
                   QStringLiteral("%1  %2x%3").arg(cell.picture->name).arg(img.width()).arg(img.height()));
        // One pixel in from the cell edge, so the red frame drawn one pixel outside stays inside
        // the cell.
        const QPoint oneX = cell.rect.topLeft() + QPoint(1, kLabelHeight + 1);
        drawFramed(p, img, oneX, 4);
        const QImage big = img.scaled(img.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Checker squares four times larger keep the enlargement's background aligned with its 4x
        // pixels.
        drawFramed(p, big, oneX + QPoint(img.width() + kMargin + 1, 0), 4 * kZoom);
    }
    p.end();

    if (!sheet.save(args.first())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.first()));
        return 1;
    }
    std::printf("%zu pictures -> %s\n", pictures.size(), qPrintable(args.first()));
    // A sheet was written, but the status is 1 when any file failed to render.
    return failures == 0 ? 0 : 1;
}
