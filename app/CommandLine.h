#pragma once
// The command line of tarnix, read before any window or display is needed:
// --help and --version are answered on standard output, a bad option or
// value is refused on standard error with exit status 2, and a scale asked
// for (--scale, else a sane QT_SCALE_FACTOR) is put into QT_SCALE_FACTOR for
// the application to come.

#include <QStringList>

#include <optional>

namespace tarnix {

// Reads `arguments` (the program's name first). Nothing when the program
// goes on to open its windows; otherwise the exit status, after the answer
// or the refusal has been written.
std::optional<int> handleCommandLine(const QStringList& arguments);

// The text of --help.
QString commandLineHelp();

} // namespace tarnix
