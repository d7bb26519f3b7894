/*
 * Builds the simulator screen's widgets from layout units (twips, turned into pixels by px and
 * place), connects the command labels and plot panels to their click handlers, and drives what the
 * screen shows across a run. The constructor's order matters: the parts object must exist before
 * the plot side and commands are built, and the stacking pass in buildPlots needs every region and
 * panel. load runs before the lab bench exists, so setClientHeight adds no menu height at that
 * point. Clearit empties every plot and marks results stale, drawRun scales and draws a finished
 * run, Plot_Click swaps between the voltammogram and the detailed view, and printing enlarges the
 * layout for a while.
 */
#include "workbench/SimulatorScreen.h"

#include "display/DetailedView.h"
#include "display/Printing.h"
#include "shell/Access.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/HandCursor.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/Navigation.h"
#include "workbench/LabBench.h"

#include <QApplication>
#include <QLabel>

namespace tarnix {

SimulatorScreen::SimulatorScreen(QWidget* parent)
    : Screen(QStringLiteral("Tarnix"), 9480, 8340, parent) {
    setObjectName(QStringLiteral("SimulatorScreen"));
    setBackground(PaleGrey);
    setFont(controlFont());
    // The parts get this screen both as the host whose overrides below serve them and as their
    // widget parent.
    parts_ = new SimulatorParts(*this, this, workbenchOptions());
    buildPlotSide();
    buildCommands();
    buildPlots();
    // Handed to the parts so the error panel can hide Run Experiment while it shows.
    parts_->setRunCommand(CommCalc);
    // Esc closes the error panel, or else the detailed view.
    closeOnEscape(this, ZoomVolta, [this] { Plot_Click(1); });
    closeOnEscape(this, parts_->region(SimulatorParts::Region::ErrorPanel),
                  [this] { errorboxcommand_Click(); });
    // load selects a mechanism and switches views, so every widget built above must already exist.
    load();
    // Created last; until here bench_ is null, and every use of it in this file checks for that.
    bench_ = new LabBench(*this);
}

SimulatorScreen::~SimulatorScreen() = default;

void SimulatorScreen::buildPlotSide() {
    const QFont heading = controlFont(13.5);
    makeLabel(this, QStringLiteral("Label12"), QStringLiteral("Applied Voltage"), 6720, 0, 0, 0,
              heading, Navy);
    makePicture(this, QStringLiteral("Image2"), QStringLiteral(":/display/AxisTime.svg"), 5895, 720,
                QStringLiteral("Time"));
    makeLabel(this, QStringLiteral("Label27"), QStringLiteral("Potential (V)"), 7320, 1680, 0, 0,
              controlFont(8.25, true));
    makeLabel(this, QStringLiteral("Label13"), QStringLiteral("Cyclic Voltammogram"), 6600, 2040, 0,
              0, heading);
    makePicture(this, QStringLiteral("Image1"), QStringLiteral(":/display/AxisCurrent.svg"), 5970,
                3240, QStringLiteral("Current (\u00b5A)"));
    makeLabel(this, QStringLiteral("Label34"), QStringLiteral("Potential (V)"), 7080, 5520, 0, 0,
              controlFont(8.25, true));

    // Axis value labels; the minimum potential sits at the right end, right-aligned.
    auto voltLabel = [&](const char* name, int index, int left, int top, Qt::Alignment align) {
        // Object names take the form name(index), e.g. "LablMinVolt(1)".
        return makeLabel(this, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index),
                         QStringLiteral("0"), left, top, 435, 255, controlFont(), Qt::black, align);
    };
    // Index 0 labels the applied-voltage plot and index 1 the voltammogram; index 2 comes from the
    // detailed view in buildPlots.
    plots_.LablMaxVolt[0] = voltLabel("LablMaxVolt", 0, 6360, 1680, Qt::AlignLeft);
    plots_.LablMinVolt[0] = voltLabel("LablMinVolt", 0, 9000, 1680, Qt::AlignRight);
    plots_.LablMaxVolt[1] = voltLabel("LablMaxVolt", 1, 6360, 5520, Qt::AlignLeft);
    plots_.LablMinVolt[1] = voltLabel("LablMinVolt", 1, 9000, 5520, Qt::AlignRight);
    plots_.LablMaxCurrent =
        makeLabel(this, QStringLiteral("LablMaxCurrent(0)"), QStringLiteral("0"), 5640, 2400, 555,
                  255, controlFont(), Qt::black, Qt::AlignRight);
    plots_.LablMinCurrent =
        makeLabel(this, QStringLiteral("LablMinCurrent(0)"), QStringLiteral("0"), 5640, 5280, 555,
                  255, controlFont(), Qt::black, Qt::AlignRight);
    // The hint wraps within the window's right edge and reaches down to its
    // bottom, so all of its lines show.
    ZoomDirections = makeLabel(this, QStringLiteral("ZoomDirections"),
                               QStringLiteral("Click on the Voltammogram for detailed view."), 7680,
                               5760, 1740, 7200 - 5760, controlFont(9.75, false, true), Navy);
    ZoomDirections->setWordWrap(true);
    // Hidden until drawRun shows it; Clearit hides it again.
    ZoomDirections->hide();
}

