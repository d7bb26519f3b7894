/*
 * Builds the four-page applied-voltage tutorial screen. The constructor creates six navy
 * paragraphs, three figure labels, a credit line and the shared navigation strip once, then
 * registers them with the page table page by page. Every page change goes through the page table,
 * whose show takes a 1-based page number; the forward and back handlers step from whichever page
 * is current. Figure2 and the credit belong to both pages 2 and 3. Page 1 lists no back control
 * and page 4 lists no forward control.
 */
#include "tutorials/AppliedVoltageTutorial.h"

#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/Navigation.h"
#include "tutorials/Figures.h"
#include "tutorials/Paragraphs.h"

namespace tarnix {

namespace {

// The first page's text is split in two so each part gets its own box: the triangular-waveform
// paragraph above, and the walk through points A, B and C below it.
const QString Page1First = QStringLiteral(
    "The potential applied to the working electrode is swept back and forth between two "
    "switching potentials at a constant scan rate, giving the triangular waveform of the "
    "figure. Point A is the initial potential, chosen where no species in the solution is "
    "reduced or oxidized at once.");

const QString Page1Second = QStringLiteral(
    "From A the potential falls steadily to the negative switching potential, point B. There "
    "the sweep turns round: the potential rises to the positive switching potential, point C, "
    "and falls back to the initial potential, completing one cycle. The second cycle is drawn "
    "in red. Running further cycles shows what becomes of the products of the electrode "
    "reaction, which helps to follow species in chemically irreversible reactions.");

const QString Page2Text = QStringLiteral(
    "The electrochemical cell holds three electrodes dipping into the solution. The working "
    "electrode is where the reaction under study takes place; it is usually a small disc of "
    "platinum or glassy carbon, and less often a thin film of mercury. The reference electrode "
    "keeps a fixed, known potential, against which the potential of the working electrode is "
    "set and measured; the saturated calomel electrode and the silver/silver chloride electrode "
    "are the usual choices. The auxiliary electrode, commonly a platinum wire, carries the "
    "current that flows through the working electrode, so that almost none has to pass "
    "through the reference electrode.");

const QString Page3Text = QStringLiteral(
    "Oxygen dissolved in the solution is easily reduced, so whenever the sweep goes below the "
    "potential at which oxygen is reduced, the oxygen must first be removed. This is done by "
    "bubbling an inert gas such as nitrogen or argon through the solution from the gas inlet. "
    "Water from a thermostat can flow through the jacket around the cell to hold it at a "
    "constant temperature. Some cells are built to need only a few millilitres of solution.");

const QString Page4First = QStringLiteral(
    "A waveform generator produces the triangular potential sweep and feeds it to a "
    "potentiostat. The potentiostat holds the voltage between the working and reference "
    "electrodes at the value the generator asks for. It drives the current this needs through "
    "the auxiliary electrode, so that no large current flows through the reference electrode.");

const QString Page4Second = QStringLiteral(
    "The auxiliary and reference electrodes are connected to the potentiostat. The working "
    "electrode is connected to a current-to-voltage converter, whose output voltage, in "
    "proportion to the current, is recorded against the applied potential to give the "
    "voltammogram.");

// Shows the image as a pixmap. Top-left alignment pins the picture to the box's corner when the
// box is larger than the image, and place sets the box in the same units as the paragraphs.
QLabel* figure(QWidget* parent, const char* name, const QImage& picture, int left, int top,
               int width, int height) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(QPixmap::fromImage(picture));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, left, top, width, height);
    return l;
}

} // namespace

AppliedVoltageTutorial::AppliedVoltageTutorial()
    : Screen(QStringLiteral("Tarnix - Voltage and Instrumentation Tutorial"), 9480, 6795) {
    setObjectName(QStringLiteral("AppliedVoltageTutorial"));
    setBackground(LightGrey);

    // One font serves all six paragraphs. Every text box starts at 120 across and is at most 4695
    // wide, while the figures start at 5400 or more, so text and pictures sit side by side.
    const QFont text = screenFont(TimesNewRoman, 11.25);
    auto* Text1_1 = paragraph(this, "Text1_1", Page1First, Navy, text, 120, 480, 4695, 1815);
    auto* Text1_2 = paragraph(this, "Text1_2", Page1Second, Navy, text, 120, 2400, 4695, 2535);
    auto* Text2_1 = paragraph(this, "Text2_1", Page2Text, Navy, text, 120, 360, 4695, 3855);
    auto* Text3_1 = paragraph(this, "Text3_1", Page3Text, Navy, text, 120, 840, 4575, 2535);
    auto* Text4_1 = paragraph(this, "Text4_1", Page4First, Navy, text, 120, 360, 4575, 2055);
    auto* Text4_2 = paragraph(this, "Text4_2", Page4Second, Navy, text, 120, 2520, 4575, 1815);

    auto* Figure1 = figure(this, "Figure1", appliedVoltageFigure(), 5400, 1440, 3690, 3225);
    auto* Figure2 = figure(this, "Figure2", cellFigure(), 6000, 1080, 2790, 4245);
    auto* Figure3 = figure(this, "Figure3", instrumentationFigure(), 5520, 600, 3360, 4830);

    // The credit is registered only on pages 2 and 3, the two pages that list Figure2.
    auto* credit = new QLabel(QStringLiteral("Drawing by the Tarnix authors."), this);
    credit->setObjectName(QStringLiteral("credit"));
    styleLabel(credit, Qt::black, QColor(), screenFont(MsSansSerif, 9.75));
    place(credit, 5760, 5520, 2895, 255);

    // All three strip controls go to this screen's handlers; the controls are then listed per page
    // below, so each page chooses which of them it carries.
    const NavStrip nav = makeNavStrip(this);
    connect(nav.forward, &ClickLabel::clicked, this, &AppliedVoltageTutorial::BtnForward1_Click);
    connect(nav.back, &ClickLabel::clicked, this, &AppliedVoltageTutorial::BtnBack1_Click);
    connect(nav.menu, &ClickLabel::clicked, this, &AppliedVoltageTutorial::BtnMenu_Click);

    // Each add call defines the next page in order, so the first list is the page that show(1)
    // selects. A widget may appear in several lists, as Figure2, the credit and the navigation
    // controls do.
    pages_.add({Text1_1, Text1_2, Figure1, nav.forward});
    pages_.add({Text2_1, Figure2, credit, nav.back, nav.forward});
    pages_.add({Text3_1, Figure2, credit, nav.back, nav.forward});
    pages_.add({Text4_1, Text4_2, Figure3, nav.back});

    // Called last, so the screen opens on page 1 with every widget already registered.
    Page1();
}

// Direct entries to each page, by its 1-based number in the order the pages were added.
void AppliedVoltageTutorial::Page1() {
    pages_.show(1);
}
void AppliedVoltageTutorial::Page2() {
    pages_.show(2);
}
void AppliedVoltageTutorial::Page3() {
    pages_.show(3);
}
void AppliedVoltageTutorial::Page4() {
    pages_.show(4);
}

// Steps from the page table's current page rather than a stored index, so it works whichever Page
// method ran last.
void AppliedVoltageTutorial::BtnForward1_Click() {
    pages_.show(pages_.current() + 1); // nothing on the last page
}

void AppliedVoltageTutorial::BtnBack1_Click() {
    pages_.show(pages_.current() - 1); // nothing on the first page
}

// Leaves for the main menu through the shared navigation helper instead of changing pages.
void AppliedVoltageTutorial::BtnMenu_Click() {
    openScreen(this, Destination::MainMenu);
}

} // namespace tarnix
