#pragma once
// Taking runs out of the program: the points as CSV (the columns of
// tarnix-sim's CSV), a chart as PNG (at 1×, 2× or 300 dpi) or SVG (vectors),
// and both on the clipboard.
//
// Several runs go into one CSV file, one block per run: a line
// "# run: NAME", the header line and the points; a blank line separates the
// blocks (spreadsheets read each block, gnuplot reads them as data sets).

#include "core/RunComparison.h"

#include <QSize>
#include <QString>

#include <vector>

class QChart;
class QImage;
class QMimeData;

namespace tarnix {

// One run: exactly tarnix-sim's CSV. Several: one block per run, as above.
QString runsCsv(const std::vector<const RunRecord*>& runs, const std::vector<QString>& names);

enum class PictureKind {
    Png1x,  // the chart's size on screen
    Png2x,  // twice as many pixels each way
    Png300, // 300 pixels to the inch, the size on screen at 96 to the inch
    Svg,    // vectors
};

// The chart at `size` (device-independent pixels) drawn into an image of
// `scale` pixels per unit, white behind it.
QImage chartImage(QChart* chart, const QSize& size, double scale);

// Writes a file; false with a message in the program's words when it fails.
bool writeTextFile(const QString& path, const QString& text, QString* error);
bool saveChart(QChart* chart, const QSize& size, const QString& path, PictureKind kind,
               QString* error);

// The chart as SVG text.
QByteArray chartSvg(QChart* chart, const QSize& size, const QString& title);

// Clipboard content: the picture (as image and as SVG), or the CSV text.
QMimeData* pictureMime(QChart* chart, const QSize& size);
QMimeData* dataMime(const QString& csv);

} // namespace tarnix
