/*
 * Builds a seven-page tutorial screen. Page 1 walks through a voltammogram and has a clickable
 * word that opens a definition pop-up. Pages 2 to 7 each ask one question, answered by clicking
 * hot spots laid over a quiz figure. The constructor creates every widget once and registers the
 * set that PageTable shows for each page; the quiz pages share the figure, buttons and feedback
 * line and differ only in their question label. All navigation passes through turnTo, and
 * Sensor_Click works out the current question from the page number and looks up the reply by
 * hot-spot index.
 */
#include "tutorials/VoltammogramTutorial.h"

#include "shell/Access.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/Navigation.h"
#include "tutorials/Figures.h"
#include "tutorials/Paragraphs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnix {

namespace {

// The bold tag over the word diffusion is wider than the word itself; the
// second blank after the word keeps the next word clear of it.
const QString WalkThrough = QStringLiteral(
    "The sweep starts at the initial potential, B. From B to C the current stays near zero: "
    "the potential is not yet negative enough to reduce A. Past C the current rises sharply as "
    "A is reduced, up to the cathodic peak at D. From D to E the current falls, because A near "
    "the electrode is used up and fresh A arrives only by diffusion  from the solution, too "
    "slowly to keep pace. After the negative switching potential E the sweep turns back, yet A "
    "is still reduced. From F the product is oxidized back to A, giving the anodic peak G; the "
    "sweep ends at H.");

// One quiz entry: caption is the question shown, answer indexes both HotSpots and WrongAnswers,
// and correct is the text shown when that spot is clicked. Questions[k] belongs to page k + 2.
struct Question {
    const char* caption;
    int answer; // index of the hot spot that is right
    const char* correct;
};

// The questions of pages 2 to 7.
constexpr std::array<Question, 6> Questions{{
    {"Click on the cathodic peak.", 5, "Correct.  The cathodic peak is Point G."},
    {"Click on the initial potential.", 0, "Correct.  The initial potential is at Point B."},
    {"Click on the anodic peak.", 2, "Correct.  The anodic peak is Point D."},
    {"Click on the positive switching potential.", 3,
     "Correct.  The positive switching potential is Point E."},
    {"Click on the beginning of the oxidation reaction.", 1,
     "Correct.  The beginning of the oxidation reaction is Point C."},
    {"Click on the beginning of the reduction reaction.", 4,
     "Correct.  The beginning of the reduction reaction is Point F."},
}};

// What each hot spot is, said when it is the wrong answer.
constexpr std::array<const char*, 7> WrongAnswers{
    "Sorry, that is the initial potential.",
    "Sorry, that is the beginning of the oxidation reaction.",
    "Sorry, that is the anodic peak.",
    "Sorry, that is the positive switching potential.",
    "Sorry, that is the beginning of the reduction reaction.",
    "Sorry, that is the cathodic peak.",
    "Sorry, that is the final potential and the negative switching potential.",
};

// A hot-spot rectangle in Plot2's layout units, handed to place as left, top, width and height.
struct Spot {
    int left, top, width, height;
};

// The hot spots over the letters B, C, D, E, F, G and H of the quiz figure.
constexpr std::array<Spot, 7> HotSpots{{
    {3015, 2025, 375, 255},
    {1935, 1995, 255, 375},
    {1545, 3570, 495, 255},
    {1200, 2430, 375, 255},
    {1575, 2190, 255, 255},
    {1740, 495, 375, 255},
    {3015, 1770, 375, 255},
}};

// Makes a named label that shows image at its natural size, pinned top-left so the picture is not
// centred when the placed box is larger.
QLabel* picture(QWidget* parent, const char* name, const QImage& image, int left, int top,
                int width, int height) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(QPixmap::fromImage(image));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, left, top, width, height);
    return l;
}

// A click label inside the pop-up panel; the constructor wires each one's clicks to
// DefDiffusion_Click, so clicking the text closes the pop-up just as clicking the frame does.
ClickLabel* popupLabel(QWidget* panel, const char* name, const QString& text, const QFont& font) {
    auto* l = new ClickLabel(text, panel);
    l->setObjectName(QString::fromLatin1(name));
    styleLabel(l, Qt::black, QColor(), font);
    return l;
}

} // namespace

