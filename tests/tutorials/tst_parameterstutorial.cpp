// The parameters tutorial: its pages and navigation, the runs each change
// starts, the "Numerical Tools" menu, the square scheme of its catalogue, the
// current axis from the run's extremes, and runs equal to those of the core.

#include "ScreenTestSupport.h"
#include "core/Catalogue.h"
#include "core/ControlRules.h"
#include "core/RunDriver.h"
#include "display/Voltammogram.h"
#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/ScrollBar.h"
#include "tutorials/Paragraphs.h"
#include "tutorials/ParametersTutorial.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <memory>

using namespace tarnix;
using test::click;
using test::control;

namespace {

// Reads the panel's rendered image rather than any run data, so plotted() and emptied() judge what
// is actually drawn.
bool blank(const DrawingPanel* plot) {
    return test::isBlank(plot->image());
}

// What a page shows: page-1 texts, page-2 text, page-3 text with its
// equation, the scan-rate bar with caption and value, the background frame.
using Row = std::array<bool, 5>;
// page() compares a measured row against these rows for an exact match. The rate bar column is set
// on pages 1 and 3 but not on page 2. Only page 3 shows the background frame.
const std::array<Row, 3> Pages{{
    {true, false, false, true, false},
    {false, true, false, false, false},
    {false, false, true, true, true},
}};

} // namespace

// Each test gets a new, shown tutorial from init(), and cleanup() destroys it. No state carries
// from one test to the next except the font substitutions.
class TestParametersTutorial : public QObject {
    Q_OBJECT

    std::unique_ptr<ParametersTutorial> t;

