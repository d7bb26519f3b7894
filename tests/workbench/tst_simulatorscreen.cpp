// The simulator screen driven through its named controls.

#include "core/RunDriver.h"
#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/ScrollBar.h"
#include "tests/workbench/SimulatorFixture.h"
#include "workbench/SimulatorScreen.h"

#include <QPrinterInfo>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace tarnix;
using tarnix::test::click;

namespace {

// A bar dragged to `value`: scrolled while the thumb is held, changed on release.
void drag(ScrollBar* bar, int value) {
    // Holding the thumb first makes the next setValue count as a drag in progress. The tests below
    // show that such a drag stores the value but keeps the results, so the results are cleared
    // only by the release on the following line.
    bar->setSliderDown(true);
    bar->setValue(value);
    // The release is the change that clears a finished run. A bar set without this
    // hold-and-release pair clears at once if its value differs.
    bar->setSliderDown(false);
}

} // namespace

// The fixture supplies the screen and the lookups by object name (find, visible, text) that every
// test here uses. Each test starts from the screen built in init().
class SimulatorScreenTest : public QObject, SimulatorFixture {
    Q_OBJECT

    ScrollBar* bar(const QString& name) { return find<ScrollBar>(name); }
    // Simulation values (potentials, rates, concentrations, the chosen method) live here. What the
    // screen shows (RunDone, CurrentScale, ZoomOn, SelSpecies) lives in view().
    SimulatorState& state() { return screen->state(); }
    ScreenState& view() { return screen->screenState(); }
    void run() { screen->CommCalc_Click(); }
    // Both conditions are needed: the flag alone would pass with a blank panel, and a nonblank
    // image alone would pass after the results were cleared but the picture was left behind.
    bool plotted() {
        return view().RunDone && !test::isBlank(find<DrawingPanel>("Plot(0)")->image());
    }

private slots:
    // Runs once, before any screen is built, so every screen in the run measures its text with the
    // same fonts.
    void initTestCase() { registerFontSubstitutions(); }
    // Every test starts from a fresh screen. The table-driven tests also call init() themselves,
    // so each row starts fresh.
    void init() { showNewScreen(); }
    // Dropping the screen here keeps one test's windows and state out of the next.
    void cleanup() { screen.reset(); }

    void opensOnTheReactionListWithMechanismOneAndEmptyPlots() {
        QVERIFY(visible("WinRxnList"));
        QVERIFY(!visible("WinParameters"));
        QVERIFY(visible("iconmech1(1)"));
        QVERIFY(!visible("iconmech1(0)"));
        QVERIFY(visible("iconmech2(0)"));
        // The open panel's icon carries this blue background. The icon that is not chosen is
        // checked elsewhere only through its visibility.
        QCOMPARE(find("IconRxnList")->palette().color(QPalette::Window), QColor(0, 0, 192));
        QVERIFY(test::isBlank(find<DrawingPanel>("Plot(0)")->image()));
        // The client area is 7200 layout units high, and the window is exactly that plus the menu
        // bar, so nothing else adds height.
        QCOMPARE(find("clientArea")->height(), px(7200));
        QCOMPARE(screen->height(), px(7200) + find("labMenuBar")->height());

        click(find("IconParameters"));
        QVERIFY(visible("HalfWinSignal"));
        QCOMPARE(text("Mconclabl(0)"), QStringLiteral("0.0005"));
        QCOMPARE(text("Mconclabl(1)"), QStringLiteral("0"));
        QCOMPARE(text("Mdifflabl(0)"), QStringLiteral("1E-05"));
        QCOMPARE(text("Mhetlabl(0)"), QStringLiteral("1"));
        QCOMPARE(text("MPotID(0)"), QStringLiteral("E(1)="));
        QCOMPARE(text("Mpotlabl(0)"), QStringLiteral("0.5"));
        // With mechanism 1 chosen, the numerical-options command stays hidden; the table in the
        // next-but-one test agrees, as {1} maps to false.
        QVERIFY(!visible("BtnNumeric"));
        QCOMPARE(state().Einit, -1.0);
        QCOMPARE(state().Eposlim, 1.0);
        QCOMPARE(state().Eneglim, -1.0);
        // Mechanism 1 starts with no kinetics method, while mechanism 4 switches to
        // FiniteDifference and checks AlgFD.
        QCOMPARE(state().Algorithm, KineticsMethod::None);
        QCOMPARE(text("Einitlabl"), QStringLiteral("-1"));
        QCOMPARE(text("PBackground"), QStringLiteral("Off"));
        // Each value line stands 30 layout units right of its caption.
        QCOMPARE(leftOf(find("Mconclabl(0)")),
                 leftOf(find("MconcID(0)")) + widthOf(find("MconcID(0)")) + 30);
    }

