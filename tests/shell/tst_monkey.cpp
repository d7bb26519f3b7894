// Random use of the whole program: clicks, double clicks, drags, wheel turns
// and keys at random places of whatever screen is open, starting from the
// title screen and from every destination of the main menu (as the program
// registers them, so every screen added to the menu is covered). After every
// event exactly one screen exists and it is shown.
//
// TARNIX_MONKEY_SEED fixes the seed (by default a new one each run; a
// failure prints it), TARNIX_MONKEY_EVENTS the number of events (default
// 3000), TARNIX_MONKEY_SECONDS the time they may take (default 40; each
// starting point gets its share, so a screen whose controls take long, like
// a movie that restarts, gets fewer events).

#include "LiveScreens.h"
#include "app/Screens.h"
#include "shell/Clickable.h"
#include "shell/DataFiles.h"
#include "shell/Fonts.h"
#include "shell/MainMenu.h"
#include "shell/Navigation.h"
#include "shell/Screen.h"
#include "shell/TitleScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <deque>

using namespace tarnix;
using test::liveScreens;

namespace {

quint64 environmentNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

class Monkey {
public:
    explicit Monkey(quint64 seed) : rng_(seed) {}

    // One random event on `screen`; returns what it was.
    QString act(Screen* screen) {
        QWindow* window = screen->windowHandle();
        const int kind = bounded(100);
        if (kind < 45) {
            const QPoint at = somewhere(screen);
            const Qt::MouseButton button = bounded(10) == 0 ? Qt::RightButton : Qt::LeftButton;
            QTest::mouseClick(window, button, {}, at);
            return QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y());
        }
        if (kind < 55) {
            const QPoint at = somewhere(screen);
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
            return QStringLiteral("double click at %1,%2").arg(at.x()).arg(at.y());
        }
        if (kind < 75) {
            const QPoint from = somewhere(screen);
            const QPoint nudged(std::clamp(from.x() + bounded(81) - 40, 0, screen->width() - 1),
                                from.y());
            const QPoint to = bounded(2) == 0 ? somewhere(screen) : nudged;
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            for (int i = 1; i <= 4; ++i) {
                QTest::mouseMove(window, from + (to - from) * i / 4);
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            return QStringLiteral("drag %1,%2 to %3,%4")
                .arg(from.x())
                .arg(from.y())
                .arg(to.x())
                .arg(to.y());
        }
        if (kind < 80) {
            // A bouncing button: two clicks on one control in the same turn
            // of the event loop, the second delivered even if the first has
            // closed the screen.
            const QPoint at = somewhere(screen);
            QPointer<QWidget> target = screen->childAt(at);
            if (target == nullptr) {
                target = screen;
            }
            const QPoint local = target->mapFrom(screen, at);
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
            if (target) {
                QTest::mouseClick(target, Qt::LeftButton, {}, local);
            }
            return QStringLiteral("bouncing click at %1,%2").arg(at.x()).arg(at.y());
        }
        if (kind < 85) {
            const QPoint at = somewhere(screen);
            QWidget* under = screen->childAt(at);
            QWidget* target = under != nullptr ? under : screen;
            const QPoint local = target->mapFrom(screen, at);
            const int delta = bounded(2) == 0 ? 120 : -120;
            QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &wheel);
            return QStringLiteral("wheel %1 at %2,%3").arg(delta).arg(at.x()).arg(at.y());
        }
        static const Qt::Key keys[] = {
            Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
            Qt::Key_Escape, Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End,    Qt::Key_A,
            Qt::Key_M,      Qt::Key_P,        Qt::Key_1,     Qt::Key_F1,     Qt::Key_F10,
        };
        const Qt::Key key = keys[bounded(std::size(keys))];
        const Qt::KeyboardModifiers mods = bounded(8) == 0 ? Qt::AltModifier : Qt::NoModifier;
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && focus->window() == screen ? focus : screen, key, mods);
        return QStringLiteral("key %1%2").arg(mods ? "Alt+" : "").arg(int(key), 0, 16);
    }

private:
    int bounded(std::size_t n) { return static_cast<int>(rng_.bounded(static_cast<quint32>(n))); }

    // A point of the window: mostly on a control that can be used, else anywhere.
    QPoint somewhere(Screen* screen) {
        if (bounded(4) > 0) {
            QList<QWidget*> controls;
            for (QWidget* w : screen->findChildren<QWidget*>()) {
                const bool usable = qobject_cast<ClickLabel*>(w) != nullptr ||
                                    qobject_cast<QAbstractButton*>(w) != nullptr ||
                                    qobject_cast<QAbstractSlider*>(w) != nullptr;
                if (usable && w->isVisible() && !w->size().isEmpty()) {
                    controls.append(w);
                }
            }
            if (!controls.isEmpty()) {
                QWidget* w = controls[bounded(controls.size())];
                const QPoint inside(bounded(w->width()), bounded(w->height()));
                return w->mapTo(screen, inside);
            }
        }
        return {bounded(screen->width()), bounded(screen->height())};
    }

    QRandomGenerator rng_;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyEventLeavesExactlyOneScreen();
};

