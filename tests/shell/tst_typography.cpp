// The screens read as typeset text: units with the micro sign, squares and
// cubes from the font, the formal potential as one symbol, one sans-serif
// family for menus and screens, and the texts changed for it inside their
// boxes.

#include "app/Screens.h"
#include "shell/Fonts.h"
#include "shell/Navigation.h"
#include "shell/TitleScreen.h"
#include "workbench/SimulatorScreen.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

using namespace tarnix;

namespace {

// Every screen in the states that show most of its labels.
std::vector<std::unique_ptr<QWidget>> screensToRead() {
    // Each widget is shown, so layout gives the labels the sizes the checks measure, and is owned
    // by out, which deletes them all when the caller's vector goes.
    std::vector<std::unique_ptr<QWidget>> out;
    auto keep = [&](QWidget* w) {
        // Delete-on-close is turned off so that closing a screen cannot delete a widget that out
        // still owns.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        out.emplace_back(w);
        return w;
    };
    // The cast holds because the widget was created as a TitleScreen on this very line.
    auto* title = static_cast<TitleScreen*>(keep(new TitleScreen));
    // The credits are shown so the CreditLabel rows have text; changedTextsFitTheirBoxes skips
    // empty labels and would otherwise find none.
    title->ShowCredits();
    for (Destination d :
         {Destination::MainMenu, Destination::AppliedVoltage, Destination::CyclicVoltammogram,
          Destination::Diffusion, Destination::RevAndIrrev, Destination::SimParameters}) {
        keep(createScreen(d));
    }
    // The calculation, plot and pointer move below fill in the result and readout labels, such as
    // CurrentCap and PotentialCap, that the tests read.
    auto* sim = static_cast<SimulatorScreen*>(keep(createScreen(Destination::Simulator)));
    sim->CommCalc_Click();
    sim->Plot_Click(0);
    sim->Plot_MouseMove(1, -0.5, 0.01234);
    return out;
}

} // namespace

// QTest runs the private slots in declaration order, initTestCase first. Each test builds its own
// screens, so no state carries over between tests.
class TestTypography : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Both registrations come before any test builds a screen or asks for a screen font.
        registerFontSubstitutions();
        registerScreens();
    }
    void unitsUseTheMicroSign();
    void changedTextsFitTheirBoxes_data();
    void changedTextsFitTheirBoxes();
    void captionsAndValuesStandApart();
    void formalPotentialIsOneSymbol();
    void menusUseTheScreensFamily();
};

void TestTypography::unitsUseTheMicroSign() {
    // "uA", "um", "uF" as a word or before a slash: a unit spelt with u.
    const QRegularExpression withU(QStringLiteral("(^|[^A-Za-z])u(A|m|F|V|s|L|mol)\\b"));
    // The regular expression needs a non-letter or the start before u and a word boundary after
    // the unit: "10 uA" and "(uF)" match, while "sum" and "uAx" do not.
    for (const auto& screen : screensToRead()) {
        for (const QLabel* l : screen->findChildren<QLabel*>()) {
            QVERIFY2(!withU.match(l->text()).hasMatch(),
                     qPrintable(QStringLiteral("%1 / %2: \"%3\"")
                                    .arg(screen->objectName(), l->objectName(), l->text())));
            // Accessible names are checked as well, since they can spell a unit differently from
            // the shown text.
            QVERIFY2(!withU.match(l->accessibleName()).hasMatch(), qPrintable(l->accessibleName()));
        }
    }
}

void TestTypography::changedTextsFitTheirBoxes_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    const struct {
        const char* screen;
        const char* name;
    } rows[] = {
        {"SimulatorScreen", "Label20"},    {"SimulatorScreen", "PUnitCap"},
        {"SimulatorScreen", "unitCurr"},   {"SimulatorScreen", "unitIpc"},
        {"DiffusionTutorial", "Label1"},   {"DiffusionTutorial", "Label3"},
        {"ProfileTutorial", "UnitCurr"},   {"ProfileTutorial", "Label4"},
        {"ProfileTutorial", "Label5"},     {"VoltammogramTutorial", "DefClose"},
        {"TitleScreen", "CreditLabel(0)"}, {"TitleScreen", "CreditLabel(3)"},
        {"TitleScreen", "CreditLabel(4)"}, {"TitleScreen", "CreditLabel(8)"},
    };
    // Each row is tagged with the control's object name, so a failure names the control.
    for (const auto& r : rows) {
        QTest::newRow(r.name) << QString::fromLatin1(r.screen) << QString::fromLatin1(r.name);
    }
}

