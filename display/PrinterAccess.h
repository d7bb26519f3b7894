#pragma once
// What the print module gives the program. Qt Print Support and the CUPS
// client it brings (about twenty libraries) live in a module of their own
// (display/printer/), which the program loads on its first print instead of
// mapping and relocating them at every start (display/Printing.cpp finds and
// loads it). The program draws; the module only opens the printer, asks
// through the print dialog where wanted, and reports how the job went.
//
// Program and module are built together from this header, and the module's
// entry point checks PrinterAccessVersion, so a module left over from another
// build is refused rather than called through a different table.

#include <QPageLayout>

#include <functional>

class QPainter;
class QRectF;
class QString;
class QWidget;

namespace tarnix {

// Draws the printout on `painter`, into `page` (the printable area, in the
// printer's device pixels).
using PageDrawing = std::function<void(QPainter& painter, const QRectF& page)>;

enum class PrintResult {
    Printed,   // the printing system took the job
    Cancelled, // the student closed the print dialog
    Failed,    // no default printer, a stopped one, or a refused job
};

class PrinterAccess {
public:
    virtual ~PrinterAccess() = default;
    // Whether the system names a default printer.
    virtual bool hasDefaultPrinter() = 0;
    // Prints on the default printer at high resolution.
    virtual PrintResult printOnDefault(const QString& docName, QPageLayout::Orientation orientation,
                                       const PageDrawing& draw) = 0;
    // Asks for the printer and its settings in the print dialog, then prints.
    virtual PrintResult printWithDialog(QWidget* parent, const QString& dialogTitle,
                                        const QString& docName, const PageDrawing& draw) = 0;
};

inline constexpr int PrinterAccessVersion = 1;

} // namespace tarnix

// The module's one exported symbol: its PrinterAccess, or null when `version`
// is not the one it was built with. The object lives as long as the module.
#define TARNIX_PRINTER_ACCESS_ENTRY "tarnixPrinterAccess"
using TarnixPrinterAccessEntry = tarnix::PrinterAccess* (*)(int version);
