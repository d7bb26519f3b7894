#include "display/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPainter>
#include <QPicture>
#include <QWidget>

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

QString printerProblemMessage() {
    return QStringLiteral("Your printer is offline or is not connected, please try again.");
}

QStringList printModuleDirectories() {
    const QString chosen = qEnvironmentVariable("TARNIX_PRINT_MODULE_DIR");
    if (!chosen.isEmpty()) {
        return {chosen};
    }
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir, QDir::cleanPath(exeDir + QStringLiteral("/../") +
                                    QStringLiteral(TARNIX_PRINT_MODULE_INSTALL_DIR))};
}

namespace {

const QString ModuleFile = QStringLiteral(TARNIX_PRINT_MODULE_FILE);

// The module's printers, or null with `problem` set. A module once loaded
// stays loaded; one that was missing is looked for again on the next print.
PrinterAccess* printerAccess(QString* problem) {
    static PrinterAccess* access = nullptr;
    static QString loadedFrom;
    QString path;
    for (const QString& dir : printModuleDirectories()) {
        const QString candidate = QDir(dir).filePath(ModuleFile);
        if (QFileInfo::exists(candidate)) {
            path = QFileInfo(candidate).canonicalFilePath();
            break;
        }
    }
    if (path.isEmpty()) {
        if (problem != nullptr) {
            *problem = QStringLiteral("Printing is not installed with this copy of Tarnix (%1 "
                                      "is missing).")
                           .arg(ModuleFile);
        }
        return nullptr;
    }
    if (access != nullptr && path == loadedFrom) {
        return access;
    }
    QLibrary module(path); // never unloaded: its printers are used until the program ends
    const auto entry =
        reinterpret_cast<TarnixPrinterAccessEntry>(module.resolve(TARNIX_PRINTER_ACCESS_ENTRY));
    PrinterAccess* found = entry != nullptr ? entry(PrinterAccessVersion) : nullptr;
    if (found == nullptr) {
        qWarning("tarnix: cannot use the print module %s: %s", qPrintable(path),
                 qPrintable(entry == nullptr ? module.errorString()
                                             : QStringLiteral("built for another version")));
        if (problem != nullptr) {
            *problem =
                QStringLiteral("Printing could not be started (%1 does not load).").arg(ModuleFile);
        }
        return nullptr;
    }
    access = found;
    loadedFrom = path;
    return access;
}

} // namespace

bool printingAvailable(QString* problem) {
    return printerAccess(problem) != nullptr;
}

bool hasDefaultPrinter() {
    PrinterAccess* access = printerAccess(nullptr);
    return access != nullptr && access->hasDefaultPrinter();
}

bool printWindow(QWidget* window, QString* problem) {
    PrinterAccess* access = printerAccess(problem);
    if (access == nullptr) {
        return false;
    }
    const auto orientation =
        window->width() > window->height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    const PrintResult result = access->printOnDefault(
        window->windowTitle(), orientation, [window](QPainter& painter, const QRectF& page) {
            drawWindowOnPage(window, painter, page);
        });
    if (result != PrintResult::Printed && problem != nullptr) {
        *problem = printerProblemMessage();
    }
    return result == PrintResult::Printed;
}

PrintResult printWithDialog(QWidget* parent, const QString& dialogTitle, const QString& docName,
                            const PageDrawing& draw, QString* problem) {
    PrinterAccess* access = printerAccess(problem);
    if (access == nullptr) {
        return PrintResult::Failed;
    }
    const PrintResult result = access->printWithDialog(parent, dialogTitle, docName, draw);
    if (result == PrintResult::Failed && problem != nullptr) {
        *problem = printerProblemMessage();
    }
    return result;
}

} // namespace tarnix