void TestMonkey::initTestCase() {
    setDataDirectory(QStringLiteral(TARNIX_DATA_DIR));
    registerFontSubstitutions();
    registerScreens();
    // Closing the last screen would end the test's own event loops.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMonkey::everyEventLeavesExactlyOneScreen() {
    const quint64 seed =
        environmentNumber("TARNIX_MONKEY_SEED", QRandomGenerator::global()->generate());
    const quint64 events = environmentNumber("TARNIX_MONKEY_EVENTS", 3000);
    const quint64 seconds = environmentNumber("TARNIX_MONKEY_SECONDS", 40);
    qInfo("monkey seed %llu, %llu events", seed, events);
    Monkey monkey(seed);
    std::deque<QString> recent; // the last events, for the report
    quint64 done = 0;
    QMap<QString, int> visits; // events per screen
    // The one screen, or nullptr after reporting what was found instead.
    auto onlyScreen = [&]() -> Screen* {
        const QList<Screen*> screens = liveScreens();
        if (screens.size() == 1 && screens.front()->isVisible()) {
            return screens.front();
        }
        const auto shown =
            std::count_if(screens.begin(), screens.end(), [](Screen* w) { return w->isVisible(); });
        QStringList last(recent.begin(), recent.end());
        qWarning("seed %llu, event %llu: %lld screens (%lld shown) after\n  %s", seed, done,
                 qlonglong(screens.size()), qlonglong(shown),
                 qPrintable(last.join(QStringLiteral("\n  "))));
        return nullptr;
    };

    // Starting points: the title screen, then each button of the main menu.
    QList<int> starts{-1};
    for (int i = 0; i < int(MainMenu::buttons().size()); ++i) {
        starts.append(i);
    }
    // A popup (the scroll bars' own context menu) runs an event loop of its
    // own until it is dismissed; the monkey dismisses it shortly after.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [&recent] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            recent.push_back(QStringLiteral("popup dismissed"));
            popup->close();
        }
    });
    dismiss.start(20);

    showCentred(new TitleScreen);
    for (int s = 0; s < starts.size(); ++s) {
        const quint64 share = events * (s + 1) / starts.size() - events * s / starts.size();
        Screen* screen = onlyScreen();
        QVERIFY(screen != nullptr);
        if (starts[s] >= 0) {
            const MainMenu::ButtonInfo& b = MainMenu::buttons()[starts[s]];
            auto* menu = qobject_cast<MainMenu*>(screen);
            if (menu == nullptr) {
                menu = qobject_cast<MainMenu*>(openScreen(screen, Destination::MainMenu));
                QVERIFY(menu != nullptr);
            }
            QTest::mouseClick(menu->findChild<ClickLabel*>(QString::fromLatin1(b.name)),
                              Qt::LeftButton);
            QCoreApplication::processEvents();
            recent.push_back(QStringLiteral("opened from the menu: %1").arg(b.caption));
        }
        QElapsedTimer budget;
        budget.start();
        const qint64 budgetMs = qint64(seconds * 1000 / starts.size());
        for (quint64 k = 0; k < share && budget.elapsed() < budgetMs; ++k, ++done) {
            screen = onlyScreen();
            QVERIFY2(screen != nullptr, qPrintable(QStringLiteral("seed %1").arg(seed)));
            const QString title = screen->windowTitle();
            visits[title + QStringLiteral(" (") + screen->metaObject()->className() +
                   QStringLiteral(")")] += 1;
            recent.push_back(title + QStringLiteral(": ") + monkey.act(screen));
            if (recent.size() > 8) {
                recent.pop_front();
            }
            QCoreApplication::processEvents();
        }
    }
    QVERIFY2(onlyScreen() != nullptr, qPrintable(QStringLiteral("seed %1").arg(seed)));
    qInfo("%llu events", done);
    for (auto it = visits.cbegin(); it != visits.cend(); ++it) {
        qInfo("%6d events on %s", it.value(), qPrintable(it.key()));
    }
    for (Screen* s : liveScreens()) {
        delete s;
    }
    // Windows the monkey opened beside the screens (the user guide on F1,
    // About) stay open until closed, as they do for a student; close them.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->parentWidget() == nullptr && w->testAttribute(Qt::WA_DeleteOnClose)) {
            w->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
