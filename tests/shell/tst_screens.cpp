// The title screen, the main menu and the moves between screens, with the
// application's screens registered as the program registers them.

#include "LiveScreens.h"
#include "ScreenTestSupport.h"
#include "app/Screens.h"
#include "shell/HandCursor.h"
#include "shell/Layout.h"
#include "shell/MainMenu.h"
#include "shell/Screen.h"
#include "shell/TitlePictures.h"
#include "shell/TitleScenes.h"
#include "shell/TitleScreen.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace tarnix;
using test::clickThroughWindow;
using test::control;
using test::liveScreens;

namespace {

// Line i (0 … 8) of the title screen's credits.
QLabel* creditLine(const QWidget* title, int i) {
    // Credit lines are found by object name, "CreditLabel(0)" through "CreditLabel(8)".
    return control<QLabel>(title, QStringLiteral("CreditLabel(%1)").arg(i));
}

// The one screen that exists, checked to be shown.
Screen* onlyScreen() {
    // Zero screens, several screens, or one hidden screen all give nullptr, so callers need only
    // check a single condition.
    const QList<Screen*> screens = liveScreens();
    if (screens.size() != 1 || !screens.front()->isVisible()) {
        return nullptr;
    }
    return screens.front();
}

// The template keeps the derived type, so callers get a TitleScreen* or MainMenu* without a cast.
// If the window is not exposed in time, nullptr is returned and the screen is left to cleanup() to
// delete.
template <typename T> T* shownScreen(T* s) {
    showCentred(s);
    if (!QTest::qWaitForWindowExposed(s)) {
        return nullptr;
    }
    return s;
}

// Pointer movement over the window at a point of `target` (or of the window).
void moveOver(QWidget* window, QWidget* target, QPoint at = {-1, -1}) {
    // (-1,-1) stands for "no point given" and selects the centre. A 200×40 control, for example,
    // gets (100,20).
    if (at == QPoint(-1, -1)) {
        at = QPoint(target->width() / 2, target->height() / 2);
    }
    // The move goes to the window, with the point mapped into its coordinates, so the window's own
    // hover handling sees it. processEvents then lets any hover reaction run.
    QTest::mouseMove(window, target->mapTo(window, at));
    QCoreApplication::processEvents();
}

// The control of a screen that leads back to the menu: `BtnMenu`, or the
// "Menu" label of the simulator and parameters screens.
QLabel* menuButtonOf(QWidget* screen) {
    // An object named BtnMenu is preferred. Otherwise the first visible label whose text is
    // exactly "Menu" is used. Without either, the result is nullptr.
    if (auto* b = screen->findChild<QLabel*>(QStringLiteral("BtnMenu"))) {
        return b;
    }
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("Menu") && l->isVisible()) {
            return l;
        }
    }
    return nullptr;
}

// width and height are layout units, turned into pixels by pxSize when compared.
struct Expected {
    const char* button;
    const char* caption;
    int width, height; // layout units
};

// Captions and sizes of the screens the menu opens.
const Expected MenuDestinations[] = {
    {"BtnSimulator", "Tarnix", 9480, 7200},
    {"BtnApplied", "Tarnix - Voltage and Instrumentation Tutorial", 9480, 6795},
    {"BtnCyclicVolt", "Tarnix - Cyclic Voltammogram Tutorial", 9480, 6795},
    {"BtnDiffusion", "Tarnix - At the surface", 9480, 6720},
    {"BtnRevandIrrev", "Tarnix - Concentration profile tutorial.", 9480, 6795},
    {"BtnSimParameters", "Tarnix", 9480, 7200},
};

} // namespace

// Each test shows a fresh screen, and cleanup() deletes what is left, so every test starts with no
// live screens.
class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void titleNeedsTwoClicks();
    void titleLayout();
    void titlePicturesAreTheRenderedScenes();
    void menuLayout();
    void menuHints_data();
    void menuHints();
    void hintStaysOverPicturesHeadingsAndHint();
    void buttonsOpenTheirScreens();
    void returnToMenuShowsNoHint();
    void oneScreenThroughAChain();
    void closingTheOnlyWindowEndsTheProgram();
    void secondClickDuringATransitionIsIgnored_data();
    void secondClickDuringATransitionIsIgnored();
    void clickWhileTheDestinationLoadsIsIgnored();
};