VoltammogramTutorial::VoltammogramTutorial()
    : Screen(QStringLiteral("Tarnix - Cyclic Voltammogram Tutorial"), 9480, 6795) {
    setObjectName(QStringLiteral("VoltammogramTutorial"));
    const QFont text = screenFont(TimesNewRoman, 11.25);
    const QFont bold = screenFont(TimesNewRoman, 11.25, true);

    // Page 1.
    auto* Text1_1 =
        paragraph(this, "Text1_1",
                  QStringLiteral("The figures shown display plots of applied potential and "
                                 "the resulting cyclic voltammogram for a chemically "
                                 "reversible reduction reaction."),
                  Qt::black, text, 120, 240, 4815, 855);
    auto* Rxn1_1 = picture(this, "Rxn1_1", reductionPicture(), 1305, 1080, 1785, 405);
    auto* Text1_2 = paragraph(this, "Text1_2", WalkThrough, Qt::black, text, 120, 1800, 4815, 3135);
    auto* Text1_3 =
        paragraph(this, "Text1_3",
                  QStringLiteral("The points in the applied voltage plot correspond with "
                                 "the points in the cyclic voltammogram plot. "),
                  Qt::black, text, 120, 4920, 4935, 615);
    auto* Plot1 = picture(this, "Plot1", readingFigure(), 5640, 600, 3780, 5790);

    // The word diffusion of the walk-through reads as a link: the tag lies
    // over it, on the word's own baseline, wherever the paragraph wraps.
    auto* TagDiffusion = new ClickLabel(QStringLiteral("diffusion"), this);
    TagDiffusion->setObjectName(QStringLiteral("TagDiffusion"));
    styleLabel(TagDiffusion, Qt::black, LightGrey, bold);
    // Sized to its bold text first; the move below sets only its top-left corner.
    TagDiffusion->adjustSize();
    const WordPlace word = wordPlace(Text1_2, QStringLiteral("diffusion"));
    const double tagAscent = QFontMetricsF(bold).ascent();
    // wordPlace gives the word's box and baseline inside Text1_2; subtracting the bold font's
    // ascent from the baseline gives the tag's top, so both baselines match. Example: a baseline
    // of 40.3 and an ascent of 14.6 give a top of 25.7, rounded to 26 and added to Text1_2's y.
    TagDiffusion->move(Text1_2->x() + static_cast<int>(std::round(word.box.left())),
                       Text1_2->y() + static_cast<int>(std::round(word.baseline - tagAscent)));
    connect(TagDiffusion, &ClickLabel::clicked, this, &VoltammogramTutorial::TagDiffusion_Click);

    // The definition pop-up, closed by a click anywhere on it, by its close
    // mark or by Esc. Black on pale grey in a black frame: it reads apart
    // from the light grey page.
    auto* DefDiffusion = new ClickLabel(this);
    // Kept so that turnTo and the click handlers can show or hide it; the pop-up is in no page
    // list, so only they decide whether it is visible.
    definition_ = DefDiffusion;
    DefDiffusion->setObjectName(QStringLiteral("DefDiffusion"));
    DefDiffusion->setFrameStyle(QFrame::Box | QFrame::Plain);
    styleLabel(DefDiffusion, Qt::black, PaleGrey, text);
    place(DefDiffusion, 840, 2880, 3015, 1695);
    auto* Label1 = popupLabel(DefDiffusion, "Label1", QStringLiteral("Diffusion"), bold);
    Label1->adjustSize();
    placeAt(Label1, 120, 225);
    auto* Label2 = popupLabel(DefDiffusion, "Label2", QStringLiteral("is the transfer of"), text);
    Label2->adjustSize();
    placeAt(Label2, 1065, 225);
    auto* Label3 =
        popupLabel(DefDiffusion, "Label3",
                   QStringLiteral("matter from a high chemical potential to a lower chemical "
                                  "potential.  This is caused by entropy."),
                   text);
    Label3->setWordWrap(true);
    place(Label3, 120, 480, 2775, 1095);
    auto* close = popupLabel(DefDiffusion, "DefClose", QStringLiteral("\u00d7"), bold);
    close->setAccessibleName(QStringLiteral("Close"));
    close->adjustSize();
    // Pins the close mark 4 pixels from the pop-up's right edge and 2 from its top; this needs the
    // pop-up already placed and the mark already sized, hence the order.
    close->move(DefDiffusion->width() - close->width() - 4, 2);
    // Every part of the pop-up closes it, since each child label takes the clicks that land on it.
    for (ClickLabel* l : {DefDiffusion, Label1, Label2, Label3, close}) {
        connect(l, &ClickLabel::clicked, this, &VoltammogramTutorial::DefDiffusion_Click);
    }
    closeOnEscape(this, DefDiffusion, [this] { DefDiffusion_Click(); });
    // From the keyboard the pop-up is one control.
    DefDiffusion->setAccessibleName(QStringLiteral("Definition of diffusion"));
    for (ClickLabel* l : {Label1, Label2, Label3, close}) {
        l->setFocusPolicy(Qt::NoFocus);
    }

    // The quiz.
    auto* Text2_1 =
        paragraph(this, "Text2_1",
                  QStringLiteral("The following cyclic voltammogram is for the oxidation "
                                 "reaction"),
                  Qt::black, text, 120, 1200, 4815, 540);
    auto* Rxn2_1 = picture(this, "Rxn2_1", oxidationPicture(), 1200, 1680, 1875, 540);
    auto* Text2_2 =
        paragraph(this, "Text2_2",
                  QStringLiteral("Answer the following questions by clicking on the "
                                 "appropriate letter on the cyclic voltammogram.  If you "
                                 "are having difficulties press the text button."),
                  Qt::black, text, 120, 2280, 4815, 855);
    std::array<QLabel*, 6> Ques{}; // Ques1 … Ques6
    // One label per question, all at the same spot; each quiz page's list holds only its own, so
    // just one shows at a time.
    for (std::size_t q = 0; q < Ques.size(); ++q) {
        const QByteArray name = "Ques" + QByteArray::number(static_cast<int>(q) + 1);
        Ques[q] = paragraph(this, name.constData(), QString::fromUtf8(Questions[q].caption),
                            Qt::black, bold, 240, 3600, 4455, 735);
    }
    // A single feedback line shared by all quiz pages; turnTo empties it on each page change, so
    // an answer never carries over.
    feedback_ = paragraph(this, "Feedback", QString(), Navy,
                          screenFont(TimesNewRoman, 11.25, false, true), 240, 4440, 4455, 1095);

    auto* Plot2 = new QWidget(this);
    Plot2->setObjectName(QStringLiteral("Plot2"));
    place(Plot2, 5235, 1650, 4200, 4095);
    auto* quiz = new QLabel(Plot2);
    quiz->setObjectName(QStringLiteral("QuizPicture"));
    quiz->setPixmap(QPixmap::fromImage(quizFigure()));
    // The quiz figure fills Plot2 and is created before the sensors, so the sensors, as later
    // siblings, lie above it and get the clicks.
    quiz->setGeometry(0, 0, Plot2->width(), Plot2->height());
    quiz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (std::size_t i = 0; i < HotSpots.size(); ++i) {
        auto* s = new ClickLabel(Plot2);
        s->setObjectName(QStringLiteral("Sensor(%1)").arg(i));
        // Sensor i is announced as Point B plus i: index 0 reads Point B, index 6 reads Point H.
        s->setAccessibleName(
            QStringLiteral("Point %1").arg(QChar(u'B' + static_cast<char16_t>(i))));
        const Spot& spot = HotSpots[i];
        place(s, spot.left, spot.top, spot.width, spot.height);
        const int index = static_cast<int>(i);
        // index is captured by value, so each sensor reports its own position in HotSpots.
        connect(s, &ClickLabel::clicked, this, [this, index] { Sensor_Click(index); });
    }

    // The strip's back and forward buttons are shared by every page that lists them; its menu
    // button leads to the main menu.
    const NavStrip nav = makeNavStrip(this);
    ClickPicture* BtnBack2 = nav.back;
    BtnBack2->setObjectName(QStringLiteral("BtnBack2"));
    ClickPicture* BtnForward2 = nav.forward;
    BtnForward2->setObjectName(QStringLiteral("BtnForward2"));
    auto* BtnText = new ClickPicture(QPixmap::fromImage(textButtonPicture()), this);
    BtnText->setObjectName(QStringLiteral("BtnText"));
    BtnText->setAccessibleName(QStringLiteral("Text"));
    placeAt(BtnText, 615, 6000);
    connect(BtnForward2, &ClickLabel::clicked, this, &VoltammogramTutorial::BtnForward2_Click);
    connect(BtnBack2, &ClickLabel::clicked, this, &VoltammogramTutorial::BtnBack2_Click);
    connect(BtnText, &ClickLabel::clicked, this, &VoltammogramTutorial::BtnText_Click);
    connect(nav.menu, &ClickLabel::clicked, this, &VoltammogramTutorial::BtnMenu_Click);

    // Page 1 reads the voltammogram; pages 2 to 7 ask one question each about
    // the quiz figure, the last with no way forward.
    pages_.add({TagDiffusion, Text1_1, Text1_2, Text1_3, Rxn1_1, Plot1, BtnForward2});
    // Page q + 2 gets the shared quiz widgets plus Ques[q]. Page 1's list has BtnForward2 but no
    // BtnBack2, and page 7's has no forward button, so back and forward stop at the ends.
    for (std::size_t q = 0; q < Ques.size(); ++q) {
        PageTable::Widgets page{Text2_1, Text2_2,  Rxn2_1,    Plot2,
                                BtnText, BtnBack2, feedback_, Ques[q]};
        if (q + 1 < Ques.size()) {
            page.push_back(BtnForward2);
        }
        pages_.add(page);
    }

    // The pop-up lies over the page-1 paragraph.
    DefDiffusion->raise();
    // Goes to page 1 through turnTo, so the pop-up starts hidden and the feedback empty.
    Page1();
}

