// The voltammogram tutorial: its pages, the quiz's answers and hot spots, the
// diffusion pop-up and the tag over the word diffusion, and the quiz figure's
// letters under the hot spots.

#include "ScreenTestSupport.h"
#include "shell/Access.h"
#include "shell/Layout.h"
#include "tutorials/Figures.h"
#include "tutorials/VoltammogramTutorial.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <cmath>

using namespace tarnix;
using test::click;
using test::control;
using test::shown;

namespace {

// Exercises VoltammogramTutorial's two views. Page 1 holds text, a figure and a diffusion tag that
// opens a definition pop-up. Quiz pages 2 to 7 each show one of Ques1 to Ques6 over a figure with
// seven hot spots, Sensor(0) to Sensor(6), for the points B to H. Pages change through clicks on
// BtnForward2, BtnBack2 and BtnText or through direct slot calls, always starting from page 1 in a
// fresh tutorial. The check helpers test the whole set of shown and hidden widgets for a page,
// while the figure tests compare rendered text pixels and the quizMarks and quizTrace geometry
// with the sensors' layout places.
QLabel* question(const VoltammogramTutorial& t, int q) { // Ques1 … Ques6
    return control<QLabel>(t, QStringLiteral("Ques%1").arg(q));
}

// Sensor i stands for letter i of BCDEFGH, as answers_data and quizLettersSitAtTheirPoints pair
// them.
ClickLabel* sensor(const VoltammogramTutorial& t, int i) { // the hot spots, Sensor(0) … Sensor(6)
    return control<ClickLabel>(t, QStringLiteral("Sensor(%1)").arg(i));
}

// The number of the question showing, 0 for none.
int questionShown(const VoltammogramTutorial& t) {
    int shownQuestion = 0;
    for (int q = 0; q < 6; ++q) {
        if (shown(question(t, q + 1))) {
            // Returning -1 matches no page, so any caller's comparison fails instead of accepting
            // one of the two questions.
            if (shownQuestion != 0) {
                return -1; // two at once
            }
            shownQuestion = q + 1;
        }
    }
    return shownQuestion;
}

// Checks page 1 in full: its own widgets show, while every quiz widget, the pop-up and the
// feedback line stay hidden, with no question showing and an empty feedback text.
void checkPageOne(const VoltammogramTutorial& t) {
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             control<QLabel>(t, "Text1_1"), control<QLabel>(t, "Text1_2"),
             control<QLabel>(t, "Text1_3"), control<QLabel>(t, "Rxn1_1"),
             control<QLabel>(t, "Plot1"), control<ClickLabel>(t, "TagDiffusion"),
             control<ClickPicture>(t, "BtnForward2"), control<ClickPicture>(t, "BtnMenu")}) {
        QVERIFY2(shown(w), qPrintable(w->objectName()));
    }
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             control<QLabel>(t, "Text2_1"), control<QLabel>(t, "Text2_2"),
             control<QLabel>(t, "Rxn2_1"), control<QWidget>(t, "Plot2"),
             control<ClickPicture>(t, "BtnText"), control<ClickPicture>(t, "BtnBack2"),
             control<ClickLabel>(t, "DefDiffusion"), control<QLabel>(t, "Feedback")}) {
        QVERIFY2(!shown(w), qPrintable(w->objectName()));
    }
    QCOMPARE(questionShown(t), 0);
    QVERIFY(control<QLabel>(t, "Feedback")->text().isEmpty());
}

// Quiz page `page` (2 to 7): its question, the quiz controls and an empty feedback line.
void checkQuizPage(const VoltammogramTutorial& t, int page) {
    // Page p shows question p - 1, so page 2 has Ques1 and page 7 has Ques6.
    QCOMPARE(questionShown(t), page - 1);
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             control<QLabel>(t, "Text2_1"), control<QLabel>(t, "Text2_2"),
             control<QLabel>(t, "Rxn2_1"), control<QWidget>(t, "Plot2"),
             control<ClickPicture>(t, "BtnText"), control<ClickPicture>(t, "BtnBack2"),
             control<ClickPicture>(t, "BtnMenu"), control<QLabel>(t, "Feedback")}) {
        QVERIFY2(shown(w), qPrintable(w->objectName()));
    }
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             control<QLabel>(t, "Text1_1"), control<QLabel>(t, "Text1_2"),
             control<QLabel>(t, "Text1_3"), control<QLabel>(t, "Rxn1_1"),
             control<QLabel>(t, "Plot1"), control<ClickLabel>(t, "TagDiffusion")}) {
        QVERIFY2(!shown(w), qPrintable(w->objectName()));
    }
    // Forward is hidden only on the last page, page 7.
    QCOMPARE(shown(control<ClickPicture>(t, "BtnForward2")), page < 7);
    QVERIFY(control<QLabel>(t, "Feedback")->text().isEmpty());
}