void SimulatorScreen::buildCommands() {
    const QFont big = controlFont(13.5);
    IconRxnList = makeCommand(this, QStringLiteral("IconRxnList"), QStringLiteral("Reaction List"),
                              120, 6000, 1695, 495, big, false);
    IconParameters = makeCommand(this, QStringLiteral("IconParameters"),
                                 QStringLiteral("Parameters"), 1920, 6000, 1695, 495, big, false);
    IconText = makeCommand(this, QStringLiteral("IconText"), QStringLiteral("Menu"), 3720, 6000,
                           855, 495, big, false);
    CommCalc = makeCommand(this, QStringLiteral("CommCalc"), QStringLiteral("Run Experiment"), 5880,
                           5880, 1335, 615, controlFont(9.75, true), true);
    CommCalc->setWordWrap(true);
    connect(IconRxnList, &ClickLabel::clicked, this, &SimulatorScreen::IconRxnList_Click);
    connect(IconParameters, &ClickLabel::clicked, this, &SimulatorScreen::IconParameters_Click);
    connect(IconText, &ClickLabel::clicked, this, &SimulatorScreen::IconText_Click);
    connect(CommCalc, &ClickLabel::clicked, this, &SimulatorScreen::CommCalc_Click);
    // The parameters command starts highlighted; load's IconRxnList_Click moves the highlight to
    // the reaction list.
    highlightView(IconParameters);
}

// The command of the view that is showing is highlight blue, the other two navy.
void SimulatorScreen::highlightView(QWidget* command) {
    // The casts give the initializer list a single element type, since the commands are ClickLabel
    // pointers.
    for (QWidget* c : {static_cast<QWidget*>(IconRxnList), static_cast<QWidget*>(IconParameters),
                       static_cast<QWidget*>(IconText)}) {
        paintBackground(c, c == command ? HighlightBlue : Navy);
    }
}

