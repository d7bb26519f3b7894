// A program that starts, shows one window and ends as soon as that window
// has been painted: either the title screen, started exactly as the program
// starts (TARNIX_PROBE_TITLE), or a bare Qt window of the same size and
// background, the reference. The start-up benchmark launches it.

#include "shell/Layout.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

#ifdef TARNIX_PROBE_TITLE
#include "app/Screens.h"
#include "shell/Fonts.h"
#include "shell/Screen.h"
#include "shell/TitleScreen.h"
#endif

namespace {

// Ends the process once the first paint of the window has been delivered
// and the event loop comes round again, so the picture has reached the
// screen. Nothing is torn down: the measurement ends there.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaint painted;
#ifdef TARNIX_PROBE_TITLE
    tarnix::registerFontSubstitutions();
    tarnix::registerScreens();
    auto* window = new tarnix::TitleScreen;
    window->installEventFilter(&painted);
    tarnix::showCentred(window);
#else
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Tarnix"));
    window->setFixedSize(tarnix::pxSize(9480, 6795));
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::black);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->installEventFilter(&painted);
    window->show();
#endif
    return QApplication::exec();
}
