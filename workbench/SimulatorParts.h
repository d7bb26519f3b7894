#pragma once
// The simulator's parts that a screen assembles around its own plots and
// commands: one SimulatorState and the parts that own their widgets (the
// parameter panels, the numerical-method choice, the mechanism catalogue,
// the editors, the run with its error panel, and the printed summary where
// the screen prints), put together in the parameter window. The parts
// tell what happened; this assembly decides what follows. What differs
// between the screens that host them is data in SimulatorOptions; what only
// the screen can do (empty its plots, draw a finished run, bring the
// parameter window to view) it does through SimulatorHost.

#include "core/Catalogue.h"
#include "core/RunDriver.h"
#include "core/SimulatorState.h"
#include "display/Voltammogram.h"
#include "workbench/DiagramLayout.h"
#include "workbench/MethodChoices.h"
#include "workbench/ParameterControls.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace tarnix {

class Editors;
class MechanismCatalogue;
class PrintedSummary;
class SimulatorRun;

// One icon of the reaction list: its picture pair (resource stem, "_0" and
// "_1" appended) and the places of the unselected and the selected picture.
struct IconEntry {
    const char* picture;
    At unselected;
    At selected;
};

struct SimulatorOptions {
    const std::vector<MechanismEntry>& (*catalogue)();
    const std::vector<DiagramLayout>& (*layouts)();
    const std::vector<IconEntry>& (*icons)();
    RunVariant run;
    CurrentAxisFrom axis;
    RateControlsPlace rateControls;
    MethodChoice methods;
    bool printedSummary;  // the printed parameter summary mirrors the bars
    bool runOnChange;     // a scan-rate change and a background choice run at once
    At parameterWindow;   // `WinParameters`
    At reactionList;      // `WinRxnList`
    bool diagramOnWindow; // `HalfWinMech` on the window (movable for printing), else in
                          // WinParameters
    At errorPanel;        // `errorbox`
    int errorLabelLeft;   // `errorlabel` inside it
};

// The simulator screen: six mechanisms, "Run Experiment", peaks scale the plot.
const SimulatorOptions& workbenchOptions();
// The parameters tutorial: seven entries, runs at each change, the current's
// extremes scale the plot, "Numerical Tools" menu, hidden parameter panels.
const SimulatorOptions& tutorialOptions();

// What the screen knows beside the run's record.
struct ScreenState {
    int SelSpecies = 0;      // species whose editor is open, from 1
    int SelHet = 0;          // electron transfer whose editor is open, from 1
    int SelHom = 0;          // homogeneous reaction whose editor is open, from 1
    double CurrentScale = 0; // mA, half-height of the drawn current axis
    bool RunDone = false;    // a finished run is drawn
    bool ZoomOn = false;     // the detailed view shows
};

// What the screen that hosts the parts does for them.
class SimulatorHost {
public:
    // Empties the screen's plots and marks the results stale.
    virtual void Clearit() = 0;
    // The screen's own steps when a mechanism is selected, before Clearit.
    virtual void mechanismSelected() {}
    // A refused run brings the parameter window to view, where the screen has one.
    virtual void showParameterWindow() {}
    // Draws the finished run held in the state.
    virtual void drawRun() = 0;

protected:
    ~SimulatorHost() = default;
};

class SimulatorParts : public QObject {
    Q_OBJECT
public:
    // Builds every part on `window` (the host's client area) with the
    // controls' design values; nothing is applied until the host loads.
    SimulatorParts(SimulatorHost& host, QWidget* window, const SimulatorOptions& options);
    ~SimulatorParts() override;

    SimulatorState& state() { return *state_; }
    ScreenState& screenState() { return screen_; }
    const SimulatorOptions& options() const { return options_; }

    // The run: checks, set-up and sweep; a refusal fills the error panel and
    // opens the panel that holds the value, a finished run is drawn by the host.
    void CalculateIt();
    void errorboxprocedure();
    void errorboxcommand_Click();
    // A command hidden while the error panel shows ("Run Experiment").
    void setRunCommand(QWidget* command);

    // Panel switching.
    void CommSigOpt_Click(int index);
    void CommCellOpt_Click();
    void BtnNumeric_Click();

    // Mechanism catalogue.
    void selectMechanism(int entry); // IconMech1_click, IconMech2_click, ...
    void UnhighlightMech();

    // Editors.
    void Species_Click(int index);
    void Emech_Click(int index);
    void Homkinrxn_Click(int index);

    // The present positions of the bars and choices through their rules:
    // cycles, finite difference, scan rate, temperature, positive direction,
    // diameter, capacitance, resistance, simulator diffusion coefficient.
    void applyControls();
    void chooseAlgorithm(KineticsMethod method); // AlgFD_Click to AlgCN_Click
    void chooseDirection(int direction);         // +1 or -1
    void chooseBackground(bool on);
    void posdirect_Click() { chooseDirection(1); }
    void negdirect_Click() { chooseDirection(-1); }
    void modebgndon_Click() { chooseBackground(true); }
    void modebgnoff_Click() { chooseBackground(false); }

    // The parts' regions that a host stacks, moves or hides.
    enum class Region {
        ParameterWindow,  // `WinParameters`
        ReactionList,     // `WinRxnList`
        Diagram,          // `HalfWinMech`
        ErrorPanel,       // `errorbox`
        PrintedSummary,   // `WinPrintParameters`, printed summary only
        BackgroundChoice, // the "Background" frame
    };
    QWidget* region(Region r) const;
    // The window's menu bar with the "Numerical Tools" menu (MenuBar choice only).
    QMenuBar* windowMenuBar() const { return methods_->menuBar(); }
    // The scan-rate bar with its caption and value label.
    std::array<QWidget*, 3> scanRateControls() const;

    // The views of the parameter side: the reaction list; the parameter window
    // with the diagram on top; neither (the detailed view covers them).
    void showReactionList();
    void showParameterWindow();
    void hideParameterSide();
    // The signal panel in place of any open editor.
    void closeEditors();
    // A message of the host in the error panel, under the parameters' title
    // or the one given.
    void showError(const QString& message, const QString& title = {});

private:
    void buildParameterWindow(QWidget* window);
    void connectParts();
    void MechSelectReset();
    void AlgNone();
    void HalfWinProcTop();
    void showMethods(int entry);
    void showRefusal(const RunOutcome& outcome);
    // A stored change clears the results; `rerun` runs where the screen runs at each change.
    void afterChange(bool rerun);

    SimulatorHost& host_;
    const SimulatorOptions& options_;
    std::unique_ptr<SimulatorState> state_;
    ScreenState screen_;

    QWidget* WinParameters = nullptr;
    ParameterPanels* panels_ = nullptr;
    MethodChoices* methods_ = nullptr;
    MechanismCatalogue* catalogue_ = nullptr;
    Editors* editors_ = nullptr;
    SimulatorRun* run_ = nullptr;
    std::unique_ptr<PrintedSummary> summary_; // printed summary only
};

} // namespace tarnix
