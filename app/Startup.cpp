#include "app/Startup.h"

#include "app/Identity.h"
#include "app/Screens.h"
#include "shell/Fonts.h"
#include "shell/Scale.h"
#include "shell/Screen.h"
#include "shell/TitleScreen.h"

#include <QScreen>

#include <fontconfig/fontconfig.h>

#include <vector>

namespace tarnix {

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
        screen != nullptr ? comfortableScale(screen->availableGeometry().height()) : 1.0;
    if (scale == 1.0) {
        return app;
    }
    // Qt's font database, torn down with the first application, loads the
    // font configuration only to release it (about a fifth of the start),
    // and the second application would load it all over again. A reference
    // held here keeps the one configuration, loaded once, for the second.
    FcConfigReference(nullptr);
    app.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    return std::make_unique<QApplication>(argc, argv);
}

TitleScreen* showTitle() {
    setApplicationIdentity();
    registerFontSubstitutions();
    registerScreens();
    auto* title = new TitleScreen;
    showCentred(title);
    return title;
}

} // namespace tarnix
