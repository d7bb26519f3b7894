#pragma once
// Printing a window's whole client area on the system's default printer,
// scaled to fit the printable page with its proportions kept. The window is
// drawn by the same code that draws it on the screen, into the printer as
// vectors: text, plots and line-art pictures stay sharp at any resolution.

#include <QImage>
#include <QRectF>

class QPainter;
class QWidget;

namespace tarnix {

// Draws the window's client area (below its menu bar, when it has one) into `page`, scaled to fit
// with its proportions kept, centred across and at the top.
void drawWindowOnPage(QWidget* window, QPainter& painter, const QRectF& page);

// The window as a printed page of the given size in pixels would show it.
QImage pageImage(QWidget* window, const QSize& page);

// Whether the system names a default printer.
bool hasDefaultPrinter();

// False when there is no default printer, it is stopped, the painter cannot
// start on it, or the printing system refuses the job.
bool printWindow(QWidget* window);

} // namespace tarnix
