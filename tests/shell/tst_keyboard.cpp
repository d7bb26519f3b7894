// Every screen from the keyboard: each control has an accessible name, and
// Tab reaches every control that is showing.

#include "app/Screens.h"
#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/Navigation.h"
#include "shell/Screen.h"
#include "shell/TitleScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

using namespace tarnix;

namespace {

bool isControl(const QWidget* w) {
    return qobject_cast<const ClickLabel*>(w) != nullptr ||
           qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QScrollBar*>(w) != nullptr ||
           (qobject_cast<const DrawingPanel*>(w) != nullptr && w->focusPolicy() != Qt::NoFocus);
}

// Tab stops: showing controls that take focus with Tab; of option buttons
// in a group only the chosen one (the arrows move between them).
bool isTabStop(const QWidget* w) {
    if (!w->isVisible() || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0) {
        return false;
    }
    if (const auto* r = qobject_cast<const QRadioButton*>(w)) {
        return r->isChecked();
    }
    return isControl(w);
}

struct ScreenCase {
    const char* name;
    std::function<QWidget*()> make;
};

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

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        registerFontSubstitutions();
        registerScreens();
    }
    void everyControlHasAName();
    void tabReachesEveryControl();
};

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

void TestKeyboard::tabReachesEveryControl() {
    for (const ScreenCase& c : screens()) {
        std::unique_ptr<QWidget> screen(c.make());
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QSet<const QWidget*> stops;
        for (const QWidget* w : screen->findChildren<QWidget*>()) {
            if (isTabStop(w)) {
                stops.insert(w);
            }
        }
        QSet<const QWidget*> reached;
        for (qsizetype i = 0; i < stops.size() + 2; ++i) {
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

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
