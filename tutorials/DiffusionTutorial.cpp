/*
 * Runs the two-page diffusion tutorial. The constructor builds every widget, wires the bars and
 * navigation to the handlers, registers both pages with the page table, and draws the
 * demonstration before page 2 is first shown. The movie panel and its play button are not in the
 * page table; Page1 and Page2 show and hide them directly, so navigation goes through those two
 * methods. Each calculation takes a fresh Uniform from uniformSource_ and runs walkCounts for the
 * current time and molecule count. It keeps the result in counts_ and redraws both plots as dots
 * and curves.
 */
#include "tutorials/DiffusionTutorial.h"

#include "shell/Controls.h"
#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/Navigation.h"
#include "shell/ScrollBar.h"
#include "tutorials/Figures.h"
#include "tutorials/MoviePanel.h"
#include "tutorials/Paragraphs.h"

#include <QFrame>

namespace tarnix {

namespace {

// Shared by two texts: the reduced species, written with a true minus sign as a rich-text
// superscript.
const QString AMinus = QStringLiteral("A<sup>\u2212</sup>");

const QString DiffusionText = QStringLiteral(
    "Diffusion is the transfer of matter from higher to lower chemical potential. It is driven "
    "by entropy: molecules moving at random spread out evenly. A concentration gradient is a "
    "concentration that varies with distance; molecules diffuse down it.");

// The %1 placeholder receives the superscripted A minus, and the text ends in a colon that leads
// into the reaction picture placed just below it.
const QString ReductionText =
    QStringLiteral(
        "When the electrode is made negative, electrons are available at its surface. A molecule "
        "of the oxidized species A that touches the surface takes up an electron and is reduced "
        "to %1:")
        .arg(AMinus);

const QString ProductText = QStringLiteral(
    "There will be a higher concentration of reduced species in the vicinity of the "
    "electrode's surface. As time increases, the concentration of reduced species away from "
    "the electrode surface increases.");

const QString CollisionText = QStringLiteral(
    "The movement (diffusion) of molecules in the solution is caused by the collisions of the "
    "reduced species with solvent molecules.");

const QString TryText = QStringLiteral("Try the simulation out by varying the time and the "
                                       "concentration of the bulk species with the slide bars.");

const QString PlotsText =
    QStringLiteral(
        "The left plot shows the bulk species A: a depletion region forms next to the electrode "
        "and widens with time. The right plot shows the reduced species %1 spreading out from the "
        "surface as time increases.")
        .arg(AMinus);

QLabel* picture(QWidget* parent, const char* name, const QPixmap& image, int left, int top,
                int width, int height, const QString& shows) {
    return makePicture(parent, QLatin1String(name), image, left, top, width, height, shows);
}

// A white drawing panel with a thin border: the border is a frame at the
// control's place, the drawing panel its inside.
DrawingPanel* plot(QWidget* parent, const char* name, int left, int top, QFrame*& frame) {
    // The frame takes the fixed 1215 by 1200 box, and the panel is its child sized to
    // contentsRect, so the 1-pixel border stays outside the drawing area. The frame is handed back
    // through the reference so the caller can list it in the page table beside the panel.
    frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name) + QStringLiteral("Frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
    place(frame, left, top, 1215, 1200);
    auto* panel = new DrawingPanel(frame);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(frame->contentsRect());
    return panel;
}

// Makes a navy label in the control font unless another font is given; it is used for the
// demonstration's titles, scale values and captions.
QLabel* small(QWidget* parent, const char* name, const QString& text, int left, int top,
              const QFont& font = controlFont()) {
    return makeLabel(parent, QString::fromLatin1(name), text, left, top, 0, 0, font, Navy);
}

} // namespace

DiffusionTutorial::DiffusionTutorial()
    : Screen(QStringLiteral("Tarnix - At the surface"), 9480, 6720),
      uniformSource_(clockSeededUniform) {
    setObjectName(QStringLiteral("DiffusionTutorial"));
    const QFont text = screenFont(TimesNewRoman, 11.25);

    // Page 1.
    Text1_1 = paragraph(this, "Text1_1", DiffusionText, Qt::black, text, 120, 480, 4590, 1575);
    Text1_2 = paragraph(this, "Text1_2", ReductionText, Qt::black, text, 120, 2160, 4590, 1290);
    Rxn1_1 = picture(this, "Rxn1_1", QPixmap::fromImage(reductionPicture()), 1215, 3465, 1785, 405,
                     QStringLiteral("A + e\u207B \u21CC A\u207B"));
    Text1_3 = paragraph(this, "Text1_3", ProductText, Qt::black, text, 120, 3960, 4620, 1065);
    for (QLabel* l : {Text1_1, Text1_2, Text1_3}) {
        paintBackground(l, LightGrey);
    }
    // The movie panel and play button stay outside the page table: Page1 and Page2 show and hide
    // them, and the button replays the movie through PlayMovie.
    moviepicture = new MoviePanel(this);
    moviepicture->setObjectName(QStringLiteral("moviepicture"));
    place(moviepicture, 4800, 1020, 4500, 1920);
    BtnMoviePlay = new ClickPicture(svgPicture(QStringLiteral(":/tutorials/nav_play.svg")), this);
    BtnMoviePlay->setObjectName(QStringLiteral("BtnMoviePlay"));
    BtnMoviePlay->setCursor(Qt::ArrowCursor);
    placeAt(BtnMoviePlay, 8685, 3270);
    connect(BtnMoviePlay, &ClickLabel::clicked, this, &DiffusionTutorial::BtnMoviePlay_Click);

    // Page 2.
    Text2_1 = paragraph(this, "Text2_1", CollisionText, Qt::black, text, 120, 1680, 4635, 795);
    paintBackground(Text2_1, LightGrey);
    // Three lines of this text need 855 units; nothing lies below it.
    Text2_2 = paragraph(this, "Text2_2", TryText, Navy, text, 120, 2520, 4575, 855);
    Text2_3 = paragraph(this, "Text2_3", PlotsText, Navy, text, 4710, 4770, 4665, 1305);
    paintBackground(Text2_3, LightGrey);

    // The demonstration group.
    const QFont title = screenFont(MsSansSerif, 12);
    TitleBulk = small(this, "TitleBulk", QStringLiteral("Bulk Solution"), 5520, 960, title);
    TitleReduced = small(this, "TitleReduced", QStringLiteral("Reduced Product"), 7560, 960, title);
    // The frames exist only once plot has created them, so they start null and are filled through
    // plot's reference parameter before the page list needs them.
    QFrame* bulkFrame = nullptr;
    QFrame* productFrame = nullptr;
    PlotBulk = plot(this, "PlotBulk", 5760, 1320, bulkFrame);
    PlotProduct = plot(this, "PlotProduct", 8160, 1320, productFrame);
    const QPixmap electrode = svgPicture(QStringLiteral(":/tutorials/electrode.svg"));
    const QPixmap axis = svgPicture(QStringLiteral(":/tutorials/axis_concentration.svg"));
    Image1 = picture(this, "Image1", electrode, 5280, 1320, 480, 1230, QStringLiteral("Electrode"));
    Image2 = picture(this, "Image2", electrode, 7680, 1320, 480, 1230, QStringLiteral("Electrode"));
    Image4 = picture(this, "Image4", axis, 5040, 1320, 210, 1245, QStringLiteral("Concentration"));
    Image3 = picture(this, "Image3", axis, 7440, 1320, 210, 1245, QStringLiteral("Concentration"));
    Label8 = small(this, "Label8", QStringLiteral("0"), 5760, 2520);
    Label10 = small(this, "Label10", QStringLiteral("1.5"), 6840, 2520);
    Label9 = small(this, "Label9", QStringLiteral("0"), 8160, 2520);
    Label7 = small(this, "Label7", QStringLiteral("1.5"), 9240, 2520);
    const QFont distance = screenFont(TimesNewRoman, 9);
    // One pixel left of the design's 5880 and 8280, so the axis title ends
    // before "1.5" begins; a thin space before the unit leaves room for the
    // micro sign, wider than a u.
    Label1 = small(this, "Label1", QStringLiteral("Distance,\u2009\u00b5m"), 5865, 2640, distance);
    Label3 = small(this, "Label3", QStringLiteral("Distance,\u2009\u00b5m"), 8265, 2640, distance);
    Label2 = small(this, "Label2", QStringLiteral("Concentration, mol/cm"), 6360, 3120);
    Label14 =
        small(this, "Label14", QStringLiteral("3"), 7920, 3000, screenFont(MsSansSerif, 6.75));
    // The superscript follows the unit wherever the font ends it, its baseline
    // raised by half the unit's ascent.
    const QFontMetrics unit(Label2->font());
    const QFontMetrics sup(Label14->font());
    Label14->move(Label2->geometry().right() + 1, Label2->y() + unit.ascent() / 2 - sup.ascent());
    molecsbar = makeBar(this, QStringLiteral("molecsbar"), 500, 2000, 500, 6360, 3360, 1575);
    molecsbar->setSteps(1, 5);
    Label4 = small(this, "Label4", QStringLiteral("Less"), 6360, 3600);
    Label12 = small(this, "Label12", QStringLiteral("More"), 7560, 3600);
    Label5 = small(this, "Label5", QStringLiteral("Time,  ms"), 6840, 3960);
    exptimebar = makeBar(this, QStringLiteral("exptimebar"), 2, 40, 2, 6390, 4200, 1575);
    exptimebar->setSteps(12, 1);
    // The time label starts at "2" and is rewritten from the bar's value by exptimebar_Scroll.
    exptime = makeLabel(this, QStringLiteral("exptime"), QStringLiteral("2"), 6735, 4485, 975, 255,
                        controlFont(), HighlightBlue, Qt::AlignHCenter);
    paintBackground(exptime, LightGrey);
    // The time bar has two connections. scrolled only updates the time and its label while the bar
    // moves, and changed also recalculates. The molecule bar recalculates on change only.
    connect(exptimebar, &ScrollBar::changed, this, &DiffusionTutorial::exptimebar_Change);
    connect(exptimebar, &ScrollBar::scrolled, this, &DiffusionTutorial::exptimebar_Scroll);
    connect(molecsbar, &ScrollBar::changed, this, &DiffusionTutorial::molecsbar_Change);

    const NavStrip nav = makeNavStrip(this);
    BtnBack1 = nav.back;
    BtnMenu = nav.menu;
    BtnForward1 = nav.forward;
    connect(BtnForward1, &ClickLabel::clicked, this, &DiffusionTutorial::BtnForward1_Click);
    connect(BtnBack1, &ClickLabel::clicked, this, &DiffusionTutorial::BtnBack1_Click);
    connect(BtnMenu, &ClickLabel::clicked, this, &DiffusionTutorial::BtnMenu_Click);

    // Page 1 with the movie beside it; page 2 with the demonstration group
    // (the plots with their frames, pictures, captions and bars).
    pages_.add({Text1_1, Text1_2, Text1_3, Rxn1_1, BtnForward1});
    // Page 2 lists both frames as well as both panels, and every caption, picture and bar of the
    // demonstration group, so the whole group changes page together.
    pages_.add({Text2_1,      Text2_2,   Text2_3,     BtnBack1, TitleBulk, TitleReduced, bulkFrame,
                productFrame, PlotBulk,  PlotProduct, Image1,   Image2,    Image3,       Image4,
                Label8,       Label10,   Label9,      Label7,   Label1,    Label3,       Label2,
                Label14,      molecsbar, Label4,      Label12,  Label5,    exptimebar,   exptime});

    // The load action: the demonstration is drawn, hidden, before page 2 first shows.
    Page1();
    // Each Change handler reads its bar into experimentTime_ or MoleculeCount and recalculates.
    // The time bar is read first, so its calculation runs while MoleculeCount is still 0; the
    // closing calculate draws with both values read.
    exptimebar_Change();
    molecsbar_Change();
    calculate();
}

void DiffusionTutorial::MovieClear() {
    // Hidden only: the movie plays on behind the page.
    BtnMoviePlay->hide();
    moviepicture->hide();
}

// Shows page 1 through the table, then brings back the movie panel and its button, which the table
// does not manage, and starts the movie again.
void DiffusionTutorial::Page1() {
    pages_.show(1);
    moviepicture->show();
    BtnMoviePlay->show();
    PlayMovie();
}

// Page 2 keeps the drawing made by the last calculate; switching to it does not recalculate.
void DiffusionTutorial::Page2() {
    pages_.show(2);
    MovieClear();
}

void DiffusionTutorial::PlayMovie() {
    moviepicture->play();
}

void DiffusionTutorial::setUniformSource(std::function<Uniform()> source) {
    uniformSource_ = std::move(source);
}

// A new Uniform is taken from the source on every call, so with the default source each redraw
// scatters its dots afresh. Both panels are given the same 0 to 200 scale and cleared first. The
// dots are drawn before the curves, so each black curve lies on top of its dots.
void DiffusionTutorial::calculate() {
    const Uniform uniform = uniformSource_();
    for (DrawingPanel* p : {PlotBulk, PlotProduct}) {
        p->setScale(0, 200, 200, 0);
        p->clear();
    }
    // counts_ outlives the drawing: counts(), bulkCurve and productCurve all read this last
    // result.
    counts_ = walkCounts(experimentTime_, MoleculeCount);
    scatterDots(
        counts_, uniform, [this](WalkDot d) { PlotBulk->setPixel(d.x, d.y, Grey); },
        [this](WalkDot d) { PlotProduct->setPixel(d.x, d.y, Red); });
    // Draws the first segment with line, from point 0 to point 1, and joins each later point with
    // lineTo. Curve always holds WalkLastStep + 1 points.
    const auto polyline = [](DrawingPanel* p, const Curve& curve) {
        p->line(curve[0].x(), curve[0].y(), curve[1].x(), curve[1].y(), Qt::black);
        for (std::size_t i = 2; i < curve.size(); ++i) {
            p->lineTo(curve[i].x(), curve[i].y(), Qt::black);
        }
    };
    polyline(PlotBulk, bulkCurve());
    polyline(PlotProduct, productCurve());
}

namespace {
// Maps each step i from 0 to WalkLastStep to the point (curveX(i), curveY(count[i])); entries of
// count past WalkLastStep are not read.
DiffusionTutorial::Curve curveOf(const std::array<float, WalkArraySize>& count) {
    DiffusionTutorial::Curve c;
    for (int i = 0; i <= WalkLastStep; ++i) {
        c[static_cast<std::size_t>(i)] = QPointF(curveX(i), curveY(count[i]));
    }
    return c;
}
} // namespace

DiffusionTutorial::Curve DiffusionTutorial::bulkCurve() const {
    return curveOf(counts_.BulkCount);
}

DiffusionTutorial::Curve DiffusionTutorial::productCurve() const {
    return curveOf(counts_.ProductCount);
}

// Runs the scroll handler first, so experimentTime_ holds the bar's value before calculate reads
// it.
void DiffusionTutorial::exptimebar_Change() {
    exptimebar_Scroll();
    calculate();
}

void DiffusionTutorial::exptimebar_Scroll() {
    experimentTime_ = exptimebar->value();
    exptime->setText(QString::number(experimentTime_));
}

// Stores the bar's value as a double and passes it straight on to walkCounts in the recalculation.
void DiffusionTutorial::molecsbar_Change() {
    MoleculeCount = molecsbar->value();
    calculate();
}

void DiffusionTutorial::BtnMoviePlay_Click() {
    PlayMovie();
}

// Acts only on page 1, and goes through Page2 rather than the table so that the movie is hidden as
// well.
void DiffusionTutorial::BtnForward1_Click() {
    if (pages_.current() == 1) {
        Page2();
    }
}

// Acts only on page 2, and goes through Page1, which also shows and restarts the movie.
void DiffusionTutorial::BtnBack1_Click() {
    if (pages_.current() == 2) {
        Page1();
    }
}

void DiffusionTutorial::BtnMenu_Click() {
    openScreen(this, Destination::MainMenu);
}

} // namespace tarnix