void SimulatorScreen::buildPlots() {
    ZoomVolta = new DetailedView(this);
    // The second plot and the third pair of voltage labels belong to the detailed view, so Clearit
    // and the graphing reach all of them through plots_.
    plots_.Plot[1] = ZoomVolta->plot();
    plots_.LablMinVolt[2] = ZoomVolta->minVolt();
    plots_.LablMaxVolt[2] = ZoomVolta->maxVolt();
    connect(ZoomVolta->printCommand(), &ClickLabel::clicked, this,
            &SimulatorScreen::PrintForm_Click);

    plots_.Generator = new DrawingPanel(this);
    plots_.Generator->setObjectName(QStringLiteral("Generator"));
    place(plots_.Generator, 6240, 360, 3195, 1335);
    plots_.Plot[0] = new DrawingPanel(this);
    plots_.Plot[0]->setObjectName(QStringLiteral("Plot(0)"));
    place(plots_.Plot[0], 6240, 2400, 3195, 3090);
    // Only the two drawing panels take clicks; the captured index tells Plot_Click whether to open
    // (0) or close (1) the detailed view.
    for (int i = 0; i < 2; ++i) {
        connect(plots_.Plot[i], &DrawingPanel::clicked, this, [this, i] { Plot_Click(i); });
        connect(plots_.Plot[i], &DrawingPanel::mouseMoved, this,
                [this, i](double x, double y) { Plot_MouseMove(i, x, y); });
    }

    // Stacking at window level, bottom first.
    using Region = SimulatorParts::Region;
    for (QWidget* w : {parts_->region(Region::ParameterWindow),
                       parts_->region(Region::ReactionList), static_cast<QWidget*>(ZoomVolta),
                       parts_->region(Region::Diagram), static_cast<QWidget*>(plots_.Generator),
                       static_cast<QWidget*>(plots_.Plot[0]), parts_->region(Region::ErrorPanel)}) {
        // Each raise puts the widget above all those raised before it, so the error panel covers
        // everything else when it opens.
        w->raise();
    }
}

void SimulatorScreen::setClientHeight(int twips) {
    // The window also holds the bench's menu bar, so its height is added. For example,
    // setClientHeight(7200) gives px(7200) plus the menu height, or px(7200) alone while bench_ is
    // still null.
    setFixedHeight(px(twips) + (bench_ != nullptr ? bench_->menuHeight() : 0));
}

void SimulatorScreen::load() {
    // 7200 twips is the normal client height; printing switches to 10125 and then back to this.
    setClientHeight(7200);
    // Design values of the parameter controls, through their update rules.
    parts_->applyControls();
    parts_->modebgnoff_Click();
    screenState().ZoomOn = false;
    parts_->selectMechanism(1);
    // The reaction list is the starting view, whatever selectMechanism showed.
    IconRxnList_Click();
}

void SimulatorScreen::IconRxnList_Click() {
    parts_->showReactionList();
    highlightView(IconRxnList);
}

void SimulatorScreen::IconParameters_Click() {
    parts_->showParameterWindow();
    highlightView(IconParameters);
}

void SimulatorScreen::IconText_Click() {
    openScreen(this, Destination::MainMenu);
}

void SimulatorScreen::Clearit() {
    // With RunDone false, Plot_Click refuses to open the detailed view until a new run finishes.
    screenState().RunDone = false;
    ZoomDirections->hide();
    plots_.Generator->clear();
    // Three voltage label pairs: the applied-voltage plot, the voltammogram and the detailed view.
    for (int i = 0; i < 3; ++i) {
        plots_.LablMinVolt[i]->setText(QString());
        plots_.LablMaxVolt[i]->setText(QString());
    }
    plots_.Plot[0]->clear();
    plots_.Plot[1]->clear();
    plots_.LablMinCurrent->setText(QString());
    plots_.LablMaxCurrent->setText(QString());
    ZoomVolta->minCurrent()->setText(QString());
    ZoomVolta->maxCurrent()->setText(QString());
    ZoomVolta->forgetRun();
    ZoomVolta->hide();
    // Removes the hand cursor that drawRun set, since clicking no longer opens anything.
    plots_.Plot[0]->unsetCursor();
    if (bench_ != nullptr) {
        bench_->runCleared();
    }
}

// A new mechanism drops any zoom and marks results stale; the small plots show again and the
// parameter view opens with its editors closed.
void SimulatorScreen::mechanismSelected() {
    screenState().ZoomOn = false;
    screenState().RunDone = false;
    plots_.Plot[0]->show();
    IconParameters_Click();
    plots_.Generator->show();
    parts_->closeEditors();
}

void SimulatorScreen::showParameterWindow() {
    IconParameters_Click();
}

void SimulatorScreen::drawRun() {
    ZoomDirections->show();
    setHandCursor(plots_.Plot[0]);
    // zoomed follows ZoomOn so that Scaling and Graphing draw into the plot that is showing.
    plots_.zoomed = screenState().ZoomOn;
    // The scale is kept in screen state; on this path Scaling also gets the axis options.
    screenState().CurrentScale = Scaling(state(), plots_, parts_->options().axis);
    Graphing(state(), plots_);
    if (bench_ != nullptr) {
        bench_->runFinished();
    }
}

