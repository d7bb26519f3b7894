#pragma once
// The simulator screen: the reaction list or the parameter window (mechanism
// diagram above one of the parameter panels or editor boxes) on the left, the
// applied-voltage plot and the voltammogram on the right, command labels along
// the bottom, and the error panel. It hosts the simulator's parts and adds
// the plots, the commands, the detailed view and printing.

#include "display/Voltammogram.h"
#include "shell/Screen.h"
#include "workbench/SimulatorParts.h"

#include <functional>

class QLabel;

namespace tarnix {

class ClickLabel;
class DetailedView;
class LabBench;

class SimulatorScreen : public Screen, private SimulatorHost {
    Q_OBJECT
public:
    explicit SimulatorScreen(QWidget* parent = nullptr);
    ~SimulatorScreen() override;

    SimulatorState& state() { return parts_->state(); }
    ScreenState& screenState() { return parts_->screenState(); }

    // Commands of the screen.
    void IconRxnList_Click();
    void IconParameters_Click();
    void IconText_Click();
    void CommSigOpt_Click(int index) { parts_->CommSigOpt_Click(index); }
    void CommCellOpt_Click() { parts_->CommCellOpt_Click(); }
    void BtnNumeric_Click() { parts_->BtnNumeric_Click(); }
    void CommCalc_Click() { parts_->CalculateIt(); }
    void errorboxprocedure() { parts_->errorboxprocedure(); }
    void errorboxcommand_Click() { parts_->errorboxcommand_Click(); }
    // Empties the plots and marks the results stale, as every parameter change does.
    void Clearit() override;

    // Mechanism catalogue and editors.
    void selectMechanism(int mechanism) { parts_->selectMechanism(mechanism); }
    void Species_Click(int index) { parts_->Species_Click(index); }
    void Emech_Click(int index) { parts_->Emech_Click(index); }
    void Homkinrxn_Click(int index) { parts_->Homkinrxn_Click(index); }

    // Detailed view and printing.
    void Plot_Click(int index);
    void Plot_MouseMove(int index, double x, double y);
    void PrintForm_Click();
    // Runs `output` with the window laid out for printing, then restores it.
    void withPrintLayout(const std::function<void()>& output);

    // The menu bar's commands: experiment files, export, lab report, compare runs.
    LabBench* labBench() const { return bench_; }
    // The detailed view, whose theory and profile windows the menu bar opens too.
    DetailedView* detailedView() const { return ZoomVolta; }

private:
    // What the screen does for its simulator parts.
    void mechanismSelected() override;
    void showParameterWindow() override;
    void drawRun() override;

    void buildPlotSide();
    void buildCommands();
    void buildPlots();
    void load();
    void highlightView(QWidget* command);
    // The window's height for a client area of the given layout height.
    void setClientHeight(int twips);

    SimulatorParts* parts_ = nullptr;
    PlotSet plots_;

    DetailedView* ZoomVolta = nullptr;
    QLabel* ZoomDirections = nullptr;
    ClickLabel* CommCalc = nullptr;
    ClickLabel* IconRxnList = nullptr;
    ClickLabel* IconParameters = nullptr;
    ClickLabel* IconText = nullptr;
    LabBench* bench_ = nullptr;
};

} // namespace tarnix