// The quiz page of question q (1 to 6), reached by Forward from page 1.
void goToQuestion(VoltammogramTutorial& t, int q) {
    // Each Forward click moves one page on from page 1, so q clicks reach page q + 1 with question
    // q. Starting from any other page would overshoot.
    for (int i = 0; i < q; ++i) {
        click(control<ClickPicture>(t, "BtnForward2"));
    }
}

// Ink of the label's text rendered at its own size and font.
QImage rendered(const QLabel* like, const QString& text) {
    // A separate label with the same font, alignment and size, always word-wrapped, renders any
    // prefix of the paragraph without touching the tutorial.
    QLabel l;
    l.setFont(like->font());
    l.setWordWrap(true);
    l.setAlignment(like->alignment());
    l.setFixedSize(like->size());
    l.setText(text);
    // RGB32 puts every rendering in one format, so differingPixels can compare raw pixel values.
    return l.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect differingPixels(const QImage& a, const QImage& b) {
    // The union of one-pixel rectangles grows into the bounding box of every changed pixel, and
    // stays empty when the images match. Both images need a's size, which rendered gives them.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    // t is the projection of p onto ab as a fraction of the segment's length, clamped to the
    // segment, and a zero-length segment falls back to a. For p = (3, 1), a = (0, 0) and b = (2,
    // 0): t = 6 / 4 = 1.5, clamped to 1, so the distance is measured from (2, 0) and comes to √2.
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// Hot spots in the quiz figure's pixels, from their places in layout units.
QRectF hotSpot(const QWidget* sensor) {
    // Sensor places are in layout units, and pxF converts each one to figure pixels so that spots
    // and glyph boxes can be compared.
    return QRectF(pxF(leftOf(sensor)), pxF(topOf(sensor)), pxF(widthOf(sensor)),
                  pxF(heightOf(sensor)));
}

} // namespace

class TestVoltammogramTutorial : public QObject {
    Q_OBJECT
private slots:
    void opensAtPageOne();
    void forwardWalksThroughTheQuiz();
    void backWalksToPageOne();
    void forwardOnLastPageDoesNothing();
    void textButtonReturnsToPageOne();
    void answers_data();
    void answers();
    void pointHIsNeverRight();
    void feedbackEmptiedOnPageChange();
    void clickOutsideHotSpotsChangesNothing();
    void hotSpotsShowThePointingHand();
    void popupOpensAndCloses_data();
    void popupOpensAndCloses();
    void popupReadsAndClosesOnEscape();
    void popupClosesWhenLeavingPageOne();
    void tagLiesOverTheWordDiffusion();
    void paragraphsFitTheirBoxes();
    void picturesHaveTheirSizes();
    void quizLettersLieUnderTheHotSpots();
    void quizLettersSitAtTheirPoints();
};

void TestVoltammogramTutorial::opensAtPageOne() {
    VoltammogramTutorial t;
    QCOMPARE(t.windowTitle(), QStringLiteral("Tarnix - Cyclic Voltammogram Tutorial"));
    checkPageOne(t);
    QCOMPARE(control<QLabel>(t, "Text1_3")->text(),
             QStringLiteral("The points in the applied voltage plot correspond "
                            "with the points in the cyclic voltammogram plot. "));
    // All seven hot spots exist as soon as the tutorial is built.
    for (int i = 0; i < 7; ++i) {
        QVERIFY(t.findChild<ClickLabel*>(QStringLiteral("Sensor(%1)").arg(i)) != nullptr);
    }
}

void TestVoltammogramTutorial::forwardWalksThroughTheQuiz() {
    VoltammogramTutorial t;
    t.show();
    // Each Forward click must leave exactly one question and the quiz controls showing.
    for (int page = 2; page <= 7; ++page) {
        click(control<ClickPicture>(t, "BtnForward2"));
        checkQuizPage(t, page);
    }
}

void TestVoltammogramTutorial::backWalksToPageOne() {
    VoltammogramTutorial t;
    t.show();
    goToQuestion(t, 6);
    // Back walks from page 7 down to page 2, and one more click reaches page 1.
    for (int page = 6; page >= 2; --page) {
        click(control<ClickPicture>(t, "BtnBack2"));
        checkQuizPage(t, page);
    }
    click(control<ClickPicture>(t, "BtnBack2"));
    checkPageOne(t);
}

void TestVoltammogramTutorial::forwardOnLastPageDoesNothing() {
    VoltammogramTutorial t;
    goToQuestion(t, 6);
    // The slot is called directly because Forward is hidden on page 7. The question must stay at
    // 6.
    t.BtnForward2_Click();
    QCOMPARE(questionShown(t), 6);
    // One Back must land on page 6. Had Forward moved past page 7, Back would land somewhere else.
    t.BtnBack2_Click();
    checkQuizPage(t, 6);
}

void TestVoltammogramTutorial::textButtonReturnsToPageOne() {
    VoltammogramTutorial t;
    t.show();
    goToQuestion(t, 4);
    // Sensor(0), point B, leaves a feedback line that the page change must clear.
    click(sensor(t, 0));
    QVERIFY(!control<QLabel>(t, "Feedback")->text().isEmpty());
    click(control<ClickPicture>(t, "BtnText"));
    checkPageOne(t);
    // Forward from the text page goes to question 1, not back to question 4.
    click(control<ClickPicture>(t, "BtnForward2"));
    checkQuizPage(t, 2);
}

void TestVoltammogramTutorial::answers_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("spot");
    QTest::addColumn<QString>("feedback");
    // Each row gives the question, the hot spot clicked (0 to 6 for B to H) and the exact feedback
    // expected.
    const auto row = [](const char* name, int q, int spot, const char* text) {
        QTest::newRow(name) << q << spot << QString::fromUtf8(text);
    };
    // The right answers are G (5) for question 1, B (0) for 2, D (2) for 3, E (3) for 4, C (1) for
    // 5 and F (4) for 6. Wrong rows expect the clicked point's own description.
    row("cathodic peak, right", 1, 5, "Correct.  The cathodic peak is Point G.");
    row("cathodic peak, B", 1, 0, "Sorry, that is the initial potential.");
    row("initial potential, right", 2, 0, "Correct.  The initial potential is at Point B.");
    row("initial potential, C", 2, 1, "Sorry, that is the beginning of the oxidation reaction.");
    row("anodic peak, right", 3, 2, "Correct.  The anodic peak is Point D.");
    row("anodic peak, G", 3, 5, "Sorry, that is the cathodic peak.");
    row("positive switching, right", 4, 3,
        "Correct.  The positive switching potential is Point E.");
    row("positive switching, D", 4, 2, "Sorry, that is the anodic peak.");
    row("oxidation begins, right", 5, 1,
        "Correct.  The beginning of the oxidation reaction is Point C.");
    row("oxidation begins, F", 5, 4, "Sorry, that is the beginning of the reduction reaction.");
    row("reduction begins, right", 6, 4,
        "Correct.  The beginning of the reduction reaction is Point F.");
    row("reduction begins, E", 6, 3, "Sorry, that is the positive switching potential.");
    row("reduction begins, H", 6, 6,
        "Sorry, that is the final potential and the negative switching potential.");
}

