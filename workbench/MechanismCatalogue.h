#pragma once
// The mechanism catalogue on screen: the reaction list of icons, one per
// catalogue entry, and the diagram of the chosen mechanism (species tiles,
// electron-transfer and reaction arrows, each with its values). Clicking an
// icon or an item of the diagram is reported; the simulator's parts decide
// what follows.

#include "core/SimulatorState.h"
#include "workbench/DiagramLayout.h"

#include <QObject>
#include <QPixmap>

#include <array>
#include <vector>

class QLabel;
class QWidget;

namespace tarnix {

class ClickPicture;
struct MechanismEntry;
struct SimulatorOptions;

class MechanismCatalogue : public QObject {
    Q_OBJECT
public:
    // The reaction list (`WinRxnList`, hidden) on `window`, the diagram
    // (`HalfWinMech`) on `diagramParent`.
    MechanismCatalogue(const SimulatorOptions& options, const SimulatorState& state,
                       QWidget* window, QWidget* diagramParent);

    QWidget* reactionList() const { return WinRxnList; }
    QWidget* diagram() const { return HalfWinMech; }
    // The diagram shown at its place at the top of the parameter window.
    void showDiagramOnTop();

    // Every icon unselected, then entry `entry`'s selected.
    void resetIcons();
    void markIcon(int entry);
    // The diagram of catalogue entry `entry` with the values of the state.
    void drawDiagram(int entry);

    // Every item of the diagram in its normal picture; one item highlighted.
    void UnhighlightMech();
    void highlightSpecies(int index);
    void highlightTransfer(int index);
    void highlightReaction(int index);
    // The value line `lines`(index), "Mconclabl" for Mconclabl(0)..., shows `text`.
    void showItemValue(const char* lines, int index, const QString& text);

signals:
    void mechanismClicked(int entry); // IconMech1_click, IconMech2_click, ...
    void speciesClicked(int index);
    void transferClicked(int index);
    void reactionClicked(int index);

private:
    void buildReactionList(QWidget* window);
    void buildDiagram(QWidget* parent);
    void Invisible();
    const MechanismEntry* currentEntry() const;
    // Picture of the tile of species index + 1 of the current mechanism.
    QPixmap speciesTile(int index, bool highlighted) const;

    const SimulatorOptions& options_;
    const SimulatorState& state_;
    QWidget* WinRxnList = nullptr;
    QWidget* HalfWinMech = nullptr;
    std::vector<std::array<ClickPicture*, 2>> iconmech; // [entry - 1][form]
    std::array<ClickPicture*, 5> Species{};
    std::array<ClickPicture*, 3> Emech{};
    std::array<ClickPicture*, 4> HomKinRxn{};
    std::array<QLabel*, 5> MconcID{}, Mconclabl{}, MdiffID{}, Mdifflabl{};
    std::array<QLabel*, 3> MhetID{}, Mhetlabl{}, MPotID{}, Mpotlabl{};
    std::array<QLabel*, 4> MhomID{}, Mhomlabl{};
};

} // namespace tarnix
