// The simulator's parts: the regions that hold the panels, the error panel,
// the clearing helpers and the run.

#include "workbench/SimulatorParts.h"

#include "workbench/ErrorPanel.h"
#include "workbench/MethodChoices.h"
#include "workbench/PrintedSummary.h"

#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"

#include <QApplication>
#include <QLabel>

namespace tarnix {

namespace {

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
    static const std::vector<IconEntry> icons = {
        {"iconmech1", {1080, 840}, {1080, 840}},    {"iconmech2", {2520, 840}, {2520, 840}},
        {"iconmech3", {480, 2160}, {480, 2160}},    {"iconmech4", {2040, 2160}, {2040, 2160}},
        {"squareicon", {3600, 2160}, {3600, 2160}}, {"iconmech5", {840, 3720}, {840, 3720}},
        {"iconmech6", {2760, 3720}, {2760, 3720}},
    };
    return icons;
}

} // namespace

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

SimulatorParts::SimulatorParts(SimulatorHost& host, QWidget* window,
                               const SimulatorOptions& options)
    : QObject(window), host_(host), options_(options), state_(std::make_unique<SimulatorState>()),
      controls_(parameterControls().size()) {
    buildRegions(window);
    buildErrorPanel(window);
}

SimulatorParts::~SimulatorParts() = default;

void SimulatorParts::buildRegions(QWidget* window) {
    WinParameters =
        makePanel(window, QStringLiteral("WinParameters"), Qt::white, options_.parameterWindow.left,
                  options_.parameterWindow.top, 5655, 5895);
    makeTitle(WinParameters, QStringLiteral("Mechlabel"), QStringLiteral("Mechanism Menu"), 0, 0,
              5655, 375, controlFont(12, true));
    buildSignalPanel();
    buildEditors();
    buildCellPanel();
    methods_ = new MethodChoices(options_.methods, WinParameters, window);
    HalfWinNumOptions = methods_->panel();
    connect(methods_, &MethodChoices::chosen, this, &SimulatorParts::chooseAlgorithm);
    connect(methods_, &MethodChoices::signalOptionsClicked, this, [this] { CommSigOpt_Click(1); });
    // Stacking inside the parameter window, bottom first.
    for (QWidget* w :
         {HalfWinSignal, BoxEmech, BoxHomRate, BoxConc, HalfWinCell, HalfWinNumOptions}) {
        if (w != nullptr) {
            w->raise();
        }
    }
    WinParameters->hide();

    WinRxnList = makePanel(window, QStringLiteral("WinRxnList"), LightGrey,
                           options_.reactionList.left, options_.reactionList.top, 5655, 5895);
    buildReactionList();
    if (options_.rateControls.onWindow) {
        buildRateControls(window);
    }
    WinRxnList->hide();

    HalfWinMech = makePanel(options_.diagramOnWindow ? window : WinParameters,
                            QStringLiteral("HalfWinMech"), LightGrey, 120, 480, 5415, 2535);
    buildDiagram();

    if (options_.printedSummary) {
        summary_ = std::make_unique<PrintedSummary>(window);
    }
}

void SimulatorParts::buildErrorPanel(QWidget* window) {
    errorPanel_ = new ErrorPanel(window, options_.errorPanel, options_.errorLabelLeft);
}

QWidget* SimulatorParts::region(Region r) const {
    switch (r) {
    case Region::ParameterWindow:
        return WinParameters;
    case Region::ReactionList:
        return WinRxnList;
    case Region::Diagram:
        return HalfWinMech;
    case Region::ErrorPanel:
        return errorPanel_->widget();
    case Region::PrintedSummary:
        return summary_ ? summary_->widget() : nullptr;
    case Region::BackgroundChoice:
        return OptionsBackgd;
    }
    return nullptr;
}

void SimulatorParts::showReactionList() {
    WinRxnList->show();
    WinParameters->hide();
    HalfWinMech->hide();
}

void SimulatorParts::showParameterWindow() {
    WinRxnList->hide();
    WinParameters->show();
    HalfWinProcTop();
}

void SimulatorParts::hideParameterSide() {
    WinParameters->hide();
    HalfWinMech->hide();
    WinRxnList->hide();
}