    // Looks a child up by object name. A missing name stops the whole run through qFatal, so a
    // renamed control fails loudly instead of leading to a null dereference later.
    template <typename T = QWidget> T* find(const char* name) {
        T* w = t->findChild<T*>(QLatin1String(name));
        if (w == nullptr) {
            qFatal("no control %s", name);
        }
        return w;
    }
    ScrollBar* ratebar() { return find<ScrollBar>("ratebar"); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    // isHidden() reports only the widget's own hidden flag. A control on a hidden panel still
    // counts as shown here, whereas the panel checks below use isVisible().
    bool shown(QWidget* w) { return !w->isHidden(); }
    QAction* item(const char* name) { return find<QAction>(name); }
    // The menu is found by its object name. Its visible title changes with the selected entry
    // ("Numerical Tools" or "No Tools.").
    QMenu* menu() { return find<QMenu>("KineticsMenu"); }
    // The object names of the checked menu items.
    QStringList checkedItems() {
        QStringList names;
        // Walks the actions in menu order. Comparing the result to a one-name list therefore
        // demands that exactly that item, and no other, is checked.
        for (QAction* a : menu()->actions()) {
            if (a->isChecked()) {
                names << a->objectName();
            }
        }
        return names;
    }
    // All three parts must hold: a non-blank plot and both current labels filled. emptied()
    // requires all three to be cleared, so a half-cleared screen satisfies neither helper.
    bool plotted() {
        return !blank(control<DrawingPanel>(*t, "Plot")) &&
               !control<QLabel>(*t, "LablMaxCurrent")->text().isEmpty() &&
               !control<QLabel>(*t, "LablMinCurrent")->text().isEmpty();
    }
    bool emptied() {
        return blank(control<DrawingPanel>(*t, "Plot")) &&
               control<QLabel>(*t, "LablMaxCurrent")->text().isEmpty() &&
               control<QLabel>(*t, "LablMinCurrent")->text().isEmpty();
    }
    // Builds the visibility row and returns the 1-based index of the Pages row it equals, or 0 if
    // none matches. For example, page-1 texts and the rate bar shown with nothing else gives 1.
    // Adding the background frame to that would give 0, which every QCOMPARE on page() rejects.
    int page() {
        const Row row = {
            shown(control<QLabel>(*t, "Text1_1")) && shown(control<QLabel>(*t, "Text1_2")),
            shown(control<QLabel>(*t, "Text2_1")),
            shown(control<QLabel>(*t, "Text3_1")) && shown(control<QLabel>(*t, "Equation1")) &&
                shown(control<QLabel>(*t, "Eqgiven1")) && shown(control<QLabel>(*t, "Eqgiven2")) &&
                shown(control<QLabel>(*t, "Eqgiven3")) && shown(control<QLabel>(*t, "Eqgiven4")) &&
                shown(control<QLabel>(*t, "Eqgiven5")) && shown(control<QLabel>(*t, "Eqgiven6")),
            shown(ratebar()) && shown(find("RateCaption")) && shown(find("ratelabl")),
            shown(find("OptionsBackgd"))};
        for (int p = 0; p < 3; ++p) {
            if (row == Pages[p]) {
                return p + 1;
            }
        }
        return 0;
    }

    // The screen as the active window, which takes the keys.
    bool activate() {
        QApplication::setActiveWindow(t.get());
        // Returns false if the window does not become active in time. Callers wrap it in QVERIFY,
        // so the key presses are never sent to an inactive window.
        return QTest::qWaitForWindowActive(t.get());
    }

private slots:
    // Runs once before any test, so every screen built afterwards measures its text with the same
    // substituted fonts.
    void initTestCase() { registerFontSubstitutions(); }
    void init() {
        t = std::make_unique<ParametersTutorial>();
        // The unique_ptr owns the window. If closing it also deleted it, the reset in cleanup()
        // would delete it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
    }
    void cleanup() { t.reset(); }

    void opensAtPageOneWithAFinishedRun() {
        QCOMPARE(page(), 1);
        QCOMPARE(t->windowTitle(), QStringLiteral("Tarnix"));
        QCOMPARE(t->height(), px(7200));
        QCOMPARE(control<QLabel>(*t, "Title1")->text(), QStringLiteral("The Scan Rate Parameter"));
        QVERIFY(shown(control<QLabel>(*t, "ImageRxn")));
        // Bar position 100 stands for a rate of 0.1. The later tests confirm the same ratio:
        // position 3000 gives 3 and 5000 gives 5.
        QCOMPARE(ratebar()->value(), 100);
        QCOMPARE(text("ratelabl"), QStringLiteral("0.1"));
        QCOMPARE(t->state().ScanRate, 0.1);
        QCOMPARE(t->state().BackgroundOn, false);
        QCOMPARE(t->state().HomRate[1], 1.0);
        QCOMPARE(t->state().MechanismNumber, 3);
        QCOMPARE(menu()->title(), QStringLiteral("Numerical Tools"));
        QVERIFY(menu()->isEnabled());
        QCOMPARE(checkedItems(), QStringList{QStringLiteral("AlgFD")});
        QVERIFY(!item("AlgCN")->isEnabled());
        QVERIFY(plotted());
        QCOMPARE(t->runsDrawn(), 2); // with the background switched off, then with Khom = 1
        QCOMPARE(control<QLabel>(*t, "LablMaxVolt")->text(), QStringLiteral("2"));
        QCOMPARE(control<QLabel>(*t, "LablMinVolt")->text(), QStringLiteral("-2"));
        // The student sees the plot side and the reading panel, never the parameter panels.
        QVERIFY(!find("WinParameters")->isVisible());
        QVERIFY(!find("WinRxnList")->isVisible());
        QVERIFY(!find("errorbox")->isVisible());
        // These are checked with findChild directly because find() would end the run when the
        // control is absent, and absence is the expected result.
        QVERIFY(t->findChild<QWidget*>(QStringLiteral("CommCalc")) == nullptr);
        QVERIFY(t->findChild<QWidget*>(QStringLiteral("HalfWinNumOptions")) == nullptr);
        QVERIFY(find<QMenuBar>("menuBar")->isVisible());
    }

    // Pressing back on page 1 or forward on page 3 stays on that page and draws nothing. Every
    // real page change draws at least one run.
    void pagesAndArrows() {
        // Each step: the arrow, the page it lands on, whether a run is drawn.
        const struct {
            bool forward;
            int page;
            bool runs;
        } steps[] = {
            {false, 1, false}, {true, 2, true},  {true, 3, true},   {true, 3, false},
            {false, 2, true},  {false, 1, true}, {false, 1, false},
        };
        // Every other step by Alt+Right or Alt+Left.
        QVERIFY(activate());
        // The steps alternate starting with a click: step 0 clicks back, step 1 is Alt+Right, step
        // 2 clicks forward, and so on. Both input paths are therefore exercised in both
        // directions.
        bool byKey = false;
        for (const auto& step : steps) {
            // The test only checks for more runs than before, not for exactly one more, because
            // one page change can draw several runs, as the opening draws two.
            const int before = t->runsDrawn();
            if (byKey) {
                QTest::keyClick(t.get(), step.forward ? Qt::Key_Right : Qt::Key_Left,
                                Qt::AltModifier);
            } else {
                click(step.forward ? static_cast<QWidget*>(control<ClickPicture>(*t, "BtnForward1"))
                                   : static_cast<QWidget*>(control<ClickPicture>(*t, "BtnBack1")));
            }
            byKey = !byKey;
            QCOMPARE(page(), step.page);
            QCOMPARE(t->runsDrawn() > before, step.runs);
            QVERIFY(plotted());
            // The arrows and icon text remain shown on every page, including at both ends where an
            // arrow does nothing.
            QVERIFY(shown(control<ClickPicture>(*t, "BtnBack1")) &&
                    shown(control<ClickPicture>(*t, "BtnForward1")) &&
                    shown(control<ClickLabel>(*t, "IconText")));
        }
    }

    // Calls the navigation slots directly. Page 3 switches the background on and sets HomRate[1]
    // to 0. Going back to page 2 restores the rate constant but keeps the background, and page 1
    // switches it off again.
    void backgroundAndRateConstantFollowThePages() {
        SimulatorState& s = t->state();
        t->BtnForward1_Click();
        QCOMPARE(s.BackgroundOn, false); // page 2 after page 1
        QCOMPARE(s.HomRate[1], 1.0);
        t->BtnForward1_Click();
        QCOMPARE(s.BackgroundOn, true);
        QCOMPARE(s.HomRate[1], 0.0); // page 3 runs without the following reaction
        QVERIFY(find<QRadioButton>("modebgndon")->isChecked());
        t->BtnBack1_Click();
        QCOMPARE(s.BackgroundOn, true); // page 2 keeps what page 3 chose
        QCOMPARE(s.HomRate[1], 1.0);
        t->BtnBack1_Click();
        QCOMPARE(s.BackgroundOn, false);
        QVERIFY(find<QRadioButton>("modebgnoff")->isChecked());
    }

    void scanRateChangesRunAtOnceButADragWaits() {
        const int runs = t->runsDrawn();
        // Holding the slider down stands for a drag. The rate and its label follow each value at
        // once, but no run starts until the thumb is released.
        ratebar()->setSliderDown(true);
        ratebar()->setValue(3000);
        QCOMPARE(t->state().ScanRate, 3.0);
        QCOMPARE(text("ratelabl"), QStringLiteral("3"));
        QCOMPARE(t->runsDrawn(), runs);
        QVERIFY(plotted()); // the earlier voltammogram stays while the thumb moves
        ratebar()->setSliderDown(false);
        QCOMPARE(t->runsDrawn(), runs + 1);
        QVERIFY(plotted());
        // An arrow step and a trough step each start exactly one run, even without a drag.
        ratebar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); // an arrow
        QCOMPARE(t->runsDrawn(), runs + 2);
        ratebar()->triggerAction(QAbstractSlider::SliderPageStepSub); // the trough
        QCOMPARE(t->runsDrawn(), runs + 3);
        // Whatever the step sizes are, the stored rate is the rule's conversion of the bar's final
        // position.
        QCOMPARE(t->state().ScanRate, RateBarRule.toValue(ratebar()->value()));
    }

