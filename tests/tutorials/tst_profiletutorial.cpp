// The concentration-profile tutorial: its states and panels, the readout,
// a click drawing the profiles, the warning, the activity lists and their
// explanations, and bad or missing data files.

#include "ScreenTestSupport.h"
#include "core/ProfileExperiments.h"
#include "shell/DataFiles.h"
#include "shell/Layout.h"
#include "tutorials/ProfileTutorial.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

using namespace tarnix;
using test::control;
using test::shown;

namespace {

// Drives ProfileTutorial mostly through its public slots and state fields, with one real
// mouse-move event, and checks which panels show, label texts, drawn pixels and layout. Each test
// builds a fresh tutorial. init points the data directory at the shipped files and cleanup clears
// it, so tests that switch to a QTemporaryDir of hand-written files leave nothing behind. The
// usual order is Profile_Click(n) to leave the selection and load voltammogram n, then clicks on
// Plot1 that read the concentration file and draw on ConcPlot, then ButtonProf_Click to return to
// the selection. The helpers turn potentials, currents and concentrations into plot coordinates
// and pixel rows, so drawn output can be checked directly.
void writeFile(const QString& dir, const QString& name, const QByteArray& text) {
    QFile f(dir + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A small voltammogram: point 1 at +0.5 V, 2 at 0 V (cathodic), 3 at -0.5 V,
// 4 at 0 V on the way back (anodic); the fifth record is the unused one.
const QByteArray SmallCurve = "0.5,0\n0,0.01\n-0.5,0.004\n0,-0.008\n0.5,0\n";

// The profile of point 2: 50 steps of A at 0.0005 and of A- at 0.0001,
// between records of other points.
QByteArray smallProfiles() {
    // Each record reads point, species, step, concentration, as ProfileConc[species][step] in
    // clickDrawsTheProfiles bears out.
    QByteArray out = "1,1,1,0.0005\n";
    for (int s = 1; s <= 2; ++s) {
        for (int x = 1; x <= 50; ++x) {
            // Species 1 gets 0.0005 and species 2 gets 0.0001 at every step from 1 to 50, so the
            // drawn profiles are flat lines at two heights.
            out += QByteArray::number(2) + ',' + QByteArray::number(s) + ',' +
                   QByteArray::number(x) + ',' + (s == 1 ? "0.0005" : "0.0001") + '\n';
        }
    }
    // Point 4 gets no record at all, and the second click in clickDrawsTheProfiles relies on that
    // for its missing-profile message.
    return out + "3,1,1,0\n3,1,1,0\n";
}

// Moves the pointer over Plot1 to (x, y) in its coordinates and presses there.
void clickPlot(ProfileTutorial& t, double potential, double current) {
    // The plot's x coordinate is the negated potential, as readoutFollowsThePointer checks with
    // PointerPotential == -x, so the potential is flipped here. The press takes only the current,
    // so the potential comes from the pointer position set by the move.
    t.Plot1_MouseMove(-potential, current);
    t.Plot1_MouseDown(current);
}

// Whether a pixel of colour `c` (or close to it) lies in `column` within two
// rows of `row`.
bool inkNear(const QImage& img, int column, int row, const QColor& c) {
    // Rows are clamped to the image, so a row near the top or bottom edge never reads outside it.
    // The five-row band absorbs truncation in rowOfConcentration and the thickness of the line.
    for (int y = std::max(0, row - 2); y <= std::min(img.height() - 1, row + 2); ++y) {
        const QColor p = img.pixelColor(column, y);
        // Two colours count as close when their summed channel differences stay under 60. For
        // example, (10, 10, 140) against navy (0, 0, 128) gives 10 + 10 + 12 = 32.
        if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                std::abs(p.blue() - c.blue()) <
            60) {
            return true;
        }
    }
    return false;
}

// The pixel row of a concentration on the profile plot's fixed scale.
int rowOfConcentration(const QWidget* plot, double conc) {
    // The scale runs from 0.0006 at the top row to -0.0001 at the bottom, a span of 0.0007. On a
    // plot 350 pixels high, 0.0005 maps to row 50 and 0.0001 to row 250. The cast truncates toward
    // zero.
    return static_cast<int>((0.0006 - conc) / 0.0007 * plot->height());
}

// The lines of activity list `list` (1 … 3): Activity<list>_1 onwards.
std::vector<ClickLabel*> activityLines(const ProfileTutorial& t, int list) {
    std::vector<ClickLabel*> lines;
    // List 3 has five lines, and lists 1 and 2 have seven each.
    const int count = list == 3 ? 5 : 7;
    for (int i = 1; i <= count; ++i) {
        lines.push_back(control<ClickLabel>(t, QStringLiteral("Activity%1_%2").arg(list).arg(i)));
    }
    return lines;
}

// The hidden label holding the picture of voltammogram n (1 … 4).
QLabel* voltammogramPicture(const ProfileTutorial& t, int n) {
    return control<QLabel>(t, QStringLiteral("Rxn%1Volt").arg(n));
}

// Whether nothing is drawn on the white plot.
bool blank(QWidget* plot) {
    return test::isBlank(plot->grab().toImage(), Qt::white);
}

} // namespace

class TestProfileTutorial : public QObject {
    Q_OBJECT
private slots:
    // Every test starts from the shipped data files. Tests that need other files call
    // setDataDirectory themselves after this.
    void init() { setDataDirectory(QStringLiteral(TARNIX_DATA_DIR)); }
    // Clearing the directory after each test keeps the next test from using the path of a
    // QTemporaryDir, which is deleted when its test returns.
    void cleanup() { setDataDirectory(QString()); }

