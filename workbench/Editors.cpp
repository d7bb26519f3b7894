// The editor boxes of a species, an electron transfer and a homogeneous
// reaction, opened from the items of the mechanism diagram.

#include "workbench/Editors.h"

#include "core/ControlRules.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/Layout.h"
#include "shell/NumberText.h"
#include "workbench/MechanismCatalogue.h"
#include "workbench/SimulatorParts.h"

#include <QLabel>

namespace tarnix {

namespace {

// A title line across the top of an editor box, 255 units tall, with the given horizontal
// alignment and always centred vertically.
QLabel* header(QWidget* parent, const char* name, const QString& text, int left, int width,
               Qt::Alignment align) {
    auto* l = makeTitle(parent, QLatin1String(name), text, left, 0, width, 255, controlFont(9.75));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

} // namespace

Editors::Editors(SimulatorState& state, ScreenState& screen, MechanismCatalogue& diagram,
                 QWidget* parameterWindow)
    : QObject(parameterWindow), state_(state), screen_(screen), diagram_(diagram),
      bars_(
          state, [this](ControlPanel panel) { return selectionFor(panel); }, nullptr) {
    // A released bar also shows its value in the diagram.
    connect(&bars_, &ControlBars::released, this, [this](std::size_t row) {
        // row indexes parameterControls(). The bar's value goes to the diagram item of the panel's
        // current selection, which is 1-based, hence the - 1. changed then carries the control's
        // reruns flag.
        const ParameterControl& c = parameterControls()[row];
        diagram_.showItemValue(c.diagramValues, selectionFor(c.panel) - 1, bars_.valueText(row));
        emit changed(c.reruns);
    });

    // All three boxes share one position and size in the parameter window and start hidden;
    // openEditor shows one at a time.
    auto box = [&](const char* name) {
        QWidget* b =
            makePanel(parameterWindow, QLatin1String(name), LightGrey, 1320, 3360, 2775, 2295);
        b->hide();
        return b;
    };
    auto closeCommand = [&](QWidget* b, const char* name) {
        // Each box's command, captioned Signal Options, hides its box through closeEditor.
        auto* c = makeCommand(b, QLatin1String(name), QStringLiteral("Signal Options"), 1680, 1560,
                              975, 615, controlFont(9.75, true), true);
        c->setWordWrap(true);
        connect(c, &ClickLabel::clicked, this, [this, b] { closeEditor(b); });
    };

    BoxConc = box("BoxConc");
    header(BoxConc, "Label17", QStringLiteral("Species   "), 0, 1455, Qt::AlignRight);
    speciesconclabl = header(BoxConc, "speciesconclabl", QString(), 1455, 1335, Qt::AlignLeft);
    bars_.build(ControlPanel::SpeciesEditor, BoxConc);
    closeCommand(BoxConc, "ConcCommand");

    BoxEmech = box("BoxEmech");
    header(BoxEmech, "Label26", QStringLiteral("Reaction  "), 0, 1665, Qt::AlignRight);
    Rxnlabl = header(BoxEmech, "Rxnlabl", QString(), 1665, 1095, Qt::AlignLeft);
    bars_.build(ControlPanel::TransferEditor, BoxEmech);
    closeCommand(BoxEmech, "emechcommand");

    BoxHomRate = box("BoxHomRate");
    header(BoxHomRate, "Label38", QStringLiteral("Reaction   "), 0, 1080, Qt::AlignRight);
    HomRxnlabl = header(BoxHomRate, "HomRxnlabl", QString(), 1080, 465, Qt::AlignLeft);
    header(BoxHomRate, "Label40", QStringLiteral("Constants"), 1545, 1215, Qt::AlignLeft);
    bars_.build(ControlPanel::ReactionEditor, BoxHomRate);
    closeCommand(BoxHomRate, "homratecommand");
}

// The entry an editor's bar writes: the chosen species, transfer or reaction.
int Editors::selectionFor(ControlPanel panel) const {
    // Selections are 1-based; any other panel yields 0, meaning no entry is chosen.
    switch (panel) {
    case ControlPanel::SpeciesEditor:
        return screen_.SelSpecies;
    case ControlPanel::TransferEditor:
        return screen_.SelHet;
    case ControlPanel::ReactionEditor:
        return screen_.SelHom;
    default:
        return 0;
    }
}

void Editors::Species_Click(int index) {
    openEditor(BoxConc);
    diagram_.UnhighlightMech();
    diagram_.highlightSpecies(index);
    // index is the diagram's 0-based position, while the selection and the state arrays are
    // 1-based. Example: the first species, index 0, sets SelSpecies to 1 and reads SpeciesConc[1]
    // and SpeciesDiff[1].
    screen_.SelSpecies = index + 1;
    speciesconclabl->setText(numberText(screen_.SelSpecies));
    // Each bar gets both its value text and its slider position, the position mapped from the
    // value through that bar's rule.
    bars_.showValue("concbar", state_.SpeciesConc[index + 1]);
    bars_.setPosition("concbar", ConcBarRule.toPosition(state_.SpeciesConc[index + 1]));
    bars_.showValue("diffbar", state_.SpeciesDiff[index + 1]);
    bars_.setPosition("diffbar", DiffBarRule.toPosition(state_.SpeciesDiff[index + 1]));
}

void Editors::Emech_Click(int index) {
    openEditor(BoxEmech);
    diagram_.UnhighlightMech();
    diagram_.highlightTransfer(index);
    screen_.SelHet = index + 1;
    Rxnlabl->setText(numberText(screen_.SelHet));
    // Only the slider positions are set here; no value text is shown for these two bars.
    bars_.setPosition("Heterobar", HeteroBarRule.toPosition(state_.HetRate[index + 1]));
    bars_.setPosition("Potentialbar",
                      FormalPotentialBarRule.toPosition(state_.FormalPotential[index + 1]));
}

void Editors::Homkinrxn_Click(int index) {
    openEditor(BoxHomRate);
    diagram_.UnhighlightMech();
    diagram_.highlightReaction(index);
    screen_.SelHom = index + 1;
    HomRxnlabl->setText(numberText(screen_.SelHom));
    bars_.setPosition("homratebar", HomRateBarRule.toPosition(state_.HomRate[index + 1]));
    bars_.showValue("homratebar", state_.HomRate[index + 1]);
}

void Editors::hideBoxes(bool keepSpecies) {
    // keepSpecies leaves the species editor open while the two reaction editors close.
    if (!keepSpecies) {
        BoxConc->hide();
    }
    BoxHomRate->hide();
    BoxEmech->hide();
}

// The editor box shows in place of the other boxes and the parameter panels.
void Editors::openEditor(QWidget* box) {
    // The box is shown before the others are hidden, and opened is emitted only once this box is
    // the sole one visible.
    box->show();
    for (QWidget* w : {BoxConc, BoxEmech, BoxHomRate}) {
        if (w != box) {
            w->hide();
        }
    }
    emit opened();
}

void Editors::closeEditor(QWidget* box) {
    // closed is emitted after the box is hidden, so listeners see it already gone.
    box->hide();
    emit closed();
}

} // namespace tarnix
