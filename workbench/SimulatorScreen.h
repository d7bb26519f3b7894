#pragma once
// The simulator screen: the reaction list or the parameter window (mechanism
// diagram above one of the parameter panels or editor boxes) on the left, the
// applied-voltage plot and the voltammogram on the right, command labels along
// the bottom, and the error panel. Every control writes the screen's
// SimulatorState directly; a run draws into the plots.

#include "core/RunDriver.h"
#include "core/SimulatorState.h"
#include "display/Voltammogram.h"
#include "shell/Screen.h"

#include <QPixmap>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QRadioButton;

namespace tarnix {

class ClickLabel;
class DetailedView;
class ClickPicture;
class DrawingPanel;
class ScrollBar;
struct BarRule;

class SimulatorScreen : public Screen {
    Q_OBJECT
public:
    explicit SimulatorScreen(QWidget* parent = nullptr);
    ~SimulatorScreen() override;

    SimulatorState& state() { return *state_; }

    // Commands and shared procedures of the screen.
    void IconRxnList_Click();
    void IconParameters_Click();
    void IconText_Click();
    void CommSigOpt_Click(int index);
    void CommCellOpt_Click();
    void BtnNumeric_Click();
    void CommCalc_Click();
    void errorboxprocedure();
    void errorboxcommand_Click();
    void Clearit();
    void Invisible();
    void HalfWinProcTop();
    void MechSelectReset();

    // Mechanism catalogue.
    void selectMechanism(int mechanism); // IconMech1_click to IconMech6_click
    void UnhighlightMech();

    // Detailed view and printing.
    void Plot_Click(int index);
    void Plot_MouseMove(int index, double x, double y);
    void PrintForm_Click();
    // Runs `output` with the window laid out for printing, then restores it.
    void withPrintLayout(const std::function<void()>& output);

    // Editors.
    void Species_Click(int index);
    void Emech_Click(int index);
    void Homkinrxn_Click(int index);

private:
    struct Bar;
    void buildRegions();
    void buildPlotSide();
    void buildCommands();
    void buildErrorPanel();
    void buildSignalPanel();
    void buildCellPanel();
    void buildNumericPanel();
    void buildPrintPanel();
    void buildReactionList();
    void buildDiagram();
    void buildEditors();
    void load();
    void highlightView(QWidget* command);

    // Parameter controls.
    void connectBar(ScrollBar* bar, void (SimulatorScreen::*scroll)(),
                    void (SimulatorScreen::*change)());
    void applyBar(ScrollBar* bar, const BarRule& rule, double& variable, QLabel* value,
                  QLabel* printed, QWidget* unit);
    void Einitbar_Scroll();
    void Einitbar_Change();
    void Eposlimbar_Scroll();
    void Eposlimbar_Change();
    void Eneglimbar_Scroll();
    void Eneglimbar_Change();
    void Ncyclesbar_Scroll();
    void Ncyclesbar_Change();
    void Ratebar_Scroll();
    void Ratebar_Change();
    void tempbar_Scroll();
    void tempbar_Change();
    void diameterbar_Scroll();
    void diameterbar_Change();
    void CapacitanceBar_Scroll();
    void CapacitanceBar_Change();
    void Cellresbar_Scroll();
    void Cellresbar_Change();
    void DiffCoefbar_Scroll();
    void DiffCoefbar_Change();
    void posdirect_Click();
    void negdirect_Click();
    void modebgndon_Click();
    void modebgnoff_Click();
    void chooseAlgorithm(int code);
    void AlgNone();
    void showRunOutcome(const RunOutcome& outcome);

    // Editor bars.
    void concbar_Scroll();
    void concbar_Change();
    void diffbar_Scroll();
    void diffbar_Change();
    void Potentialbar_Scroll();
    void Potentialbar_Change();
    void Heterobar_Scroll();
    void Heterobar_Change();
    void homratebar_Scroll();
    void homratebar_Change();
    void editorScroll(const ScrollBar* bar, const BarRule& rule, ItemArray& values, float selection,
                      QLabel* boxLabel);
    void editorChange(QLabel* boxLabel, QLabel* diagramLabel);
    void closeEditor(QWidget* box);
    // Picture of the tile of species index + 1 of the current mechanism.
    QPixmap speciesTile(int index, bool highlighted) const;
    void placeValue(QLabel* caption, QLabel* value, int left, int top, double number);

    std::unique_ptr<SimulatorState> state_;
    PlotSet plots_;

