#pragma once
// The parameter bars and the panels that hold them. `ControlBars` builds the
// bars of some rows of the parameter table (ParameterTable.h) and serves
// every row with one scroll and one change handler: the stored value, its
// text under the bar, and what a released bar sets off. `ParameterPanels`
// are the signal and cell panels with the scan-rate controls and the
// direction and background choices.

#include "core/RunDriver.h"
#include "core/SimulatorState.h"
#include "workbench/DiagramLayout.h"
#include "workbench/ParameterTable.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class QLabel;
class QRadioButton;
class QWidget;

namespace tarnix {

class ClickLabel;
class ScrollBar;
struct MechanismEntry;

// Where a control stands and what it is called; the scan-rate bar and the
// background choice stand either in the signal panel or on the window.
struct NamedPlace {
    const char* name;
    At at;
};

struct RateControlsPlace {
    bool onWindow;         // on the host's window, else in the signal panel
    NamedPlace caption;    // "Scan Rate, V/sec"
    At bar;                // `ratebar`
    At value;              // `ratelabl`
    NamedPlace background; // the "Background" frame
};

// The bars of the rows built here, each with its caption and value label.
class ControlBars : public QObject {
    Q_OBJECT
public:
    // `selection` gives the entry (from 1) an editor's bar writes.
    ControlBars(SimulatorState& state, std::function<int(ControlPanel)> selection, QObject* parent);

    // The bars of `panel`'s rows on `parent`; the scan-rate controls stand where `rate` says.
    void build(ControlPanel panel, QWidget* parent, const RateControlsPlace* rate = nullptr);

    // The bar named `name` moved to `position` (its handlers run as for the student).
    void setPosition(std::string_view name, int position);
    // The value under the bar named `name`, without moving it.
    void showValue(std::string_view name, double value);
    QString valueText(std::size_t row) const;
    // Caption, bar and value label of the row named `name`.
    std::array<QWidget*, 3> widgetsOf(std::string_view name) const;

    // Stores the bar's value and shows it; a released bar then says so.
    void scroll(std::size_t row);
    void change(std::size_t row);

signals:
    void shown(std::size_t row, const QString& text);
    void released(std::size_t row);

private:
    struct Widgets {
        QLabel* caption = nullptr;
        ScrollBar* bar = nullptr;
        QLabel* value = nullptr; // under the bar
    };
    void buildRow(std::size_t row, QWidget* parent, const RateControlsPlace* rate);

    SimulatorState& state_;
    std::function<int(ControlPanel)> selection_;
    std::vector<Widgets> widgets_; // by row of parameterControls(), empty where not built here
};

// The signal panel (potentials, cycles, scan direction, "Numerical Options",
// "Cell Options") and the cell panel ("Signal Options"), in the parameter
// window; the scan-rate controls and the "Background" frame in the signal
// panel or on the window.
class ParameterPanels : public QObject {
    Q_OBJECT
public:
    struct Options {
        const RateControlsPlace& rateControls;
        bool numericCommand; // "Numerical Options" in the signal panel
    };
    ParameterPanels(SimulatorState& state, const Options& options, QWidget* parameterWindow,
                    QWidget* window);

    QWidget* signalPanel() const { return HalfWinSignal; }
    QWidget* cellPanel() const { return HalfWinCell; }
    QWidget* backgroundChoice() const { return OptionsBackgd; }
    // The scan-rate bar with its caption and value label.
    std::array<QWidget*, 3> scanRateControls() const { return bars_.widgetsOf("ratebar"); }

    // The panel that shows: signal or cell, or neither (the species editor alone).
    void showPanel(ParameterPanel panel);
    // Neither panel shows (an editor or the numerical options cover them).
    void hidePanels();
    // The signal panel shows again (an editor closed); the cell panel stays as it is.
    void uncoverSignalPanel();

    // The present positions of the bars set by no mechanism, through their rules.
    void applyBars();
    // The potential bars as `entry` sets them, in its order.
    void setPotentials(const MechanismEntry& entry);
    // A refused run shows the initial potential again.
    void Einitbar_Change();
    // "Numerical Options" hides for catalogue entry 1 and shows from entry 3 on.
    void offerNumericOptions(int entry);

    void chooseDirection(int direction); // +1 or -1
    void chooseBackground(bool on);

signals:
    void shown(std::size_t row, const QString& text); // a bar's value, for the printed summary
    void directionChosen(int direction);
    void backgroundChosen(bool on);
    // A stored change; `rerun` where it runs at once on a screen that runs at each change.
    void changed(bool rerun);
    void numericOptionsClicked();
    void cellOptionsClicked();
    void signalOptionsClicked();

private:
    void buildSignalPanel(QWidget* parameterWindow, const Options& options);
    void buildRateControls(QWidget* parent, const RateControlsPlace& where);
    void buildCellPanel(QWidget* parameterWindow, const Options& options);

    SimulatorState& state_;
    ControlBars bars_;
    QWidget* HalfWinSignal = nullptr;
    QWidget* HalfWinCell = nullptr;
    QWidget* OptionsBackgd = nullptr; // the "Background" frame
    ClickLabel* BtnNumeric = nullptr; // with the numerical-options panel only
    QRadioButton* posdirect = nullptr;
    QRadioButton* negdirect = nullptr;
    QRadioButton* modebgndon = nullptr;
    QRadioButton* modebgnoff = nullptr;
};

} // namespace tarnix
