// The print module: printers through Qt Print Support and CUPS. Built as a
// module of its own and loaded by the program on its first print
// (display/Printing.cpp), so that a start that never prints never maps them.

#include "display/PrinterAccess.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRectF>
#include <QString>

#include <cups/cups.h>

namespace tarnix {
namespace {

// Opens a painter on `printer`, lets `draw` fill the page and ends the job.
bool paintJob(QPrinter& printer, const PageDrawing& draw) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    draw(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
    return painter.end() && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

class CupsPrinterAccess final : public PrinterAccess {
public:
    bool hasDefaultPrinter() override { return !QPrinterInfo::defaultPrinter().isNull(); }

    PrintResult printOnDefault(const QString& docName, QPageLayout::Orientation orientation,
                               const PageDrawing& draw) override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() || info.state() == QPrinter::Error) {
            return PrintResult::Failed; // no default printer, or one that is stopped
        }
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(docName);
        printer.setPageOrientation(orientation);
        const bool ended = paintJob(printer, draw);
        // The job goes to the printing system when the painter ends; a queue that
        // refuses it leaves an error status there that the printer object does not show.
        const bool accepted = cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE;
        return ended && accepted ? PrintResult::Printed : PrintResult::Failed;
    }

    PrintResult printWithDialog(QWidget* parent, const QString& dialogTitle, const QString& docName,
                                const PageDrawing& draw) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(docName);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(dialogTitle);
        if (dialog.exec() != QDialog::Accepted) {
            return PrintResult::Cancelled;
        }
        return paintJob(printer, draw) ? PrintResult::Printed : PrintResult::Failed;
    }
};

} // namespace
} // namespace tarnix

extern "C" Q_DECL_EXPORT tarnix::PrinterAccess* tarnixPrinterAccess(int version) {
    static tarnix::CupsPrinterAccess access;
    return version == tarnix::PrinterAccessVersion ? &access : nullptr;
}
