/*
 * Writes an A4 PDF lab report from a LabReport. writeLabReport first checks that the path can be
 * opened for writing. It then paints in page units of 300 dots per inch and moves a running y down
 * the page: a title band, the parameter table, the voltammogram with its peak readings and theory
 * table, and, when an overlay is given, a new page of compared runs and the scan-rate study. Each
 * draw helper paints at a given top and returns the height it used, which the caller adds to y.
 * Apart from the overlay's page, a new page starts only when the theory block would not fit.
 */
#include "display/LabReport.h"

#include "display/RunCharts.h"
#include "shell/Palette.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace tarnix {

namespace {

// writeLabReport sets the PDF to this resolution, so mm() and the font metrics taken on the PDF
// device use the same units.
constexpr int Resolution = 300; // dots per inch of the page's coordinates

double mm(double millimetres) {
    // There are 25.4 mm to the inch: mm(25.4) is 300 units and mm(3) about 35.4.
    return millimetres / 25.4 * Resolution;
}

QFont reportFont(double points, bool bold = false) {
    // The style hint lets a similar sans-serif face stand in where this family is missing.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QString rowText(const std::string& text) {
    return QString::fromStdString(text);
}

// Rows in `columns` columns: name, then value and unit; a value too long for
// its place wraps onto further lines of its row. Returns the height used.
double drawTable(QPainter& p, const std::vector<ParameterRow>& rows, double left, double top,
                 double width, int columns) {
    const QFont font = reportFont(8.5);
    p.setFont(font);
    // Metrics are taken on the painter's device, so widths come out in 300-dpi page units.
    const QFontMetricsF fm(font, p.device());
    const double line = fm.height() * 1.25;
    const double columnWidth = width / columns;
    double nameWidth = 0;
    for (const ParameterRow& r : rows) {
        // Every column gets the same name width, the widest name across all rows plus 3 mm, so the
        // values line up.
        nameWidth = std::max(nameWidth, fm.horizontalAdvance(rowText(r.name)));
    }
    nameWidth += mm(3);
    // The value takes the rest of the column, less a 3 mm gap before the next column.
    const double valueWidth = columnWidth - nameWidth - mm(3);
    const auto valueOf = [](const ParameterRow& r) {
        QString value = rowText(r.value);
        if (!r.unit.empty()) {
            value += u' ' + rowText(r.unit);
        }
        return value;
    };
    // Rows fill the columns top to bottom, ceil(rows/columns) to a column: 7 rows in 2 columns
    // give 4 and 3.
    const int perColumn = static_cast<int>((rows.size() + columns - 1) / columns);
    double height = 0;
    for (int column = 0; column < columns; ++column) {
        double y = top;
        for (int row = 0; row < perColumn; ++row) {
            const std::size_t k = static_cast<std::size_t>(column * perColumn + row);
            if (k >= rows.size()) {
                break;
            }
            const QString value = valueOf(rows[k]);
            const double x = left + column * columnWidth;
            const QRectF wrapped = fm.boundingRect(QRectF(0, 0, valueWidth, 1e6),
                                                   Qt::TextWordWrap | Qt::AlignLeft, value);
            // A value wrapped over n lines of font height f gets n·f + 0.25f, so a one-line value
            // keeps the plain 1.25f row.
            const double h = std::max(line, wrapped.height() + line - fm.height());
            // Stripes restart at the top of each column, on its even rows.
            if (row % 2 == 0) {
                p.fillRect(QRectF(x, y, columnWidth - mm(2), h), StripeGrey);
            }
            p.setPen(Qt::black);
            // The name sits in a one-line box at the row's top, while the value is centred in the
            // row's full height.
            p.drawText(QRectF(x + mm(1), y, nameWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                       rowText(rows[k].name));
            p.drawText(QRectF(x + mm(1) + nameWidth, y, valueWidth, h),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, value);
            y += h;
        }
        height = std::max(height, y - top);
    }
    return height;
}

// The theory table: quantity, simulated, theory and difference, the numbers
// right-aligned in columns as wide as their widest entry.
double drawTheory(QPainter& p, const std::vector<TheoryLine>& lines, double left, double top,
                  double width) {
    const QFont font = reportFont(8.5);
    const QFont bold = reportFont(8.5, true);
    const QFontMetricsF fm(font, p.device());
    const QFontMetricsF fb(bold, p.device());
    const double line = fm.height() * 1.25;
    const QString headers[] = {QStringLiteral("Quantity"), QStringLiteral("Simulated"),
                               QStringLiteral("Theory"), QStringLiteral("Difference")};
    std::array<double, 4> widths{};
    for (int c = 0; c < 4; ++c) {
        // Each column starts as wide as its bold header and widens to its widest cell.
        widths[static_cast<std::size_t>(c)] = fb.horizontalAdvance(headers[c]);
    }
    const auto cells = [](const TheoryLine& l) {
        return std::array<QString, 4>{rowText(l.quantity), rowText(l.simulated), rowText(l.theory),
                                      rowText(l.difference)};
    };
    for (const TheoryLine& l : lines) {
        const auto c = cells(l);
        for (std::size_t k = 0; k < 4; ++k) {
            widths[k] = std::max(widths[k], fm.horizontalAdvance(c[k]));
        }
    }
    // A 1 mm indent plus each column and its 6 mm gap; if this exceeds the width, no column is
    // made narrower.
    const double gap = mm(6);
    double used = mm(1);
    for (double w : widths) {
        used += w + gap;
    }
    // Any width left over goes to the quantity's column.
    widths[0] += std::max(0.0, width - used);
    const auto row = [&](const std::array<QString, 4>& c, double y) {
        double x = left + mm(1);
        for (std::size_t k = 0; k < 4; ++k) {
            p.drawText(QRectF(x, y, widths[k], line),
                       (k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, c[k]);
            x += widths[k] + gap;
        }
    };
    p.setPen(Qt::black);
    p.setFont(bold);
    row({headers[0], headers[1], headers[2], headers[3]}, top);
    p.setFont(font);
    double y = top + line;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k % 2 == 0) {
            p.fillRect(QRectF(left, y, width, line), StripeGrey);
        }
        row(cells(lines[k]), y);
        y += line;
    }
    // The height is one header row plus one line per entry.
    return y - top;
}

// A paragraph wrapped to the width; returns its height.
double drawParagraph(QPainter& p, const QString& text, double left, double top, double width) {
    const QFont font = reportFont(9);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRectF box(left, top, width, 1e6);
    // Measured with the same flags and the font just set, so the returned height matches what is
    // drawn.
    const QRectF used = p.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, text);
    p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, text);
    return used.height();
}

