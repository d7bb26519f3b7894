// The detailed view's analysis: the theory window, the live concentration
// profiles and the keyboard cursor along the curve.

#include "core/Catalogue.h"
#include "core/RunDriver.h"
#include "display/DetailedView.h"
#include "display/LiveProfiles.h"
#include "display/Readings.h"
#include "display/TheoryPanel.h"
#include "shell/DrawingPanel.h"

#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include <memory>

using namespace tarnix;

namespace {

// Catalogue entries are indexed from 0 and mechanism numbers from 1, hence mechanism - 1; a run
// that does not finish returns nullptr, which callers check with QVERIFY.
std::unique_ptr<SimulatorState> finishedRun(int mechanism, double homRate = 0) {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[static_cast<std::size_t>(mechanism - 1)]);
    // Mechanisms without homogeneous rates keep their HomRate untouched, so the homRate argument
    // is ignored for them.
    if (s->NumHomRates > 0) {
        s->HomRate[1] = homRate;
    }
    if (!CalculateIt(*s).finished()) {
        return nullptr;
    }
    return s;
}

// The row is found by its label in column 0, and a missing label returns the "(no row)" text so
// that a comparison fails with a readable value; both items are dereferenced unchecked, so every
// row needs items in column 0 and in the asked column.
QString cell(QTableWidget* t, const QString& quantity, int column) {
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->item(r, 0)->text() == quantity) {
            return t->item(r, column)->text();
        }
    }
    return QStringLiteral("(no row)");
}

// The profiles window of a mechanism-3 run with a slow follow-up reaction, on screen.
struct ShownProfiles {
    // run is built first, from the member initializer, so that open() can test it before showing
    // anything.
    std::unique_ptr<SimulatorState> run = finishedRun(3, 0.05);
    QWidget host;
    // window must be declared after host: it is built with host as its parent, and members are
    // destroyed in reverse order, so window goes before host, which would otherwise try to delete
    // it.
    LiveProfiles window{&host};