// Every page starts with no answer given and the definition closed: it
// explains a word of page 1, and left open it would cover the question.
void VoltammogramTutorial::turnTo(int page) {
    // Out-of-range pages do nothing, which lets the back and forward handlers pass current minus
    // or plus one unchecked: back on page 1 asks for 0, and forward on page 7 asks for 8.
    if (page < 1 || page > pages_.count()) {
        return;
    }
    definition_->hide();
    feedback_->clear();
    pages_.show(page);
}

int VoltammogramTutorial::question() const {
    // Page 1 gives 0, page 2 gives 1, and so on up to page 7, which gives 6; the max keeps the
    // result from going below 0.
    return std::max(pages_.current() - 1, 0);
}

void VoltammogramTutorial::Page1() {
    turnTo(1);
}
void VoltammogramTutorial::Page2() {
    turnTo(2);
}
void VoltammogramTutorial::Page3() {
    turnTo(3);
}
void VoltammogramTutorial::Page4() {
    turnTo(4);
}
void VoltammogramTutorial::Page5() {
    turnTo(5);
}
void VoltammogramTutorial::Page6() {
    turnTo(6);
}
void VoltammogramTutorial::Page7() {
    turnTo(7);
}

void VoltammogramTutorial::BtnForward2_Click() {
    turnTo(pages_.current() + 1); // nothing on the last page
}

