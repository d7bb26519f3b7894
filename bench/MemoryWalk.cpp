// The whole program walked once, as a student would: the program started as
// `tarnix` starts (app/Startup.h), the title screen clicked through to the
// main menu, the simulator with its heaviest run and the detailed view, then
// every tutorial page by page (the diffusion movie playing, its demonstration
// at the most molecules, each of the profile tutorial's voltammograms and its
// profiles). Screens are opened through the menu's navigation and driven by
// clicks on their controls, found by name.
//
// At the end it prints the peak memory of the process (VmHWM, the largest
// resident set it ever had) as "peak_rss_mb N" and ends. What the program
// itself prints (Qt's warnings included) goes to stderr as usual: the test
// suite runs the walk and fails if anything is printed there. See
// bench/memory_walk.sh for the measurement on X.

#include "app/Startup.h"
#include "shell/DataFiles.h"
#include "shell/Navigation.h"
#include "shell/ScrollBar.h"
#include "shell/TitleScreen.h"
#include "tutorials/ProfileTutorial.h"
#include "workbench/SimulatorScreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>

namespace {

using namespace tarnix;

// Lets the event loop run for `ms`: paints, timers (the movie) and deletions.
void settle(int ms = 50) {
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (clock.elapsed() < ms);
}

QWidget* child(QWidget* screen, const QString& name) {
    auto* w = screen->findChild<QWidget*>(name);
    if (w == nullptr) {
        std::fprintf(stderr, "memory walk: %s has no control %s\n",
                     qPrintable(screen->objectName()), qPrintable(name));
        std::exit(1);
    }
    return w;
}

void click(QWidget* screen, const QString& name) {
    QWidget* w = child(screen, name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    settle();
}

// Pages forward through a tutorial while its forward button shows.
void pageThrough(QWidget* screen, const QString& forward) {
    for (int page = 0; page < 12 && child(screen, forward)->isVisible(); ++page) {
        click(screen, forward);
    }
}

QWidget* open(QWidget* current, Destination d) {
    QWidget* next = openScreen(current, d);
    if (next == nullptr) {
        std::fprintf(stderr, "memory walk: a screen did not open\n");
        std::exit(1);
    }
    settle(100);
    return next;
}

long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const auto app = startApplication(argc, argv);
    setDataDirectory(QStringLiteral(TARNIX_DATA_DIR));
    QWidget* screen = showTitle();
    settle(100);
    click(screen, QStringLiteral("LargeLight")); // the credits
    click(screen, QStringLiteral("AltLight"));   // the main menu
    settle(100);
    screen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        screen = w->isVisible() && w->objectName() != QLatin1String("TitleScreen") ? w : screen;
    }
    if (screen == nullptr) {
        std::fprintf(stderr, "memory walk: the main menu did not open\n");
        return 1;
    }

    // The simulator: the heaviest run (as the benchmarks run it), its detailed view.
    auto* simulator = static_cast<SimulatorScreen*>(open(screen, Destination::Simulator));
    simulator->selectMechanism(5);
    simulator->findChild<ScrollBar*>(QStringLiteral("Ncyclesbar"))->setValue(4);
    simulator->state().HomRate[1] = 0.5;
    simulator->CommCalc_Click();
    settle();
    simulator->Plot_Click(0);
    settle(100);
    QTest::keyClick(child(simulator, QStringLiteral("ZoomVolta")), Qt::Key_Escape);
    settle();
    screen = open(simulator, Destination::MainMenu);

    screen = open(screen, Destination::AppliedVoltage);
    pageThrough(screen, QStringLiteral("BtnForward1"));
    screen = open(screen, Destination::MainMenu);

    screen = open(screen, Destination::CyclicVoltammogram);
    pageThrough(screen, QStringLiteral("BtnForward2"));
    screen = open(screen, Destination::MainMenu);

    // The movie plays a while, then the demonstration at its most molecules.
    screen = open(screen, Destination::Diffusion);
    settle(1500);
    click(screen, QStringLiteral("BtnForward1"));
    screen->findChild<ScrollBar*>(QStringLiteral("molecsbar"))->setValue(2000);
    screen->findChild<ScrollBar*>(QStringLiteral("exptimebar"))->setValue(40);
    settle(500);
    screen = open(screen, Destination::MainMenu);

    auto* profile = static_cast<ProfileTutorial*>(open(screen, Destination::RevAndIrrev));
    for (int n = 1; n <= 4; ++n) {
        profile->Profile_Click(n);
        profile->Plot1_MouseMove(-1.8, 0.0); // a click on the curve: its profiles
        profile->Plot1_MouseDown(0.0);
        settle();
    }
    screen = open(profile, Destination::MainMenu);

    screen = open(screen, Destination::SimParameters);
    pageThrough(screen, QStringLiteral("BtnForward1"));
    screen = open(screen, Destination::MainMenu);

    std::printf("peak_rss_mb %.1f\n", static_cast<double>(peakKilobytes()) / 1024);
    std::fflush(stdout);
    return 0;
}
