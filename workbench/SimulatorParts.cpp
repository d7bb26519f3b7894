// The simulator's parts put together: the parameter window that holds the
// panels, and how one part's event reaches the others.

#include "workbench/SimulatorParts.h"

#include "workbench/Editors.h"
#include "workbench/MechanismCatalogue.h"
#include "workbench/MethodChoices.h"
#include "workbench/PrintedSummary.h"
#include "workbench/SimulatorRun.h"

#include "core/Catalogue.h"
#include "shell/Controls.h"
#include "shell/Layout.h"

#include <QLabel>

namespace tarnix {

namespace {

// Built once on the first call and kept for the program's life. Each entry gives the picture stem,
// then the unselected and the selected place; most icons keep their place when selected, but
// iconmech4 drops from top 2145 to 2160 and iconmech6 moves from left 2760 to 2775.
const std::vector<IconEntry>& simulatorIcons() {
    static const std::vector<IconEntry> icons = {
        {"iconmech1", {1080, 840}, {1080, 840}},   {"iconmech2", {2520, 840}, {2520, 840}},
        {"iconmech3", {1305, 2160}, {1305, 2160}}, {"iconmech4", {2790, 2145}, {2790, 2160}},
        {"iconmech5", {840, 3720}, {840, 3720}},   {"iconmech6", {2760, 3720}, {2775, 3720}},
    };
    return icons;
}

// The square scheme joins the middle row; the simulator's fifth and sixth
// icons move to the sixth and seventh place.
const std::vector<IconEntry>& tutorialIcons() {
    // Built once on the first call; here every icon keeps its place when selected, and the middle
    // row holds four pictures with squareicon at left 3600.
    static const std::vector<IconEntry> icons = {
        {"iconmech1", {1080, 840}, {1080, 840}},    {"iconmech2", {2520, 840}, {2520, 840}},
        {"iconmech3", {480, 2160}, {480, 2160}},    {"iconmech4", {2040, 2160}, {2040, 2160}},
        {"squareicon", {3600, 2160}, {3600, 2160}}, {"iconmech5", {840, 3720}, {840, 3720}},
        {"iconmech6", {2760, 3720}, {2760, 3720}},
    };
    return icons;
}

} // namespace

// Built once on the first call. The scan-rate controls stand in the signal panel (onWindow false),
// so their places are measured inside that panel. The printed summary is built, and with
// runOnChange false, afterChange only clears the plots and never runs.
const SimulatorOptions& workbenchOptions() {
    static const SimulatorOptions options{
        .catalogue = simulatorCatalogue,
        .layouts = simulatorLayouts,
        .icons = simulatorIcons,
        .run = RunVariant::Simulator,
        .axis = CurrentAxisFrom::Peaks,
        .rateControls = {.onWindow = false,
                         .caption = {"Label4", {3360, 840}},
                         .bar = {3360, 1080},
                         .value = {3600, 1320},
                         .background = {"Frame1", {1680, 1335}}},
        .methods = MethodChoice::Panel,
        .printedSummary = true,
        .runOnChange = false,
        .parameterWindow = {0, 0},
        .reactionList = {0, 0},
        .diagramOnWindow = true,
        .errorPanel = {5700, 5070},
        .errorLabelLeft = 60,
    };
    return options;
}

// The tutorial never shows its parameter window or reaction list: they stand
// off the window, where the pages' values are applied through their controls.
const SimulatorOptions& tutorialOptions() {
    // With runOnChange true, a change whose signal asks for a rerun calls CalculateIt at once
    // through afterChange. The scan-rate controls and the background frame stand on the window
    // itself (onWindow true).
    static const SimulatorOptions options{
        .catalogue = tutorialCatalogue,
        .layouts = tutorialLayouts,
        .icons = tutorialIcons,
        .run = RunVariant::Tutorial,
        .axis = CurrentAxisFrom::Extremes,
        .rateControls = {.onWindow = true,
                         .caption = {"RateCaption", {7560, 5295}},
                         .bar = {7545, 5520},
                         .value = {7830, 5775},
                         .background = {"OptionsBackgd", {5925, 5220}}},
        .methods = MethodChoice::MenuBar,
        .printedSummary = false,
        .runOnChange = true,
        .parameterWindow = {7335, -4830},
        .reactionList = {6405, -3420},
        .diagramOnWindow = false,
        .errorPanel = {465, 3570},
        .errorLabelLeft = 45,
    };
    return options;
}

// state_ is created in the initializer list because buildParameterWindow hands *state_ to the
// panels. The summary and the run are built before connectParts, because the summary's connections
// are made only when summary_ already exists, and run_ must exist before its signals are
// connected.
SimulatorParts::SimulatorParts(SimulatorHost& host, QWidget* window,
                               const SimulatorOptions& options)
    : QObject(window), host_(host), options_(options), state_(std::make_unique<SimulatorState>()) {
    buildParameterWindow(window);
    if (options_.printedSummary) {
        summary_ = std::make_unique<PrintedSummary>(window);
    }
    run_ = new SimulatorRun(*state_, screen_, options_.run, window, options_.errorPanel,
                            options_.errorLabelLeft);
    connectParts();
}

// Defined here, where PrintedSummary is a complete type, so the unique_ptr can destroy it; the
// header only declares it.
SimulatorParts::~SimulatorParts() = default;

// The parameter window holds the parameter panels, the editors, the
// numerical options and, where the screen does not move it, the diagram.
void SimulatorParts::buildParameterWindow(QWidget* window) {
    // Size 5655 x 5895 layout units at the option's place; the tutorial's negative top puts it
    // above the window's visible area.
    WinParameters =
        makePanel(window, QStringLiteral("WinParameters"), Qt::white, options_.parameterWindow.left,
                  options_.parameterWindow.top, 5655, 5895);
    makeTitle(WinParameters, QStringLiteral("Mechlabel"), QStringLiteral("Mechanism Menu"), 0, 0,
              5655, 375, controlFont(12, true));
    // The panels get the "Numerical Options" command only when the methods are chosen in a panel,
    // not from the menu bar.
    panels_ = new ParameterPanels(*state_,
                                  {options_.rateControls, options_.methods == MethodChoice::Panel},
                                  WinParameters, window);
    methods_ = new MethodChoices(options_.methods, WinParameters, window);
    // The diagram's parent is the window when diagramOnWindow is set, otherwise the parameter
    // window.
    catalogue_ = new MechanismCatalogue(options_, *state_, window,
                                        options_.diagramOnWindow ? window : WinParameters);
    // Editors take the catalogue, so it must be built first.
    editors_ = new Editors(*state_, screen_, *catalogue_, WinParameters);
    // Stacking inside the parameter window, bottom first.
    const auto boxes = editors_->boxes();
    // Each raise puts the widget above its siblings, so the last one raised ends on top. The
    // diagram is raised last, and only when it lives in the parameter window; null entries are
    // skipped.
    for (QWidget* w :
         {panels_->signalPanel(), boxes[0], boxes[1], boxes[2], panels_->cellPanel(),
          methods_->panel(), options_.diagramOnWindow ? nullptr : catalogue_->diagram()}) {
        if (w != nullptr) {
            w->raise();
        }
    }
    // Stays hidden until the host calls showParameterWindow.
    WinParameters->hide();
}

void SimulatorParts::connectParts() {
    connect(panels_, &ParameterPanels::changed, this, &SimulatorParts::afterChange);
    // The panels' command passes 0 and the methods' command passes 1; CommSigOpt_Click ignores the
    // index.
    connect(panels_, &ParameterPanels::signalOptionsClicked, this, [this] { CommSigOpt_Click(0); });
    connect(panels_, &ParameterPanels::cellOptionsClicked, this,
            &SimulatorParts::CommCellOpt_Click);
    connect(panels_, &ParameterPanels::numericOptionsClicked, this,
            &SimulatorParts::BtnNumeric_Click);
    // The summary is connected only when it was built; the lambdas hold a raw pointer to it, owned
    // by summary_.
    if (summary_) {
        PrintedSummary* summary = summary_.get();
        connect(panels_, &ParameterPanels::shown, this,
                [summary](std::size_t row, const QString& text) { summary->setValue(row, text); });
        // Any direction above zero prints "Positive"; zero or below prints "Negative".
        connect(panels_, &ParameterPanels::directionChosen, this, [summary](int direction) {
            summary->setDirection(direction > 0 ? QStringLiteral("Positive")
                                                : QStringLiteral("Negative"));
        });
        connect(panels_, &ParameterPanels::backgroundChosen, this, [summary](bool on) {
            summary->setBackground(on ? QStringLiteral("On") : QStringLiteral("Off"));
        });
    }
    connect(methods_, &MethodChoices::chosen, this, &SimulatorParts::chooseAlgorithm);
    connect(methods_, &MethodChoices::signalOptionsClicked, this, [this] { CommSigOpt_Click(1); });
    connect(catalogue_, &MechanismCatalogue::mechanismClicked, this,
            &SimulatorParts::selectMechanism);
    connect(catalogue_, &MechanismCatalogue::speciesClicked, this, &SimulatorParts::Species_Click);
    connect(catalogue_, &MechanismCatalogue::transferClicked, this, &SimulatorParts::Emech_Click);
    connect(catalogue_, &MechanismCatalogue::reactionClicked, this,
            &SimulatorParts::Homkinrxn_Click);
    // An open editor covers both panels and, where there is one, the methods panel.
    connect(editors_, &Editors::opened, this, [this] {
        panels_->hidePanels();
        if (methods_->panel() != nullptr) {
            methods_->panel()->hide();
        }
    });
    // Closing an editor brings back the signal panel and removes the mechanism highlight.
    connect(editors_, &Editors::closed, this, [this] {
        panels_->uncoverSignalPanel();
        catalogue_->UnhighlightMech();
    });
    connect(editors_, &Editors::changed, this, &SimulatorParts::afterChange);
    connect(run_, &SimulatorRun::finished, this, [this] { host_.drawRun(); });
    connect(run_, &SimulatorRun::refused, this, &SimulatorParts::showRefusal);
}

// Returns null for PrintedSummary when the screen has no summary; the return after the switch
// covers a value outside the enum.
QWidget* SimulatorParts::region(Region r) const {
    switch (r) {
    case Region::ParameterWindow:
        return WinParameters;
    case Region::ReactionList:
        return catalogue_->reactionList();
    case Region::Diagram:
        return catalogue_->diagram();
    case Region::ErrorPanel:
        return run_->errorPanel();
    case Region::PrintedSummary:
        return summary_ ? summary_->widget() : nullptr;
    case Region::BackgroundChoice:
        return panels_->backgroundChoice();
    }
    return nullptr;
}

std::array<QWidget*, 3> SimulatorParts::scanRateControls() const {
    return panels_->scanRateControls();
}

void SimulatorParts::showReactionList() {
    catalogue_->reactionList()->show();
    WinParameters->hide();
    catalogue_->diagram()->hide();
}

// HalfWinProcTop brings the diagram above the parameter window's other contents.
void SimulatorParts::showParameterWindow() {
    catalogue_->reactionList()->hide();
    WinParameters->show();
    HalfWinProcTop();
}

void SimulatorParts::hideParameterSide() {
    WinParameters->hide();
    catalogue_->diagram()->hide();
    catalogue_->reactionList()->hide();
}

void SimulatorParts::closeEditors() {
    panels_->uncoverSignalPanel();
    editors_->hideBoxes();
}

void SimulatorParts::showError(const QString& message, const QString& title) {
    run_->showError(message, title);
}

// The index is unused. Both panel commands show the diagram, pick the panel and hide the methods
// panel when it exists.
void SimulatorParts::CommSigOpt_Click(int) {
    catalogue_->diagram()->show();
    panels_->showPanel(ParameterPanel::Signal);
    if (methods_->panel() != nullptr) {
        methods_->panel()->hide();
    }
}

void SimulatorParts::CommCellOpt_Click() {
    catalogue_->diagram()->show();
    panels_->showPanel(ParameterPanel::Cell);
    if (methods_->panel() != nullptr) {
        methods_->panel()->hide();
    }
}

// The methods panel is shown without a null check. This is reached from the panels' "Numerical
// Options" command, which the options give only when methods are a panel.
void SimulatorParts::BtnNumeric_Click() {
    panels_->hidePanels();
    methods_->panel()->show();
}

void SimulatorParts::HalfWinProcTop() {
    catalogue_->showDiagramOnTop();
}

// `m` counts from 1: entry 3 reads catalogue index 2, and at() throws for 0 or anything past the
// end. The state gets the mechanism's tables before setPotentials moves the bars, so the bars'
// stored values come last. The algorithm step runs after showMethods, so it marks the choices just
// offered.
void SimulatorParts::selectMechanism(int m) {
    const MechanismEntry& entry = options_.catalogue().at(m - 1);
    MechSelectReset();
    catalogue_->markIcon(m);
    applyMechanism(*state_, entry); // Initialvalues, then the mechanism's tables
    // The potentials go through their bars; a bar that moves stores its value.
    panels_->setPotentials(entry);
    showMethods(m);
    if (entry.algorithm == KineticsMethod::None) {
        AlgNone();
    } else {
        chooseAlgorithm(entry.algorithm);
    }
    catalogue_->drawDiagram(m);
}

// The icons are unmarked before markIcon marks the new one.
void SimulatorParts::MechSelectReset() {
    catalogue_->resetIcons();
    host_.mechanismSelected();
    host_.Clearit();
}

void SimulatorParts::UnhighlightMech() {
    catalogue_->UnhighlightMech();
}

void SimulatorParts::Species_Click(int index) {
    editors_->Species_Click(index);
}

void SimulatorParts::Emech_Click(int index) {
    editors_->Emech_Click(index);
}

void SimulatorParts::Homkinrxn_Click(int index) {
    editors_->Homkinrxn_Click(index);
}

// The numerical methods offered for catalogue entry `entry`: the panel's
// command or the menu.
void SimulatorParts::showMethods(int entry) {
    // With a panel, the panels decide. With the menu, entries 1 and 2 offer it disabled and entry
    // 3 onward enabled, as `entry >= 3`.
    if (options_.methods == MethodChoice::Panel) {
        panels_->offerNumericOptions(entry);
        return;
    }
    methods_->offerMenu(entry >= 3);
}

// Finite difference and the positive direction are set after the bars, as the choices' defaults.
void SimulatorParts::applyControls() {
    panels_->applyBars();
    chooseAlgorithm(KineticsMethod::FiniteDifference);
    posdirect_Click();
}

void SimulatorParts::chooseDirection(int direction) {
    panels_->chooseDirection(direction);
}

void SimulatorParts::chooseBackground(bool on) {
    panels_->chooseBackground(on);
}

// Any algorithm change stores the method, clears the drawn results and moves the mark.
void SimulatorParts::chooseAlgorithm(KineticsMethod method) {
    state_->Algorithm = method;
    host_.Clearit();
    methods_->mark(method);
}

void SimulatorParts::AlgNone() {
    state_->Algorithm = KineticsMethod::None;
    host_.Clearit();
    // The option buttons keep their choice; the menu shows no mark.
    methods_->mark(KineticsMethod::None);
}

// Where a change of the scan rate or of the background runs at once, it does.
void SimulatorParts::afterChange(bool rerun) {
    host_.Clearit();
    if (rerun && options_.runOnChange) {
        CalculateIt();
    }
}

void SimulatorParts::errorboxprocedure() {
    run_->errorboxprocedure();
}

void SimulatorParts::setRunCommand(QWidget* command) {
    run_->setRunCommand(command);
}

void SimulatorParts::errorboxcommand_Click() {
    run_->errorboxcommand_Click();
}

void SimulatorParts::CalculateIt() {
    run_->CalculateIt();
}

// The panel that holds the offending value comes up under the error panel
// (on a screen that never shows its parameter window, the panels change
// inside it unseen).
void SimulatorParts::showRefusal(const RunOutcome& outcome) {
    host_.showParameterWindow();
    panels_->showPanel(outcome.panel);
    if (methods_->panel() != nullptr) {
        methods_->panel()->hide();
    }
    editors_->hideBoxes(outcome.panel == ParameterPanel::SpeciesOnly);
    if (outcome.rerunInitialPotential) {
        panels_->Einitbar_Change();
    }
    // speciesEditor counts from 1 and 0 means none: a value of 2 opens Species_Click(1).
    if (outcome.speciesEditor > 0) {
        Species_Click(outcome.speciesEditor - 1);
    }
    errorboxprocedure();
}

} // namespace tarnix