void TestVoltammogramTutorial::answers() {
    QFETCH(int, question);
    QFETCH(int, spot);
    QFETCH(QString, feedback);
    VoltammogramTutorial t;
    t.show();
    goToQuestion(t, question);
    click(sensor(t, spot));
    QCOMPARE(control<QLabel>(t, "Feedback")->text(), feedback);
    // Every click replaces the line; the right answer still counts afterwards.
    click(sensor(t, spot));
    QCOMPARE(control<QLabel>(t, "Feedback")->text(), feedback);
}

void TestVoltammogramTutorial::pointHIsNeverRight() {
    VoltammogramTutorial t;
    t.show();
    // Each pass makes one Forward click, from question q - 1 to q, and then clicks H.
    for (int q = 1; q <= 6; ++q) {
        click(control<ClickPicture>(t, "BtnForward2"));
        click(sensor(t, 6));
        QVERIFY2(control<QLabel>(t, "Feedback")->text().startsWith(QStringLiteral("Sorry")),
                 qPrintable(QString::number(q)));
    }
}

void TestVoltammogramTutorial::feedbackEmptiedOnPageChange() {
    VoltammogramTutorial t;
    t.show();
    goToQuestion(t, 2);
    // Starting on page 3 (question 2), Forward goes to page 4 and Back returns to page 3. Each
    // move follows a click on point G that sets a feedback line.
    const std::array<QWidget*, 2> moves{control<ClickPicture>(t, "BtnForward2"),
                                        control<ClickPicture>(t, "BtnBack2")};
    for (QWidget* move : moves) {
        click(sensor(t, 5));
        QVERIFY(!control<QLabel>(t, "Feedback")->text().isEmpty());
        click(move);
        // The feedback line stays visible but empty.
        QVERIFY(shown(control<QLabel>(t, "Feedback")));
        QVERIFY(control<QLabel>(t, "Feedback")->text().isEmpty());
    }
}

