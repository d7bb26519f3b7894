#pragma once
// Printing a window's whole client area on the system's default printer,
// scaled to fit the printable page with its proportions kept. The window is
// drawn by the same code that draws it on the screen, into the printer as
// vectors: text, plots and line-art pictures stay sharp at any resolution.
//
// The printers themselves are reached through the print module
// (PrinterAccess.h), loaded on the first call that needs a printer. It is
// looked for beside the executable (the build tree), then in lib/tarnix/modules
// beside the executable's folder (installed: bin/../lib/tarnix/modules); the
// environment variable TARNIX_PRINT_MODULE_DIR names the one folder to search
// instead. Without the module every print fails with a message that says so.

#include "display/PrinterAccess.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

namespace tarnix {

// Draws the window's client area (below its menu bar, when it has one) into `page`, scaled to fit
// with its proportions kept, centred across and at the top.
void drawWindowOnPage(QWidget* window, QPainter& painter, const QRectF& page);

// The window as a printed page of the given size in pixels would show it.
QImage pageImage(QWidget* window, const QSize& page);

// The message for a print that failed: "Your printer is offline…".
QString printerProblemMessage();

// The folders searched for the print module, in order.
QStringList printModuleDirectories();

// Whether the print module is loaded, loading it on the first call. When it
// cannot be, false, with `problem` (if given) saying so in the student's words.
bool printingAvailable(QString* problem = nullptr);

// Whether the system names a default printer (false without the print module).
bool hasDefaultPrinter();

// False when printing is not available, there is no default printer, it is
// stopped, the painter cannot start on it, or the printing system refuses
// the job; `problem` (if given) then holds the message to show.
bool printWindow(QWidget* window, QString* problem = nullptr);

// The print dialog (titled `dialogTitle`), then `draw` on the printer chosen.
// Failed comes with `problem` (if given) set, as for printWindow.
PrintResult printWithDialog(QWidget* parent, const QString& dialogTitle, const QString& docName,
                            const PageDrawing& draw, QString* problem = nullptr);

} // namespace tarnix