    // Regions.
    QWidget* WinRxnList = nullptr;
    QWidget* WinParameters = nullptr;
    QWidget* HalfWinMech = nullptr;
    QWidget* HalfWinSignal = nullptr;
    QWidget* HalfWinCell = nullptr;
    QWidget* HalfWinNumOptions = nullptr;
    QWidget* BoxConc = nullptr;
    QWidget* BoxEmech = nullptr;
    QWidget* BoxHomRate = nullptr;
    QWidget* errorbox = nullptr;
    DetailedView* ZoomVolta = nullptr;
    QWidget* WinPrintParameters = nullptr;
    QLabel* ZoomDirections = nullptr;
    QLabel* errorlabel = nullptr;
    ClickLabel* CommCalc = nullptr;
    ClickLabel* IconRxnList = nullptr;
    ClickLabel* IconParameters = nullptr;
    ClickLabel* IconText = nullptr;
    ClickLabel* BtnNumeric = nullptr;

    // Signal and cell panels.
    ScrollBar* Einitbar = nullptr;
    ScrollBar* Eposlimbar = nullptr;
    ScrollBar* Eneglimbar = nullptr;
    ScrollBar* Ncyclesbar = nullptr;
    ScrollBar* ratebar = nullptr;
    ScrollBar* tempbar = nullptr;
    ScrollBar* diameterbar = nullptr;
    ScrollBar* CapacitanceBar = nullptr;
    ScrollBar* Cellresbar = nullptr;
    ScrollBar* DiffCoefbar = nullptr;
    QLabel* Einitlabl = nullptr;
    QLabel* poslimlabl = nullptr;
    QLabel* neglimlabl = nullptr;
    QLabel* Ncycleslabl = nullptr;
    QLabel* ratelabl = nullptr;
    QLabel* Templabl = nullptr;
    QLabel* diameterlabl = nullptr;
    QLabel* Cdlabl = nullptr;
    QLabel* Rslabl = nullptr;
    QLabel* Dxlabl = nullptr;
    QRadioButton* posdirect = nullptr;
    QRadioButton* negdirect = nullptr;
    QRadioButton* modebgndon = nullptr;
    QRadioButton* modebgnoff = nullptr;
    std::array<QRadioButton*, 7> algorithmButtons{}; // by code 1 to 6

    // Printed parameter panel.
    QLabel* Pinitial = nullptr;
    QLabel* Ppos = nullptr;
    QLabel* PNeg = nullptr;
    QLabel* Pcycles = nullptr;
    QLabel* PRate = nullptr;
    QLabel* PDirection = nullptr;
    QLabel* PBackground = nullptr;
    QLabel* Ptemp = nullptr;
    QLabel* PDiameter = nullptr;
    QLabel* PResistance = nullptr;
    QLabel* PCapacitance = nullptr;
    QLabel* PDiffusion = nullptr;
    QLabel* Punitinitial = nullptr;
    QLabel* PunitPlim = nullptr;
    QLabel* PunitNlim = nullptr;
    QLabel* Punitrate = nullptr;
    QLabel* PunitTemp = nullptr;
    QLabel* PUnitDiameter = nullptr;
    QLabel* PUnitResistance = nullptr;
    QLabel* PUnitCap = nullptr;
    QLabel* PUnitCap2 = nullptr;

    // Reaction list and diagram.
    std::array<std::array<ClickPicture*, 2>, 7> iconmech{}; // [mechanism][form]
    std::array<ClickPicture*, 5> Species{};
    std::array<ClickPicture*, 3> Emech{};
    std::array<ClickPicture*, 4> HomKinRxn{};
    std::array<QLabel*, 5> MconcID{}, Mconclabl{}, MdiffID{}, Mdifflabl{};
    std::array<QLabel*, 3> MhetID{}, Mhetlabl{}, MPotID{}, Mpotlabl{};
    std::array<QLabel*, 4> MhomID{}, Mhomlabl{};

    // Editors.
    ScrollBar* concbar = nullptr;
    ScrollBar* diffbar = nullptr;
    ScrollBar* Potentialbar = nullptr;
    ScrollBar* Heterobar = nullptr;
    ScrollBar* homratebar = nullptr;
    QLabel* speciesconclabl = nullptr;
    QLabel* conclabl = nullptr;
    QLabel* difflabl = nullptr;
    QLabel* Rxnlabl = nullptr;
    QLabel* Potentiallabl = nullptr;
    QLabel* Heterolabl = nullptr;
    QLabel* HomRxnlabl = nullptr;
    QLabel* homratelabl = nullptr;
};

} // namespace tarnix
