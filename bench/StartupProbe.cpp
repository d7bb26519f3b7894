// A program that starts, shows one window and ends as soon as that window
// has been painted: either the title screen, started exactly as the program
// starts (app/Startup.h: the application at its scale, the window icon, the
// title screen; TARNIX_PROBE_TITLE), or the reference, a bare Qt window of
// the same size and background showing one label. The start-up benchmark
// launches it.

#include "shell/Layout.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdlib>

#ifdef TARNIX_PROBE_TITLE
#include "app/Startup.h"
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
    FirstPaint painted;
#ifdef TARNIX_PROBE_TITLE
    const auto app = tarnix::startApplication(argc, argv);
    // The first paint comes from the event loop, after the filter is in place.
    tarnix::showTitle()->installEventFilter(&painted);
#else
    QApplication app(argc, argv);
    auto* window = new QLabel(QStringLiteral("Tarnix"));
    window->setAlignment(Qt::AlignCenter);
    window->setWindowTitle(QStringLiteral("Tarnix"));
    window->setFixedSize(tarnix::pxSize(9480, 6795));
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->installEventFilter(&painted);
    window->show();
#endif
    return QApplication::exec();
}
