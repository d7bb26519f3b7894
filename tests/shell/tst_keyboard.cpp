// Every screen from the keyboard: each control has an accessible name, and
// Tab reaches every control that is showing.

#include "app/Screens.h"
#include "shell/About.h"
#include "shell/Access.h"
#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/Navigation.h"
#include "shell/Screen.h"
#include "shell/TitleScreen.h"
#include "tests/shell/LiveScreens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace tarnix;

namespace {

// A control is something a user operates: a ClickLabel, any button, a scroll bar, or a
// DrawingPanel that takes focus; a DrawingPanel with Qt::NoFocus is only a picture and is left
// out.
bool isControl(const QWidget* w) {
    return qobject_cast<const ClickLabel*>(w) != nullptr ||
           qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QScrollBar*>(w) != nullptr ||
           (qobject_cast<const DrawingPanel*>(w) != nullptr && w->focusPolicy() != Qt::NoFocus);
}

// Tab stops: showing controls that take focus with Tab; of option buttons
// in a group only the chosen one (the arrows move between them).
bool isTabStop(const QWidget* w) {
    // Hidden or disabled widgets, and those whose focus policy lacks the Tab bit (Qt::ClickFocus
    // alone or Qt::NoFocus), are never stops.
    if (!w->isVisible() || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0) {
        return false;
    }
    // Tested before isControl, which would accept every radio button as a QAbstractButton whether
    // it is checked or not.
    if (const auto* r = qobject_cast<const QRadioButton*>(w)) {
        return r->isChecked();
    }
    return isControl(w);
}

// One screen to test: a name for failure messages and a factory returning a new top-level widget
// that the caller owns.
struct ScreenCase {
    const char* name;
    std::function<QWidget*()> make;
};

// Built once on first use. The screen numbers in tabFollowsReadingOrder_data are positions in this
// table (0 title, 1 menu, up to 7 parameters), so a new entry belongs at the end or those numbers
// shift.
const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> table{
        {"title", [] { return new TitleScreen; }},
        {"menu", [] { return createScreen(Destination::MainMenu); }},
        {"simulator", [] { return createScreen(Destination::Simulator); }},
        {"applied voltage", [] { return createScreen(Destination::AppliedVoltage); }},
        {"voltammogram", [] { return createScreen(Destination::CyclicVoltammogram); }},
        {"diffusion", [] { return createScreen(Destination::Diffusion); }},
        {"profiles", [] { return createScreen(Destination::RevAndIrrev); }},
        {"parameters", [] { return createScreen(Destination::SimParameters); }},
    };
    return table;
}

// Shows a screen the test owns as the active window; whether it became so.
bool shownActive(QWidget& screen) {
    // Turned off so that closing the window never deletes a widget that the caller's unique_ptr
    // also deletes.
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.show();
    // Activating explicitly rather than waiting for the window manager makes the focus and the key
    // clicks that follow go to this window.
    QApplication::setActiveWindow(&screen);
    return QTest::qWaitForWindowActive(&screen);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        registerFontSubstitutions();
        registerScreens();
    }
    void cleanup();
    void everyControlHasAName();
    void tabReachesEveryControl();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void focusSurvivesEveryScreenChange();
    void menuHintFollowsTheFocus();
    void helpKeyOpensTheGuide();
    void helpMenuOpensGuideAndAbout();
};

// Closes every top-level window, including guides, About windows and screens opened by navigation,
// then runs deferred deletions so windows deleted on close are gone before the next test counts
// screens.
void TestKeyboard::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each screen is built and shown, and every control among all its descendants needs an accessible
// name that is not blank; the first one without fails, naming the screen and the widget.
void TestKeyboard::everyControlHasAName() {
    for (const ScreenCase& c : screens()) {
        std::unique_ptr<QWidget> screen(c.make());
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        for (const QWidget* w : screen->findChildren<QWidget*>()) {
            if (isControl(w) && w->accessibleName().trimmed().isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("%1: %2 has no accessible name")
                                     .arg(QLatin1String(c.name), w->objectName())));
            }
        }
    }
}