// Quitting on the last closed window is switched on because the tests that run
// QCoreApplication::exec rely on the loop ending when the only window closes.
void TestScreens::initTestCase() {
    registerScreens();
    QApplication::setQuitOnLastWindowClosed(true);
}

// Without this, screens left by one test would make onlyScreen fail in the next.
void TestScreens::cleanup() {
    for (Screen* s : liveScreens()) {
        delete s;
    }
}

void TestScreens::titleNeedsTwoClicks() {
    QPointer<TitleScreen> title = shownScreen(new TitleScreen);
    QVERIFY(title);
    QCOMPARE(title->windowTitle(), QStringLiteral("Tarnix"));
    QVERIFY(control<ClickPicture>(title, "LargeLight")->isVisible());
    QVERIFY(!control<ClickPicture>(title, "AltLight")->isVisible());
    QVERIFY(!control<QWidget>(title, "Line1")->isVisible());
    // All nine credit lines (0 to 8) start hidden.
    for (int i = 0; i < 9; ++i) {
        const QLabel* l = creditLine(title, i);
        QVERIFY(!l->isVisible());
    }
    QVERIFY(control<QLabel>(title, "Label1")->isVisible());

    // First click: the credits, all at once; still the title screen.
    clickThroughWindow(control<ClickPicture>(title, "LargeLight"));
    // The first click does not navigate: the same title screen is still the only one.
    QCOMPARE(onlyScreen(), title.data());
    QVERIFY(!control<ClickPicture>(title, "LargeLight")->isVisible());
    QVERIFY(control<ClickPicture>(title, "AltLight")->isVisible());
    QVERIFY(control<QWidget>(title, "Line1")->isVisible());
    for (int i = 0; i < 9; ++i) {
        QVERIFY(creditLine(title, i)->isVisible());
        QVERIFY(title->findChild<QLabel*>(QStringLiteral("CreditLabel(%1)").arg(i)) != nullptr);
        QVERIFY(!creditLine(title, i)->text().isEmpty());
    }
    QVERIFY(control<QLabel>(title, "Label1")->isVisible());
    QCOMPARE(control<QLabel>(title, "Label1")->text(),
             QStringLiteral("Click on picture to begin..."));

    // A click on a credit line over the picture counts as a click on the picture.
    clickThroughWindow(creditLine(title, 8));
    Screen* menu = onlyScreen();
    QVERIFY(menu != nullptr);
    QVERIFY(qobject_cast<MainMenu*>(menu) != nullptr);
    // The QPointer is null, so the title screen was deleted by the transition, not just hidden.
    QVERIFY(title.isNull());
}

