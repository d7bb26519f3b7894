#include "display/Printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <cups/cups.h>

#include <algorithm>

namespace tarnix {

void drawWindowOnPage(QWidget* window, QPainter& painter, const QRectF& page) {
    const double scale = std::min(page.width() / window->width(), page.height() / window->height());
    painter.save();
    painter.translate(page.left() + (page.width() - window->width() * scale) / 2, page.top());
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

QImage pageImage(QWidget* window, const QSize& page) {
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawWindowOnPage(window, painter, QRectF(QPointF(0, 0), QSizeF(page)));
    return image;
}

bool printWindow(QWidget* window) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.state() == QPrinter::Error) {
        return false; // no default printer, or one that is stopped
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(window->windowTitle());
    printer.setPageOrientation(window->width() > window->height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    drawWindowOnPage(window, painter, QRectF(QPointF(0, 0), page.size()));
    const bool ended = painter.end();
    // The job goes to the printing system when the painter ends; a queue that
    // refuses it leaves an error status there that the printer object does not show.
    const bool accepted = cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE;
    return ended && accepted && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

} // namespace tarnix