void TestVoltammogramTutorial::clickOutsideHotSpotsChangesNothing() {
    VoltammogramTutorial t;
    t.show();
    goToQuestion(t, 1);
    // Question 1 answered with point B gives a known feedback text, which every miss must leave
    // unchanged.
    click(sensor(t, 0));
    const QString before = control<QLabel>(t, "Feedback")->text();
    // Points of the figure between and around the letters, and on the curve.
    const QList<QPoint> misses{{5, 5},     {150, 120}, {200, 100}, {110, 200}, {124, 60},
                               {160, 240}, {95, 150},  {230, 140}, {127, 236}};
    for (const QPoint p : misses) {
        // The points are in Plot2's coordinates. The child widget there must exist and must not be
        // a hot spot.
        QWidget* under = control<QWidget>(t, "Plot2")->childAt(p);
        QVERIFY(under != nullptr);
        QVERIFY2(!under->objectName().startsWith(QStringLiteral("Sensor")),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // The point is mapped into that child's own coordinates for the click.
        click(under, under->mapFrom(control<QWidget>(t, "Plot2"), p));
        QCOMPARE(control<QLabel>(t, "Feedback")->text(), before);
        QCOMPARE(questionShown(t), 1);
    }
}

void TestVoltammogramTutorial::hotSpotsShowThePointingHand() {
    VoltammogramTutorial t;
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             sensor(t, 0), sensor(t, 3), sensor(t, 6), control<ClickLabel>(t, "TagDiffusion"),
             control<ClickLabel>(t, "DefDiffusion"), control<ClickPicture>(t, "BtnText")}) {
        // The hot spots, the diffusion tag, the pop-up and the Text button share a bitmap cursor,
        // while the figure around the hot spots keeps the arrow.
        QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
    }
    QCOMPARE(control<QWidget>(t, "Plot2")->cursor().shape(), Qt::ArrowCursor);
}

