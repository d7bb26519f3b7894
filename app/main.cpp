// Tarnix: starts at the title screen and ends when the last window closes.
//
// tarnix [--scale FACTOR]: every window, its text and pictures are scaled so
// that a window takes about two thirds of the screen's height; --scale, or
// else the environment variable QT_SCALE_FACTOR, sets the factor instead
// (CommandLine.h reads the options before anything needs a display).

#include "app/CommandLine.h"
#include "app/Identity.h"
#include "app/Screens.h"
#include "shell/Fonts.h"
#include "shell/Scale.h"
#include "shell/Screen.h"
#include "shell/TitleScreen.h"

#include <QApplication>
#include <QScreen>

#include <memory>
#include <vector>

namespace {

// The application at a comfortable scale: unless a scale was asked for, the
// first application measures the screen and, where another scale suits it
// better, makes way for one at that scale.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return std::make_unique<QApplication>(argc, argv);
    }
    // An application takes its own options (-platform ...) out of the
    // arguments: the first one gets a copy, so a second one sees them too.
    // It keeps the arguments it was given for its life, so the copy lives on.
    static std::vector<char*> copy;
    static int copyCount = 0;
    copy.assign(argv, argv + argc + 1);
    copyCount = argc;
    auto app = std::make_unique<QApplication>(copyCount, copy.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale =
        screen != nullptr ? tarnix::comfortableScale(screen->availableGeometry().height()) : 1.0;
    if (scale == 1.0) {
        return app;
    }
    app.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (const auto status = tarnix::handleCommandLine(arguments)) {
        return *status;
    }
    const auto app = startApplication(argc, argv);
    tarnix::setApplicationIdentity();
    tarnix::registerFontSubstitutions();
    tarnix::registerScreens();
    tarnix::showCentred(new tarnix::TitleScreen);
    return QApplication::exec();
}