void TestScreens::titleLayout() {
    TitleScreen* title = shownScreen(new TitleScreen);
    QVERIFY(title);
    // Positions use px() on layout units, but the pictures keep their fixed pixel sizes, 527×384
    // and 528×384.
    QCOMPARE(title->size(), pxSize(9480, 6795));
    QCOMPARE(control<ClickPicture>(title, "LargeLight")->geometry(),
             QRect(px(720), px(360), 527, 384));
    QCOMPARE(control<ClickPicture>(title, "AltLight")->geometry(),
             QRect(px(735), px(405), 528, 384));
    QCOMPARE(control<ClickPicture>(title, "LargeLight")->pixmap().size(), QSize(527, 384));
    QVERIFY(control<ClickPicture>(title, "AltLight")->pixmap().isNull()); // loaded when first shown
    QCOMPARE(control<ClickPicture>(title, "LargeLight")->cursor().hotSpot(),
             QPoint(HandHotSpotX, HandHotSpotY));
    QCOMPARE(control<ClickPicture>(title, "AltLight")->cursor().hotSpot(),
             QPoint(HandHotSpotX, HandHotSpotY));
    QCOMPARE(creditLine(title, 4)->geometry(), pxRect(840, 3705, 3435, 765));
    QVERIFY(
        !(title->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    // The darkened twin, once shown, is darker than the lightning picture.
    title->ShowCredits();
    QCOMPARE(control<ClickPicture>(title, "AltLight")->geometry(),
             QRect(px(735), px(405), 528, 384));
    QCOMPARE(control<ClickPicture>(title, "AltLight")->pixmap().size(), QSize(528, 384));
    // Grey values are sampled at every fourth pixel in both directions to keep the average cheap.
    auto meanLightness = [](const QImage& img) {
        qint64 sum = 0;
        for (int y = 0; y < img.height(); y += 4) {
            for (int x = 0; x < img.width(); x += 4) {
                sum += qGray(img.pixel(x, y));
            }
        }
        return double(sum) / ((img.height() / 4) * (img.width() / 4));
    };
    // The darkened picture must average below 60 % of the lightning picture's lightness.
    QVERIFY(meanLightness(control<ClickPicture>(title, "AltLight")->pixmap().toImage()) <
            0.6 * meanLightness(control<ClickPicture>(title, "LargeLight")->pixmap().toImage()));
}

// The pictures stored at build time are the scenes, pixel for pixel.
void TestScreens::titlePicturesAreTheRenderedScenes() {
    // Both sides are converted to RGB32 so that only the pixels are compared, not the storage
    // format.
    const QImage large = lightningPicture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dark = darkCloudsPicture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(large, renderLightningScene().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(dark, renderDarkCloudsScene().convertToFormat(QImage::Format_RGB32));
    // The versions for denser screens are the same scenes at twice the resolution.
    const std::pair<QPixmap, QImage> dense[] = {{lightningPicture(2), renderLightningScene(2)},
                                                {darkCloudsPicture(2), renderDarkCloudsScene(2)}};
    for (const auto& [stored, scene] : dense) {
        QImage expected = scene.convertToFormat(QImage::Format_RGB32);
        // QCOMPARE on images also checks the device pixel ratio, and the stored dense picture
        // carries a ratio of 2.
        expected.setDevicePixelRatio(2);
        QCOMPARE(stored.toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
}

void TestScreens::menuLayout() {
    MainMenu* menu = shownScreen(new MainMenu);
    QVERIFY(menu);
    QCOMPARE(menu->windowTitle(), QStringLiteral("Welcome to Tarnix."));
    QCOMPARE(menu->size(), pxSize(9480, 6795));
    QCOMPARE(control<ClickLabel>(menu, "BtnSimulator")->geometry(), pxRect(4080, 1200, 2775, 495));
    QCOMPARE(control<ClickLabel>(menu, "BtnSimParameters")->geometry(),
             pxRect(240, 4920, 4095, 375));
    QCOMPARE(control<QLabel>(menu, "Image1")->pixmap().size(), QSize(200, 124));
    QCOMPARE(control<QLabel>(menu, "Image2")->pixmap().size(), QSize(121, 180));
    QVERIFY(!control<QLabel>(menu, "TempDetails")->isVisible());
    QVERIFY(control<QLabel>(menu, "TempDetails")->text().isEmpty());
    // The decorative voltammograms are real curves: more than the grid's colours.
    const QImage img = control<QLabel>(menu, "Image2")->pixmap().toImage();
    // A navy pixel has blue above 100 and both red and green below 60. More than 150 of them must
    // show the curves are drawn.
    int navy = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            navy += (c.blue() > 100 && c.red() < 60 && c.green() < 60) ? 1 : 0;
        }
    }
    QVERIFY(navy > 150);
    // ClickLabel is used through QLabel*. Every clickable label must carry the hand cursor with
    // its hot spot.
    for (QLabel* b : menu->findChildren<ClickLabel*>()) {
        QCOMPARE(b->cursor().hotSpot(), QPoint(HandHotSpotX, HandHotSpotY));
    }
}

void TestScreens::menuHints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    // Each row pairs a button's object name with the hint text that hovering over it must show.
    QTest::newRow("simulator") << "BtnSimulator"
                               << "Access to the Tarnix.";
    QTest::newRow("applied") << "BtnApplied"
                             << "An introduction to Cyclic Voltammetry.";
    QTest::newRow("cyclic") << "BtnCyclicVolt"
                            << "Learn how to read a voltammogram.";
    QTest::newRow("diffusion") << "BtnDiffusion"
                               << "An introduction to diffusion at the electrode's surface.";
    QTest::newRow("rev") << "BtnRevandIrrev"
                         << "The difference between reversible and irreversible reactions.";
    QTest::newRow("parameters") << "BtnSimParameters"
                                << "Learn more about experimental parameters.";
}

void TestScreens::menuHints() {
    QFETCH(QString, button);
    QFETCH(QString, hint);
    MainMenu* menu = shownScreen(new MainMenu);
    QVERIFY(menu);
    auto* b = menu->findChild<ClickLabel*>(button);
    QVERIFY(b);
    moveOver(menu, b);
    // QTRY_VERIFY polls until the hint appears, since the hover is handled through the event loop.
    QTRY_VERIFY(control<QLabel>(menu, "TempDetails")->isVisible());
    QCOMPARE(control<QLabel>(menu, "TempDetails")->text(), hint);
    // The bare background hides the hint; its text stays.
    QTest::mouseMove(menu, QPoint(px(7500), px(2000)));
    QTRY_VERIFY(!control<QLabel>(menu, "TempDetails")->isVisible());
    // Only the visibility changes: the text of the last hint stays in the label.
    QCOMPARE(control<QLabel>(menu, "TempDetails")->text(), hint);
}

void TestScreens::hintStaysOverPicturesHeadingsAndHint() {
    MainMenu* menu = shownScreen(new MainMenu);
    QVERIFY(menu);
    moveOver(menu, control<ClickLabel>(menu, "BtnApplied"));
    QTRY_VERIFY(control<QLabel>(menu, "TempDetails")->isVisible());
    // Straight from one button to the next replaces the hint.
    moveOver(menu, control<ClickLabel>(menu, "BtnCyclicVolt"));
    QTRY_COMPARE(control<QLabel>(menu, "TempDetails")->text(),
                 QStringLiteral("Learn how to read a voltammogram."));
    // The static_casts give the initializer list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(control<QLabel>(menu, "Image2")),
                       static_cast<QWidget*>(control<QLabel>(menu, "Image1")),
                       static_cast<QWidget*>(control<QLabel>(menu, "Label1")),
                       static_cast<QWidget*>(control<QLabel>(menu, "Label3")),
                       static_cast<QWidget*>(control<QLabel>(menu, "TempDetails"))}) {
        // Points 5 pixels below the top edge of pictures, headings and the hint itself must keep
        // the current hint shown, with the last button's text.
        moveOver(menu, w, QPoint(w->width() / 2, 5));
        QVERIFY2(control<QLabel>(menu, "TempDetails")->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(control<QLabel>(menu, "TempDetails")->text(),
                 QStringLiteral("Learn how to read a voltammogram."));
    }
    QTest::mouseMove(menu, QPoint(px(7500), px(2000)));
    QTRY_VERIFY(!control<QLabel>(menu, "TempDetails")->isVisible());
}

void TestScreens::buttonsOpenTheirScreens() {
    // Clicking a button deletes the menu, so every destination starts from a new one.
    for (const Expected& e : MenuDestinations) {
        QPointer<MainMenu> menu = shownScreen(new MainMenu);
        QVERIFY(menu);
        auto* b = menu->findChild<ClickLabel*>(QString::fromLatin1(e.button));
        QVERIFY2(b != nullptr, e.button);
        clickThroughWindow(b);
        Screen* opened = onlyScreen();
        QVERIFY2(opened != nullptr, e.button);
        QVERIFY2(menu.isNull(), e.button);
        QCOMPARE(opened->windowTitle(), QString::fromUtf8(e.caption));
        // A menu bar above a screen adds its own height.
        const auto* bar = opened->findChild<QWidget*>(QStringLiteral("labMenuBar"));
        // Example: a screen of 9480×6795 units with a menu bar 20 pixels high is expected at
        // pxSize(9480, 6795) plus 20 pixels of height.
        QCOMPARE(opened->size(),
                 pxSize(e.width, e.height) + QSize(0, bar != nullptr ? bar->height() : 0));
        QVERIFY(!(opened->windowFlags() &
                  (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        // An equal minimum and maximum size means the window cannot be resized.
        QCOMPARE(opened->minimumSize(), opened->maximumSize());
        // Deleting the destination here leaves no screen behind for the next iteration.
        delete opened;
    }
}

void TestScreens::returnToMenuShowsNoHint() {
    MainMenu* menu = shownScreen(new MainMenu);
    QVERIFY(menu);
    moveOver(menu, control<ClickLabel>(menu, "BtnDiffusion"));
    QTRY_VERIFY(control<QLabel>(menu, "TempDetails")->isVisible());
    clickThroughWindow(control<ClickLabel>(menu, "BtnDiffusion"));
    Screen* tutorial = onlyScreen();
    QVERIFY(tutorial);
    QLabel* back = menuButtonOf(tutorial);
    QVERIFY(back);
    clickThroughWindow(back);
    // Going back builds a new MainMenu, so its hint must start hidden and empty, not keep the
    // hover from before.
    auto* again = qobject_cast<MainMenu*>(onlyScreen());
    QVERIFY(again != nullptr);
    QVERIFY(!control<QLabel>(again, "TempDetails")->isVisible());
    QVERIFY(control<QLabel>(again, "TempDetails")->text().isEmpty());
}

void TestScreens::oneScreenThroughAChain() {
    auto* title = shownScreen(new TitleScreen);
    QVERIFY(title);
    clickThroughWindow(control<ClickPicture>(title, "LargeLight"));
    // After the first click, the credits are showing and the title screen is still the only
    // screen.
    QCOMPARE(liveScreens().size(), 1);
    // The same title pointer is still valid here, because the first click did not navigate.
    clickThroughWindow(control<ClickPicture>(title, "AltLight"));
    for (const Expected& e : MenuDestinations) {
        auto* menu = qobject_cast<MainMenu*>(onlyScreen());
        QVERIFY2(menu != nullptr, e.button);
        auto* b = menu->findChild<ClickLabel*>(QString::fromLatin1(e.button));
        QVERIFY2(b != nullptr, e.button);
        clickThroughWindow(b);
        Screen* opened = onlyScreen();
        QVERIFY2(opened != nullptr && opened->windowTitle() == QString::fromUtf8(e.caption),
                 e.button);
        QLabel* back = menuButtonOf(opened);
        QVERIFY2(back != nullptr, e.button);
        clickThroughWindow(back);
    }
    QVERIFY(qobject_cast<MainMenu*>(onlyScreen()) != nullptr);
}

void TestScreens::closingTheOnlyWindowEndsTheProgram() {
    // The spy is attached before any window is shown, so every lastWindowClosed emission is
    // counted.
    QSignalSpy last(qApp, &QGuiApplication::lastWindowClosed);
    auto* title = shownScreen(new TitleScreen);
    QVERIFY(title);
    clickThroughWindow(control<ClickPicture>(title, "LargeLight"));
    clickThroughWindow(control<ClickPicture>(
        title, "AltLight")); // the transition to the menu closes a window, but not the last
    QCOMPARE(last.size(), 0);
    Screen* menu = onlyScreen();
    QVERIFY(menu);
    // The program's event loop ends when its only window is closed.
    QTimer::singleShot(0, menu, &QWidget::close);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(last.size(), 1);
    QVERIFY(liveScreens().isEmpty());
}

// This sets when the second click of a pair arrives, relative to the first click's transition.
enum class Second {
    SameTurn,  // the second click in the same turn of the event loop
    Later,     // 5 ms later, the event loop not yet back (a slow machine)
    AfterLoop, // 5 ms later, after the event loop ran: it lands on what is there now
};

void TestScreens::secondClickDuringATransitionIsIgnored_data() {
    // From: the title screen (its picture after the credits), the menu (each
    // button), or a destination (its way back to the menu).
    QTest::addColumn<QString>("from");
    QTest::addColumn<Second>("second");
    const std::pair<Second, const char*> kinds[] = {{Second::SameTurn, "same turn"},
                                                    {Second::Later, "5 ms later"},
                                                    {Second::AfterLoop, "after the loop"}};
    // Rows are 3 kinds × (1 title row + 2 rows per menu button): each button is tried once on the
    // menu and once on the way back from its screen.
    for (const auto& [second, kind] : kinds) {
        QTest::addRow("title AltLight, %s", kind) << QStringLiteral("AltLight") << second;
        for (const MainMenu::ButtonInfo& b : MainMenu::buttons()) {
            QTest::addRow("menu %s, %s", b.name, kind) << QString::fromLatin1(b.name) << second;
            QTest::addRow("back from %s, %s", b.name, kind)
                << QStringLiteral("back:") + QString::fromLatin1(b.name) << second;
        }
    }
}

void TestScreens::secondClickDuringATransitionIsIgnored() {
    QFETCH(QString, from);
    QFETCH(Second, second);
    // The local named control hides test::control, so the helper is called with its full name
    // below.
    QWidget* control = nullptr;
    if (from == QStringLiteral("AltLight")) {
        auto* title = shownScreen(new TitleScreen);
        QVERIFY(title);
        title->ShowCredits();
        control = test::control<ClickPicture>(title, "AltLight");
    } else if (from.startsWith(QStringLiteral("back:"))) {
        MainMenu* menu = shownScreen(new MainMenu);
        QVERIFY(menu);
        // mid(5) strips the five-character "back:" prefix to leave the button's name.
        clickThroughWindow(menu->findChild<ClickLabel*>(from.mid(5)));
        Screen* opened = onlyScreen();
        QVERIFY(opened);
        // The window must be exposed before mapToGlobal gives a usable pointer position.
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        control = menuButtonOf(opened);
    } else {
        MainMenu* menu = shownScreen(new MainMenu);
        QVERIFY(menu);
        control = menu->findChild<ClickLabel*>(from);
    }
    QVERIFY(control);
    QPointer<QWidget> target = control;
    QPointer<QWidget> window = control->window();
    // The position is taken before the first click, because that click may delete the control.
    const QPoint global = control->mapToGlobal(QPoint(control->width() / 2, control->height() / 2));
    QTest::mouseClick(target, Qt::LeftButton);
    if (second == Second::AfterLoop) {
        // The transition completes first, so the second click lands on whatever screen now exists.
        QCoreApplication::processEvents();
        QTest::qSleep(5);
        // The click goes to whichever screen now lies under the pointer.
        const QList<Screen*> now = liveScreens();
        QCOMPARE(now.size(), 1);
        // The saved global point is mapped into the new screen, the way a real pointer that stayed
        // still would hit it.
        QTest::mouseClick(now.front()->windowHandle(), Qt::LeftButton, {},
                          now.front()->mapFromGlobal(global));
    } else {
        if (second == Second::Later) {
            QTest::qSleep(5);
        }
        // Delivered to the control itself, as the events a window system
        // queued for the old window before it closed; the old screen turns
        // it away.
        QVERIFY(target);
        // Expected warnings must appear, or the test fails. This also checks that the old screen
        // rejects both the press and the release.
        QTest::ignoreMessage(QtWarningMsg,
                             "Mouse event \"MousePress\" not accepted by receiving widget");
        QTest::ignoreMessage(QtWarningMsg,
                             "Mouse event \"MouseRelease\" not accepted by receiving widget");
        // The last argument delays the click by 5 ms.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(), 5);
    }
    QCoreApplication::processEvents();
    Screen* only = onlyScreen();
    QVERIFY2(only != nullptr, qPrintable(QStringLiteral("%1 screens").arg(liveScreens().size())));
    // The QPointer to the original window must be null: the first click alone completed the move.
    QVERIFY(window.isNull());

    // The one screen left is the last: closing it ends the program.
    QSignalSpy last(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, only, &QWidget::close);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // exec must return 0, proving that closing the single remaining screen ended the loop.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(last.size(), 1);
    QVERIFY(liveScreens().isEmpty());
}

// Input that arrives while the destination is being made (its load action
// may let events through) opens nothing more.
void TestScreens::clickWhileTheDestinationLoadsIsIgnored() {
    QPointer<MainMenu> menu = shownScreen(new MainMenu);
    QVERIFY(menu);
    QWidget* duringLoad = nullptr;
    // The Diffusion factory is replaced by one that, while it builds its screen, clicks another
    // menu button and calls openScreen directly. The test then checks that both attempts are
    // ignored.
    registerScreen(Destination::Diffusion, [&] {
        QTest::ignoreMessage(QtWarningMsg,
                             "Mouse event \"MousePress\" not accepted by receiving widget");
        QTest::ignoreMessage(QtWarningMsg,
                             "Mouse event \"MouseRelease\" not accepted by receiving widget");
        QTest::mouseClick(control<ClickLabel>(menu, "BtnApplied"), Qt::LeftButton);
        duringLoad = openScreen(nullptr, Destination::Simulator);
        // A plain Screen titled "loading" lets the test tell which screen won.
        return new Screen(QStringLiteral("loading"), 9480, 6795);
    });
    QTest::mouseClick(control<ClickLabel>(menu, "BtnDiffusion"), Qt::LeftButton);
    // The program's real registrations are restored, so later use of Diffusion builds the actual
    // screen again.
    registerScreens();
    // openScreen returned nullptr while the transition was in progress, so no second screen was
    // made.
    QVERIFY(duringLoad == nullptr);
    Screen* only = onlyScreen();
    QVERIFY(only);
    QCOMPARE(only->windowTitle(), QStringLiteral("loading"));
    QVERIFY(menu.isNull());
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
