// Tarnix: starts at the title screen and ends when the last window closes.

#include "app/Identity.h"
#include "app/Screens.h"
#include "shell/Fonts.h"
#include "shell/Screen.h"
#include "shell/TitleScreen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarnix::setApplicationIdentity();
    tarnix::registerFontSubstitutions();
    tarnix::registerScreens();
    tarnix::showCentred(new tarnix::TitleScreen);
    return QApplication::exec();
}
