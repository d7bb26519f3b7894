// The applied-voltage tutorial: its four pages, the navigation strip and the
// fit of its paragraphs and pictures.

#include "ScreenTestSupport.h"
#include "tutorials/AppliedVoltageTutorial.h"

using namespace tarnix;
using test::click;
using test::control;

namespace {

// Which controls a page shows, in the order of visibleSet().
using Row = std::array<bool, 12>;

constexpr std::array<const char*, 12> RowControls{"Text1_1", "Text1_2", "Text2_1",  "Text3_1",
                                                  "Text4_1", "Text4_2", "Figure1",  "Figure2",
                                                  "Figure3", "credit",  "BtnBack1", "BtnForward1"};

// Builds a page's fingerprint: one flag per RowControls entry, read through test::shown, so two
// pages compare equal only when every listed control agrees. BtnMenu is not in RowControls, so its
// visibility is not part of the fingerprint.
Row visibleSet(const AppliedVoltageTutorial& t) {
    Row row{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i] = test::shown(control(t, RowControls[i]));
    }
    return row;
}

//                                 1_1    1_2    2_1    3_1    4_1    4_2    F1     F2     F3 credit
//                                 back   fwd
const std::array<Row, 4> Pages{
    {{true, true, false, false, false, false, true, false, false, false, false, true},
     {false, false, true, false, false, false, false, true, false, true, true, true},
     {false, false, false, true, false, false, false, true, false, true, true, true},
     {false, false, false, false, true, true, false, false, true, false, true, false}}};

} // namespace

class TestAppliedVoltage : public QObject {
    Q_OBJECT
private slots:
    void opensAtPageOne();
    void forwardAndBackWalkThePages();
    void forwardOnLastPageAndBackOnFirstDoNothing();
    void paragraphsFitTheirBoxes();
    void picturesHaveTheirSizes();
    void menuOpensTheMainMenu();
};

void TestAppliedVoltage::opensAtPageOne() {
    AppliedVoltageTutorial t;
    QCOMPARE(t.windowTitle(), QStringLiteral("Tarnix - Voltage and Instrumentation Tutorial"));
    // A fresh tutorial must match Pages[0]: both page-one paragraphs, Figure1 and the forward
    // button, with the back button hidden.
    QCOMPARE(visibleSet(t), Pages[0]);
    // Existence is checked separately because this list also holds BtnMenu, which visibleSet never
    // reads.
    for (const char* name :
         {"Text1_1", "Text1_2", "Text2_1", "Text3_1", "Text4_1", "Text4_2", "Figure1", "Figure2",
          "Figure3", "credit", "BtnBack1", "BtnMenu", "BtnForward1"}) {
        QVERIFY2(t.findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);
    }
}

void TestAppliedVoltage::forwardAndBackWalkThePages() {
    AppliedVoltageTutorial t;
    t.show();
    // Page p is compared with Pages[p - 1]. Three forward clicks go from page 1 to page 4, then
    // three back clicks return through 3 and 2 to 1.
    for (int page = 2; page <= 4; ++page) {
        click(control<ClickPicture>(t, "BtnForward1"));
        QCOMPARE(visibleSet(t), Pages[page - 1]);
    }
    for (int page = 3; page >= 1; --page) {
        click(control<ClickPicture>(t, "BtnBack1"));
        QCOMPARE(visibleSet(t), Pages[page - 1]);
    }
}

void TestAppliedVoltage::forwardOnLastPageAndBackOnFirstDoNothing() {
    AppliedVoltageTutorial t;
    // The handlers are called directly because Pages shows the back button hidden on page 1 and
    // the forward button hidden on page 4, so a click could not reach them there.
    t.BtnBack1_Click();
    QCOMPARE(visibleSet(t), Pages[0]);
    // Page4 jumps straight to the last page without walking the strip.
    t.Page4();
    t.BtnForward1_Click();
    QCOMPARE(visibleSet(t), Pages[3]);
}

void TestAppliedVoltage::paragraphsFitTheirBoxes() {
    AppliedVoltageTutorial t;
    for (const char* name : {"Text1_1", "Text1_2", "Text2_1", "Text3_1", "Text4_1", "Text4_2"}) {
        const QLabel* l = control<QLabel>(t, name);
        // heightForWidth gives the height the wrapped text needs at the label's current width. The
        // failure message names the label with both pixel counts.
        QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                 qPrintable(QStringLiteral("%1 needs %2 of %3 pixels")
                                .arg(l->objectName())
                                .arg(l->heightForWidth(l->width()))
                                .arg(l->height())));
    }
    // The credit line is checked against its sizeHint in both directions, not by heightForWidth.
    const QLabel* credit = control<QLabel>(t, "credit");
    QVERIFY(credit->sizeHint().width() <= credit->width());
    QVERIFY(credit->sizeHint().height() <= credit->height());
}

void TestAppliedVoltage::picturesHaveTheirSizes() {
    AppliedVoltageTutorial t;
    // The exact pixel sizes of the three pictures.
    QCOMPARE(control<QLabel>(t, "Figure1")->pixmap().size(), QSize(246, 215));
    QCOMPARE(control<QLabel>(t, "Figure2")->pixmap().size(), QSize(186, 283));
    QCOMPARE(control<QLabel>(t, "Figure3")->pixmap().size(), QSize(224, 322));
    for (const char* name : {"Figure1", "Figure2", "Figure3"}) {
        const QLabel* f = control<QLabel>(t, name);
        // Each figure must lie inside the window and be at least as large as its pixmap, so no
        // part of a picture is cropped.
        QVERIFY(t.rect().contains(f->geometry()));
        QVERIFY(f->width() >= f->pixmap().width() && f->height() >= f->pixmap().height());
    }
}

void TestAppliedVoltage::menuOpensTheMainMenu() {
    // The check expects the menu click to delete the screen, so the screen lives on the heap and
    // is not deleted by the test.
    auto* t = new AppliedVoltageTutorial;
    t->show();
    // The screen is left from page 3, not from its opening page.
    t->Page3();
    QVERIFY(test::leavesForMainMenu(t, control<ClickPicture>(t, "BtnMenu")));
}

QTEST_MAIN(TestAppliedVoltage)
#include "tst_appliedvoltage.moc"