    void panelSwitching() {
        click(find("IconParameters"));
        click(find("CommCellOpt"));
        QVERIFY(visible("HalfWinCell"));
        QVERIFY(!visible("HalfWinSignal"));
        click(find("IconRxnList"));
        QVERIFY(!visible("HalfWinMech"));
        // Choosing a mechanism while the cell panel is open leaves that panel showing.
        click(find("iconmech3(0)"));
        // The open cell panel still covers the signal panel after a new mechanism.
        QVERIFY(visible("HalfWinCell"));
        QVERIFY(visible("HalfWinSignal"));
        QVERIFY(find("HalfWinCell")->geometry().intersects(find("HalfWinSignal")->geometry()));
        // The signal command closes the cell panel. Its lower-case name is the one the screen
        // gives it, and it differs from CommCellOpt's style.
        click(find("commsigopt(0)"));
        QVERIFY(!visible("HalfWinCell"));
        // Mechanism 3 is chosen here, and with it the numerical-options command is shown. Opening
        // its panel keeps the mechanism diagram visible beside it.
        click(find("BtnNumeric"));
        QVERIFY(visible("HalfWinNumOptions"));
        QVERIFY(visible("HalfWinMech"));
        click(find("commsigopt(1)"));
        QVERIFY(visible("HalfWinSignal"));
        QVERIFY(!visible("HalfWinNumOptions"));
    }

    // Each row is a sequence of mechanism clicks from a fresh screen. The expected result depends
    // on the earlier picks too: 3 then 2 keeps the command shown, but 2 alone does not.
    void numericalOptionsCommandFollowsTheMechanism() {
        const struct {
            std::vector<int> mechanisms;
            bool shown;
        } rows[] = {{{1}, false}, {{3}, true}, {{3, 2}, true}, {{2}, false}, {{5, 1}, false}};
        for (const auto& r : rows) {
            // isVisibleTo judges the command relative to HalfWinSignal, so the answer does not
            // depend on whether the signal panel itself is showing.
            init();
            for (int m : r.mechanisms) {
                click(find(QStringLiteral("iconmech%1(0)").arg(m)));
            }
            QCOMPARE(find("BtnNumeric")->isVisibleTo(find("HalfWinSignal")), r.shown);
        }
    }

    // Diagram labels are 0-based and state arrays are 1-based. Mconclabl(1) reads SpeciesConc[2],
    // and the same shift holds for Mhetlabl/HetRate and Mhomlabl/HomRate further down.
    void mechanismDiagramsShowTheirValues() {
        click(find("iconmech4(0)"));
        QCOMPARE(state().SpeciesConc[2], 0.0005);
        QCOMPARE(text("Mconclabl(0)"), QStringLiteral("0"));
        QCOMPARE(text("Mconclabl(1)"), QStringLiteral("0.0005"));
        QVERIFY(visible("HomKinRxn(0)"));
        QCOMPARE(text("Mhomlabl(0)"), QStringLiteral("0"));
        QCOMPARE(state().Algorithm, KineticsMethod::FiniteDifference);
        QVERIFY(find<QRadioButton>("AlgFD")->isChecked());

        click(find("iconmech6(0)"));
        QVERIFY(visible("Species(4)"));
        QVERIFY(visible("HomKinRxn(1)"));
        QVERIFY(!visible("Emech(2)"));
        QCOMPARE(text("Mpotlabl(1)"), QStringLiteral("-0.5"));
        QCOMPARE(text("Einitlabl"), QStringLiteral("1"));

        // Choosing the same mechanism again restores its values.
        click(find("Species(0)"));
        // The concentration bar steps by 0.0001: 40 gives 0.004, the default 5 gives 0.0005, and
        // 100 gives 0.01.
        bar("concbar")->setValue(40);
        QCOMPARE(text("Mconclabl(0)"), QStringLiteral("0.004"));
        // Index 1 is the copy of the icon shown for the current mechanism (compare iconmech1(1) at
        // start-up). Clicking it puts SpeciesConc[1] back from 0.004 to 0.0005.
        click(find("iconmech6(1)"));
        QCOMPARE(text("Mconclabl(0)"), QStringLiteral("0.0005"));
        QCOMPARE(state().SpeciesConc[1], 0.0005);
    }

