// The editor boxes of a species, an electron transfer and a homogeneous
// reaction, opened from the items of the mechanism diagram.

#include "workbench/SimulatorParts.h"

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

QLabel* boxValue(QWidget* parent, const char* name, int left, int top, int width) {
    return makeLabel(parent, QLatin1String(name), QString(), left, top, width, 255, controlFont(),
                     Navy, Qt::AlignHCenter);
}

QLabel* header(QWidget* parent, const char* name, const QString& text, int left, int width,
               Qt::Alignment align) {
    auto* l = makeTitle(parent, QLatin1String(name), text, left, 0, width, 255, controlFont(9.75));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

} // namespace

void SimulatorParts::buildEditors() {
    const QFont caption = controlFont(9.75);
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
    makeLabel(BoxConc, QStringLiteral("Label25"), QStringLiteral("Concentration, M"), 240, 480, 0,
              0, caption);
    concbar = makeBar(BoxConc, QStringLiteral("concbar"), 0, 100, 0, 360, 720, 1215);
    conclabl = boxValue(BoxConc, "conclabl", 480, 960, 975);
    acceptTypedValues(conclabl, concbar, ConcBarRule);
    // The diffusion coefficient is in cm squared per second.
    makeLabel(BoxConc, QStringLiteral("Label24"),
              QStringLiteral("Diffusion Coeff, cm<sup>2</sup>/s"), 120, 1200, 0, 0, caption);
    diffbar = makeBar(BoxConc, QStringLiteral("diffbar"), 0, 100, 0, 360, 1440, 1215);
    difflabl = boxValue(BoxConc, "difflabl", 480, 1680, 975);
    acceptTypedValues(difflabl, diffbar, DiffBarRule);
    closeCommand(BoxConc, "ConcCommand");

    BoxEmech = box("BoxEmech");
    header(BoxEmech, "Label26", QStringLiteral("Reaction  "), 0, 1665, Qt::AlignRight);
    Rxnlabl = header(BoxEmech, "Rxnlabl", QString(), 1665, 1095, Qt::AlignLeft);
    makeLabel(BoxEmech, QStringLiteral("Label11"), QStringLiteral("Potential, V"), 480, 480, 0, 0,
              caption);
    Potentialbar = makeBar(BoxEmech, QStringLiteral("Potentialbar"), 0, 40, 0, 360, 720, 1095);
    Potentiallabl = boxValue(BoxEmech, "Potentiallabl", 480, 960, 855);
    acceptTypedValues(Potentiallabl, Potentialbar, FormalPotentialBarRule);
    makeLabel(BoxEmech, QStringLiteral("Label16"), QStringLiteral("Heterogenous Rate"), 120, 1200,
              0, 0, caption);
    Heterobar = makeBar(BoxEmech, QStringLiteral("Heterobar"), 0, 10000, 0, 360, 1440, 1095);
    Heterolabl = boxValue(BoxEmech, "Heterolabl", 480, 1680, 855);
    acceptTypedValues(Heterolabl, Heterobar, HeteroBarRule);
    closeCommand(BoxEmech, "emechcommand");

    BoxHomRate = box("BoxHomRate");
    header(BoxHomRate, "Label38", QStringLiteral("Reaction   "), 0, 1080, Qt::AlignRight);
    HomRxnlabl = header(BoxHomRate, "HomRxnlabl", QString(), 1080, 465, Qt::AlignLeft);
    header(BoxHomRate, "Label40", QStringLiteral("Constants"), 1545, 1215, Qt::AlignLeft);
    makeLabel(BoxHomRate, QStringLiteral("Label23"), QStringLiteral("Hom Rate"), 480, 480, 0, 0,
              caption);
    homratebar = makeBar(BoxHomRate, QStringLiteral("homratebar"), 0, 10000, 0, 360, 720, 1215);
    homratelabl = boxValue(BoxHomRate, "homratelabl", 480, 960, 975);
    acceptTypedValues(homratelabl, homratebar, HomRateBarRule);
    closeCommand(BoxHomRate, "homratecommand");

    connectBar(concbar, &SimulatorParts::concbar_Scroll, &SimulatorParts::concbar_Change);
    connectBar(diffbar, &SimulatorParts::diffbar_Scroll, &SimulatorParts::diffbar_Change);
    connectBar(Potentialbar, &SimulatorParts::Potentialbar_Scroll,
               &SimulatorParts::Potentialbar_Change);
    connectBar(Heterobar, &SimulatorParts::Heterobar_Scroll, &SimulatorParts::Heterobar_Change);
    connectBar(homratebar, &SimulatorParts::homratebar_Scroll, &SimulatorParts::homratebar_Change);
}

