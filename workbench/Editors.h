#pragma once
// The editor boxes of a species, an electron transfer and a homogeneous
// reaction, opened from the items of the mechanism diagram: each shows the
// chosen item's number and its bars, which write that item's entries.

#include "core/SimulatorState.h"
#include "workbench/ParameterControls.h"

#include <QObject>

#include <array>

class QLabel;
class QWidget;

namespace tarnix {

class MechanismCatalogue;
struct ScreenState;

class Editors : public QObject {
    Q_OBJECT
public:
    // The boxes, hidden, in `parameterWindow`; `diagram` highlights the item
    // being edited and shows its values.
    Editors(SimulatorState& state, ScreenState& screen, MechanismCatalogue& diagram,
            QWidget* parameterWindow);

    // The boxes in the order they stack, bottom first.
    std::array<QWidget*, 3> boxes() const { return {BoxEmech, BoxHomRate, BoxConc}; }

    // The editor of species, electron transfer or reaction `index` + 1.
    void Species_Click(int index);
    void Emech_Click(int index);
    void Homkinrxn_Click(int index);
    // Every box hidden; or, with `keepSpecies`, every box but the species editor.
    void hideBoxes(bool keepSpecies = false);

signals:
    void opened(); // an editor opens in place of the parameter panels
    void closed(); // its "Signal Options": the signal panel comes back
    // A released bar: the value is stored; `rerun` as the bar's row says.
    void changed(bool rerun);

private:
    int selectionFor(ControlPanel panel) const;
    void openEditor(QWidget* box);
    void closeEditor(QWidget* box);

    SimulatorState& state_;
    ScreenState& screen_;
    MechanismCatalogue& diagram_;
    ControlBars bars_;
    QWidget* BoxConc = nullptr;
    QWidget* BoxEmech = nullptr;
    QWidget* BoxHomRate = nullptr;
    QLabel* speciesconclabl = nullptr;
    QLabel* Rxnlabl = nullptr;
    QLabel* HomRxnlabl = nullptr;
};

} // namespace tarnix
