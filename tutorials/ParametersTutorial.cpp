/*
 * Builds the scan-rate tutorial: a three-page reading panel on the left, a cyclic voltammogram
 * with its axis labels on the right, and back, menu and forward controls below. The constructor
 * puts the menu bar at the top and the client area under it, builds the panels, records which
 * widgets each page shows in a PageTable, then opens page 1. Each TutorPage step sets up the
 * shared simulator (mechanism, background mode, rate constant) and shows its page. The arrows pick
 * the next step from the table's current page number. drawRun scales and then graphs the
 * simulator's state into plots_, whose slots all point at this screen's one plot and its current
 * labels.
 */
#include "tutorials/ParametersTutorial.h"

#include "shell/About.h"
#include "shell/Access.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/Navigation.h"
#include "shell/Pictures.h"
#include "tutorials/Paragraphs.h"

#include <QMenuBar>

namespace tarnix {

namespace {

const QString Page1First = QStringLiteral(
    "A reaction need not look reversible at every scan rate: at a high scan rate the following "
    "homogeneous reaction has too little time to turn A\u207B into B.");

const QString Page1Second =
    QStringLiteral("Try adjusting the scan rate below and observe the voltammogram.  When the scan "
                   "rate is high the return anodic peak increases in intensity.  ");

const QString Page2Text = QStringLiteral(
    "The scan rate also matters when the analyte's concentration is very low, because its "
    "current must then stand out from the background current. This consists of faradaic current "
    "from impurities and of non-faradaic charging current: the electrolyte and the electrode "
    "form a double layer that charges like a capacitor as the potential changes. The charging "
    "current cannot be removed.");

// The sentence is left open on purpose: Text3_1 ends at 2715 and Equation1, placed at 2820 just
// below it, finishes the sentence.
const QString Page3Text = QStringLiteral(
    "Adjust the scan rate with the background current on and notice that increasing the scan "
    "rate increases the influence of the charging current.  This results from");

// A picture of the screen in its box; `shows` says what it shows.
QLabel* picture(QWidget* parent, const char* name, const QString& resource, int left, int top,
                int width, int height, const QString& shows) {
    return makePicture(parent, QLatin1String(name), svgPicture(resource), left, top, width, height,
                       shows);
}

// A text of the reading panel; its blanks are kept as written.
QLabel* text(QWidget* parent, const char* name, const QString& content, int left, int top,
             int width, int height) {
    QLabel* l = paragraph(parent, name, content, Qt::black, screenFont(TimesNewRoman, 11.25), left,
                          top, width, height);
    // Plain text keeps runs of blanks as typed, where rich text would collapse them. Those gaps
    // leave room for the symbol pictures laid over Eqgiven1 and Eqgiven2. It also matches how
    // wordPlace lays out the label's text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The size is given in the same layout units as every position below; px() converts such a unit,
// as px(7200) does for the height.
ParametersTutorial::ParametersTutorial() : Screen(QStringLiteral("Tarnix"), 9480, 6525) {
    setObjectName(QStringLiteral("ParametersTutorial"));
    setBackground(LightGrey);
    setFont(controlFont());

    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("clientArea"));
    parts_ = new SimulatorParts(*this, area_, tutorialOptions());
    QMenuBar* menu = parts_->windowMenuBar();
    menu->setNativeMenuBar(false);
    addHelpMenu(menu, this);
    const int menuHeight = menu->sizeHint().height();
    menu->setGeometry(0, 0, width(), menuHeight);
    // The client area fills what the menu leaves of px(7200), so every position in the build steps
    // is measured from just below the menu bar.
    area_->setGeometry(0, menuHeight, width(), px(7200) - menuHeight);

    // The order matters: buildPlotSide raises WinTutor1, so the reading panel must exist first.
    // The page table below also needs every one of these widgets built.
    buildReadingPanel();
    buildPlotSide();
    buildNavigation();
    // Esc closes the error panel.
    closeOnEscape(this, parts_->region(SimulatorParts::Region::ErrorPanel),
                  [this] { parts_->errorboxcommand_Click(); });

    // Page 1 and page 3 show the scan-rate bar, page 3 the background choice too.
    const auto scanRate = parts_->scanRateControls();
    PageTable::Widgets page1{Text1_1, Text1_2};
    PageTable::Widgets page3{Text3_1,  Equation1, Eqgiven1, Eqgiven2,
                             Eqgiven3, Eqgiven4,  Eqgiven5, Eqgiven6};
    // The scan-rate controls are listed on both page 1 and page 3. Page 2 lists only Text2_1, so
    // turning to page 2 hides these controls and the background choice.
    page1.insert(page1.end(), scanRate.begin(), scanRate.end());
    page3.insert(page3.end(), scanRate.begin(), scanRate.end());
    page3.push_back(parts_->region(SimulatorParts::Region::BackgroundChoice));
    pages_.add(page1);
    pages_.add({Text2_1});
    pages_.add(page3);

    // Form_Load.
    setFixedHeight(px(7200));
    // Until this call current() is 0, so neither arrow does anything.
    TutorPage1();
}

void ParametersTutorial::buildReadingPanel() {
    WinTutor1 = makePanel(area_, QStringLiteral("WinTutor1"), LightGrey, 60, 45, 5370, 5955);
    QWidget* p = WinTutor1;
    Title1 = makeLabel(p, QStringLiteral("Title1"), QStringLiteral("The Scan Rate Parameter"), 975,
                       90, 3420, 375, screenFont(TimesNewRoman, 15.75));
    ImageRxn =
        picture(p, "ImageRxn", QStringLiteral(":/tutorials/ImageRxn.svg"), 1605, 765, 1815, 1095,
                QStringLiteral("A + e\u207B \u21C4 A\u207B, A\u207B \u2192 B with khom = 1"));
    Text1_1 = text(p, "Text1_1", Page1First, 15, 1935, 5160, 1035);
    Text1_2 = text(p, "Text1_2", Page1Second, 30, 3030, 5205, 810);
    Text2_1 = text(p, "Text2_1", Page2Text, 30, 1950, 5250, 2055);
    Text3_1 = text(p, "Text3_1", Page3Text, 30, 1920, 5235, 795);
    Equation1 = picture(p, "Equation1", QStringLiteral(":/tutorials/Equation1.svg"), 1875, 2820,
                        1215, 720, QStringLiteral("icc / i \u2248 \u221A\u03BD / (10\u2075 C)"));
    Eqgiven1 = text(p, "Eqgiven1", QStringLiteral("where:  i   is the charging current."), 105,
                    3660, 3060, 255);
    Eqgiven2 = text(p, "Eqgiven2", QStringLiteral("i  is the peak current."), 825, 3960, 1965, 300);
    // Its text starts further right than Eqgiven2's; the ν picture (Eqgiven6, left 780) sits in
    // that gap.
    Eqgiven3 = text(p, "Eqgiven3", QStringLiteral("is the scan rate."), 990, 4290, 1410, 315);
    Eqgiven4 =
        text(p, "Eqgiven4", QStringLiteral("C  is the concentration of electroactive species."),
             780, 4605, 4245, 330);
    // The symbols stand over the blanks left for them in the texts.
    Eqgiven5 = picture(p, "Eqgiven5", QStringLiteral(":/tutorials/Eqgiven5.svg"), 780, 3675, 210,
                       240, QStringLiteral("icc"));
    Eqgiven6 = picture(p, "Eqgiven6", QStringLiteral(":/tutorials/Eqgiven6.svg"), 780, 4350, 135,
                       120, QStringLiteral("\u03BD"));
}

void ParametersTutorial::buildPlotSide() {
    QWidget* w = area_;
    makeLabel(w, QStringLiteral("Label13"), QStringLiteral("Cyclic Voltammogram"), 6570, 720, 2895,
              375, controlFont(13.5), Navy);
    Plot = new DrawingPanel(w);
    Plot->setObjectName(QStringLiteral("Plot"));
    place(Plot, 6240, 1080, 3195, 3090);
    picture(w, "Image1", QStringLiteral(":/display/AxisCurrent.svg"), 5985, 1950, 225, 1275,
            QStringLiteral("Current (\u00b5A)"));
    LablMaxCurrent = makeLabel(w, QStringLiteral("LablMaxCurrent"), QStringLiteral("0"), 5625, 1080,
                               525, 195, controlFont(), Navy, Qt::AlignRight);
    LablMinCurrent = makeLabel(w, QStringLiteral("LablMinCurrent"), QStringLiteral("0"), 5625, 3960,
                               525, 195, controlFont(), Navy, Qt::AlignRight);
    LablMaxVolt = makeLabel(w, QStringLiteral("LablMaxVolt"), QStringLiteral("2"), 6240, 4200, 375,
                            255, controlFont(), Navy);
    makeLabel(w, QStringLiteral("Label34"), QStringLiteral("Potential (V)"), 7215, 4200, 1335, 255,
              controlFont(9.75, true), Navy);
    LablMinVolt = makeLabel(w, QStringLiteral("LablMinVolt"), QStringLiteral("-2"), 9000, 4200, 375,
                            255, controlFont(), Navy, Qt::AlignRight);

    // Both plot slots name the same panel, so whatever either slot is given to draw lands on the
    // one Plot.
    plots_.Plot[0] = Plot;
    plots_.Plot[1] = Plot;
    plots_.LablMaxCurrent = LablMaxCurrent;
    plots_.LablMinCurrent = LablMinCurrent;

    // Stacking, bottom first. The error panel stands above the reading panel
    // so that a refused run is seen.
    using Region = SimulatorParts::Region;
    // Each raise puts the widget above those raised before it. The background choice therefore
    // ends on top of this group, and the scan-rate controls, raised after, end above all of them.
    for (QWidget* panel :
         {parts_->region(Region::ReactionList), static_cast<QWidget*>(Plot), WinTutor1,
          parts_->region(Region::ErrorPanel), parts_->region(Region::ParameterWindow),
          parts_->region(Region::BackgroundChoice)}) {
        panel->raise();
    }
    for (QWidget* control : parts_->scanRateControls()) {
        control->raise();
    }
}

void ParametersTutorial::buildNavigation() {
    BtnBack1 = new ClickPicture(backArrowPicture(), area_);
    BtnBack1->setObjectName(QStringLiteral("BtnBack1"));
    placeAt(BtnBack1, 2640, 6000);
    IconText = makeCommand(area_, QStringLiteral("IconText"), QStringLiteral("Menu"), 3120, 6000,
                           855, 495, controlFont(13.5), false);
    BtnForward1 = new ClickPicture(forwardArrowPicture(), area_);
    BtnForward1->setObjectName(QStringLiteral("BtnForward1"));
    placeAt(BtnForward1, 4080, 6000);
    // Alt+Left, Alt+Right and Alt+M as on the other tutorials.
    clickOnKeys(BtnBack1, QKeySequence(Qt::ALT | Qt::Key_Left));
    clickOnKeys(BtnForward1, QKeySequence(Qt::ALT | Qt::Key_Right));
    clickOnKeys(IconText, QKeySequence(Qt::ALT | Qt::Key_M));
    connect(BtnBack1, &ClickPicture::clicked, this, &ParametersTutorial::BtnBack1_Click);
    connect(IconText, &ClickLabel::clicked, this, &ParametersTutorial::IconText_Click);
    connect(BtnForward1, &ClickPicture::clicked, this, &ParametersTutorial::BtnForward1_Click);
}

// The plot and the two current labels only; the potential labels never change.
void ParametersTutorial::Clearit() {
    // The old curve and its current limits are removed before the new run, so they are not left in
    // view under the new settings.
    Plot->clear();
    LablMinCurrent->setText(QString());
    LablMaxCurrent->setText(QString());
}

void ParametersTutorial::drawRun() {
    // Scaling runs before Graphing on the same state and plots_, using the axis option of the
    // simulator's options. runsDrawn_ counts every call.
    Scaling(state(), plots_, parts_->options().axis);
    Graphing(state(), plots_);
    ++runsDrawn_;
}

// The EC reaction with rate constant 1 per second, without background current.
void ParametersTutorial::TutorPage1() {
    SimulatorParts& sim = *parts_;
    sim.selectMechanism(3);
    sim.applyControls();
    sim.modebgnoff_Click();
    // The rate constant is written to the state after the mechanism and controls are applied, as
    // the last step before the run.
    state().HomRate[1] = 1.0;
    Clearit();
    sim.CalculateIt();
    // The page is shown after the run has been started, so its widgets change last.
    showPage(1);
}

// The same reaction, with the background as the previous page left it.
void ParametersTutorial::TutorPage2() {
    // The mechanism and background mode are not touched here. Coming forward from page 1 the
    // background is off; coming back from page 3 it stays on, as modebgndon_Click left it.
    state().HomRate[1] = 1.0;
    Clearit();
    parts_->CalculateIt();
    showPage(2);
}

// Mechanism 3 with all rate constants 0, with the background current on.
void ParametersTutorial::TutorPage3() {
    SimulatorParts& sim = *parts_;
    sim.selectMechanism(3);
    sim.applyControls();
    // This step has no Clearit or CalculateIt call, unlike pages 1 and 2.
    sim.modebgndon_Click();
    showPage(3);
}

void ParametersTutorial::showPage(int page) {
    pages_.show(page);
}

void ParametersTutorial::BtnForward1_Click() {
    // From page 3 there is no next page, so forward does nothing there. Back does nothing on page
    // 1.
    if (pages_.current() == 1) {
        TutorPage2();
    } else if (pages_.current() == 2) {
        TutorPage3();
    }
}

void ParametersTutorial::BtnBack1_Click() {
    if (pages_.current() == 3) {
        TutorPage2();
    } else if (pages_.current() == 2) {
        TutorPage1();
    }
}

void ParametersTutorial::IconText_Click() {
    // The menu control leaves this tutorial for the main menu screen through openScreen, whatever
    // the current page.
    openScreen(this, Destination::MainMenu);
}

} // namespace tarnix