    void opensInTheSelection();
    void choosingEachVoltammogram();
    void readoutFollowsThePointer();
    void clickDrawsTheProfiles();
    void clickOffTheCurveWarns();
    void shippedFilesDrawAtEveryActivity();
    void explanationsFollowTheList();
    void missingAndBadFiles();
    void textsFitTheirBoxes();
};

void TestProfileTutorial::opensInTheSelection() {
    ProfileTutorial t;
    QCOMPARE(t.windowTitle(), QStringLiteral("Tarnix - Concentration profile tutorial."));
    QVERIFY(shown(control<QWidget>(t, "WinCV")) && shown(control<QWidget>(t, "WinIntroduction")));
    QVERIFY(!shown(control<QWidget>(t, "WinProfile")) &&
            !shown(control<QWidget>(t, "WinActivities1")) &&
            !shown(control<QWidget>(t, "WinResponse")));
    QVERIFY(!shown(control<QLabel>(t, "Warning")));
    // Before any pointer movement, the readout shows placeholder words rather than numbers.
    QCOMPARE(control<QLabel>(t, "CurrentCap")->text(), QStringLiteral("Value"));
    QCOMPARE(control<QLabel>(t, "UnitPot")->text(), QStringLiteral("Unit"));
    for (int n = 1; n <= 4; ++n) {
        auto* p = t.findChild<ClickPicture*>(QStringLiteral("Profile%1").arg(n));
        QVERIFY(p);
        QCOMPARE(p->pixmap().size(), QSize(141, 110));
    }
    QCOMPARE(control<ClickPicture>(t, "ButtonProf")->pixmap().size(), QSize(134, 33));
    QCOMPARE(control<ClickPicture>(t, "BtnBack1")->pixmap().size(), QSize(83, 33));
}

void TestProfileTutorial::choosingEachVoltammogram() {
    ProfileTutorial t;
    struct Case {
        int n, species, list;
    };
    // Each case gives voltammogram n, the number of species its profiles show, and the activity
    // list it brings up. Voltammograms 1 and 2 share list 1, 3 uses list 2 and 4 uses list 3.
    for (const Case c : {Case{1, 2, 1}, Case{2, 3, 1}, Case{3, 3, 2}, Case{4, 4, 3}}) {
        // One tutorial is reused for every case. ButtonProf_Click at the end of each pass returns
        // to the selection, so the next Profile_Click starts from there.
        t.Profile_Click(c.n);
        QCOMPARE(t.VoltFile, QStringLiteral("currfile%1.txt").arg(c.n));
        QCOMPARE(t.ConcFile, QStringLiteral("concfile%1.txt").arg(c.n));
        QCOMPARE(t.SpeciesShown, c.species);
        QVERIFY(!shown(control<QWidget>(t, "WinCV")) && shown(control<QWidget>(t, "WinProfile")));
        QVERIFY(!shown(control<QWidget>(t, "WinIntroduction")) &&
                shown(control<QWidget>(t, "WinActivities1")) &&
                !shown(control<QWidget>(t, "WinResponse")));
        for (int i = 0; i < 4; ++i) {
            // Exactly one reaction picture from Rxn1 to Rxn4 shows: the one matching n.
            QCOMPARE(shown(control(t, QStringLiteral("Rxn%1").arg(i + 1))), i == c.n - 1);
        }
        for (const auto* line : activityLines(t, 1)) {
            QCOMPARE(shown(line), c.list == 1);
        }
        for (const auto* line : activityLines(t, 2)) {
            QCOMPARE(shown(line), c.list == 2);
        }
        for (const auto* line : activityLines(t, 3)) {
            QCOMPARE(shown(line), c.list == 3);
        }
        // The point count read from the shipped file must equal that of the curve
        // profiles::runExperiment computes for the same n.
        QCOMPARE(t.CvPointCount, profiles::runExperiment(c.n).curve.pointCount());
        QVERIFY(!voltammogramPicture(t, c.n)->pixmap().isNull());
        // The voltammogram picture has exactly Plot1's size.
        QCOMPARE(voltammogramPicture(t, c.n)->pixmap().size(),
                 control<DrawingPanel>(t, "Plot1")->size());
        // No file message shows with the shipped files. The axis-label check below multiplies the
        // limit by 1000 and keeps one decimal: 0.01234 gives round(123.4) / 10 = 12.3.
        QVERIFY(!shown(control<QLabel>(t, "FileMessage")));
        // The axis labels show the largest current in µA.
        QCOMPARE(control<QLabel>(t, "CapMaxCurr")->text().toDouble(),
                 std::round(std::abs(t.CvCurrentLimit) * 1e4) / 10);
        t.ButtonProf_Click();
        QVERIFY(shown(control<QWidget>(t, "WinCV")) && !shown(control<QWidget>(t, "WinProfile")) &&
                shown(control<QWidget>(t, "WinIntroduction")));
    }
}

void TestProfileTutorial::readoutFollowsThePointer() {
    ProfileTutorial t;
    // Voltammogram 1 is loaded so that the readout has a curve to report on.
    t.Profile_Click(1);
    // A real pointer movement to the left edge of the voltammogram.
    const QPointF at(0, control<DrawingPanel>(t, "Plot1")->height() / 2.0);
    // A genuine QMouseEvent goes through Plot1's own event handling rather than the
    // Plot1_MouseMove slot. Its left edge at mid-height reads +2 V.
    QMouseEvent move(QEvent::MouseMove, at, control<DrawingPanel>(t, "Plot1")->mapToGlobal(at),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control<DrawingPanel>(t, "Plot1"), &move);
    // A whole number keeps a trailing point, so 2 shows as "2.".
    QCOMPARE(control<QLabel>(t, "PotentialCap")->text(), QStringLiteral("2."));
    QCOMPARE(control<QLabel>(t, "UnitPot")->text(), QStringLiteral("V"));
    QCOMPARE(control<QLabel>(t, "UnitCurr")->text(), QStringLiteral("\u00b5A"));
    // Each unit label sits 30 layout units to the right of its value label's right edge.
    QCOMPARE(leftOf(control<QLabel>(t, "UnitPot")),
             leftOf(control<QLabel>(t, "PotentialCap")) +
                 widthOf(control<QLabel>(t, "PotentialCap")) + 30);
    QCOMPARE(leftOf(control<QLabel>(t, "UnitCurr")), leftOf(control<QLabel>(t, "CurrentCap")) +
                                                         widthOf(control<QLabel>(t, "CurrentCap")) +
                                                         30);
    // Because a pixel position stands for the pointer, PointerPotential only has to lie within
    // 0.02 V of 2.
    QVERIFY(std::abs(t.PointerPotential - 2) < 0.02);

    struct Case {
        double x, y;
        const char* current;
        const char* potential;
    };
    // x is the plot coordinate, the negated potential: x = 0.5 reads "-.5", x = -1.234 reads
    // "1.23" and x = 2 reads "-2.". Currents show 1000 times the value to one decimal, with any
    // leading zero dropped, so 0.01234 reads "12.3" and -0.0005 reads "-.5".
    for (const Case c : {Case{0.5, 0.01234, "12.3", "-.5"}, Case{-1.234, -0.0005, "-.5", "1.23"},
                         Case{2, 0.0201, "20.1", "-2."}}) {
        t.Plot1_MouseMove(c.x, c.y);
        QCOMPARE(control<QLabel>(t, "CurrentCap")->text(), QString::fromLatin1(c.current));
        QCOMPARE(control<QLabel>(t, "PotentialCap")->text(), QString::fromLatin1(c.potential));
        // Set through the slot, the potential is the exact negation of x, with no pixel rounding.
        QCOMPARE(t.PointerPotential, -c.x);
    }
}

void TestProfileTutorial::clickDrawsTheProfiles() {
    // The hand-written files last only as long as this QTemporaryDir, which is within this test.
    QTemporaryDir dir;
    writeFile(dir.path(), QStringLiteral("currfile1.txt"), SmallCurve);
    writeFile(dir.path(), QStringLiteral("concfile1.txt"), smallProfiles());
    // The directory is set after the files are written and before Profile_Click loads the
    // voltammogram.
    setDataDirectory(dir.path());
    ProfileTutorial t;
    t.show();
    t.Profile_Click(1);
    // SmallCurve has five records but only four points count. The largest absolute current is
    // point 2's 0.01, which is above point 4's 0.008.
    QCOMPARE(t.CvPointCount, 4);
    QCOMPARE(t.CvCurrentLimit, 0.01);
    // Potential 0.005 with current 0.009 lies nearest point 2 at (0 V, 0.01), not point 4 at (0 V,
    // -0.008), so point 2's profiles are loaded.
    clickPlot(t, 0.005, 0.009); // near point 2, going down
    QVERIFY(!shown(control<QLabel>(t, "Warning")));
    QVERIFY(!shown(control<QLabel>(t, "FileMessage")));
    // DistancePoints counts the 50 steps of point 2's profile.
    QCOMPARE(t.DistancePoints, 50);
    QCOMPARE(t.ProfileConc[1][50], 0.0005);
    QCOMPARE(t.ProfileConc[2][1], 0.0001);

    // A black line at 0.0005 and a navy one at 0.0001 from the left edge
    // (step 1) to the right edge (step 50).
    const QImage img = control<DrawingPanel>(t, "ConcPlot")->grab().toImage();
    const int rowA = rowOfConcentration(control<DrawingPanel>(t, "ConcPlot"), 0.0005);
    const int rowA1 = rowOfConcentration(control<DrawingPanel>(t, "ConcPlot"), 0.0001);
    // Column 1 is step 1 at the left edge, and width - 2 is step 50 at the right. The middle
    // column checks the line between them.
    for (int column : {1, img.width() / 2, img.width() - 2}) {
        QVERIFY2(inkNear(img, column, rowA, Qt::black),
                 qPrintable(QStringLiteral("column %1").arg(column)));
        QVERIFY2(inkNear(img, column, rowA1, QColor(0, 0, 128)),
                 qPrintable(QStringLiteral("column %1").arg(column)));
        // No black ink at 0.0003, halfway between the two lines, so no other line is drawn across
        // the plot.
        QVERIFY(!inkNear(img, column,
                         rowOfConcentration(control<DrawingPanel>(t, "ConcPlot"), 0.0003),
                         Qt::black));
    }

    // Where both sweeps pass 0 V the height of the click picks the sweep.
    clickPlot(t, 0.0, -0.007);
    QVERIFY(blank(control<DrawingPanel>(t, "ConcPlot"))); // point 4 has no profile
    // Current -0.007 is nearer point 4's -0.008 than point 2's 0.01, so point 4 is chosen. Point 4
    // has no records, so a message names it instead of a profile being drawn.
    QVERIFY(shown(control<QLabel>(t, "FileMessage")));
    QVERIFY(control<QLabel>(t, "FileMessage")->text().contains(QStringLiteral("point 4")));
}

void TestProfileTutorial::clickOffTheCurveWarns() {
    ProfileTutorial t;
    t.show();
    t.Profile_Click(1);
    // On the shipped curve 1, -0.3 V at current 0.005 lies on the curve, so a profile is drawn and
    // no warning shows.
    clickPlot(t, -0.3, 0.005);
    QVERIFY(!shown(control<QLabel>(t, "Warning")));
    QVERIFY(!blank(control<DrawingPanel>(t, "ConcPlot")));
    clickPlot(t, 1.9, 0.0); // beyond the sweep's +1.2 V
    // A miss shows the warning and clears the profile drawn by the previous click.
    QVERIFY(shown(control<QLabel>(t, "Warning")));
    QCOMPARE(control<QLabel>(t, "Warning")->text(),
             QStringLiteral("You have not clicked on the curve."));
    QVERIFY(blank(control<DrawingPanel>(t, "ConcPlot")));
    // A good click after a miss hides the warning again.
    clickPlot(t, -0.3, 0.005);
    QVERIFY(!shown(control<QLabel>(t, "Warning")));
    clickPlot(t, 1.9, 0.0);
    // Returning to the selection also hides a warning left by a miss, and leaves the concentration
    // plot clear.
    t.ButtonProf_Click();
    QVERIFY(!shown(control<QLabel>(t, "Warning")));
    QVERIFY(blank(control<DrawingPanel>(t, "ConcPlot")));
}

void TestProfileTutorial::shippedFilesDrawAtEveryActivity() {
    // Each activity's point of each shipped voltammogram, clicked where it is
    // drawn, gives that point's profiles of every species shown.
    ProfileTutorial t;
    t.show();
    // ButtonProf_Click before each choice returns to the selection. On the first pass the tutorial
    // is already there.
    for (int n = 1; n <= 4; ++n) {
        t.ButtonProf_Click();
        t.Profile_Click(n);
        // For voltammogram n, activityMarks gives the curve point each activity refers to.
        // Clicking at that point's own potential and current must land on it.
        for (const profiles::ActivityMark& m : profiles::activityMarks(t.Cv, n)) {
            const auto k = static_cast<std::size_t>(m.point);
            clickPlot(t, t.Cv.potential[k], t.Cv.current[k]);
            QVERIFY(!shown(control<QLabel>(t, "Warning")));
            QVERIFY(!shown(control<QLabel>(t, "FileMessage")));
            // Every shipped profile loads with profiles::ProfileSteps steps.
            QCOMPARE(t.DistancePoints, profiles::ProfileSteps);
            for (int s = 1; s <= t.SpeciesShown; ++s) {
                // Step 1 of each species from 1 to SpeciesShown must hold a finite concentration.
                QVERIFY(std::isfinite(t.ProfileConc[static_cast<std::size_t>(s)][1]));
            }
        }
    }
}

void TestProfileTutorial::explanationsFollowTheList() {
    ProfileTutorial t;
    // Voltammogram 4 brings up list 3, so Activity_Click(3, 2) picks that list's second line.
    t.Profile_Click(4);
    t.Activity_Click(3, 2);
    // The explanation replaces the activity list on the screen.
    QVERIFY(!shown(control<QWidget>(t, "WinActivities1")) &&
            shown(control<QWidget>(t, "WinResponse")));
    QVERIFY(
        control<QLabel>(t, "TextResponse")->text().contains(QStringLiteral("A<sup>2\u2212</sup>")));
    // The explanation sits at layout position (75, 1095), which pxPoint converts to pixels.
    QCOMPARE(control<QLabel>(t, "TextResponse")->pos(), pxPoint(75, 1095));
    // The plot keeps working while an explanation shows.
    clickPlot(t, t.Cv.potential[100], t.Cv.current[100]);
    // A good click neither raises the warning nor swaps the explanation back to the list.
    QVERIFY(!shown(control<QLabel>(t, "Warning")) && shown(control<QWidget>(t, "WinResponse")));

    t.ButtonProf_Click();
    // Choosing a voltammogram again brings back the activity list, even though an explanation was
    // showing.
    t.Profile_Click(1);
    QVERIFY(shown(control<QWidget>(t, "WinActivities1")) &&
            !shown(control<QWidget>(t, "WinResponse")));
    t.Activity_Click(1, 2);
    const QString text = control<QLabel>(t, "TextResponse")->text();
    // In list 1 the species carries a single negative charge, and "2−" appears nowhere in the
    // text.
    QVERIFY(text.contains(QStringLiteral("A<sup>\u2212</sup>")));
    QVERIFY(!text.contains(QStringLiteral("2\u2212")));
    t.BtnBack1_Click();
    QVERIFY(shown(control<QWidget>(t, "WinActivities1")) &&
            !shown(control<QWidget>(t, "WinResponse")));

    // Activity 3 of list 1 names no charged species.
    t.Activity_Click(1, 3);
    QVERIFY(!control<QLabel>(t, "TextResponse")->text().contains(QStringLiteral("<sup>")));

    // Activities 6 and 7 of list 1 depend on the voltammogram.
    for (int a : {6, 7}) {
        t.ButtonProf_Click();
        t.Profile_Click(1);
        // explanation(list, a) gives the text for the voltammogram chosen at the time, so the same
        // line can read differently for 1 and for 2.
        const QString reversible = t.explanation(1, a);
        t.ButtonProf_Click();
        t.Profile_Click(2);
        const QString irreversible = t.explanation(1, a);
        QVERIFY(reversible != irreversible);
        QVERIFY(irreversible.contains(QStringLiteral("B")));
        // The spaces around B keep a capital B inside another word from failing the reversible
        // check. The irreversible text only has to contain the letter.
        QVERIFY(!reversible.contains(QStringLiteral(" B ")));
    }
    // The loop leaves voltammogram 2 chosen, so this checks the activity 6 text for voltammogram
    // 2.
    QVERIFY(t.explanation(1, 6).contains(QStringLiteral("irreversible chemical step")));

    // Every line of every list has an explanation.
    for (auto [list, count] : {std::pair{1, 7}, std::pair{2, 7}, std::pair{3, 5}}) {
        for (int a = 1; a <= count; ++a) {
            QVERIFY(!t.explanation(list, a).isEmpty());
        }
    }
}

void TestProfileTutorial::missingAndBadFiles() {
    QTemporaryDir dir;
    // An empty QTemporaryDir holds neither file, so the first load fails.
    setDataDirectory(dir.path());
    ProfileTutorial t;
    t.show();

    // Missing voltammogram: a message naming it, nothing drawn, clicks do nothing.
    t.Profile_Click(1);
    // While the file message shows, Label3 is hidden.
    QVERIFY(shown(control<QLabel>(t, "FileMessage")) && !shown(control<QLabel>(t, "Label3")));
    QVERIFY(control<QLabel>(t, "FileMessage")
                ->text()
                .contains(QStringLiteral("currfile1.txt is missing")));
    // A failed load leaves no points and no picture.
    QCOMPARE(t.CvPointCount, 0);
    QVERIFY(voltammogramPicture(t, 1)->pixmap().isNull());
    // With no curve, a click neither warns nor draws.
    clickPlot(t, 0.0, 0.0);
    QVERIFY(!shown(control<QLabel>(t, "Warning")));
    QVERIFY(blank(control<DrawingPanel>(t, "ConcPlot")));
    t.ButtonProf_Click();
    // Returning to the selection hides the message.
    QVERIFY(shown(control<QWidget>(t, "WinCV")) && !shown(control<QLabel>(t, "FileMessage")));

    struct Case {
        const char* name;
        QByteArray curve;   // currfile2.txt
        QByteArray profile; // concfile2.txt; empty: left out
        const char* message;
    };
    // The first two cases write a placeholder concfile2.txt, so only the voltammogram's fault can
    // be reported. The third case writes a usable voltammogram and no profile file.
    const QList<Case> cases{
        {"empty voltammogram", "", "x", "currfile2.txt cannot be used: it holds no numbers"},
        {"word in voltammogram", "0.5,0\n0,abc\n1,1\n", "x", "line 2: \"abc\" is not a number"},
        {"profiles missing", SmallCurve, {}, "concfile2.txt is missing"},
    };
    for (const Case& c : cases) {
        writeFile(dir.path(), QStringLiteral("currfile2.txt"), c.curve);
        // Each case removes concfile2.txt first, so a file from the previous case cannot carry
        // over.
        QFile::remove(dir.path() + QStringLiteral("/concfile2.txt"));
        if (!c.profile.isEmpty()) {
            writeFile(dir.path(), QStringLiteral("concfile2.txt"), c.profile);
        }
        t.ButtonProf_Click();
        t.Profile_Click(2);
        // On failure, the output names the case and the message actually shown.
        QVERIFY2(
            shown(control<QLabel>(t, "FileMessage")) &&
                control<QLabel>(t, "FileMessage")->text().contains(QString::fromUtf8(c.message)),
            qPrintable(
                QStringLiteral("%1: %2").arg(c.name, control<QLabel>(t, "FileMessage")->text())));
    }

    // A bad profile file shows its fault at the click; the plot stays clear.
    writeFile(dir.path(), QStringLiteral("currfile2.txt"), SmallCurve);
    writeFile(dir.path(), QStringLiteral("concfile2.txt"),
              "2,1,1,0.0005\n2,17,1,0\n2,1,2,0.0005\n");
    t.ButtonProf_Click();
    t.Profile_Click(2);
    // Choosing the voltammogram does not read the profile file, so no message shows yet. Its fault
    // appears only at the click on point 2, (0 V, 0.01).
    QVERIFY(!shown(control<QLabel>(t, "FileMessage")));
    clickPlot(t, 0.0, 0.01);
    QVERIFY(shown(control<QLabel>(t, "FileMessage")));
    QVERIFY(
        control<QLabel>(t, "FileMessage")
            ->text()
            .contains(QStringLiteral("concfile2.txt cannot be used: line 2: species number 17")));
    QVERIFY(blank(control<DrawingPanel>(t, "ConcPlot")));
    // The screen stays usable.
    t.ButtonProf_Click();
    QVERIFY(shown(control<QWidget>(t, "WinCV")));
}

void TestProfileTutorial::textsFitTheirBoxes() {
    ProfileTutorial t;
    // A label fits when the height it needs at its own width is within its height and, unless it
    // wraps, its one-line width fits as well.
    const auto fits = [](const QLabel* l) {
        return l->heightForWidth(l->width()) <= l->height() &&
               (l->wordWrap() || l->sizeHint().width() <= l->width());
    };
    QList<QLabel*> labels{control<QLabel>(t, "Label18"), control<QLabel>(t, "TextQ1_1_1"),
                          control<QLabel>(t, "Warning"), control<QLabel>(t, "Label3"),
                          control<QLabel>(t, "Label11"), control<QLabel>(t, "Label12"),
                          control<QLabel>(t, "Label13"), control<QLabel>(t, "Label6")};
    for (auto* l : activityLines(t, 1)) {
        labels.append(l);
    }
    for (auto* l : activityLines(t, 2)) {
        labels.append(l);
    }
    for (auto* l : activityLines(t, 3)) {
        labels.append(l);
    }
    for (QLabel* l : labels) {
        QVERIFY2(fits(l), qPrintable(l->objectName()));
    }
    // The lines of a list do not run into each other.
    const auto apart = [](const auto& lines) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // QRect::bottom() is inclusive, so a line whose bottom row equals the next line's top
            // row counts as touching.
            if (lines[i - 1]->geometry().bottom() >= lines[i]->geometry().top()) {
                return false;
            }
        }
        return true;
    };
    QVERIFY(apart(activityLines(t, 1)) && apart(activityLines(t, 2)) && apart(activityLines(t, 3)));
    // Every explanation fits the response box, whichever voltammogram chose it.
    for (int n : {1, 2, 3, 4}) {
        t.ButtonProf_Click();
        t.Profile_Click(n);
        // Voltammograms 1 and 2 use list 1, 3 uses list 2 and 4 uses list 3, as in
        // choosingEachVoltammogram.
        const int list = n <= 2 ? 1 : n - 1;
        for (int a = 1; a <= (list == 3 ? 5 : 7); ++a) {
            t.Activity_Click(list, a);
            QVERIFY2(fits(control<QLabel>(t, "TextResponse")),
                     qPrintable(QStringLiteral("%1/%2").arg(list).arg(a)));
        }
    }
    // The longest file message fits its box.
    setDataDirectory(QStringLiteral("/a/rather/long/folder/name/where/a/teacher/might/keep/the/"
                                    "data/files/of/the/tutorial"));
    // With this long folder name as the data directory, choosing voltammogram 4 shows the file
    // message for that folder. cleanup restores the directory afterwards.
    t.ButtonProf_Click();
    t.Profile_Click(4);
    QVERIFY2(fits(control<QLabel>(t, "FileMessage")),
             qPrintable(control<QLabel>(t, "FileMessage")->text()));
}

QTEST_MAIN(TestProfileTutorial)
#include "tst_profiletutorial.moc"