    // A run sets the bitmap cursor and the zoom hint over the plot, and clearing restores the
    // arrow cursor and hides the hint, as checked below.
    void storedChangesClearTheResultsButSameValuesAndDragsDoNot() {
        run();
        QVERIFY(plotted());
        QVERIFY(visible("ZoomDirections"));
        QCOMPARE(find("Plot(0)")->cursor().shape(), Qt::BitmapCursor);
        bar("ratebar")->setValue(100); // the value it has: nothing happens
        QVERIFY(plotted());
        // Temperature shows in three places at once: the stored value, the bar's label and the
        // printed summary (Ptemp).
        drag(bar("tempbar"), 350);
        QCOMPARE(state().Temperature, 350.0);
        QCOMPARE(text("Templabl"), QStringLiteral("350"));
        QCOMPARE(text("Ptemp"), QStringLiteral("350"));
        QVERIFY(!view().RunDone); // the release cleared

        run();
        QVERIFY(plotted());
        bar("tempbar")->setSliderDown(true);
        bar("tempbar")->setValue(360);
        QCOMPARE(state().Temperature, 360.0); // a drag in progress stores without clearing
        QVERIFY(plotted());
        bar("tempbar")->setSliderDown(false);
        QVERIFY(!view().RunDone);
        // Clearing does more than reset the flag: the plot goes blank, the current axis label is
        // emptied and the hint is hidden.
        QVERIFY(test::isBlank(find<DrawingPanel>("Plot(0)")->image()));
        QCOMPARE(text("LablMaxCurrent(0)"), QString());
        QVERIFY(!visible("ZoomDirections"));
        QCOMPARE(find("Plot(0)")->cursor().shape(), Qt::ArrowCursor);

        run();
        // Choosing a kinetics method after a run also counts as a stored change and clears the
        // results.
        click(find("AlgCN"));
        QCOMPARE(state().Algorithm, KineticsMethod::CrankNicolson);
        QVERIFY(!view().RunDone);
    }

    // The initial-potential bar maps value v to -2 + 0.1·v volts: 13 gives -0.7, 0 gives -2.0 and
    // 40 gives +2.0.
    void barsStoreTheirValuesAndThePrintedPanelFollows() {
        bar("Einitbar")->setValue(13);
        QCOMPARE(state().Einit, -0.7);
        QCOMPARE(text("Einitlabl"), QStringLiteral("-0.7"));
        QCOMPARE(text("Pinitial"), QStringLiteral("-0.7"));
        bar("Einitbar")->setValue(0);
        QCOMPARE(state().Einit, -2.0);
        bar("Einitbar")->setValue(40);
        QCOMPARE(state().Einit, 2.0);

        // The rate bar steps by 0.001 V/s, so its default 100 reads 0.1.
        QCOMPARE(text("PRate"), QStringLiteral("0.1"));
        auto* rate = find("PRate");
        QCOMPARE(leftOf(find("Punitrate")), leftOf(rate) + widthOf(rate) + 30);

        // Widening the capacitance value must push its unit right by exactly the extra width,
        // keeping the 30-unit gap.
        const int unitBefore = leftOf(find("PUnitCap"));
        const int widthBefore = widthOf(find("PCapacitance"));
        bar("CapacitanceBar")->setValue(100);
        const int extra = widthOf(find("PCapacitance")) - widthBefore;
        QVERIFY(extra > 0);
        QCOMPARE(leftOf(find("PUnitCap")), unitBefore + extra);
        // 10 layout units is under a pixel: the raised 2 lands on the nearest one.
        QVERIFY(std::abs(leftOf(find("PUnitCap2")) -
                         (leftOf(find("PUnitCap")) + widthOf(find("PUnitCap")) + 10)) <= 7);

        // The diameter bar steps by 0.001 cm: 5 gives 0.005 here, and 10 gives 0.01 in the
        // keyboard tests.
        bar("diameterbar")->setValue(5);
        QCOMPARE(text("diameterlabl"), QStringLiteral("0.005"));
        QCOMPARE(find<QLabel>("PDiffusion")->text(), QStringLiteral("0.45"));
        click(find("negdirect"));
        QCOMPARE(state().ScanDirection, -1);
        QCOMPARE(text("PDirection"), QStringLiteral("Negative"));
        click(find("modebgndon"));
        QCOMPARE(state().BackgroundOn, true);
        QCOMPARE(text("PBackground"), QStringLiteral("On"));
    }