// Every stop must gain focus at least once while Tab is pressed two more times than there are
// stops, so a cycle that begins before the first stop still gets all the way round.
void TestKeyboard::tabReachesEveryControl() {
    for (const ScreenCase& c : screens()) {
        std::unique_ptr<QWidget> screen(c.make());
        QVERIFY(shownActive(*screen));
        QSet<const QWidget*> stops;
        for (const QWidget* w : screen->findChildren<QWidget*>()) {
            if (isTabStop(w)) {
                stops.insert(w);
            }
        }
        // May also collect null or widgets that are not stops; only whether each stop is contained
        // is checked.
        QSet<const QWidget*> reached;
        for (qsizetype i = 0; i < stops.size() + 2; ++i) {
            // With nothing focused yet, the key goes to the window itself.
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                   : screen.get(),
                            Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        for (const QWidget* w : stops) {
            QVERIFY2(reached.contains(w),
                     qPrintable(QStringLiteral("%1: Tab misses %2")
                                    .arg(QLatin1String(c.name), w->objectName())));
        }
    }
}

namespace {

// The object names of the controls Tab visits, starting from the first, once
// round the screen.
QStringList tabWalk(QWidget* screen) {
    // Returns an empty list if the window never becomes active, which then fails the order check
    // at its first name.
    QApplication::setActiveWindow(screen);
    if (!QTest::qWaitForWindowActive(screen)) {
        return {};
    }
    QStringList names;
    QWidget* start = nullptr;
    // Stops when the focus comes back to the first widget reached or when nothing has focus; 200
    // presses bound the loop if the cycle never returns to its start.
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : screen,
                        Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || now == start) {
            break;
        }
        if (start == nullptr) {
            start = now;
        }
        names.append(now->objectName());
    }
    // From the first control of the screen.
    const QWidget* first = readingOrder(screen).value(0);
    // Rotates the cycle to begin at that control: with names A B C and B first in reading order,
    // at is 1 and the result is B C A.
    const qsizetype at = first != nullptr ? names.indexOf(first->objectName()) : 0;
    return names.mid(at) + names.mid(0, at);
}

} // namespace

// screen is a position in screens(); clicks are ClickLabel object names clicked in order before
// the walk.
void TestKeyboard::tabFollowsReadingOrder_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("clicks"); // commands clicked first, to show a panel
    QTest::addColumn<QStringList>("order");  // these controls, in this order, among the stops
    auto row = [](const char* name, int screen, QStringList clicks, QStringList order) {
        QTest::newRow(name) << screen << clicks << order;
    };
    row("menu", 1, {},
        {"BtnSimulator", "BtnApplied", "BtnCyclicVolt", "BtnDiffusion", "BtnRevandIrrev",
         "BtnSimParameters"});
    row("simulator, reaction list", 2, {},
        {"iconmech1(1)", "iconmech2(0)", "iconmech3(0)", "iconmech4(0)", "iconmech5(0)",
         "iconmech6(0)", "Plot(0)", "IconRxnList", "IconParameters", "IconText", "CommCalc"});
    // The diagram, the signal panel by rows (scan direction before the
    // background), the plot, then the commands from Reaction List to Run.
    row("simulator, parameters", 2, {"IconParameters"},
        {"Species(0)", "Emech(0)", "Species(1)", "Einitbar", "Ncyclesbar", "posdirect",
         "Eposlimbar", "ratebar", "Eneglimbar", "modebgnoff", "CommCellOpt", "Plot(0)",
         "IconRxnList", "IconParameters", "IconText", "CommCalc"});
    row("simulator, cell options", 2, {"IconParameters", "CommCellOpt"},
        {"Species(0)", "Emech(0)", "Species(1)", "tempbar", "Cellresbar", "diameterbar",
         "DiffCoefbar", "CapacitanceBar", "commsigopt(0)", "Plot(0)", "IconRxnList",
         "IconParameters", "IconText", "CommCalc"});
    row("applied voltage", 3, {}, {"BtnMenu", "BtnForward1"});
    row("applied voltage, page 2", 3, {"BtnForward1"}, {"BtnBack1", "BtnMenu", "BtnForward1"});
    row("voltammogram", 4, {}, {"TagDiffusion", "BtnMenu", "BtnForward2"});
    row("diffusion", 5, {}, {"BtnMoviePlay", "BtnMenu", "BtnForward1"});
    row("profiles", 6, {}, {"Profile1", "Profile2", "Profile3", "Profile4", "BtnMenu"});
    row("parameters", 7, {}, {"ratebar", "BtnBack1", "IconText", "BtnForward1"});
}