void SimulatorParts::Species_Click(int index) {
    openEditor(BoxConc);
    UnhighlightMech();
    Species[index]->setPicture(speciesTile(index, true));
    SimulatorState& s = *state_;
    screen_.SelSpecies = index + 1;
    speciesconclabl->setText(numberText(screen_.SelSpecies));
    conclabl->setText(numberText(s.SpeciesConc[index + 1]));
    concbar->setValue(ConcBarRule.toPosition(s.SpeciesConc[index + 1]));
    difflabl->setText(numberText(s.SpeciesDiff[index + 1]));
    diffbar->setValue(DiffBarRule.toPosition(s.SpeciesDiff[index + 1]));
}

void SimulatorParts::Emech_Click(int index) {
    openEditor(BoxEmech);
    UnhighlightMech();
    Emech[index]->setPicture(svgPicture(QStringLiteral(":/workbench/EMechHlite.svg")));
    SimulatorState& s = *state_;
    screen_.SelHet = index + 1;
    Rxnlabl->setText(numberText(screen_.SelHet));
    Heterobar->setValue(HeteroBarRule.toPosition(s.HetRate[index + 1]));
    Potentialbar->setValue(FormalPotentialBarRule.toPosition(s.FormalPotential[index + 1]));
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
    homratebar->setValue(HomRateBarRule.toPosition(s.HomRate[index + 1]));
    homratelabl->setText(numberText(s.HomRate[index + 1]));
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

// Scroll stores the value and shows it in the box; Change also writes it into
// the diagram and clears the results.
void SimulatorParts::editorScroll(const ScrollBar* bar, const BarRule& rule, ItemArray& values,
                                  int selection, QLabel* boxLabel) {
    const int x = selection;
    values[x] = rule.toValue(bar->value());
    boxLabel->setText(numberText(values[x]));
}

void SimulatorParts::editorChange(QLabel* boxLabel, QLabel* diagramLabel) {
    diagramLabel->setText(boxLabel->text());
    diagramLabel->adjustSize();
    host_.Clearit();
}

void SimulatorParts::concbar_Scroll() {
    editorScroll(concbar, ConcBarRule, state_->SpeciesConc, screen_.SelSpecies, conclabl);
}
void SimulatorParts::concbar_Change() {
    concbar_Scroll();
    editorChange(conclabl, Mconclabl[screen_.SelSpecies - 1]);
}
void SimulatorParts::diffbar_Scroll() {
    editorScroll(diffbar, DiffBarRule, state_->SpeciesDiff, screen_.SelSpecies, difflabl);
}
void SimulatorParts::diffbar_Change() {
    diffbar_Scroll();
    editorChange(difflabl, Mdifflabl[screen_.SelSpecies - 1]);
}
void SimulatorParts::Potentialbar_Scroll() {
    editorScroll(Potentialbar, FormalPotentialBarRule, state_->FormalPotential, screen_.SelHet,
                 Potentiallabl);
}
void SimulatorParts::Potentialbar_Change() {
    Potentialbar_Scroll();
    editorChange(Potentiallabl, Mpotlabl[screen_.SelHet - 1]);
}
void SimulatorParts::Heterobar_Scroll() {
    editorScroll(Heterobar, HeteroBarRule, state_->HetRate, screen_.SelHet, Heterolabl);
}
void SimulatorParts::Heterobar_Change() {
    Heterobar_Scroll();
    editorChange(Heterolabl, Mhetlabl[screen_.SelHet - 1]);
}
void SimulatorParts::homratebar_Scroll() {
    editorScroll(homratebar, HomRateBarRule, state_->HomRate, screen_.SelHom, homratelabl);
}
void SimulatorParts::homratebar_Change() {
    homratebar_Scroll();
    editorChange(homratelabl, Mhomlabl[screen_.SelHom - 1]);
}

} // namespace tarnix