// Opens the detailed view from the voltammogram (index 0) or closes it from
// the large one (index 1); nothing happens without a finished run on screen.
void SimulatorScreen::Plot_Click(int index) {
    SimulatorState& s = state();
    ScreenState& view = screenState();
    if (!view.RunDone) {
        return;
    }
    if (index == 0) {
        view.ZoomOn = true;
        // Hiding the parameter side and Run Experiment means nothing can edit parameters or start
        // a run while the detailed view shows.
        parts_->hideParameterSide();
        plots_.Generator->hide();
        CommCalc->hide();
        ZoomVolta->show();
        ZoomVolta->showRun(s);
        const int m = s.MechanismNumber;
        // Readings show only for mechanisms 1 and 3; every other number hides them.
        if (m == 1 || m == 3) {
            ZoomVolta->showReadings(s);
        } else {
            ZoomVolta->hideReadings();
        }
    } else {
        ZoomVolta->hideReadings();
        view.ZoomOn = false;
        ZoomVolta->hide();
        parts_->showParameterWindow();
        plots_.Generator->show();
        CommCalc->show();
    }
    // The clicked plot hides and the one that matches ZoomOn shows: from 0, Plot[0] hides and
    // Plot[1] shows; from 1, Plot[1] hides and Plot[0] shows.
    plots_.Plot[index]->hide();
    plots_.Plot[view.ZoomOn ? 1 : 0]->show();
    plots_.zoomed = view.ZoomOn;
    // Rescaled and redrawn for the plot that now shows, and the new scale also sets the detailed
    // view's current axis.
    view.CurrentScale = Scaling(s, plots_);
    Graphing(s, plots_);
    ZoomVolta->setCurrentAxis(view.CurrentScale);
}

// Either panel moves the detailed view's pointer readout; the index is not used.
void SimulatorScreen::Plot_MouseMove(int, double x, double y) {
    ZoomVolta->showPointer(x, y);
}

// Prints the window enlarged, with the parameter summary and the mechanism
// diagram below the detailed view, then restores it. A failed print reports in
// the error panel and leaves the view as it was, so the student can go back.
void SimulatorScreen::PrintForm_Click() {
    QString problem;
    // When printing is unavailable, problem holds the reason and the error panel reports it.
    if (printingAvailable(&problem)) {
        // Without a default printer, the print dialog or a PDF instead of a dead end.
        if (!hasDefaultPrinter() && bench_ != nullptr) {
            bench_->offerPrintWithoutPrinter();
            return;
        }
        bool printed = false;
        // printWindow runs inside the enlarged layout and leaves its problem text behind if it
        // fails.
        withPrintLayout([&] { printed = printWindow(this, &problem); });
        if (printed) {
            return;
        }
    }
    // showError opens the error panel, which clears RunDone; the saved value is put back so the
    // finished run still counts and the detailed view can still be opened or closed.
    const bool runDone = screenState().RunDone;
    parts_->showError(problem, QStringLiteral("Printer Problem"));
    screenState().RunDone = runDone;
}

// The parameter summary shows, the mechanism diagram moves below the detailed
// view into the summary's blank middle, and the window grows to hold them.
void SimulatorScreen::withPrintLayout(const std::function<void()>& output) {
    QWidget* summary = parts_->region(SimulatorParts::Region::PrintedSummary);
    QWidget* diagram = parts_->region(SimulatorParts::Region::Diagram);
    summary->show();
    summary->raise();
    // The diagram moves to 1800, 6600 twips, into the summary's blank middle.
    placeAt(diagram, 1800, 6600);
    diagram->show();
    diagram->raise();
    // 10125 twips holds the summary and diagram under the usual layout; the normal 7200 returns
    // once output is done.
    setClientHeight(10125);
    output();
    diagram->hide();
    setClientHeight(7200);
    summary->hide();
}

} // namespace tarnix