    // Returns false if the run did not finish or showRun refused it; otherwise it shows the window
    // and waits until it is exposed.
    bool open() {
        if (!run || !window.showRun(*run)) {
            return false;
        }
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

// QtTest runs each private slot as its own test case, and QTEST_MAIN below drives them.
class AnalysisTest : public QObject {
    Q_OBJECT

private slots:
    // One row per quantity with theory where it applies and "does not apply" where it does
    // not; every sentence fits its row.
    void theoryRowsPerMechanismFamily() {
        struct Row {
            int mechanism;
            double homRate;
            bool applies;     // single-couple theory for the peaks
            bool kineticLine; // a row for k tau
        };
        // Mechanism 3 with a follow-up rate of 0.1 is the only row that gets a k tau line;
        // mechanisms 2 and 5 have no single-couple theory.
        const Row rows[] = {
            {1, 0, true, false}, {3, 0.1, true, true}, {2, 0, false, false}, {5, 0, false, false}};
        for (const Row& r : rows) {
            auto s = finishedRun(r.mechanism, r.homRate);
            QVERIFY(s);
            QWidget host;
            TheoryPanel panel(&host);
            panel.showRun(*s);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            QCoreApplication::processEvents(); // rows follow the laid-out width
            auto* table = panel.findChild<QTableWidget*>(QStringLiteral("TheoryTable"));
            QVERIFY(table);
            // Column 2 holds the theory value; when it applies it must end in µA, column 1 must
            // not begin with an em dash, and the return/forward row must have a theory value.
            const QString theory = cell(table, QStringLiteral("Forward peak current"), 2);
            if (r.applies) {
                QVERIFY2(theory.endsWith(QStringLiteral("\u00b5A")), qPrintable(theory));
                QVERIFY(!cell(table, QStringLiteral("Forward peak current"), 1)
                             .startsWith(QStringLiteral("\u2014")));
                QCOMPARE(cell(table, QStringLiteral("Return / forward peak"), 2).isEmpty(), false);
            } else {
                QCOMPARE(theory, QString::fromLatin1(DoesNotApply));
                QCOMPARE(cell(table, QStringLiteral("Peak separation \u0394Ep"), 2),
                         QString::fromLatin1(DoesNotApply));
            }
            // Comparing column 0 with its own label tests whether the row exists, because cell
            // returns "(no row)" when it is missing.
            QCOMPARE(cell(table, QStringLiteral("Kinetic parameter k\u03c4"), 0) ==
                         QStringLiteral("Kinetic parameter k\u03c4"),
                     r.kineticLine);
            QCOMPARE(cell(table, QStringLiteral("Charging current"), 2),
                     QString::fromLatin1(DoesNotApply)); // background off
            auto* regime = panel.findChild<QLabel*>(QStringLiteral("TheoryRegime"));
            QVERIFY(regime->text().contains(r.applies ? QStringLiteral("Reversible")
                                                      : QStringLiteral("does not apply")));
            // No cell's text is cut: each fits its column's width and its row's height.
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QFontMetrics fm(table->font());
                    // The cell's text rectangle: the style's item margin on either side.
                    const int margin =
                        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) +
                        1;
                    const int width = table->columnWidth(c) - 2 * margin;
                    // The 10000-pixel rectangle leaves the height free, so word wrap gives the
                    // height the text needs, which is then compared with the row's height.
                    const QRect needed = fm.boundingRect(
                        QRect(0, 0, width, 10000), Qt::TextWordWrap, table->item(row, c)->text());
                    QVERIFY2(
                        needed.width() <= width && needed.height() <= table->rowHeight(row),
                        qPrintable(table->item(row, c)->text() + QStringLiteral(" %1x%2 in %3x%4")
                                                                     .arg(needed.width())
                                                                     .arg(needed.height())
                                                                     .arg(width)
                                                                     .arg(table->rowHeight(row))));
                }
            }
        }
    }

    // A click on the curve shows the profiles of the nearest point of the run.
    void clickShowsProfilesOfTheNearestPoint() {
        ShownProfiles shown;
        QVERIFY(shown.open());
        LiveProfiles& w = shown.window;
        // The window opens on the run's first point.
        QCOMPARE(w.pointShown(), 0);
        auto* view = w.findChild<QChartView*>(QStringLiteral("ProfilesVoltammogram"));
        for (int k : {37, 140}) {
            const QPoint at = view->mapFrom(&w, w.voltammogramPosition(k));
            // The click lands one pixel to the right of the point, so the window has to find the
            // nearest point rather than hit it exactly.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at + QPoint(1, 0));
            // Several points may share a pixel: the one shown lies on it.
            const QPoint shown = w.voltammogramPosition(w.pointShown());
            // Positions are compared instead of indices, because the nearest point may be a
            // neighbour drawn at the same pixel.
            QVERIFY2((shown - w.voltammogramPosition(k)).manhattanLength() <= 2,
                     qPrintable(QString::number(w.pointShown())));
            // The profiles drawn are the recorded ones of that point, in mM.
            auto* chart = w.findChild<QChartView*>(QStringLiteral("ProfilesChart"))->chart();
            // Species 1 to 3 map in order to the chart's first three series; the value at index 4
            // must be the recorded profile scaled by 1000.
            for (int sp = 1; sp <= 3; ++sp) {
                const auto* series = static_cast<QLineSeries*>(chart->series()[sp - 1]);
                const auto profile = w.history()->profile(w.pointShown(), sp);
                QCOMPARE(series->count(), static_cast<int>(profile.size()));
                QCOMPARE(series->at(4).y(), profile[4] * 1000);
            }
            // The diffusion layer is drawn as a line of exactly two points.
            QCOMPARE(series(chart, "DiffusionLayer")->count(), 2);
        }
    }

    // A rubber band over the profiles zooms in, Reset Zoom shows all again, and
    // the diffusion layer's line keeps its height meanwhile.
    void profilesZoomAndReset() {
        ShownProfiles shown;
        QVERIFY(shown.open());
        LiveProfiles& w = shown.window;
        auto* view = w.findChild<QChartView*>(QStringLiteral("ProfilesChart"));
        auto* x = static_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).front());
        const double full = x->max();
        const QRectF plot = view->chart()->plotArea();
        // The band is mapped from chart coordinates through the scene into view coordinates; it
        // spans the first quarter of the plot's width, so the zoomed maximum must fall below half
        // the full range.
        const QPoint from = view->mapFromScene(view->chart()->mapToScene(plot.topLeft()));
        const QPoint to = view->mapFromScene(
            view->chart()->mapToScene(plot.topLeft() + QPointF(plot.width() / 4, plot.height())));
        // The 2-pixel inset keeps the press and the release inside the plot area.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from + QPoint(2, 2));
        QTest::mouseMove(view->viewport(), to - QPoint(2, 2));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to - QPoint(2, 2));
        QVERIFY2(x->max() < full / 2, qPrintable(QString::number(x->max())));
        // Stepping gives the diffusion layer a height, and the test records its top while zoomed.
        w.step(5);
        const auto* layer = series(view->chart(), "DiffusionLayer");
        const double top = layer->at(1).y();
        QVERIFY(top > 0);
        w.findChild<QPushButton*>(QStringLiteral("ProfilesResetZoom"))->click();
        QCOMPARE(x->max(), full);
        // After the reset and another step, the layer's top must match the value it had while
        // zoomed.
        w.step(1);
        QCOMPARE(layer->at(1).y(), top);
    }

    // Play runs to the last point of the run with the marker following, then stops.
    void animationReachesTheLastPoint() {
        auto s = finishedRun(1);
        QWidget host;
        LiveProfiles w(&host);
        QVERIFY(w.showRun(*s));
        w.show();
        int followed = 0;
        // One pointChanged per step from 0 to the last point gives pointCount - 1 signals, with
        // none for the starting point.
        connect(&w, &LiveProfiles::pointChanged, this, [&] { ++followed; });
        w.play();
        QVERIFY(w.playing());
        // Polls for up to 30 s; after that, playback must have stopped on its own.
        QTRY_COMPARE_WITH_TIMEOUT(w.pointShown(), w.pointCount() - 1, 30000);
        QVERIFY(!w.playing());
        QCOMPARE(followed, w.pointCount() - 1);
        auto* chart = w.findChild<QChartView*>(QStringLiteral("ProfilesVoltammogram"))->chart();
        // The marker is the chart's last series, a scatter series whose only point tracks the
        // shown point.
        auto* marker = qobject_cast<QScatterSeries*>(chart->series().back());
        QVERIFY(marker);
        // The last shown point's marker sits at index 200 of the first cycle's potentials.
        QCOMPARE(marker->at(0).x(), s->Potential[0][200]);
    }

    // Left and Right step along the curve, in the detailed view and in the profiles window.
    void keyboardStepsAlongTheCurve() {
        auto s = finishedRun(1);
        QWidget host;
        // The host is sized so that the view has a laid-out area to draw and take keys in.
        host.resize(700, 500);
        DetailedView view(&host);
        host.show();
        view.show();
        view.showRun(*s);
        auto* plot = view.findChild<DrawingPanel*>(QStringLiteral("Plot(1)"));
        // The plot gets a scale before any keys are sent.
        plot->setScale(-1, 0.02, 1, -0.02);
        plot->setFocus();
        // With no cursor at -1, the first Right lands on point 0, so three presses reach 2.
        QCOMPARE(view.cursorPoint(), -1);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(plot, Qt::Key_Right);
        }
        QCOMPARE(view.cursorPoint(), 2);
        QTest::keyClick(plot, Qt::Key_Left);
        QCOMPARE(view.cursorPoint(), 1);
        auto* current = view.findChild<QLabel*>(QStringLiteral("CurrentCap"));
        auto* potential = view.findChild<QLabel*>(QStringLiteral("PotentialCap"));
        // Cursor point 1 reads array index 2, the same one-step offset that matches the last
        // cursor point 199 with index 200 in the animation test.
        QCOMPARE(current->text(), QString::fromStdString(pointerCurrentText(s->Current[0][2])));
        QCOMPARE(potential->text(), QString::fromStdString(potentialText(s->Potential[0][2])));
        QTest::keyClick(plot, Qt::Key_End);
        QCOMPARE(view.cursorPoint(), 199);
        // The cursor stops at the last point instead of wrapping.
        QTest::keyClick(plot, Qt::Key_Right); // stays at the end
        QCOMPARE(view.cursorPoint(), 199);

        LiveProfiles* profiles = view.profilesWindow();
        profiles->show();
        QVERIFY(QTest::qWaitForWindowExposed(profiles));
        // The window is activated so that it receives the key clicks.
        profiles->activateWindow();
        QTest::keyClick(profiles, Qt::Key_Right);
        QTest::keyClick(profiles, Qt::Key_Right);
        QCOMPARE(profiles->pointShown(), 2);
        // The profiles window and the view share one cursor, so stepping in the window moves the
        // view's cursor too.
        QCOMPARE(view.cursorPoint(), 2); // the view's cursor follows the profiles
        QTest::keyClick(profiles, Qt::Key_End);
        QCOMPARE(profiles->pointShown(), 199);
        QTest::keyClick(profiles, Qt::Key_Home);
        QCOMPARE(profiles->pointShown(), 0);
    }

    // The view's own commands and the profiles window's texts fit their boxes.
    void textsFitTheirBoxes() {
        auto s = finishedRun(3, 0.05);
        QWidget host;
        host.resize(700, 500);
        DetailedView view(&host);
        host.show();
        view.show();
        view.showRun(*s);
        // Raising Ncycles on the finished run and showing it again rebuilds the legend with four
        // cycle entries.
        s->Ncycles = 4; // the legend names every cycle's colour
        view.showRun(*s);
        auto* legend = view.findChild<QLabel*>(QStringLiteral("CycleLegend"));
        // The legend is rich text, and the non-breaking space keeps "Cycle 4" from wrapping
        // between its words.
        QVERIFY(legend->text().contains(QStringLiteral("Cycle&nbsp;4")));
        for (const char* name : {"TheoryCommand", "ProfilesCommand", "CycleLegend"}) {
            auto* l = view.findChild<QLabel*>(QLatin1String(name));
            QVERIFY(l && l->isVisible());
            const QRect box = l->contentsRect();
            // Word-wrapped labels must fit their height at the box's width; other labels must fit
            // their one-line width.
            QVERIFY2(l->wordWrap() ? l->heightForWidth(box.width()) <= box.height()
                                   : l->sizeHint().width() <= box.width(),
                     name);
        }
        LiveProfiles* profiles = view.profilesWindow();
        profiles->show();
        QVERIFY(QTest::qWaitForWindowExposed(profiles));
        // The labels are measured while they hold the last point's values.
        profiles->showPoint(profiles->pointCount() - 1);
        for (QLabel* l : profiles->findChildren<QLabel*>()) {
            if (l->isVisible()) {
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                         qPrintable(l->text()));
            }
        }
    }

private:
    // Finds a series by objectName, or returns nullptr; the static_cast assumes the named series
    // is a QLineSeries.
    static QLineSeries* series(QChart* chart, const char* name) {
        for (QAbstractSeries* s : chart->series()) {
            if (s->objectName() == QLatin1String(name)) {
                return static_cast<QLineSeries*>(s);
            }
        }
        return nullptr;
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(AnalysisTest)
#include "tst_analysis.moc"
