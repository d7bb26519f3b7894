#pragma once
// Files Tarnix reads at run time: the profile tutorial's data files. In the
// build tree they lie beside the `tarnix`
// executable; an installed program keeps them in share/tarnix, found from the
// executable's own folder (bin/../share/tarnix).

#include <QString>
#include <QStringList>

namespace tarnix {

// The folders searched for data files, in order.
QStringList dataDirectories();
// The full path of a data file: in the first folder that holds it, otherwise
// beside the executable (so a message can name where it was expected).
QString dataFilePath(const QString& fileName);
// Makes the lookup search `dir` only (tests, tools); an empty string restores
// the folders beside the executable.
void setDataDirectory(const QString& dir);

} // namespace tarnix