void TestVoltammogramTutorial::popupOpensAndCloses_data() {
    QTest::addColumn<QString>("target");
    // The pop-up itself, its three labels and DefClose each make a row, and a click on any of them
    // must close the pop-up.
    for (const char* name : {"DefDiffusion", "Label1", "Label2", "Label3", "DefClose"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestVoltammogramTutorial::popupOpensAndCloses() {
    QFETCH(QString, target);
    VoltammogramTutorial t;
    t.show();
    QVERIFY(!control<ClickLabel>(t, "DefDiffusion")->isVisible());
    click(control<ClickLabel>(t, "TagDiffusion"));
    QVERIFY(control<ClickLabel>(t, "DefDiffusion")->isVisible());
    QWidget* w = t.findChild<QWidget*>(target);
    QVERIFY(w != nullptr);
    // A corner of the panel is the panel itself, not one of its labels.
    click(w,
          w == control<ClickLabel>(t, "DefDiffusion") ? QPoint(3, w->height() - 4) : QPoint(3, 3));
    QVERIFY(!control<ClickLabel>(t, "DefDiffusion")->isVisible());
}

void TestVoltammogramTutorial::popupReadsAndClosesOnEscape() {
    VoltammogramTutorial t;
    t.show();
    // The window is made active, and the test waits for that, so that the Escape key press reaches
    // the tutorial.
    QApplication::setActiveWindow(&t);
    QVERIFY(QTest::qWaitForWindowActive(&t));
    auto* definition = control<ClickLabel>(t, "DefDiffusion");
    click(control<ClickLabel>(t, "TagDiffusion"));
    QVERIFY(definition->isVisible());
    // Dark text on a light ground, apart from the page around it.
    const QColor text =
        definition->findChild<QLabel*>(QStringLiteral("Label3"))->palette().color(QPalette::WindowText);
    const QColor ground = definition->palette().color(QPalette::Window);
    QVERIFY(contrastRatio(text, ground) >= 7);
    QVERIFY(ground != t.palette().color(QPalette::Window));
    QTest::keyClick(&t, Qt::Key_Escape);
    QVERIFY(!definition->isVisible());
}

void TestVoltammogramTutorial::popupClosesWhenLeavingPageOne() {
    VoltammogramTutorial t;
    t.show();
    click(control<ClickLabel>(t, "TagDiffusion"));
    QVERIFY(control<ClickLabel>(t, "DefDiffusion")->isVisible());
    click(control<ClickPicture>(t, "BtnForward2"));
    QVERIFY(!control<ClickLabel>(t, "DefDiffusion")->isVisible());
    // Coming back to page 1 does not reopen the pop-up.
    click(control<ClickPicture>(t, "BtnBack2"));
    QVERIFY(!control<ClickLabel>(t, "DefDiffusion")->isVisible());
}

void TestVoltammogramTutorial::tagLiesOverTheWordDiffusion() {
    VoltammogramTutorial t;
    const QString text = control<QLabel>(t, "Text1_2")->text();
    // at > 0 means the word was found and has text before it.
    const int at = text.indexOf(QStringLiteral("diffusion"));
    QVERIFY(at > 0);
    // A greedy line breaker places a word by the text before it, so the ink
    // the word adds to the paragraph cut just after it is the word as drawn.
    int end = at + 9;
    // 9 is the length of "diffusion". end then runs on over any characters attached to the word:
    // "diffusion," gives end = at + 10.
    while (end < text.size() && !text[end].isSpace()) {
        ++end;
    }
    const QImage upTo = rendered(control<QLabel>(t, "Text1_2"), text.left(end));
    const QImage before = rendered(control<QLabel>(t, "Text1_2"), text.left(at));
    // The two renderings differ only in the word and its trailing characters, so the box of
    // changed pixels is their ink.
    const QRect ink = differingPixels(upTo, before);
    QVERIFY(!ink.isEmpty());
    // The full paragraph draws the word the same way.
    const QImage full = rendered(control<QLabel>(t, "Text1_2"), text);
    // If the full paragraph broke its lines differently, this check fails, and the tag would
    // otherwise be checked against the wrong place.
    QCOMPARE(full.copy(ink), upTo.copy(ink));

    // The tag's geometry is moved into Text1_2's coordinates, which the rendered images use.
    const QRect tag = control<ClickLabel>(t, "TagDiffusion")
                          ->geometry()
                          .translated(-control<QLabel>(t, "Text1_2")->pos());
    // The width of any characters after the word, such as a comma, is trimmed from the ink's right
    // side, so only the word itself must lie under the tag. With no trailing characters the width
    // is 0.
    const QRect trailing = QFontMetrics(control<QLabel>(t, "Text1_2")->font())
                               .boundingRect(text.mid(at + 9, end - at - 9));
    const QRect word = ink.adjusted(0, 0, -trailing.width(), 0);
    QVERIFY2(tag.contains(word), qPrintable(QStringLiteral("tag %1,%2 %3x%4 word %5,%6 %7x%8")
                                                .arg(tag.x())
                                                .arg(tag.y())
                                                .arg(tag.width())
                                                .arg(tag.height())
                                                .arg(word.x())
                                                .arg(word.y())
                                                .arg(word.width())
                                                .arg(word.height())));
    // The tag starts within 2 pixels of the word's first ink.
    QVERIFY(std::abs(tag.left() - word.left()) <= 2);
    // The next word stays in sight.
    int next = end;
    // Skips the spaces after the word, then takes the next word up to its own end.
    while (next < text.size() && text[next].isSpace()) {
        ++next;
    }
    int nextEnd = next;
    while (nextEnd < text.size() && !text[nextEnd].isSpace()) {
        ++nextEnd;
    }
    // This is the ink the next word adds to the paragraph cut just after diffusion.
    const QRect nextInk =
        differingPixels(rendered(control<QLabel>(t, "Text1_2"), text.left(nextEnd)), upTo);
    QVERIFY(!nextInk.isEmpty());
    // The tag must end left of the next word only when that word shares rows with it. On another
    // line, the word cannot be covered.
    if (nextInk.top() <= tag.bottom() && nextInk.bottom() >= tag.top()) {
        QVERIFY2(tag.right() < nextInk.left(),
                 qPrintable(QStringLiteral("tag ends at %1, next word starts at %2")
                                .arg(tag.right())
                                .arg(nextInk.left())));
    }
    // It covers the word only, not the line above or below.
    const int line = QFontMetrics(control<QLabel>(t, "Text1_2")->font()).height();
    // The tag's top and bottom stay within half a line of the word's ink, so it reaches neither
    // neighbouring line.
    QVERIFY(tag.top() > word.top() - line / 2 && tag.bottom() < word.bottom() + line / 2);
}

void TestVoltammogramTutorial::paragraphsFitTheirBoxes() {
    VoltammogramTutorial t;
    QList<QLabel*> labels{control<QLabel>(t, "Text1_1"), control<QLabel>(t, "Text1_2"),
                          control<QLabel>(t, "Text1_3"), control<QLabel>(t, "Text2_1"),
                          control<QLabel>(t, "Text2_2"), control<ClickLabel>(t, "Label3")};
    for (int q = 1; q <= 6; ++q) {
        labels.append(question(t, q));
    }
    for (QLabel* l : labels) {
        // On failure, the output gives the height needed and the height available.
        QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                 qPrintable(QStringLiteral("%1 needs %2 of %3 pixels")
                                .arg(l->objectName())
                                .arg(l->heightForWidth(l->width()))
                                .arg(l->height())));
    }
    // The longest answer fits the feedback line.
    control<QLabel>(t, "Feedback")
        ->setText(QStringLiteral(
            "Sorry, that is the final potential and the negative switching potential."));
    // The feedback text is set directly to the longest answer in answers_data.
    QVERIFY(
        control<QLabel>(t, "Feedback")->heightForWidth(control<QLabel>(t, "Feedback")->width()) <=
        control<QLabel>(t, "Feedback")->height());
    // The two halves of the definition's first line meet without overlapping.
    QVERIFY(control<ClickLabel>(t, "Label1")->geometry().right() <
            control<ClickLabel>(t, "Label2")->geometry().left());
    // Label3's geometry is in DefDiffusion's coordinates, so it is compared with the pop-up's own
    // rect.
    QVERIFY(control<ClickLabel>(t, "DefDiffusion")
                ->rect()
                .contains(control<ClickLabel>(t, "Label3")->geometry()));
}

void TestVoltammogramTutorial::picturesHaveTheirSizes() {
    VoltammogramTutorial t;
    QCOMPARE(control<QLabel>(t, "Plot1")->pixmap().size(), QSize(252, 386));
    QCOMPARE(control<QLabel>(t, "Rxn1_1")->pixmap().size(), QSize(119, 27));
    QCOMPARE(control<QLabel>(t, "Rxn2_1")->pixmap().size(), QSize(125, 36));
    QCOMPARE(control<ClickPicture>(t, "BtnText")->pixmap().size(), QSize(49, 33));
    // The BtnText widget has exactly the size of its picture.
    QCOMPARE(control<ClickPicture>(t, "BtnText")->size(), QSize(49, 33));
    QCOMPARE(quizFigure().size(), QSize(281, 273));
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             control<QLabel>(t, "Plot1"), control<QWidget>(t, "Plot2"),
             control<ClickPicture>(t, "BtnText")}) {
        // Each picture lies wholly inside the window's rect.
        QVERIFY2(t.rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
}

void TestVoltammogramTutorial::quizLettersLieUnderTheHotSpots() {
    VoltammogramTutorial t;
    // Marks and sensors are paired by index: mark i must lie under Sensor(i).
    const std::array<QuizMark, 7> marks = quizMarks();
    const std::vector<QPointF> trace = quizTrace();
    for (int i = 0; i < 7; ++i) {
        const QRectF spot = hotSpot(sensor(t, i));
        QVERIFY2(spot.contains(marks[i].glyph), qPrintable(QString(marks[i].letter)));
        // Clear of the curve by at least a pixel.
        double nearest = 1e9;
        // The nearest approach is taken over every trace segment, from the glyph box's four
        // corners and its centre.
        for (std::size_t k = 1; k < trace.size(); ++k) {
            for (const QPointF corner :
                 {marks[i].glyph.topLeft(), marks[i].glyph.topRight(), marks[i].glyph.bottomLeft(),
                  marks[i].glyph.bottomRight(), marks[i].glyph.center()}) {
                nearest = std::min(nearest, distanceToSegment(corner, trace[k - 1], trace[k]));
            }
        }
        QVERIFY2(nearest >= 1.5, qPrintable(QString(marks[i].letter)));
    }
    // The letters' ink in the drawn figure lies within the hot spots.
    const QImage img = quizFigure().convertToFormat(QImage::Format_RGB32);
    QList<QRectF> spots;
    for (int i = 0; i < 7; ++i) {
        spots.append(hotSpot(sensor(t, i)));
    }
    std::array<int, 7> inkPerSpot{};
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (!(c.blue() > 90 && c.red() < 60 && c.green() < 60)) {
                continue; // not the letters' navy
            }
            bool inside = false;
            for (int i = 0; i < 7; ++i) {
                // Each pixel is tested at its centre. A pixel inside overlapping spots counts for
                // each of them.
                if (spots[i].contains(QPointF(x + 0.5, y + 0.5))) {
                    ++inkPerSpot[i];
                    inside = true;
                }
            }
            QVERIFY2(inside, qPrintable(QStringLiteral("letter ink at %1,%2").arg(x).arg(y)));
        }
    }
    for (int i = 0; i < 7; ++i) {
        // More than 15 navy pixels per spot shows that its letter is actually drawn there.
        QVERIFY2(inkPerSpot[i] > 15, qPrintable(QString(marks[i].letter)));
    }
}