    void backgroundChoiceRunsAtOnce() {
        // Jumps straight to page 3, where the background choice is offered. Each radio click then
        // starts exactly one run.
        t->TutorPage3();
        const int runs = t->runsDrawn();
        click(find("modebgnoff"));
        QCOMPARE(t->state().BackgroundOn, false);
        QCOMPARE(t->runsDrawn(), runs + 1);
        click(find("modebgndon"));
        QCOMPARE(t->state().BackgroundOn, true);
        QCOMPARE(t->runsDrawn(), runs + 2);
        QVERIFY(plotted());
    }

    void scanRateLastsTheVisitOnly() {
        // The rate set on page 1 survives a round trip to page 3 and back.
        ratebar()->setValue(5000);
        t->BtnForward1_Click();
        t->BtnForward1_Click();
        QCOMPARE(t->state().ScanRate, 5.0);
        t->BtnBack1_Click();
        t->BtnBack1_Click();
        QCOMPARE(t->state().ScanRate, 5.0);
        QCOMPARE(text("ratelabl"), QStringLiteral("5"));
        // Replacing t destroys the visited screen. The new one is never shown, which is enough to
        // read its starting state: rate 0.1 at position 100.
        t = std::make_unique<ParametersTutorial>();
        QCOMPARE(t->state().ScanRate, 0.1);
        QCOMPARE(ratebar()->value(), 100);
    }

