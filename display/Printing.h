#pragma once
// Printing a window's whole client area on the system's default printer,
// scaled to fit the printable page with its proportions kept. Text is drawn
// at the printer's resolution, so it stays sharp.

class QWidget;

namespace tarnix {

// False when there is no default printer, the painter cannot start on it, or
// the printer refuses the job.
bool printWindow(QWidget* window);

} // namespace tarnix