    void editorsOpenHighlightAndWrite() {
        click(find("IconParameters"));
        click(find("Species(0)"));
        QVERIFY(visible("BoxConc"));
        QVERIFY(!visible("HalfWinSignal"));
        // The box numbers species from 1, so Species(0) shows as 1. Its bars mirror the stored
        // values: conc 5 is 0.0005 and diff 10 is 1E-05.
        QCOMPARE(text("Label17"), QStringLiteral("Species   "));
        QCOMPARE(text("speciesconclabl"), QStringLiteral("1"));
        QCOMPARE(text("conclabl"), QStringLiteral("0.0005"));
        QCOMPARE(bar("concbar")->value(), 5);
        QCOMPARE(text("difflabl"), QStringLiteral("1E-05"));
        QCOMPARE(bar("diffbar")->value(), 10);
        const QImage lite = svgPicture(":/workbench/SpeciesAlite.svg").toImage();
        const QImage normal = svgPicture(":/workbench/SpeciesA.svg").toImage();
        // The selected species swaps in its highlighted picture, and selecting another restores
        // the plain one.
        QCOMPARE(find<QLabel>("Species(0)")->pixmap().toImage(), lite);

        click(find("Species(1)"));
        QCOMPARE(find<QLabel>("Species(0)")->pixmap().toImage(), normal);
        QCOMPARE(text("speciesconclabl"), QStringLiteral("2"));
        QCOMPARE(bar("concbar")->value(), 0);

        // The box follows a drag at once; the diagram follows on release.
        bar("concbar")->setSliderDown(true);
        bar("concbar")->setValue(100);
        // The box label reads 0.01 while the thumb is still held. The diagram label and
        // SpeciesConc[2] change only after the release.
        QCOMPARE(text("conclabl"), QStringLiteral("0.01"));
        QCOMPARE(text("Mconclabl(1)"), QStringLiteral("0"));
        bar("concbar")->setSliderDown(false);
        QCOMPARE(text("Mconclabl(1)"), QStringLiteral("0.01"));
        QCOMPARE(state().SpeciesConc[2], 0.01);

        // Closing the box brings back the signal panel. The second species now shows the
        // SpeciesAplus picture rather than the plain one.
        click(find("ConcCommand"));
        QVERIFY(!visible("BoxConc"));
        QVERIFY(visible("HalfWinSignal"));
        QCOMPARE(find<QLabel>("Species(1)")->pixmap().toImage(),
                 svgPicture(":/workbench/SpeciesAplus.svg").toImage());

        click(find("iconmech2(0)"));
        // Emech(1) opens the second electron-transfer step, so the box reads 2.
        click(find("Emech(1)"));
        QCOMPARE(text("Rxnlabl"), QStringLiteral("2"));
        QCOMPARE(bar("Potentialbar")->value(), 15);
        // The heterogeneous-rate bar divides by 10000: 10000 is 1, and 5000 is 0.5 in HetRate[2]
        // and Mhetlabl(1).
        QCOMPARE(bar("Heterobar")->value(), 10000);
        bar("Heterobar")->setValue(5000);
        QCOMPARE(state().HetRate[2], 0.5);
        QCOMPARE(text("Mhetlabl(1)"), QStringLiteral("0.5"));

        click(find("iconmech6(0)"));
        click(find("HomKinRxn(1)"));
        QCOMPARE(text("HomRxnlabl"), QStringLiteral("2"));
        QCOMPARE(text("homratelabl"), QStringLiteral("0"));
        // The homogeneous-rate bar uses the same scale: 2500 gives 0.25. Only the second
        // reaction's label changes.
        bar("homratebar")->setValue(2500);
        QCOMPARE(state().HomRate[2], 0.25);
        QCOMPARE(text("Mhomlabl(1)"), QStringLiteral("0.25"));
        QCOMPARE(text("Mhomlabl(0)"), QStringLiteral("0"));
    }

