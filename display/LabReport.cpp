#include "display/LabReport.h"

#include "display/RunCharts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace tarnix {

namespace {

constexpr int Resolution = 300; // dots per inch of the page's coordinates

double mm(double millimetres) {
    return millimetres / 25.4 * Resolution;
}

QFont reportFont(double points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QString rowText(const std::string& text) {
    return QString::fromStdString(text);
}

// Rows in two columns: name, then value and unit; returns the height used.
double drawTable(QPainter& p, const std::vector<ParameterRow>& rows, double left, double top,
                 double width, int columns) {
    const QFont font = reportFont(8.5);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const double line = fm.height() * 1.25;
    const double columnWidth = width / columns;
    double nameWidth = 0;
    for (const ParameterRow& r : rows) {
        nameWidth = std::max(nameWidth, fm.horizontalAdvance(rowText(r.name)));
    }
    nameWidth += mm(3);
    const int perColumn = static_cast<int>((rows.size() + columns - 1) / columns);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int column = static_cast<int>(k) / perColumn;
        const int row = static_cast<int>(k) % perColumn;
        const double x = left + column * columnWidth;
        const double y = top + row * line;
        if (row % 2 == 0) {
            p.fillRect(QRectF(x, y, columnWidth - mm(2), line), QColor(242, 242, 242));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(x + mm(1), y, nameWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                   rowText(rows[k].name));
        QString value = rowText(rows[k].value);
        if (!rows[k].unit.empty()) {
            value += u' ' + rowText(rows[k].unit);
        }
        p.drawText(QRectF(x + mm(1) + nameWidth, y, columnWidth - nameWidth - mm(3), line),
                   Qt::AlignLeft | Qt::AlignVCenter, value);
    }
    return perColumn * line;
}

double drawHeading(QPainter& p, const QString& text, double left, double top, double width) {
    const QFont font = reportFont(11, true);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(left, top, width, fm.height() * 1.4), Qt::AlignLeft | Qt::AlignVCenter, text);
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
    return QStringLiteral("tarnix-mechanism-%1-%2.pdf")
        .arg(mechanism)
        .arg(date.toString(Qt::ISODate));
}

bool writeLabReport(const QString& path, const LabReport& report, QString* error) {
    {
        // QPdfWriter does not tell when its file cannot be written: try first.
        QFile probe(path);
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
        p.fillRect(band, QColor(0, 0, 128));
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
        const double h = std::min(mm(95), page.height() - y - mm(40));
        drawChart(report.voltammogram, p, QRectF(0, y, width, h));
        y += h + mm(3);
        if (!report.readings.empty()) {
            y += drawHeading(p, QStringLiteral("Peak readings"), 0, y, width);
            y += drawTable(p, report.readings, 0, y, width, 2);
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
    if (!p.end()) {
        if (error != nullptr) {
            *error = QStringLiteral("The report could not be written.");
        }
        return false;
    }
    return true;
}

} // namespace tarnix