void TestKeyboard::tabFollowsReadingOrder() {
    QFETCH(int, screen);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, order);
    std::unique_ptr<QWidget> w(screens()[static_cast<std::size_t>(screen)].make());
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    // Each click must find its ClickLabel by object name, otherwise the row fails naming it.
    for (const QString& name : clicks) {
        auto* command = w->findChild<ClickLabel*>(name);
        QVERIFY2(command != nullptr, qPrintable(name));
        command->click();
    }
    const QStringList walk = tabWalk(w.get());
    qsizetype from = 0;
    for (const QString& name : order) {
        // The very next stop: nothing in between that the row does not name.
        const qsizetype at = walk.indexOf(name, from);
        QVERIFY2(
            at == from,
            qPrintable(
                QStringLiteral("%1 out of order in %2").arg(name, walk.join(QLatin1Char(' ')))));
        // The next search starts just past the match, so a name given twice must also appear twice
        // in a row in the walk.
        from = at + 1;
    }
    // Shift+Tab walks the same way back.
    QWidget* last = QApplication::focusWidget();
    // Backtab then Tab from the last focused control must land on it again, so the two directions
    // agree at that point.
    QTest::keyClick(last, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
}

void TestKeyboard::focusSurvivesEveryScreenChange() {
    using test::liveScreens;
    // Null unless exactly one Screen is alive, so a screen left behind after a change makes
    // focusIsIn false.
    auto onlyScreen = [] {
        const QList<Screen*> s = liveScreens();
        return s.size() == 1 ? s.constFirst() : nullptr;
    };
    // The focus is in the one screen that is open, on a control.
    auto focusIsIn = [](QWidget* screen) {
        QWidget* f = QApplication::focusWidget();
        return screen != nullptr && f != nullptr && f != screen && f->window() == screen;
    };
    // Events are processed after each key so work queued by the key handler runs before the next
    // check; the QTRY macros keep polling for changes that take longer.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        QCoreApplication::processEvents();
    };

    // The title must open with focus on LargeLight; Return moves it to AltLight, and Space must
    // leave the main menu as the only screen with the focus on one of its controls.
    auto* title = new TitleScreen;
    showCentred(title);
    QApplication::setActiveWindow(title);
    QVERIFY(QTest::qWaitForWindowActive(title));
    QCOMPARE(QApplication::focusWidget(), title->findChild<QWidget*>(QStringLiteral("LargeLight")));
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), title->findChild<QWidget*>(QStringLiteral("AltLight")));
    press(Qt::Key_Space);
    QTRY_VERIFY(focusIsIn(onlyScreen()));
    QCOMPARE(onlyScreen()->objectName(), QStringLiteral("MainMenu"));

    // Each menu button from the keyboard, and back with the screen's Menu.
    const QStringList buttons{"BtnSimulator", "BtnApplied",     "BtnCyclicVolt",
                              "BtnDiffusion", "BtnRevandIrrev", "BtnSimParameters"};
    for (const QString& button : buttons) {
        Screen* menu = onlyScreen();
        QVERIFY(menu != nullptr && menu->objectName() == QStringLiteral("MainMenu"));
        // Focus is placed directly, with the reason a Tab would give, so only the effect of Return
        // is tested.
        menu->findChild<QWidget*>(button)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QTRY_VERIFY2(focusIsIn(onlyScreen()) && onlyScreen() != menu, qPrintable(button));
        Screen* opened = onlyScreen();
        // Where BtnMenu is missing or hidden, IconText is used instead and must lead back to the
        // menu as well.
        QWidget* back = opened->findChild<QWidget*>(QStringLiteral("BtnMenu"));
        if (back == nullptr || !back->isVisible()) {
            back = opened->findChild<QWidget*>(QStringLiteral("IconText"));
        }
        QVERIFY2(back != nullptr, qPrintable(button));
        back->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QTRY_VERIFY2(focusIsIn(onlyScreen()) &&
                         onlyScreen()->objectName() == QStringLiteral("MainMenu"),
                     qPrintable(button));
    }
    // Alt+M from a tutorial's page, wherever the focus is.
    Screen* menu = onlyScreen();
    menu->findChild<QWidget*>(QStringLiteral("BtnApplied"))->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    QTRY_VERIFY(onlyScreen() != menu && focusIsIn(onlyScreen()));
    // Alt+M goes to whatever control has the focus on the tutorial page, not to a chosen one.
    press(Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(onlyScreen()->objectName() == QStringLiteral("MainMenu") &&
                focusIsIn(onlyScreen()));
}

