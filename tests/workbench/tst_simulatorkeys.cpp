// The simulator screen from the keyboard and with typed values, the hint under
// the voltammogram, and what the plots and the detailed view show for runs
// without peaks and with tiny currents.

#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/ScrollBar.h"
#include "tests/workbench/SimulatorFixture.h"
#include "workbench/SimulatorScreen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace tarnix;

class SimulatorKeysTest : public QObject, SimulatorFixture {
    Q_OBJECT

    void key(const QString& control, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = find(control);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, k, m);
    }
    void typeValue(const QString& label, const QString& typed) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // earlier editors
        QTest::mouseDClick(find(label), Qt::LeftButton);
        auto* editor = screen->findChild<QLineEdit*>(QStringLiteral("typedValue"));
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
    }

private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void init() {
        showNewScreen();
        QApplication::setActiveWindow(screen.get());
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    }
    void cleanup() { screen.reset(); }

    void commandsFromTheKeyboard() {
        key("IconParameters", Qt::Key_Return);
        QVERIFY(visible("WinParameters"));
        key("IconRxnList", Qt::Key_Space);
        QVERIFY(visible("WinRxnList"));
        key("iconmech3(0)", Qt::Key_Return);
        QCOMPARE(screen->state().MechanismNumber, 3);
        key("CommCalc", Qt::Key_Space);
        QVERIFY(screen->screenState().RunDone);
        key("Plot(0)", Qt::Key_Return);
        QVERIFY(visible("ZoomVolta"));
        // Esc closes the detailed view; with the error panel over it, the panel first.
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        QVERIFY(!visible("ZoomVolta"));
        key("Plot(0)", Qt::Key_Return);
        screen->errorboxprocedure();
        screen->screenState().RunDone = true;
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        QVERIFY(!visible("errorbox"));
        QVERIFY(visible("CommCalc") || visible("ZoomVolta"));
        QVERIFY(visible("ZoomVolta"));
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        QVERIFY(!visible("ZoomVolta"));
        QVERIFY(visible("CommCalc"));
    }

    void barsFromTheKeyboard() {
        screen->IconParameters_Click();
        screen->CommCalc_Click();
        QVERIFY(screen->screenState().RunDone);
        key("ratebar", Qt::Key_PageUp); // a tenth of 0.1 to 10 V/s
        QCOMPARE(text("ratelabl"), QStringLiteral("1.09"));
        QCOMPARE(screen->state().ScanRate, 1.09);
        QVERIFY(!screen->screenState().RunDone); // stored: the plots are cleared
        key("Einitbar", Qt::Key_Left);
        QCOMPARE(text("Einitlabl"), QStringLiteral("-1.1"));
        QCOMPARE(find("ratebar")->accessibleName(), QStringLiteral("Scan Rate, V/sec"));
        QCOMPARE(find("Einitbar")->accessibleName(), QStringLiteral("Initial Potential, V"));
    }

    void typedValues() {
        screen->IconParameters_Click();
        screen->CommCalc_Click();
        typeValue("ratelabl", QStringLiteral("2.5"));
        QCOMPARE(screen->state().ScanRate, 2.5);
        QCOMPARE(text("ratelabl"), QStringLiteral("2.5"));
        QCOMPARE(text("PRate"), QStringLiteral("2.5"));
        QVERIFY(!screen->screenState().RunDone);
        typeValue("ratelabl", QStringLiteral("0.00049")); // below the range
        auto* message = screen->findChild<QLabel*>(QStringLiteral("typedValueMessage"));
        QVERIFY(message != nullptr && message->isVisible());
        QCOMPARE(message->text(),
                 QStringLiteral("Type a number from 0.1 to 10 in steps of 0.001."));
        QCOMPARE(screen->state().ScanRate, 2.5);
        // The editors of the diagram take typed values the same way.
        screen->Species_Click(0);
        typeValue("conclabl", QStringLiteral("0.00123")); // steps of 0.0001
        QCOMPARE(screen->state().SpeciesConc[1], 0.0012);
        QCOMPARE(text("Mconclabl(0)"), QStringLiteral("0.0012"));
    }

    // The hint shows whole at its font within its label.
    void hintFits() {
        screen->CommCalc_Click();
        auto* hint = find<QLabel>("ZoomDirections");
        QVERIFY(hint->isVisible());
        const QRect inside = hint->contentsRect();
        const QRect needed =
            QFontMetrics(hint->font())
                .boundingRect(inside, Qt::TextWordWrap | hint->alignment(), hint->text());
        QVERIFY(inside.contains(needed));
        QVERIFY(hint->geometry().bottom() < screen->height());
        QCOMPARE(hint->font().pointSizeF(), 9.75);
    }

    // The detailed view fills the window's inside.
    void viewFillsTheWindow() {
        screen->CommCalc_Click();
        screen->Plot_Click(0);
        const QRect view = find("ZoomVolta")->geometry();
        QVERIFY(view.contains(find("clientArea")->rect())); // below the menu bar
    }

    // The formal potential beyond the window: no peak forms, the axis is
    // 0.1 uA high and the noise draws as a flat line. A tiny electrode's real
    // currents get two significant digits on the axis.
    void currentAxisWithoutPeaks() {
        screen->IconParameters_Click();
        screen->Emech_Click(0);
        find<ScrollBar>("Potentialbar")->setValue(40); // +2 V
        screen->CommCalc_Click();
        QVERIFY(screen->screenState().RunDone);
        QCOMPARE(screen->screenState().CurrentScale, 1e-4);
        QCOMPARE(text("LablMaxCurrent(0)"), QStringLiteral(".1"));
        QCOMPARE(text("LablMinCurrent(0)"), QStringLiteral("-.1"));
        const QImage& plot = find<DrawingPanel>("Plot(0)")->image();
        int top = plot.height(), bottom = -1;
        for (int y = 0; y < plot.height(); ++y) {
            if (qGray(plot.pixel(plot.width() / 4, y)) < 64) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // The flat trace on the zero line (noise of 1e-19 mA may tip it a pixel).
        QVERIFY(top >= plot.height() / 2 - 1 && bottom <= plot.height() / 2 + 1);

        find<ScrollBar>("Potentialbar")->setValue(25);
        screen->CommSigOpt_Click(0);
        screen->CommCellOpt_Click();
        find<ScrollBar>("diameterbar")->setValue(10); // 0.01 cm
        screen->CommCalc_Click();
        const QString axis = text("LablMaxCurrent(0)");
        QVERIFY2(axis.startsWith(QStringLiteral("0.0")) &&
                     axis.contains(QRegularExpression("[1-9]")),
                 qPrintable(axis));
    }

    // The verdict is empty on a fresh screen and when neither rule applies.
    void verdictEmptyWhenNeitherRuleApplies() {
        QCOMPARE(text("lablreaction"), QString());
        screen->CommCalc_Click();
        screen->Plot_Click(0);
        QCOMPARE(text("lablreaction"), QStringLiteral("Reversible chemical reaction"));
        screen->Plot_Click(1);
        // Cathodic currents half as large again: the return peak outgrows the forward
        // (anodic) one, and neither rule applies.
        for (double& current : screen->state().Current[0]) {
            current *= current > 0 ? 1.5 : 1;
        }
        screen->Plot_Click(0);
        QCOMPARE(text("lablreaction"), QString());
    }

    // On the printed summary no value touches its caption or any other label.
    void printedSummaryLabelsApart() {
        const QList<QLabel*> labels =
            find("WinPrintParameters")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QVERIFY(labels.size() > 30);
        for (const QLabel* a : labels) {
            for (const QLabel* b : labels) {
                if (a < b && a->objectName() != QStringLiteral("Label32") &&
                    b->objectName() != QStringLiteral("Label32")) {
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + QStringLiteral(" touches ") +
                                        b->objectName()));
                }
            }
        }
    }

    // The pointer readout shows once the pointer has moved over a plot.
    void readoutOnlyWithAValue() {
        screen->CommCalc_Click();
        screen->Plot_Click(0);
        QVERIFY(!visible("Label8"));
        QVERIFY(!visible("CurrentCap"));
        screen->Plot_MouseMove(1, -0.5, 0.01234);
        QVERIFY(visible("Label8"));
        QCOMPARE(text("CurrentCap"), QStringLiteral("12.3"));
    }
};

QTEST_MAIN(SimulatorKeysTest)
#include "tst_simulatorkeys.moc"