double drawHeading(QPainter& p, const QString& text, double left, double top, double width) {
    const QFont font = reportFont(11, true);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    p.setPen(Navy);
    p.drawText(QRectF(left, top, width, fm.height() * 1.4), Qt::AlignLeft | Qt::AlignVCenter, text);
    // The text box is 1.4 font heights, but 1.6 is returned, which leaves a little space below
    // each heading.
    return fm.height() * 1.6;
}

double drawLines(QPainter& p, const std::vector<QString>& lines, double left, double top,
                 double width) {
    const QFont font = reportFont(9);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF fm(font, p.device());
    double y = top;
    for (const QString& l : lines) {
        p.drawText(QRectF(left, y, width, fm.height() * 1.3), Qt::AlignLeft | Qt::AlignVCenter, l);
        y += fm.height() * 1.3;
    }
    return y - top;
}

} // namespace

QString proposedReportName(int mechanism, const QDate& date) {
    // Mechanism 3 gives "tarnix-mechanism-3-" followed by the date in ISO form and ".pdf".
    return QStringLiteral("tarnix-mechanism-%1-%2.pdf")
        .arg(mechanism)
        .arg(date.toString(Qt::ISODate));
}

bool writeLabReport(const QString& path, const LabReport& report, QString* error) {
    {
        // QPdfWriter does not tell when its file cannot be written: try first.
        QFile probe(path);
        // Opening for writing creates or truncates the file; the probe closes at the end of the
        // block, before QPdfWriter opens the same path.
        if (!probe.open(QIODevice::WriteOnly)) {
            if (error != nullptr) {
                *error =
                    QStringLiteral("The report could not be written: %1").arg(probe.errorString());
            }
            return false;
        }
    }
    QPdfWriter pdf(path);
    pdf.setResolution(Resolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    pdf.setTitle(report.title);
    pdf.setCreator(QStringLiteral("Tarnix"));
    QPainter p;
    if (!p.begin(&pdf)) {
        if (error != nullptr) {
            *error = QStringLiteral("The report could not be written.");
        }
        return false;
    }
    // The painter's origin is the top-left corner inside the 15 mm margins; the 180 mm left across
    // A4 come to about 2126 units.
    const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    const double width = page.width();
    double y = 0;

    // Title and date.
    {
        const QFont font = reportFont(16, true);
        p.setFont(font);
        p.setPen(Qt::white);
        const QFontMetricsF fm(font, p.device());
        const QRectF band(0, 0, width, fm.height() * 1.6);
        p.fillRect(band, Navy);
        p.drawText(band.adjusted(mm(3), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, report.title);
        y = band.height() + mm(2);
        y += drawLines(p, {report.date.toString(QStringLiteral("d MMMM yyyy, HH:mm"))}, 0, y,
                       width) +
             mm(3);
    }

    y += drawHeading(p, QStringLiteral("Parameters"), 0, y, width);
    y += drawTable(p, report.parameters, 0, y, width, 2) + mm(4);

    if (report.voltammogram != nullptr) {
        y += drawHeading(p, QStringLiteral("Voltammogram"), 0, y, width);
        // The chart is at most 95 mm tall and always leaves 40 mm of the page below it.
        const double h = std::min(mm(95), page.height() - y - mm(40));
        drawChart(report.voltammogram, p, QRectF(0, y, width, h));
        y += h + mm(3);
        if (!report.readings.empty()) {
            y += drawHeading(p, QStringLiteral("Peak readings"), 0, y, width);
            y += drawTable(p, report.readings, 0, y, width, 2) + mm(4);
        }
        if (!report.theory.empty()) {
            // The heading stays with its table: both go on a page of their own
            // when they do not fit below the readings.
            const QString regime = QString::fromStdString(report.regime);
            // The paragraph's font is set first so that boundingRect measures the regime text as
            // drawParagraph will draw it.
            p.setFont(reportFont(9));
            // The estimate adds up what the three helpers below return: the heading's 1.6 lines,
            // the paragraph, 2 mm, and the header row plus one 1.25-line row per theory entry.
            const double needed =
                QFontMetricsF(reportFont(11, true), p.device()).height() * 1.6 +
                p.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, regime).height() +
                mm(2) +
                (static_cast<double>(report.theory.size()) + 1) *
                    QFontMetricsF(reportFont(8.5), p.device()).height() * 1.25;
            if (y + needed > page.height()) {
                pdf.newPage();
                y = 0;
            }
            y += drawHeading(p, QStringLiteral("Theory beside the run"), 0, y, width);
            y += drawParagraph(p, regime, 0, y, width) + mm(2);
            y += drawTheory(p, report.theory, 0, y, width);
        }
    } else {
        y += drawLines(p, {QStringLiteral("No finished run is on the simulator screen.")}, 0, y,
                       width);
    }

    if (report.overlay != nullptr) {
        pdf.newPage();
        y = 0;
        y += drawHeading(p, QStringLiteral("Compared runs"), 0, y, width);
        const double h = mm(100);
        drawChart(report.overlay, p, QRectF(0, y, width, h));
        y += h + mm(4);
        // The study is drawn only when both charts are present; they sit side by side, each half
        // the width less a 4 mm gap, with the study's lines below.
        if (report.peakCurrents != nullptr && report.peakPotentials != nullptr) {
            y += drawHeading(p, QStringLiteral("Scan-rate study"), 0, y, width);
            const double half = (width - mm(4)) / 2;
            const double ch = mm(75);
            drawChart(report.peakCurrents, p, QRectF(0, y, half, ch));
            drawChart(report.peakPotentials, p, QRectF(half + mm(4), y, half, ch));
            y += ch + mm(3);
            drawLines(p, report.study, 0, y, width);
        }
    }
    // end() finishes the PDF, and a false result is reported like a failure to begin.
    if (!p.end()) {
        if (error != nullptr) {
            *error = QStringLiteral("The report could not be written.");
        }
        return false;
    }
    return true;
}

} // namespace tarnix