void TestVoltammogramTutorial::quizLettersSitAtTheirPoints() {
    const std::array<QuizMark, 7> marks = quizMarks();
    const QString order = QStringLiteral("BCDEFGH");
    for (int i = 0; i < 7; ++i) {
        // Mark i is letter i of BCDEFGH, the order that the sensors and the answers use.
        QCOMPARE(marks[i].letter, order[i]);
        const QPointF d = marks[i].glyph.center() - marks[i].feature;
        // Each letter's centre sits within 20 pixels of the curve feature it names.
        QVERIFY2(std::hypot(d.x(), d.y()) <= 20, qPrintable(QString(marks[i].letter)));
    }
    // B and H mark the start and end of the sweep, at the same potential;
    // D lies below the axis (oxidation current) and G above it.
    QCOMPARE(marks[0].feature.x(), marks[6].feature.x());
    // Figure y grows downward, so D's larger y puts it below B.
    QVERIFY(marks[2].feature.y() > marks[0].feature.y());
    QVERIFY(marks[5].feature.y() < marks[0].feature.y());
    // E is the leftmost point of the curve: the most positive potential.
    for (const QPointF p : quizTrace()) {
        // No trace point lies to the left of E.
        QVERIFY(p.x() >= marks[3].feature.x());
    }
}

QTEST_MAIN(TestVoltammogramTutorial)
#include "tst_voltammogramtutorial.moc"