// Checks every non-empty label with the row's name on the matching screen. A label without word
// wrap needs its one-line width and its font's line height to fit the contents box; a wrapped
// label is laid out at the box width, and its height must fit too. For example, text 84 px wide
// fails in a box 80 px wide.
void TestTypography::changedTextsFitTheirBoxes() {
    QFETCH(QString, screen);
    QFETCH(QString, name);
    int found = 0;
    for (const auto& shown : screensToRead()) {
        if (shown->objectName() != screen) {
            continue;
        }
        for (const QLabel* l : shown->findChildren<QLabel*>(name)) {
            // Empty labels are neither measured nor counted.
            if (l->text().isEmpty()) {
                continue;
            }
            ++found;
            const QFontMetrics m(l->font());
            const QRect box = l->contentsRect();
            const QRect need =
                l->wordWrap()
                    ? m.boundingRect(box, Qt::TextWordWrap | int(l->alignment()), l->text())
                    : m.boundingRect(l->text());
            QVERIFY2(need.width() <= box.width() && m.height() <= box.height() &&
                         (!l->wordWrap() || need.height() <= box.height()),
                     qPrintable(QStringLiteral("%1 / %2: \"%3\" needs %4 x %5 in %6 x %7")
                                    .arg(screen, name, l->text())
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(box.width())
                                    .arg(box.height())));
        }
    }
    // A row whose label is missing or empty on every screen fails here instead of passing with
    // nothing checked.
    QVERIFY2(found > 0, qPrintable(name));
}

void TestTypography::captionsAndValuesStandApart() {
    // The pointer readouts: at least a space between a caption's last letter
    // and its value.
    const struct {
        const char* screen;
        const char* caption;
        const char* value;
    } pairs[] = {
        {"SimulatorScreen", "Label8", "CurrentCap"},
        {"SimulatorScreen", "Label61", "PotentialCap"},
        {"ProfileTutorial", "Label4", "CurrentCap"},
        {"ProfileTutorial", "Label5", "PotentialCap"},
    };
    const auto shown = screensToRead();
    for (const auto& p : pairs) {
        const QWidget* screen = nullptr;
        // Screens are matched by object name; if two matched, the last one would be used.
        for (const auto& s : shown) {
            if (s->objectName() == QLatin1String(p.screen)) {
                screen = s.get();
            }
        }
        QVERIFY(screen != nullptr);
        const auto* caption = screen->findChild<QLabel*>(QLatin1String(p.caption));
        const auto* value = screen->findChild<QLabel*>(QLatin1String(p.value));
        QVERIFY2(caption != nullptr && value != nullptr, p.value);
        const QFontMetrics m(caption->font());
        // Moving the contents box by the caption's position puts it in the parent's coordinates,
        // the frame in which value->x() is given.
        const QRect box = caption->contentsRect().translated(caption->pos());
        // For left-aligned text, the last pixel is left + advance − 1: a box starting at 10 with
        // text 40 px wide ends at 49.
        const int textRight = (caption->alignment() & Qt::AlignRight) != 0
                                  ? box.right()
                                  : box.left() + m.horizontalAdvance(caption->text()) - 1;
        const int space = QFontMetrics(value->font()).horizontalAdvance(QLatin1Char(' '));
        // The free pixels between the caption and the value are value->x() − textRight − 1: with
        // the text ending at 49 and the value at 54, that is 4, which must be at least one space's
        // width in the value's font.
        QVERIFY2(value->x() - textRight - 1 >= space,
                 qPrintable(QStringLiteral("%1: %2 ends at %3, %4 starts at %5")
                                .arg(QLatin1String(p.screen), caption->text())
                                .arg(textRight)
                                .arg(QLatin1String(p.value))
                                .arg(value->x())));
    }
}

void TestTypography::formalPotentialIsOneSymbol() {
    std::unique_ptr<QWidget> screen(createScreen(Destination::Simulator));
    bool symbol = false;
    for (const QLabel* l : screen->findChildren<QLabel*>()) {
        // Any one label reading E, a degree sign and a prime meets the check. A label reading just
        // o' fails at once.
        symbol |= l->text() == QStringLiteral("E\u00b0\u2032");
        QVERIFY2(l->text() != QStringLiteral("o'"), "a subscript o' is left");
    }
    QVERIFY(symbol);
}

void TestTypography::menusUseTheScreensFamily() {
    std::unique_ptr<QWidget> screen(createScreen(Destination::SimParameters));
    screen->show();
    // QFontInfo reports the family actually matched after substitution, so the menu bar and menus
    // are compared with what the screens really get.
    const QString family = QFontInfo(screenFont(MsSansSerif, 8.25)).family();
    const auto* bar = screen->findChild<QMenuBar*>();
    QVERIFY(bar != nullptr);
    QCOMPARE(QFontInfo(bar->font()).family(), family);
    // findChildren searches recursively, so submenus nested under other menus are checked too.
    for (const QMenu* m : bar->findChildren<QMenu*>()) {
        QCOMPARE(QFontInfo(m->font()).family(), family);
    }
}

// QTEST_MAIN builds the QApplication that the widgets need, and the moc include provides the
// Q_OBJECT code for the class in this file.
QTEST_MAIN(TestTypography)
#include "tst_typography.moc"
