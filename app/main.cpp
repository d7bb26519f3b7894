// Tarnix: starts at the title screen and ends when the last window closes.
//
// tarnix [--scale FACTOR]: every window, its text and pictures are scaled so
// that a window takes about two thirds of the screen's height; --scale, or
// else the environment variable QT_SCALE_FACTOR, sets the factor instead
// (CommandLine.h reads the options before anything needs a display).

#include "app/CommandLine.h"
#include "app/Startup.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (const auto status = tarnix::handleCommandLine(arguments)) {
        return *status;
    }
    const auto app = tarnix::startApplication(argc, argv);
    tarnix::showTitle();
    return QApplication::exec();
}