    void menuChoiceClearsAndWaitsForTheNextRun() {
        // Moves to page 2 first. There, choosing a method clears the plot and labels without
        // starting a run.
        t->BtnForward1_Click();
        const int runs = t->runsDrawn();
        item("AlgIntegeral")->trigger();
        QCOMPARE(t->state().Algorithm, KineticsMethod::Integral);
        QCOMPARE(checkedItems(), QStringList{QStringLiteral("AlgIntegeral")});
        QVERIFY(emptied());
        QCOMPARE(t->runsDrawn(), runs);
        // Triggering the checked item again leaves it checked, so the items do not toggle off.
        item("AlgIntegeral")->trigger(); // choosing the checked item again keeps its mark
        QCOMPARE(checkedItems(), QStringList{QStringLiteral("AlgIntegeral")});
        // Moving on to page 3 resets the method to finite difference along with the check mark.
        t->BtnForward1_Click();
        QCOMPARE(t->state().Algorithm,
                 KineticsMethod::FiniteDifference); // page 3 goes back to finite difference
        QCOMPARE(checkedItems(), QStringList{QStringLiteral("AlgFD")});
    }

    void menuFollowsTheSelectedEntry() {
        // The order 1, 3, 2, 7 moves from a disabled menu to an enabled one and back. This shows
        // that re-enabling restores the AlgFD mark, and that every selection empties the plot.
        const struct {
            int entry;
            bool enabled;
            const char* title;
            QStringList checked;
        } rows[] = {
            {1, false, "No Tools.", {}},
            {3, true, "Numerical Tools", {QStringLiteral("AlgFD")}},
            {2, false, "No Tools.", {}},
            {7, true, "Numerical Tools", {QStringLiteral("AlgFD")}},
        };
        for (const auto& r : rows) {
            t->simulator().selectMechanism(r.entry);
            QCOMPARE(menu()->isEnabled(), r.enabled);
            // Both the menu and the action that carries it in the menu bar must follow the entry.
            QCOMPARE(menu()->menuAction()->isEnabled(), r.enabled);
            QCOMPARE(menu()->title(), QLatin1String(r.title));
            QCOMPARE(checkedItems(), r.checked);
            QVERIFY(!item("AlgCN")->isEnabled());
            QVERIFY(emptied());
        }
    }

