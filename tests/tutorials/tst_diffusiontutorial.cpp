// The diffusion tutorial: its two pages and the strip, the scroll bars and the
// random-walk demonstration they drive, and the movie drawn from its walk.

#include "ScreenTestSupport.h"
#include "shell/DrawingPanel.h"
#include "shell/Layout.h"
#include "shell/ScrollBar.h"
#include "tutorials/DiffusionTutorial.h"
#include "tutorials/MoviePanel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <cstdlib>

using namespace tarnix;
using test::click;
using test::control;

namespace {

// Rebuilds the style option the bar paints with, so subControlRect returns the same arrow, trough
// or thumb rectangle the style uses for the bar. Its centre is the point the tests click. Without
// the range and sliderPosition, the thumb and the two trough halves would be placed wrongly.
QPoint partCentre(ScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

// Which controls show, in the order of shownSet().
using Row = std::array<bool, 11>;
// Reads each control's own hidden flag, so the result holds before the window is ever shown, as in
// opensAtPageOne.
Row shownSet(const DiffusionTutorial& t) {
    return {!control<QLabel>(t, "Text1_1")->isHidden(),
            !control<QLabel>(t, "Text1_2")->isHidden(),
            !control<QLabel>(t, "Text1_3")->isHidden(),
            !control<QLabel>(t, "Rxn1_1")->isHidden(),
            !control<MoviePanel>(t, "moviepicture")->isHidden(),
            !control<ClickPicture>(t, "BtnMoviePlay")->isHidden(),
            !control<QLabel>(t, "Text2_1")->isHidden(),
            !control<QLabel>(t, "Text2_2")->isHidden(),
            !control<QLabel>(t, "Text2_3")->isHidden(),
            !control<ClickPicture>(t, "BtnBack1")->isHidden(),
            !control<ClickPicture>(t, "BtnForward1")->isHidden()};
}
//                texts 1      rxn    movie  play   texts 2              back   forward
const Row PageOne{true, true, true, true, true, true, false, false, false, false, true};
// Every flag here is the opposite of PageOne's: the two pages share none of these controls, and
// the back and forward buttons swap.
const Row PageTwo{false, false, false, false, false, false, true, true, true, true, false};

// The page-2 demonstration controls, checked all at once by groupVisible.
const char* const Group[] = {"TitleBulk",  "TitleReduced", "PlotBulk", "PlotProduct", "Image1",
                             "Image2",     "Image3",       "Image4",   "Label8",      "Label10",
                             "Label9",     "Label7",       "Label1",   "Label3",      "Label2",
                             "Label14",    "molecsbar",    "Label4",   "Label12",     "Label5",
                             "exptimebar", "exptime"};

// isVisibleTo(&t) asks whether the control would show once t shows, so an unshown window can be
// checked. A missing name also counts as a failure. The first failure stops the loop and is logged
// by name.
bool groupVisible(const DiffusionTutorial& t, bool visible) {
    for (const char* name : Group) {
        auto* w = t.findChild<QWidget*>(QString::fromLatin1(name));
        if (w == nullptr || w->isVisibleTo(&t) != visible) {
            qWarning("%s", name);
            return false;
        }
    }
    return true;
}

// Counts the calculations: each one takes a fresh generator.
struct CountingSource {
    // The counter sits behind a shared_ptr so the lambda handed to the tutorial, which captures
    // its own copy, increments the same int the test reads. It stays alive as long as the tutorial
    // keeps the lambda. install can be const because only the pointee changes.
    std::shared_ptr<int> made = std::make_shared<int>(0);
    void install(DiffusionTutorial& t) const {
        // Each call counts one calculation, then passes on a generator from clockSeededUniform.
        t.setUniformSource([made = made] {
            ++*made;
            return clockSeededUniform();
        });
    }
};

// Columns of the panel's picture that hold a pixel of about colour c,
// leftmost and rightmost (-1 for none).
std::pair<int, int> columnsWith(QWidget* panel, const QColor& c) {
    // grab renders the widget into a pixmap, so this also works for a window that has not been
    // shown.
    const QImage img = panel->grab().toImage();
    // A pixel matches when each channel is within 40 of c. For example, (200, 30, 10) matches
    // MovieRed (230, 0, 0): the channels differ by 30, 30 and 10.
    const auto like = [&c](QColor p) {
        return std::abs(p.red() - c.red()) <= 40 && std::abs(p.green() - c.green()) <= 40 &&
               std::abs(p.blue() - c.blue()) <= 40;
    };
    int first = -1, last = -1;
    // Columns are scanned left to right. One hit settles a column, hence the break. first is set
    // only once, while last is overwritten by each matching column.
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height(); ++y) {
            if (like(img.pixelColor(x, y))) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The screen shown at page 2, ready for the pointer.
bool showPageTwo(DiffusionTutorial& t) {
    t.show();
    t.Page2();
    // Waiting for exposure gives the scroll bars real geometry for partCentre and real mouse
    // delivery.
    return QTest::qWaitForWindowExposed(&t);
}

MoviePanel* movieOf(const DiffusionTutorial& t) {
    return t.findChild<MoviePanel*>(QStringLiteral("moviepicture"));
}

// The movie's red, matched through columnsWith's tolerance of 40.
const QColor MovieRed(230, 0, 0);

} // namespace

class TestDiffusionTutorial : public QObject {
    Q_OBJECT
private slots:
    void opensAtPageOneWithTheDemonstrationDrawn();
    void pagesAndStrip();
    void timeBarArrowsAndTrough();
    void draggingTheTimeBarRedrawsOnlyOnRelease();
    void moleculeBarSetsTheCount();
    void productCurveAndDots();
    void moviePlaysAndTheButtonRestartsIt();
    void movieShowsTheSeededWalk();
    void textsAndPictures();
    void menuOpensTheMainMenu();
};

void TestDiffusionTutorial::opensAtPageOneWithTheDemonstrationDrawn() {
    DiffusionTutorial t;
    QCOMPARE(t.windowTitle(), QStringLiteral("Tarnix - At the surface"));
    QCOMPARE(t.size(), pxSize(9480, 6720));
    QCOMPARE(shownSet(t), PageOne);
    QVERIFY(groupVisible(t, false));
    // The movie's controller is there, and never shows.
    QVERIFY(t.findChild<QObject*>(QStringLiteral("MMControl1")) != nullptr);
    QVERIFY(t.findChild<QWidget*>(QStringLiteral("MMControl1")) == nullptr);
    // The readouts and the model start at 2 ms and 500 molecules, agreeing with both bars.
    QCOMPARE(control<QLabel>(t, "exptime")->text(), QStringLiteral("2"));
    QCOMPARE(t.MoleculeCount, 500.0);
    QCOMPARE(control<ScrollBar>(t, "molecsbar")->value(), 500);
    QCOMPARE(control<ScrollBar>(t, "exptimebar")->value(), 2);
    // Drawn while hidden: 500 molecules at 2 ms.
    QCOMPARE(t.counts().ProductCount[0], 187.5f);
    // At 500 molecules the curve's first point is 187.5 / 4 = 46.875, while productCurveAndDots
    // shows it at 187.5 for 2000 molecules. The ratio matches 500 / 2000.
    QCOMPARE(t.productCurve()[0], QPointF(0, 187.5 / 4));
    // Grey dots in the bulk plot and red dots in the product plot are already painted, although
    // the window is not shown.
    QVERIFY(columnsWith(control<DrawingPanel>(t, "PlotBulk"), QColor(128, 128, 128)).first >= 0);
    QVERIFY(columnsWith(control<DrawingPanel>(t, "PlotProduct"), QColor(255, 0, 0)).first >= 0);
}

void TestDiffusionTutorial::pagesAndStrip() {
    DiffusionTutorial t;
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    t.BtnBack1_Click(); // hidden on page 1: nothing happens
    QCOMPARE(shownSet(t), PageOne);
    // A real click here, because after show the forward button is visible.
    click(control<ClickPicture>(t, "BtnForward1"));
    QCOMPARE(shownSet(t), PageTwo);
    QVERIFY(groupVisible(t, true));
    // The forward button is hidden on page 2, so the direct call must leave the page unchanged.
    t.BtnForward1_Click();
    QCOMPARE(shownSet(t), PageTwo);
    click(control<ClickPicture>(t, "BtnBack1"));
    QCOMPARE(shownSet(t), PageOne);
    QVERIFY(groupVisible(t, false));
}

void TestDiffusionTutorial::timeBarArrowsAndTrough() {
    DiffusionTutorial t;
    QVERIFY(showPageTwo(t));
    // Each click on the add-line arrow adds 12: 2, 14, 26, 38, then 40, where the bar stops at its
    // maximum. The readout and the counts must follow each step, the counts equalling walkCounts
    // for that time at 500 molecules.
    for (int expected : {14, 26, 38, 40}) {
        QTest::mouseClick(
            control<ScrollBar>(t, "exptimebar"), Qt::LeftButton, {},
            partCentre(control<ScrollBar>(t, "exptimebar"), QStyle::SC_ScrollBarAddLine));
        QCOMPARE(control<ScrollBar>(t, "exptimebar")->value(), expected);
        QCOMPARE(control<QLabel>(t, "exptime")->text(), QString::number(expected));
        QCOMPARE(t.counts().ProductCount[0], walkCounts(expected, 500).ProductCount[0]);
    }
    // A click in the trough below the thumb moves only one: 40 to 39. The trough steps by less
    // than the arrows.
    QTest::mouseClick(control<ScrollBar>(t, "exptimebar"), Qt::LeftButton, {},
                      partCentre(control<ScrollBar>(t, "exptimebar"), QStyle::SC_ScrollBarSubPage));
    QCOMPARE(control<ScrollBar>(t, "exptimebar")->value(), 39);
    QCOMPARE(control<QLabel>(t, "exptime")->text(), QStringLiteral("39"));
    // The sub-line arrow subtracts 12: 39 to 27.
    QTest::mouseClick(control<ScrollBar>(t, "exptimebar"), Qt::LeftButton, {},
                      partCentre(control<ScrollBar>(t, "exptimebar"), QStyle::SC_ScrollBarSubLine));
    QCOMPARE(control<ScrollBar>(t, "exptimebar")->value(), 27);
}

void TestDiffusionTutorial::draggingTheTimeBarRedrawsOnlyOnRelease() {
    DiffusionTutorial t;
    QVERIFY(showPageTwo(t));
    // Counting starts after page 2 is up, so the calculations made while opening are not counted.
    const CountingSource calculations;
    calculations.install(t);
    const QPoint thumb =
        partCentre(control<ScrollBar>(t, "exptimebar"), QStyle::SC_ScrollBarSlider);
    QTest::mousePress(control<ScrollBar>(t, "exptimebar"), Qt::LeftButton, {}, thumb);
    QStringList readouts;
    // The thumb is dragged in three steps of 15 pixels. QTRY_VERIFY waits until the readout
    // differs from the previous one (first "2"), so the readout must follow the thumb during the
    // drag.
    for (int dx : {15, 30, 45}) {
        QTest::mouseMove(control<ScrollBar>(t, "exptimebar"), thumb + QPoint(dx, 0));
        QTRY_VERIFY(control<QLabel>(t, "exptime")->text() !=
                    (readouts.isEmpty() ? QStringLiteral("2") : readouts.last()));
        QCOMPARE(control<QLabel>(t, "exptime")->text(),
                 QString::number(control<ScrollBar>(t, "exptimebar")->value()));
        readouts << control<QLabel>(t, "exptime")->text();
    }
    // None of the moves computed anything, so the counts are still those for 2 ms.
    QCOMPARE(*calculations.made, 0);
    QCOMPARE(t.counts().ProductCount[0], walkCounts(2, 500).ProductCount[0]);
    QTest::mouseRelease(control<ScrollBar>(t, "exptimebar"), Qt::LeftButton, {},
                        thumb + QPoint(45, 0));
    // Letting go makes exactly one calculation, at the last time shown.
    QCOMPARE(*calculations.made, 1);
    QCOMPARE(control<QLabel>(t, "exptime")->text(), readouts.last());
    QCOMPARE(t.counts().ProductCount[0], walkCounts(readouts.last().toInt(), 500).ProductCount[0]);
}

void TestDiffusionTutorial::moleculeBarSetsTheCount() {
    DiffusionTutorial t;
    QVERIFY(showPageTwo(t));
    const CountingSource calculations;
    calculations.install(t);
    // A trough click beyond the thumb raises the molecule count from 500 to 505 and makes one
    // calculation.
    QTest::mouseClick(control<ScrollBar>(t, "molecsbar"), Qt::LeftButton, {},
                      partCentre(control<ScrollBar>(t, "molecsbar"), QStyle::SC_ScrollBarAddPage));
    QCOMPARE(t.MoleculeCount, 505.0);
    QCOMPARE(*calculations.made, 1);
    const QPoint thumb = partCentre(control<ScrollBar>(t, "molecsbar"), QStyle::SC_ScrollBarSlider);
    QTest::mousePress(control<ScrollBar>(t, "molecsbar"), Qt::LeftButton, {}, thumb);
    QTest::mouseMove(control<ScrollBar>(t, "molecsbar"), thumb + QPoint(40, 0));
    // The 40-pixel drag must move the bar past 505 while the model keeps its old count.
    QTRY_VERIFY(control<ScrollBar>(t, "molecsbar")->value() > 505);
    QCOMPARE(t.MoleculeCount, 505.0); // nothing until the thumb is let go
    QCOMPARE(*calculations.made, 1);
    QTest::mouseRelease(control<ScrollBar>(t, "molecsbar"), Qt::LeftButton, {},
                        thumb + QPoint(40, 0));
    // On release the model takes the bar's value and makes the second calculation.
    QCOMPARE(t.MoleculeCount, static_cast<double>(control<ScrollBar>(t, "molecsbar")->value()));
    QCOMPARE(*calculations.made, 2);
    // Setting the value from code updates the count too, not only pointer input.
    control<ScrollBar>(t, "molecsbar")->setValue(2000);
    QCOMPARE(t.MoleculeCount, 2000.0);
}

void TestDiffusionTutorial::productCurveAndDots() {
    DiffusionTutorial t;
    QVERIFY(showPageTwo(t));
    // 2000 molecules, so the curve values below are whole fractions of 200.
    control<ScrollBar>(t, "molecsbar")->setValue(2000);
    const DiffusionTutorial::Curve product = t.productCurve();
    const DiffusionTutorial::Curve bulk = t.bulkCurve();
    // Product points sit 10 distance units apart: 187.5, 125, 31.25 and 0 at 0, 10, 20 and 30. The
    // bulk rises from 0 at 0 to 187.5 at 400, which is index 40.
    QCOMPARE(product[0], QPointF(0, 187.5));
    QCOMPARE(product[1], QPointF(10, 125));
    QCOMPARE(product[2], QPointF(20, 31.25));
    QCOMPARE(product[3], QPointF(30, 0));
    QCOMPARE(bulk[0], QPointF(0, 0));
    QCOMPARE(bulk[40], QPointF(400, 187.5));

    // Drawn: the black curve meets the left edge 12.5 of 200 below the top.
    const QImage img = control<DrawingPanel>(t, "PlotProduct")->grab().toImage();
    // 200 - 187.5 = 12.5 units from the top. On a 200-pixel-high image this is row 12, and rows 11
    // to 13 are searched for a pixel darker than grey 80, allowing for rounding and line
    // thickness.
    const int row = static_cast<int>(12.5 / 200 * img.height());
    bool dark = false;
    for (int y = row - 1; y <= row + 1; ++y) {
        dark = dark || qGray(img.pixel(0, y)) < 80;
    }
    QVERIFY(dark);
    // At 2 ms every product molecule lies within 20 of 200 from the electrode;
    // at 40 ms they reach across the plot.
    const int width = control<DrawingPanel>(t, "PlotProduct")->width();
    auto [first, last] = columnsWith(control<DrawingPanel>(t, "PlotProduct"), QColor(255, 0, 0));
    QVERIFY(first >= 0);
    // 20 of 200 is a tenth of the width, plus one pixel. For example, a width of 200 allows last
    // up to 21.
    QVERIFY2(last <= width * 20 / 200 + 1, qPrintable(QString::number(last)));
    // Setting 40 ms recomputes, and the next grab must show red beyond the middle.
    control<ScrollBar>(t, "exptimebar")->setValue(40);
    last = columnsWith(control<DrawingPanel>(t, "PlotProduct"), QColor(255, 0, 0)).second;
    QVERIFY2(last > width / 2, qPrintable(QString::number(last)));
    // The bulk keeps its dots right across, beyond the depleted columns.
    QVERIFY(columnsWith(control<DrawingPanel>(t, "PlotBulk"), QColor(128, 128, 128)).second >=
            control<DrawingPanel>(t, "PlotBulk")->width() - 2);
    // Thousands of dots and the curve are one drawing: one repaint request
    // per plot.
    QApplication::processEvents();
    const int bulkRequests = control<DrawingPanel>(t, "PlotBulk")->updateRequests();
    const int productRequests = control<DrawingPanel>(t, "PlotProduct")->updateRequests();
    t.calculate();
    QCOMPARE(control<DrawingPanel>(t, "PlotBulk")->updateRequests(), bulkRequests + 1);
    QCOMPARE(control<DrawingPanel>(t, "PlotProduct")->updateRequests(), productRequests + 1);
}

void TestDiffusionTutorial::moviePlaysAndTheButtonRestartsIt() {
    DiffusionTutorial t;
    MoviePanel* movie = movieOf(t);
    // The movie plays from construction, before the window is shown.
    QVERIFY(movie->playing());
    t.show();
    // More than half a second of frames must pass, so a restart back below that point can be told
    // apart.
    QTRY_VERIFY(movie->frame() > movie::FramesPerSecond / 2);

    // The button starts it over.
    click(control<ClickPicture>(t, "BtnMoviePlay"));
    // Right after the click the frame is below half a second, so the movie restarted rather than
    // paused.
    QVERIFY(movie->frame() < movie::FramesPerSecond / 2);
    QVERIFY(movie->playing());

    // Page 2 hides the movie without stopping it; back on page 1 it starts over.
    QTRY_VERIFY(movie->frame() > movie::FramesPerSecond / 2);
    t.Page2();
    QVERIFY(movie->isHidden());
    // The frame at hiding time shows that frames keep advancing while the movie is hidden.
    const int hiddenAt = movie->frame();
    QTRY_VERIFY(movie->frame() > hiddenAt + movie::FramesPerSecond / 2);
    QVERIFY(movie->playing());
    // The direct back call returns to page 1, and the movie starts over.
    t.BtnBack1_Click();
    QVERIFY(!movie->isHidden());
    QVERIFY(movie->frame() < movie::FramesPerSecond / 2);
    QVERIFY(movie->playing());
}

void TestDiffusionTutorial::movieShowsTheSeededWalk() {
    DiffusionTutorial t;
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    MoviePanel* movie = movieOf(t);
    // Before the electrode is charged nothing is reduced; eight seconds on,
    // A⁻ lies in front of the electrode's face, never inside the block.
    movie->showFrame(0);
    QVERIFY(!movie->playing());
    // -1 means no column holds red: nothing is reduced yet.
    QCOMPARE(columnsWith(movie, MovieRed).first, -1);
    movie->showFrame(8 * movie::FramesPerSecond);
    const auto [first, last] = columnsWith(movie, MovieRed);
    // ElectrodeFace is read as a pixel column, with one pixel of tolerance.
    QVERIFY2(first >= static_cast<int>(movie::ElectrodeFace) - 1,
             qPrintable(QString::number(first)));
    QVERIFY(last > first);
    // The walk is seeded: the same frame is the same picture, reached by
    // playing on or by starting over.
    const QImage eight = movie->grab().toImage();
    // Frame 4 s must differ from frame 8 s, so the equal comparison at 8 s is not trivially true.
    movie->showFrame(4 * movie::FramesPerSecond);
    QVERIFY(movie->grab().toImage() != eight);
    movie->showFrame(8 * movie::FramesPerSecond);
    QCOMPARE(movie->grab().toImage(), eight);
    // Past the end: the last frame.
    movie->showFrame(movie::FrameCount + 50);
    QCOMPARE(movie->frame(), movie::FrameCount - 1);
}

void TestDiffusionTutorial::textsAndPictures() {
    DiffusionTutorial t;
    // Label texts as literal strings. fromUtf8 turns the escapes into the thin space and micro
    // sign, each a single character.
    const std::pair<const char*, const char*> quoted[] = {
        {"Text1_3", "There will be a higher concentration of reduced species in the vicinity "
                    "of the electrode's surface. As time increases, the concentration of "
                    "reduced species away from the electrode surface increases."},
        {"Text2_1", "The movement (diffusion) of molecules in the solution is caused by the "
                    "collisions of the reduced species with solvent molecules."},
        {"Text2_2", "Try the simulation out by varying the time and the concentration of the "
                    "bulk species with the slide bars."},
        {"TitleBulk", "Bulk Solution"},
        {"TitleReduced", "Reduced Product"},
        {"Label8", "0"},
        {"Label10", "1.5"},
        {"Label9", "0"},
        {"Label7", "1.5"},
        {"Label1", "Distance,\u2009\u00b5m"},
        {"Label3", "Distance,\u2009\u00b5m"},
        {"Label2", "Concentration, mol/cm"},
        {"Label14", "3"},
        {"Label4", "Less"},
        {"Label12", "More"},
        {"Label5", "Time,  ms"},
    };
    for (const auto& [name, text] : quoted) {
        QCOMPARE(control<QLabel>(t, name)->text(), QString::fromUtf8(text));
    }
    for (QLabel* l : {control<QLabel>(t, "Text1_1"), control<QLabel>(t, "Text1_2"),
                      control<QLabel>(t, "Text1_3"), control<QLabel>(t, "Text2_1"),
                      control<QLabel>(t, "Text2_2"), control<QLabel>(t, "Text2_3")}) {
        // The same fit test as for the paragraphs: the wrapped text's height at the label's width
        // must not exceed the label's height.
        QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                 qPrintable(QStringLiteral("%1 needs %2 of %3 pixels")
                                .arg(l->objectName())
                                .arg(l->heightForWidth(l->width()))
                                .arg(l->height())));
    }
    // A with a raised minus sign, written as rich text, on both pages.
    QVERIFY(control<QLabel>(t, "Text1_2")->text().contains(QStringLiteral("A<sup>\u2212</sup>")));
    QVERIFY(control<QLabel>(t, "Text2_3")->text().contains(QStringLiteral("A<sup>\u2212</sup>")));
    // Small labels: whole text inside the label and the label inside the window.
    for (QLabel* l : t.findChildren<QLabel*>()) {
        // Wrapped paragraphs (checked above), pictures and empty labels are skipped.
        if (l->wordWrap() || !l->pixmap().isNull() || l->text().isEmpty()) {
            continue;
        }
        QVERIFY2(l->sizeHint().width() <= l->width() && l->sizeHint().height() <= l->height(),
                 qPrintable(l->objectName()));
        QVERIFY2(t.rect().contains(l->geometry()), qPrintable(l->objectName()));
    }
    // The labels under each plot do not run into each other.
    for (auto row : {std::array{control<QLabel>(t, "Label8"), control<QLabel>(t, "Label1"),
                                control<QLabel>(t, "Label10")},
                     std::array{control<QLabel>(t, "Label9"), control<QLabel>(t, "Label3"),
                                control<QLabel>(t, "Label7")}}) {
        // Each scale number, left and right, must not overlap the caption between them.
        for (QLabel* scale : {row[0], row[2]}) {
            QVERIFY2(
                !scale->geometry().intersects(row[1]->geometry()),
                qPrintable(QStringLiteral("%1 %2").arg(scale->objectName(), row[1]->objectName())));
        }
    }
    // The superscript sits after the unit, raised.
    QCOMPARE(control<QLabel>(t, "Label14")->x(),
             control<QLabel>(t, "Label2")->geometry().right() + 1);
    // Label2's right() is its last column (x + width - 1), so the x check above puts Label14 on
    // the very next column. This line requires its top to be above Label2's.
    QVERIFY(control<QLabel>(t, "Label14")->y() < control<QLabel>(t, "Label2")->y());
    const std::pair<QLabel*, QSize> pictures[] = {
        {control<QLabel>(t, "Rxn1_1"), {119, 27}},
        {control<QLabel>(t, "Image1"), {32, 82}},
        {control<QLabel>(t, "Image2"), {32, 82}},
        {control<QLabel>(t, "Image3"), {14, 83}},
        {control<QLabel>(t, "Image4"), {14, 83}},
        {control<ClickPicture>(t, "BtnMoviePlay"), {29, 26}},
    };
    for (const auto& [label, size] : pictures) {
        // deviceIndependentSize compares sizes in logical pixels, whatever the device pixel ratio.
        QCOMPARE(label->pixmap().deviceIndependentSize().toSize(), size);
        QVERIFY2(label->width() >= size.width() && label->height() >= size.height(),
                 qPrintable(label->objectName()));
    }
    // The play button keeps the plain arrow cursor.
    QCOMPARE(control<ClickPicture>(t, "BtnMoviePlay")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(control<DrawingPanel>(t, "PlotBulk")->size(),
             pxSize(1215, 1200) - QSize(2, 2)); // inside a thin border
}

void TestDiffusionTutorial::menuOpensTheMainMenu() {
    // The check expects the menu click to delete the screen, so the screen lives on the heap and
    // is not deleted by the test.
    auto* t = new DiffusionTutorial;
    t->show();
    // The screen is left from page 2.
    t->Page2();
    QVERIFY(test::leavesForMainMenu(t, control<ClickPicture>(t, "BtnMenu")));
}

QTEST_MAIN(TestDiffusionTutorial)
#include "tst_diffusiontutorial.moc"