// Starting at BtnDiffusion, each Backtab moves to the previous button, BtnCyclicVolt, then
// BtnApplied, then BtnSimulator, and the hint must show and carry that button's text.
void TestKeyboard::menuHintFollowsTheFocus() {
    std::unique_ptr<QWidget> menu(createScreen(Destination::MainMenu));
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->show();
    QApplication::setActiveWindow(menu.get());
    QVERIFY(QTest::qWaitForWindowActive(menu.get()));
    auto* hint = menu->findChild<QLabel*>(QStringLiteral("TempDetails"));
    // Opening the menu focuses its first button but explains nothing yet.
    QVERIFY(!hint->isVisible());
    const QStringList hints{"Learn how to read a voltammogram.",
                            "An introduction to Cyclic Voltammetry.", "Access to the Tarnix."};
    menu->findChild<QWidget*>(QStringLiteral("BtnDiffusion"))->setFocus(Qt::OtherFocusReason);
    for (const QString& expected : hints) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), expected);
    }
}

// F1 on every screen must open a visible UserGuide window whose text contains the guide's title;
// on the title screen its About button is checked too.
void TestKeyboard::helpKeyOpensTheGuide() {
    for (const ScreenCase& c : screens()) {
        std::unique_ptr<QWidget> screen(c.make());
        QVERIFY(shownActive(*screen));
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : screen.get(),
                        Qt::Key_F1);
        QWidget* guide = nullptr;
        // Searched among top-level widgets, because the guide is expected as a window of its own
        // and not as a child of the screen.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("UserGuide") && w->isVisible()) {
                guide = w;
            }
        }
        QVERIFY2(guide != nullptr, c.name);
        auto* text = guide->findChild<QTextBrowser*>();
        QVERIFY(text->toPlainText().contains(QStringLiteral("Tarnix User Guide")));
        // c.name is a const char*, so it is wrapped in std::string to compare the text rather than
        // the pointer.
        if (c.name == std::string("title")) {
            // Its About button: the version and the whole licence.
            guide->findChild<QAbstractButton*>(QStringLiteral("AboutButton"))->click();
            QWidget* about = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QStringLiteral("About") && w->isVisible()) {
                    about = w;
                }
            }
            QVERIFY(about != nullptr);
            QVERIFY(about->findChild<QLabel*>(QStringLiteral("AboutHeading"))
                        ->text()
                        .contains(QStringLiteral("Tarnix %1").arg(versionText())));
            QVERIFY(about->findChild<QTextBrowser*>(QStringLiteral("Licence"))
                        ->toPlainText()
                        .startsWith(QStringLiteral("MIT License")));
            about->close();
        }
        // Esc closes it; the screen stays.
        QApplication::setActiveWindow(guide);
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screen->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY(w->objectName() != QStringLiteral("UserGuide") || !w->isVisible());
        }
    }
}

// Each Help action is triggered twice, and afterwards exactly one visible window of its name must
// exist, so the second trigger may not open a duplicate.
void TestKeyboard::helpMenuOpensGuideAndAbout() {
    // The parameters tutorial's menu bar carries Help beside its own menu.
    std::unique_ptr<QWidget> screen(createScreen(Destination::SimParameters));
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->show();
    auto* help = screen->findChild<QMenu*>(QStringLiteral("HelpMenu"));
    QVERIFY(help != nullptr);
    // Counts the visible top-level windows with this object name.
    auto openWindows = [](const QString& name) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            n += w->objectName() == name && w->isVisible() ? 1 : 0;
        }
        return n;
    };
    for (const auto& [item, window] :
         {std::pair{"HelpContents", "UserGuide"}, std::pair{"HelpAbout", "About"}}) {
        // Found by object name among the Help menu's children; a missing action fails with its
        // name.
        auto* action = help->findChild<QAction*>(QLatin1String(item));
        QVERIFY2(action != nullptr, item);
        action->trigger();
        action->trigger(); // a second time raises the same window
        QCOMPARE(openWindows(QLatin1String(window)), 1);
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