    void squareSchemeArrowsOpenTheirRateConstants() {
        SimulatorParts& sim = t->simulator();
        // Entry 5 sets its own potential window, from -1 to 1, starting at 1.
        sim.selectMechanism(5);
        SimulatorState& s = t->state();
        QCOMPARE(s.MechanismNumber, 5);
        QCOMPARE(s.Eneglim, -1.0);
        QCOMPARE(s.Eposlim, 1.0);
        QCOMPARE(s.Einit, 1.0);
        const QImage up = svgPicture(QStringLiteral(":/workbench/HomRevNorm.svg")).toImage();
        const QImage upLit = svgPicture(QStringLiteral(":/workbench/HomRevLite.svg")).toImage();
        const QImage down = svgPicture(QStringLiteral(":/workbench/HomFwdNorm.svg")).toImage();
        const QImage downLit = svgPicture(QStringLiteral(":/workbench/HomFwdHLite.svg")).toImage();
        for (int i = 0; i < 4; ++i) {
            // HomRate is indexed from 1, so reactions 1 to 4 receive 0.1 to 0.4 before any arrow
            // is clicked. This lets each panel show a distinct value.
            s.HomRate[i + 1] = 0.1 * (i + 1);
        }
        for (int i = 0; i < 4; ++i) {
            auto* arrow = t->findChild<ClickPicture*>(QStringLiteral("HomKinRxn(%1)").arg(i));
            QVERIFY(shown(arrow));
            // Arrow i belongs to reaction i+1. Odd arrows use the reverse pictures and even arrows
            // the forward ones. For example, i = 1 is upward, selects reaction 2, and shows the
            // rate 0.2.
            const bool upward = i % 2 == 1;
            QCOMPARE(arrow->pixmap().toImage(), upward ? up : down);
            sim.Homkinrxn_Click(i);
            QCOMPARE(arrow->pixmap().toImage(), upward ? upLit : downLit);
            QCOMPARE(sim.screenState().SelHom, i + 1);
            QVERIFY(shown(find("BoxHomRate")));
            QCOMPARE(text("HomRxnlabl"), QString::number(i + 1));
            // The default six significant digits turn 0.1*3, which is not exactly 0.3 in binary,
            // into "0.3". The expectation is therefore built the same way as the label.
            QCOMPARE(text("homratelabl"), QString::number(0.1 * (i + 1)));
            QCOMPARE(find<ScrollBar>("homratebar")->value(),
                     HomRateBarRule.toPosition(s.HomRate[i + 1]));
        }
        // The square scheme shows species 0 to 3, and species 4 stays hidden.
        for (int k = 0; k < 4; ++k) {
            QVERIFY(shown(t->findChild<QWidget*>(QStringLiteral("Species(%1)").arg(k))));
        }
        QVERIFY(!shown(t->findChild<QWidget*>(QStringLiteral("Species(4)"))));
        QVERIFY(!find("WinParameters")->isVisible()); // all of it unseen
    }

