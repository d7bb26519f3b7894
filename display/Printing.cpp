#include "display/Printing.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <cups/cups.h>

#include <algorithm>

namespace tarnix {

void drawWindowOnPage(QWidget* topLevel, QPainter& painter, const QRectF& page) {
    // A window whose screen lies in a client area under a menu bar prints
    // that area only.
    QWidget* window =
        topLevel->findChild<QWidget*>(QStringLiteral("clientArea"), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = topLevel;
    }
    // The window draws itself into a picture, which records what is drawn
    // (lines, text, the plots' strokes, the SVG pictures) as it is drawn;
    // played on the page it comes out at the page's resolution, as vectors.
    QPicture picture;
    {
        QPainter recorder(&picture);
        window->render(&recorder, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const double scale = std::min(page.width() / window->width(), page.height() / window->height());
    painter.save();
    painter.translate(page.left() + (page.width() - window->width() * scale) / 2, page.top());
    painter.scale(scale, scale);
    painter.setClipRect(window->rect());
    // A picture played on a device of another resolution enlarges itself by
    // the ratio of the resolutions; the scale above already does that.
    const double x = double(painter.device()->logicalDpiX()) / picture.logicalDpiX();
    const double y = double(painter.device()->logicalDpiY()) / picture.logicalDpiY();
    painter.scale(1 / x, 1 / y);
    painter.drawPicture(0, 0, picture);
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

bool hasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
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