void SimulatorParts::closeEditors() {
    HalfWinSignal->show();
    BoxHomRate->hide();
    BoxConc->hide();
    BoxEmech->hide();
}

void SimulatorParts::showError(const QString& message, const QString& title) {
    errorPanel_->setMessage(message, title);
    errorboxprocedure();
}

void SimulatorParts::CommSigOpt_Click(int) {
    HalfWinMech->show();
    HalfWinSignal->show();
    HalfWinCell->hide();
    if (HalfWinNumOptions != nullptr) {
        HalfWinNumOptions->hide();
    }
}

void SimulatorParts::CommCellOpt_Click() {
    HalfWinMech->show();
    HalfWinSignal->hide();
    HalfWinCell->show();
    if (HalfWinNumOptions != nullptr) {
        HalfWinNumOptions->hide();
    }
}

void SimulatorParts::BtnNumeric_Click() {
    HalfWinSignal->hide();
    HalfWinCell->hide();
    HalfWinNumOptions->show();
}

void SimulatorParts::HalfWinProcTop() {
    HalfWinMech->show();
    placeAt(HalfWinMech, 120, 480);
}

void SimulatorParts::Invisible() {
    for (int i = 0; i < 5; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(Species[i]), static_cast<QWidget*>(MconcID[i]),
                           static_cast<QWidget*>(Mconclabl[i]), static_cast<QWidget*>(MdiffID[i]),
                           static_cast<QWidget*>(Mdifflabl[i])}) {
            w->hide();
        }
    }
    for (int i = 0; i < 4; ++i) {
        HomKinRxn[i]->hide();
        MhomID[i]->hide();
        Mhomlabl[i]->hide();
    }
    for (int i = 0; i < 3; ++i) {
        Emech[i]->hide();
        MhetID[i]->hide();
        Mhetlabl[i]->hide();
        MPotID[i]->hide();
        Mpotlabl[i]->hide();
    }
}

void SimulatorParts::MechSelectReset() {
    for (auto& icon : iconmech) {
        icon[0]->show();
        icon[1]->hide();
    }
    host_.mechanismSelected();
    host_.Clearit();
}

void SimulatorParts::errorboxprocedure() {
    errorPanel_->open();
    screen_.RunDone = false;
}

void SimulatorParts::setRunCommand(QWidget* command) {
    errorPanel_->setRunCommand(command);
}

void SimulatorParts::errorboxcommand_Click() {
    errorPanel_->close();
}

void SimulatorParts::CalculateIt() {
    // The whole run happens here; the wait cursor shows it and is taken back on every way out.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RunOutcome outcome = tarnix::CalculateIt(*state_, options_.run);
    if (outcome.finished()) {
        screen_.RunDone = true;
        host_.drawRun();
    } else {
        showRefusal(outcome);
    }
    QApplication::restoreOverrideCursor();
}

// The message goes into the error panel, and the panel that holds the
// offending value comes up (on a screen that never shows its parameter
// window, the panels change inside it unseen).
void SimulatorParts::showRefusal(const RunOutcome& outcome) {
    errorPanel_->setMessage(
        QString::fromUtf8(outcome.message.data(), static_cast<qsizetype>(outcome.message.size())));
    host_.showParameterWindow();
    switch (outcome.panel) {
    case ParameterPanel::Signal:
        HalfWinSignal->show();
        HalfWinCell->hide();
        break;
    case ParameterPanel::Cell:
        HalfWinCell->show();
        HalfWinSignal->hide();
        break;
    case ParameterPanel::SpeciesOnly:
        HalfWinSignal->hide();
        HalfWinCell->hide();
        break;
    }
    if (HalfWinNumOptions != nullptr) {
        HalfWinNumOptions->hide();
    }
    if (outcome.panel == ParameterPanel::SpeciesOnly) {
        BoxHomRate->hide();
        BoxEmech->hide();
    } else {
        BoxConc->hide();
        BoxHomRate->hide();
        BoxEmech->hide();
    }
    if (outcome.rerunInitialPotential) {
        Einitbar_Change();
    }
    if (outcome.speciesEditor > 0) {
        Species_Click(outcome.speciesEditor - 1);
    }
    errorboxprocedure();
}

} // namespace tarnix