void VoltammogramTutorial::BtnBack2_Click() {
    turnTo(pages_.current() - 1); // nothing on the first page
}

void VoltammogramTutorial::BtnText_Click() {
    // The text button on the quiz pages returns to the reading page for help.
    Page1();
}

void VoltammogramTutorial::BtnMenu_Click() {
    openScreen(this, Destination::MainMenu);
}

void VoltammogramTutorial::TagDiffusion_Click() {
    // It shows above the page-1 paragraphs because the constructor raised it last.
    definition_->show();
}

void VoltammogramTutorial::DefDiffusion_Click() {
    definition_->hide();
}

void VoltammogramTutorial::Sensor_Click(int index) {
    const int asked = question();
    // Guards page 1, where no question is asked, and an index outside HotSpots, which would
    // overrun WrongAnswers.
    if (asked == 0 || index < 0 || index >= static_cast<int>(HotSpots.size())) {
        return;
    }
    // asked runs from 1 to 6, so Questions is read at asked - 1. Example: on page 3 asked is 2,
    // and Questions[1] asks for the initial potential with answer 0; clicking spot 0 shows its
    // correct text, while clicking spot 4 shows WrongAnswers[4].
    const Question& q = Questions[static_cast<std::size_t>(asked - 1)];
    feedback_->setText(QString::fromUtf8(
        index == q.answer ? q.correct : WrongAnswers[static_cast<std::size_t>(index)]));
}

} // namespace tarnix
