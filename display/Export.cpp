/*
 * Turns finished runs and charts into files and clipboard data. runsCsv builds CSV text through
 * appendPoints, which numbers each point by cycle and by position in its cycle, and writeTextFile
 * stores such text. chartImage and chartSvg both paint a chart through drawChart, into a white
 * raster or into an SVG buffer. saveChart picks one of them by PictureKind and writes the bytes,
 * and pictureMime puts both forms together for the clipboard. File failures come back as false,
 * with a message in *error when error is not null.
 */
#include "display/Export.h"

#include "display/RunCharts.h"

#include <QBuffer>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <charconv>

namespace tarnix {

namespace {

// The shortest text that reads back to the same double, as tarnix-sim writes it.
QString number(double v) {
    char buf[64];
    // General format with no precision makes to_chars give the shortest text that parses back to
    // exactly v.
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general).ptr;
    return QString::fromLatin1(buf, static_cast<qsizetype>(end - buf));
}

void appendPoints(QString& text, const RunRecord& run) {
    text += QStringLiteral("cycle,point,potential_V,current_mA\n");
    const std::size_t perCycle =
        run.cycles > 0 ? run.points.size() / static_cast<std::size_t>(run.cycles) : 0;
    for (std::size_t k = 0; k < run.points.size(); ++k) {
        // Points per cycle is the total divided by the cycle count, and both numbers are written
        // 1-based: with 1200 points in 3 cycles, k = 805 is cycle 3, point 6. With no cycles,
        // every point is in cycle 1.
        const std::size_t cycle = perCycle > 0 ? k / perCycle : 0;
        const std::size_t point = perCycle > 0 ? k % perCycle : k;
        text += QString::number(cycle + 1) + u',' + QString::number(point + 1) + u',' +
                number(run.points[k].potential) + u',' + number(run.points[k].current) + u'\n';
    }
}

} // namespace

QString runsCsv(const std::vector<const RunRecord*>& runs, const std::vector<QString>& names) {
    QString text;
    // A single run gets no "# run:" line; an empty list gives empty text.
    if (runs.size() == 1) {
        appendPoints(text, *runs.front());
        return text;
    }
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (k > 0) {
            text += u'\n';
        }
        // A name is one line: the names are built from parameters, but keep it so.
        QString name = k < names.size() ? names[k] : QString();
        // A line break would split the "# run:" line and start a stray CSV row, so it becomes a
        // space.
        name.replace(u'\n', u' ').replace(u'\r', u' ');
        text += QStringLiteral("# run: ") + name + u'\n';
        appendPoints(text, *runs[k]);
    }
    return text;
}

QImage chartImage(QChart* chart, const QSize& size, double scale) {
    // The image has size × scale pixels, while the pixel ratio lets drawChart paint in size's
    // units: 800 by 600 at scale 2 gives 1600 by 1200 pixels.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool writeTextFile(const QString& path, const QString& text, QString* error) {
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 ||
        !file.commit()) {
        if (error != nullptr) {
            *error = QStringLiteral("The file could not be written: %1").arg(file.errorString());
        }
        return false;
    }
    return true;
}

QByteArray chartSvg(QChart* chart, const QSize& size, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    // The view box equals the size, so one SVG unit is one device-independent pixel of the chart.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Drawn by Tarnix"));
    QPainter painter(&svg);
    drawChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return buffer.data();
}

bool saveChart(QChart* chart, const QSize& size, const QString& path, PictureKind kind,
               QString* error) {
    QByteArray bytes;
    if (kind == PictureKind::Svg) {
        bytes = chartSvg(chart, size, QStringLiteral("Cyclic voltammogram"));
    } else {
        // Png300 turns 96 units per inch into 300: the factor is 3.125, so an 800-wide chart
        // becomes 2500 pixels wide.
        const double scale = kind == PictureKind::Png1x   ? 1.0
                             : kind == PictureKind::Png2x ? 2.0
                                                          : 300.0 / 96.0;
        QImage image = chartImage(chart, size, scale);
        if (kind == PictureKind::Png300) {
            // Stores 300 dpi in the PNG as dots per metre, 300 / 0.0254, about 11811.
            image.setDotsPerMeterX(qRound(300 / 0.0254));
            image.setDotsPerMeterY(qRound(300 / 0.0254));
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        if (error != nullptr) {
            *error = QStringLiteral("The picture could not be written: %1").arg(file.errorString());
        }
        return false;
    }
    return true;
}

QMimeData* pictureMime(QChart* chart, const QSize& size) {
    // The caller takes ownership of the returned object, for example by handing it to
    // QClipboard::setMimeData.
    auto* mime = new QMimeData;
    mime->setImageData(chartImage(chart, size, 2.0));
    mime->setData(QStringLiteral("image/svg+xml"),
                  chartSvg(chart, size, QStringLiteral("Cyclic voltammogram")));
    return mime;
}

QMimeData* dataMime(const QString& csv) {
    auto* mime = new QMimeData;
    mime->setText(csv);
    mime->setData(QStringLiteral("text/csv"), csv.toUtf8());
    return mime;
}

} // namespace tarnix
