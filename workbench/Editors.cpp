// The editor boxes of a species, an electron transfer and a homogeneous
// reaction, opened from the items of the mechanism diagram.

#include "workbench/SimulatorParts.h"

#include "workbench/ParameterTable.h"

#include "core/ControlRules.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/NumberText.h"
#include "shell/ScrollBar.h"
#include "shell/ValueEntry.h"

#include <QLabel>

namespace tarnix {

namespace {

QLabel* header(QWidget* parent, const char* name, const QString& text, int left, int width,
               Qt::Alignment align) {
    auto* l = makeTitle(parent, QLatin1String(name), text, left, 0, width, 255, controlFont(9.75));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

} // namespace

void SimulatorParts::buildEditors() {
    auto box = [&](const char* name) {
        QWidget* b =
            makePanel(WinParameters, QLatin1String(name), LightGrey, 1320, 3360, 2775, 2295);
        b->hide();
        return b;
    };
    auto closeCommand = [&](QWidget* b, const char* name) {
        auto* c = makeCommand(b, QLatin1String(name), QStringLiteral("Signal Options"), 1680, 1560,
                              975, 615, controlFont(9.75, true), true);
        c->setWordWrap(true);
        connect(c, &ClickLabel::clicked, this, [this, b] { closeEditor(b); });
    };

    BoxConc = box("BoxConc");
    header(BoxConc, "Label17", QStringLiteral("Species   "), 0, 1455, Qt::AlignRight);
    speciesconclabl = header(BoxConc, "speciesconclabl", QString(), 1455, 1335, Qt::AlignLeft);
    buildControls(ControlPanel::SpeciesEditor, BoxConc);
    closeCommand(BoxConc, "ConcCommand");

    BoxEmech = box("BoxEmech");
    header(BoxEmech, "Label26", QStringLiteral("Reaction  "), 0, 1665, Qt::AlignRight);
    Rxnlabl = header(BoxEmech, "Rxnlabl", QString(), 1665, 1095, Qt::AlignLeft);
    buildControls(ControlPanel::TransferEditor, BoxEmech);
    closeCommand(BoxEmech, "emechcommand");

    BoxHomRate = box("BoxHomRate");
    header(BoxHomRate, "Label38", QStringLiteral("Reaction   "), 0, 1080, Qt::AlignRight);
    HomRxnlabl = header(BoxHomRate, "HomRxnlabl", QString(), 1080, 465, Qt::AlignLeft);
    header(BoxHomRate, "Label40", QStringLiteral("Constants"), 1545, 1215, Qt::AlignLeft);
    buildControls(ControlPanel::ReactionEditor, BoxHomRate);
    closeCommand(BoxHomRate, "homratecommand");
}

void SimulatorParts::Species_Click(int index) {
    openEditor(BoxConc);
    UnhighlightMech();
    Species[index]->setPicture(speciesTile(index, true));
    SimulatorState& s = *state_;
    screen_.SelSpecies = index + 1;
    speciesconclabl->setText(numberText(screen_.SelSpecies));
    ControlWidgets& conc = control("concbar");
    ControlWidgets& diff = control("diffbar");
    conc.value->setText(numberText(s.SpeciesConc[index + 1]));
    conc.bar->setValue(ConcBarRule.toPosition(s.SpeciesConc[index + 1]));
    diff.value->setText(numberText(s.SpeciesDiff[index + 1]));
    diff.bar->setValue(DiffBarRule.toPosition(s.SpeciesDiff[index + 1]));
}

void SimulatorParts::Emech_Click(int index) {
    openEditor(BoxEmech);
    UnhighlightMech();
    Emech[index]->setPicture(svgPicture(QStringLiteral(":/workbench/EMechHlite.svg")));
    SimulatorState& s = *state_;
    screen_.SelHet = index + 1;
    Rxnlabl->setText(numberText(screen_.SelHet));
    control("Heterobar").bar->setValue(HeteroBarRule.toPosition(s.HetRate[index + 1]));
    control("Potentialbar")
        .bar->setValue(FormalPotentialBarRule.toPosition(s.FormalPotential[index + 1]));
}

void SimulatorParts::Homkinrxn_Click(int index) {
    openEditor(BoxHomRate);
    UnhighlightMech();
    const DiagramLayout& layout = options_.layouts()[state_->MechanismNumber - 1];
    const bool up = layout.pointsUp(static_cast<std::size_t>(index));
    HomKinRxn[index]->setPicture(svgPicture(up ? QStringLiteral(":/workbench/HomRevLite.svg")
                                               : QStringLiteral(":/workbench/HomFwdHLite.svg")));
    SimulatorState& s = *state_;
    screen_.SelHom = index + 1;
    HomRxnlabl->setText(numberText(screen_.SelHom));
    ControlWidgets& rate = control("homratebar");
    rate.bar->setValue(HomRateBarRule.toPosition(s.HomRate[index + 1]));
    rate.value->setText(numberText(s.HomRate[index + 1]));
}

// The editor box shows in place of the other boxes and the parameter panels.
void SimulatorParts::openEditor(QWidget* box) {
    box->show();
    for (QWidget* w :
         {BoxConc, BoxEmech, BoxHomRate, HalfWinSignal, HalfWinCell, HalfWinNumOptions}) {
        if (w != nullptr && w != box) {
            w->hide();
        }
    }
}

void SimulatorParts::closeEditor(QWidget* box) {
    box->hide();
    HalfWinSignal->show();
    UnhighlightMech();
}

} // namespace tarnix