    // The run skips the capacitance and resistance checks; a refusal shows the
    // error panel over the reading panel, and "OK" takes it away.
    void refusalsOfTheRun_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("message");
        QTest::newRow("diffusion coefficient")
            << "DiffCoefbar"
            << QString::fromUtf8(messages::SimDiffZero.data(),
                                 qsizetype(messages::SimDiffZero.size()));
        // An empty message means the run is expected to succeed with the bar at zero.
        QTest::newRow("capacitance") << "CapacitanceBar" << QString();
        QTest::newRow("resistance") << "Cellresbar" << QString();
    }
    void refusalsOfTheRun() {
        QFETCH(QString, bar);
        QFETCH(QString, message);
        t->TutorPage3();
        // The chosen bar is set to 0 on page 3. Moving the rate bar afterwards starts a run with
        // that value in force.
        t->findChild<ScrollBar*>(bar)->setValue(0);
        ratebar()->setValue(2000);
        QWidget* errorbox = find("errorbox");
        if (message.isEmpty()) {
            QVERIFY(plotted());
            QVERIFY(!errorbox->isVisible());
            return;
        }
        QVERIFY(errorbox->isVisible());
        QCOMPARE(text("errorlabel"), message);
        QVERIFY(emptied());
        QVERIFY(!find("WinParameters")->isVisible());
        // The widget found at the error box's centre must belong to the box, which proves the box
        // lies above the reading panel rather than under it.
        const QPoint centre = errorbox->geometry().center();
        QVERIFY(errorbox->isAncestorOf(errorbox->parentWidget()->childAt(centre)));
        // Esc closes it as "OK" does.
        QVERIFY(activate());
        QTest::keyClick(t.get(), Qt::Key_Escape);
        QVERIFY(!errorbox->isVisible());
        // The zero value is still set, so the next run is refused again and the box returns. "OK"
        // then hides it and clears its text.
        ratebar()->setValue(3000);
        QVERIFY(errorbox->isVisible());
        click(find("Errorboxcommand"));
        QVERIFY(!errorbox->isVisible());
        QVERIFY(text("errorlabel").isEmpty());
    }

    void currentAxisFromTheRunsExtremes_data() {
        // The scale is the larger magnitude of the two extremes, with a floor of 0.001. The labels
        // show a thousand times the scale. For example, 2.5 and -3.0 give a scale of 3.0 and a top
        // label of "3000.", while 0.0123 gives "12.3".
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("smallest");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("top");
        QTest::newRow("larger above") << 2.5 << -1.0 << 2.5 << QStringLiteral("2500.");
        QTest::newRow("larger below") << 2.5 << -3.0 << 3.0 << QStringLiteral("3000.");
        QTest::newRow("equal") << 2.5 << -2.5 << 2.5 << QStringLiteral("2500.");
        QTest::newRow("all negative") << 0.0 << -0.0123 << 0.0123 << QStringLiteral("12.3");
        QTest::newRow("no current") << 0.0 << 0.0 << 0.001 << QStringLiteral("1.");
        // Extremes of order 1e-19 are treated like no current and fall back to the 0.001 floor.
        QTest::newRow("numerical noise") << 3e-19 << -1e-19 << 0.001 << QStringLiteral("1.");
    }
    void currentAxisFromTheRunsExtremes() {
        QFETCH(double, largest);
        QFETCH(double, smallest);
        QFETCH(double, scale);
        QFETCH(QString, top);
        SimulatorState& s = t->state();
        s.RunMaxCurrent = largest;
        s.RunMinCurrent = smallest;
        // Only the plot and the two current labels are wired into the PlotSet, and Scaling writes
        // into those three.
        PlotSet plots;
        plots.Plot[0] = control<DrawingPanel>(*t, "Plot");
        plots.LablMaxCurrent = control<QLabel>(*t, "LablMaxCurrent");
        plots.LablMinCurrent = control<QLabel>(*t, "LablMinCurrent");
        QCOMPARE(Scaling(s, plots, CurrentAxisFrom::Extremes), scale);
        QCOMPARE(control<QLabel>(*t, "LablMaxCurrent")->text(), top);
        // The axis is symmetric, so the bottom label is the top label with a minus sign.
        QCOMPARE(control<QLabel>(*t, "LablMinCurrent")->text(), QLatin1Char('-') + top);
        QCOMPARE(control<DrawingPanel>(*t, "Plot")->scaleTop(), scale);
        // The left edge is -2.005 in every row, because it does not depend on the currents.
        QCOMPARE(control<DrawingPanel>(*t, "Plot")->scaleLeft(), -2.005);
    }

    void runsEqualThoseOfTheCore_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("algorithm");
        // The rate column is a bar position and the algorithm column a code for methodOfCode. For
        // the test to pass, code 5 must be the method that the AlgIntegeral item sets.
        QTest::newRow("page 1, slow") << 1 << 100 << 1;
        QTest::newRow("page 1, fastest") << 1 << 10000 << 1;
        QTest::newRow("page 2, integral") << 2 << 2500 << 5;
        QTest::newRow("page 3, background") << 3 << 7000 << 1;
    }
    void runsEqualThoseOfTheCore() {
        QFETCH(int, page);
        QFETCH(int, rate);
        QFETCH(int, algorithm);
        // The rate is set on page 1 before moving on, which works because the rate lasts through
        // the visit.
        ratebar()->setValue(rate);
        for (int p = 1; p < page; ++p) {
            // The integral item is triggered on the page just before the target page. For the
            // page-2 row that is page 1, so page 2 runs with it. Page 3 would reset it.
            if (p == page - 1 && algorithm != 1) {
                item("AlgIntegeral")->trigger(); // page 2 runs with the method chosen before it
            }
            t->BtnForward1_Click();
        }
        // The expected state is built independently: the catalogue entry's defaults, the bar
        // positions converted by the same rules the screen uses, and the page-dependent background
        // and HomRate[1].
        SimulatorState expected;
        applyMechanismDefaults(expected, tutorialCatalogue()[2]);
        expected.Ncycles = NcyclesBarRule.toValue(1);
        expected.ScanRate = RateBarRule.toValue(rate);
        expected.Temperature = TempBarRule.toValue(298);
        expected.ElectrodeDiameter = DiameterBarRule.toValue(400);
        expected.Capacitance = CapacitanceBarRule.toValue(50);
        expected.CellResistance = CellResBarRule.toValue(1000);
        expected.SimDiffCoef = DiffCoefBarRule.toValue(450);
        expected.ScanDirection = 1;
        expected.BackgroundOn = page == 3 ? 1 : 0;
        expected.HomRate[1] = page == 3 ? 0.0 : 1.0;
        expected.Algorithm = methodOfCode(algorithm);
        // The core run must finish. Its current and potential arrays are then compared with ==, so
        // the screen's run must match value for value.
        QVERIFY(CalculateIt(expected, RunVariant::Tutorial).finished());
        const SimulatorState& s = t->state();
        QCOMPARE(s.Algorithm, methodOfCode(algorithm));
        QVERIFY(s.Current == expected.Current);
        QVERIFY(s.Potential == expected.Potential);
        QCOMPARE(s.RunMaxCurrent, expected.RunMaxCurrent);
        QCOMPARE(s.RunMinCurrent, expected.RunMinCurrent);
        QVERIFY(plotted());
    }

    void textsFitTheirBoxes() {
        // The fastest rate and page 3 are set first, so the rate label and the page-3 texts are
        // measured in that state.
        ratebar()->setValue(10000);
        t->TutorPage3();
        for (QLabel* l : {control<QLabel>(*t, "Text1_1"), control<QLabel>(*t, "Text1_2"),
                          control<QLabel>(*t, "Text2_1"), control<QLabel>(*t, "Text3_1"),
                          control<QLabel>(*t, "Eqgiven1"), control<QLabel>(*t, "Eqgiven2"),
                          control<QLabel>(*t, "Eqgiven3"), control<QLabel>(*t, "Eqgiven4")}) {
            // For wrapping labels, the height needed at the label's own width must not exceed its
            // height.
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                     qPrintable(QStringLiteral("%1 needs %2 of %3 pixels")
                                    .arg(l->objectName())
                                    .arg(l->heightForWidth(l->width()))
                                    .arg(l->height())));
        }
        for (const char* name :
             {"Title1", "LablMaxCurrent", "LablMinCurrent", "LablMaxVolt", "LablMinVolt", "Label13",
              "Label34", "RateCaption", "ratelabl", "IconText"}) {
            QLabel* l = find<QLabel>(name);
            // For one-line labels, the preferred width must fit the label's width.
            QVERIFY2(l->sizeHint().width() <= l->width(), name);
        }
        // The symbol of the charging current covers the plain i left for it, on its line.
        const WordPlace symbol = wordPlace(control<QLabel>(*t, "Eqgiven1"), QStringLiteral("i"));
        // The word's box is in Eqgiven1's coordinates. Shifting it by the label's position puts it
        // in the same coordinates as Eqgiven5's geometry.
        const QRectF letter = symbol.box.translated(control<QLabel>(*t, "Eqgiven1")->pos());
        const QRectF cover = control<QLabel>(*t, "Eqgiven5")->geometry();
        QVERIFY(letter.left() >= cover.left() && letter.right() <= cover.right());
        // The baseline of that i must fall strictly inside the cover's vertical span.
        const double baseline = control<QLabel>(*t, "Eqgiven1")->y() + symbol.baseline;
        QVERIFY(baseline > cover.top() && baseline < cover.bottom());
        // The picture sizes are pinned so that a change to the artwork shows up here.
        QCOMPARE(control<QLabel>(*t, "Eqgiven5")->pixmap().size(), QSize(14, 16));
        QCOMPARE(control<QLabel>(*t, "Eqgiven6")->pixmap().size(), QSize(9, 8));
        QCOMPARE(control<QLabel>(*t, "Equation1")->pixmap().size(), QSize(81, 48));
        QCOMPARE(control<QLabel>(*t, "ImageRxn")->pixmap().size(), QSize(121, 73));
    }
};

QTEST_MAIN(TestParametersTutorial)
#include "tst_parameterstutorial.moc"
