/*
 * Finds the program's data files: a directory set through setDataDirectory replaces the search;
 * otherwise the executable's directory comes before ../share/tarnix beside it.
 */
#include "shell/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarnix {

namespace {
QString& overrideDirectory() {
    static QString dir;
    return dir;
}
} // namespace

QStringList dataDirectories() {
    if (!overrideDirectory().isEmpty())
        return {overrideDirectory()};
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir, QDir::cleanPath(exeDir + QStringLiteral("/../share/tarnix"))};
}

QString dataFilePath(const QString& fileName) {
    const QStringList dirs = dataDirectories();
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).filePath(fileName);
        if (QFileInfo::exists(path))
            return path;
    }
    // With no directory holding the file, the path in the first one is returned, though it doesn't
    // exist.
    return QDir(dirs.front()).filePath(fileName);
}

void setDataDirectory(const QString& dir) {
    overrideDirectory() = dir;
}

} // namespace tarnix