    // Each row makes one invalid setting from the parameters panel and then runs from the reaction
    // list. Einitbar 35 (+1.5 V) lies above the +1 V limit and 5 (-1.5 V) below -1 V.
    void everyRefusalReachesItsPanel() {
        const struct {
            const char* name;
            std::function<void(SimulatorScreenTest&)> change;
            std::string_view message;
            const char* shownPanel; // nullptr: neither signal nor cell
            const char* openEditor;
            int species;
        } rows[] = {
            {"limits", [](auto& t) { t.bar("Eposlimbar")->setValue(10); }, messages::SwitchingOrder,
             "HalfWinSignal", nullptr, 0},
            {"sim diffusion", [](auto& t) { t.bar("DiffCoefbar")->setValue(0); },
             messages::SimDiffZero, "HalfWinCell", nullptr, 0},
            {"capacitance",
             [](auto& t) {
                 // t is a generic lambda parameter of dependent type, so explicit template
                 // arguments on its member need the template keyword.
                 click(t.template find<QWidget>("modebgndon"));
                 // The capacitance and resistance rows switch the background on before zeroing
                 // their bar.
                 t.bar("CapacitanceBar")->setValue(0);
             },
             messages::CapacitanceZero, "HalfWinCell", nullptr, 0},
            {"resistance",
             [](auto& t) {
                 click(t.template find<QWidget>("modebgndon"));
                 t.bar("Cellresbar")->setValue(0);
             },
             messages::ResistanceZero, "HalfWinCell", nullptr, 0},
            {"initial above", [](auto& t) { t.bar("Einitbar")->setValue(35); },
             messages::InitialAbove, "HalfWinSignal", nullptr, 0},
            {"initial below", [](auto& t) { t.bar("Einitbar")->setValue(5); },
             messages::InitialBelow, "HalfWinSignal", nullptr, 0},
            {"diffusion",
             [](auto& t) {
                 // Species_Click(1) selects the second species, so the expected SelSpecies in this
                 // row is 2.
                 t.screen->Species_Click(1);
                 t.bar("diffbar")->setValue(0);
             },
             messages::SpeciesDiffZero, nullptr, "BoxConc", 2},
            {"concentrations",
             [](auto& t) {
                 t.screen->Species_Click(0);
                 t.bar("concbar")->setValue(0);
             },
             messages::AllConcZero, nullptr, "BoxConc", 1},
            // A value no control gives, standing for a run whose numbers overflow.
            {"unstable", [](auto& t) { t.state().SpeciesConc[1] = 1e308; }, messages::Unstable,
             "HalfWinSignal", nullptr, 0},
        };
        // Each row is run from the reaction list, so the refusal itself has to reopen
        // WinParameters and the right panel or editor.
        for (const auto& r : rows) {
            init();
            click(find("IconParameters"));
            r.change(*this);
            click(find("IconRxnList"));
            run();
            QVERIFY2(visible("errorbox"), r.name);
            // The run command is hidden for as long as the error box is up.
            QVERIFY(!visible("CommCalc"));
            QCOMPARE(text("errorlabel").toStdString(), std::string(r.message));
            auto* label = find<QLabel>("errorlabel");
            // The message must fit whole inside the label's contents at its wrapping and
            // alignment.
            const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap | int(label->alignment()), label->text());
            QVERIFY2(label->contentsRect().contains(needed), r.name);
            QVERIFY(visible("WinParameters"));
            // A null shownPanel compares unequal to both names, so rows without a panel require
            // both halves hidden.
            QCOMPARE(visible("HalfWinSignal"), r.shownPanel == QStringLiteral("HalfWinSignal"));
            QCOMPARE(visible("HalfWinCell"), r.shownPanel == QStringLiteral("HalfWinCell"));
            QCOMPARE(visible("BoxConc"), r.openEditor != nullptr);
            QVERIFY(!visible("BoxEmech"));
            // SelSpecies is checked only for the rows that open the concentration editor.
            if (r.species > 0) {
                QCOMPARE(view().SelSpecies, r.species);
            }
            QVERIFY(!view().RunDone);
            // After a refusal no override cursor may be left on the application.
            QCOMPARE(QApplication::overrideCursor(), nullptr);

            // Dismissing the box empties its message and brings the run command back.
            click(find("Errorboxcommand"));
            QVERIFY(!visible("errorbox"));
            QCOMPARE(text("errorlabel"), QString());
            QVERIFY(visible("CommCalc"));
        }
    }

    // All 36 combinations run one after another on the same screen. The cycle count is set again
    // before every run.
    void everyMechanismUnderEveryMethodDrawsFiniteCurves() {
        const char* methods[] = {"AlgFD",      "AlgAdapFD",   "AlgRK4",
                                 "AlgAdapRK4", "AlgIntegral", "AlgCN"};
        for (int m = 1; m <= 6; ++m) {
            for (const char* method : methods) {
                screen->selectMechanism(m);
                click(find(method));
                bar("Ncyclesbar")->setValue(2);
                run();
                QVERIFY2(plotted(), method);
                QVERIFY(std::isfinite(view().CurrentScale));
                QVERIFY(view().CurrentScale > 0);
                bool ok = false;
                QString label = text("LablMaxCurrent(0)");
                // The axis label must parse as a number, which catches text such as nan or inf.
                label.toDouble(&ok);
                QVERIFY2(ok, qPrintable(label));
                QCOMPARE(text("LablMaxVolt(0)"), QStringLiteral("2"));
                QCOMPARE(text("LablMinVolt(1)"), QStringLiteral("-2"));
            }
        }
    }

    void aRunWithoutPeaksStillHasAnAxis() {
        // A wave far outside the window: no peak completes, the current stays tiny.
        screen->Emech_Click(0);
        bar("Potentialbar")->setValue(40); // E = +2 V, beyond the +1 V limit
        run();
        QVERIFY(view().RunDone);
        // Even without a peak the scale stays positive and finite; the keyboard tests pin it at
        // 1e-4.
        QVERIFY(view().CurrentScale > 0);
        QVERIFY(std::isfinite(view().CurrentScale));
    }

    void detailedViewOpensOnlyOverAFinishedRun() {
        click(find("Plot(0)"));
        QVERIFY(!visible("ZoomVolta"));
        run();
        // 200 is 0.2 V/s, a real change from the default 0.1, so the run is cleared and the next
        // click opens nothing.
        bar("ratebar")->setValue(200);
        click(find("Plot(0)"));
        QVERIFY(!visible("ZoomVolta"));

        run();
        click(find("Plot(0)"));
        QVERIFY(visible("ZoomVolta"));
        QCOMPARE(view().ZoomOn, true);
        // In the detailed view the second plot is the visible one, and it carries the same current
        // axis as the first.
        QVERIFY(visible("Plot(1)"));
        for (const char* hidden :
             {"WinParameters", "HalfWinMech", "WinRxnList", "Generator", "CommCalc"}) {
            QVERIFY2(!visible(hidden), hidden);
        }
        QVERIFY(!test::isBlank(find<DrawingPanel>("Plot(1)")->image()));
        QCOMPARE(text("LablMaxCurrent(1)"), text("LablMaxCurrent(0)"));
    }

    void readingsOfTheDefaultRun() {
        run();
        click(find("Plot(0)"));
        QVERIFY(visible("DetailsBox"));
        // The reversible wave: peaks 40 mV apart on the 20 mV grid, within 0.03 V of 0.058 V.
        QCOMPARE(text("lablipc"), QStringLiteral("13.4"));
        QCOMPARE(text("lablipa"), QStringLiteral("-16.7"));
        QCOMPARE(text("lablEpc"), QStringLiteral("0.48"));
        QCOMPARE(text("lablEpa"), QStringLiteral("0.52"));
        QCOMPARE(text("lablEO"), QStringLiteral("0.5"));
        // The peak separation is Epa − Epc = 0.52 − 0.48 = 0.04, and the formal potential is their
        // mean, 0.5.
        QCOMPARE(text("lablEP"), QStringLiteral("0.04"));
        QCOMPARE(text("lablTEp"), QStringLiteral("0.06"));
        QCOMPARE(text("unitIpc"), QStringLiteral("\u00b5A"));
        QCOMPARE(text("unitEpa"), QStringLiteral("V"));
        QCOMPARE(text("lablreaction"), QStringLiteral("Reversible chemical reaction"));
        auto* value = find("lablipc");
        QCOMPARE(leftOf(find("unitIpc")), leftOf(value) + widthOf(value) + 30);

        // The current 0.01234 reads 12.3 with unit µA, scaled by 1000 and rounded to three digits.
        screen->Plot_MouseMove(1, -0.5, 0.01234);
        QCOMPARE(text("CurrentCap"), QStringLiteral("12.3"));
        QCOMPARE(text("unitCurr"), QStringLiteral("\u00b5A"));
        QCOMPARE(text("PotentialCap"), QStringLiteral("0.5"));
        QCOMPARE(text("unitPot"), QStringLiteral("V"));

        // Clicking the detailed plot closes the view and restores the parameter and mechanism
        // panels, without the reaction list.
        click(find("Plot(1)"));
        QVERIFY(!visible("ZoomVolta"));
        QCOMPARE(view().ZoomOn, false);
        QVERIFY(visible("WinParameters"));
        QVERIFY(visible("HalfWinMech"));
        QVERIFY(!visible("WinRxnList"));
        QVERIFY(visible("Generator"));
        QVERIFY(visible("CommCalc"));
        QVERIFY(visible("Plot(0)"));
    }

    // Mechanism 1 is covered by the readings test above. Of 2 to 6, only 3 shows the details box.
    void readingsOnlyForMechanismsOneAndThree() {
        for (int m = 2; m <= 6; ++m) {
            screen->selectMechanism(m);
            run();
            click(find("Plot(0)"));
            QCOMPARE(visible("DetailsBox"), m == 3);
            // Closing the detailed view before the next mechanism keeps each iteration starting
            // from the normal layout.
            click(find("Plot(1)"));
        }
    }

    // Without a default printer "Print Scan" offers the print dialog or a PDF
    // instead of failing, and leaves the window as it was.
    void printScanWithoutAPrinterOffersAWayOnAndRestoresTheWindow() {
        // This branch only makes sense without a default printer, so machines that have one skip
        // it.
        if (!QPrinterInfo::defaultPrinter().isNull()) {
            QSKIP("this machine has a default printer; the print harness tests that case");
        }
        const int height = screen->height();
        run();
        click(find("Plot(0)"));
        click(find("PrintForm"));
        auto* offer = find<QWidget>("PrintScanOffer");
        // QTRY_VERIFY polls until the offer appears or the timeout ends.
        QTRY_VERIFY(offer->isVisible());
        QVERIFY(find<QWidget>("OfferPrint")->isVisible());
        QVERIFY(find<QWidget>("OfferPdf")->isVisible());
        QVERIFY(!visible("errorbox"));
        QCOMPARE(screen->height(), height);
        QVERIFY(!visible("WinPrintParameters"));
        QVERIFY(!visible("HalfWinMech"));
        QVERIFY(visible("ZoomVolta"));
        offer->close();
        click(find("Plot(1)"));
        QVERIFY(!visible("ZoomVolta"));
        // Closing the view puts the mechanism panel back at its usual place.
        QCOMPARE(find("HalfWinMech")->pos(), pxPoint(120, 480));
    }

    void menuClosesTheScreen() {
        // This is a second screen, separate from the fixture's. QPointer turns null once it is
        // deleted, which the wait below relies on.
        QPointer<SimulatorScreen> s = new SimulatorScreen;
        s->show();
        click(s->findChild<QWidget*>("IconText"));
        QTRY_VERIFY(s.isNull());
        const auto windows = QApplication::topLevelWidgets();
        // Leaving by the menu must bring up the welcome window.
        QVERIFY(std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
            return w->isVisible() && w->windowTitle() == QStringLiteral("Welcome to Tarnix.");
        }));
        // The welcome window and any others are closed so they do not linger into later tests; the
        // fixture's screen is left to cleanup().
        for (QWidget* w : windows) {
            if (w != screen.get()) {
                w->close();
            }
        }
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(SimulatorScreenTest)
#include "tst_simulatorscreen.moc"
