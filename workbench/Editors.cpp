// The editor boxes of a species, an electron transfer and a homogeneous
// reaction, opened from the items of the mechanism diagram.

#include "workbench/SimulatorScreen.h"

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

void SimulatorScreen::buildEditors() {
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

    connectBar(concbar, &SimulatorScreen::concbar_Scroll, &SimulatorScreen::concbar_Change);
    connectBar(diffbar, &SimulatorScreen::diffbar_Scroll, &SimulatorScreen::diffbar_Change);
    connectBar(Potentialbar, &SimulatorScreen::Potentialbar_Scroll,
               &SimulatorScreen::Potentialbar_Change);
    connectBar(Heterobar, &SimulatorScreen::Heterobar_Scroll, &SimulatorScreen::Heterobar_Change);
    connectBar(homratebar, &SimulatorScreen::homratebar_Scroll,
               &SimulatorScreen::homratebar_Change);
}

void SimulatorScreen::Species_Click(int index) {
    BoxConc->show();
    for (QWidget* w : {BoxEmech, BoxHomRate, HalfWinSignal, HalfWinCell, HalfWinNumOptions}) {
        w->hide();
    }
    UnhighlightMech();
    Species[index]->setPicture(speciesTile(index, true));
    SimulatorState& s = *state_;
    s.SelSpecies = static_cast<float>(index + 1);
    speciesconclabl->setText(numberText(s.SelSpecies));
    conclabl->setText(numberText(s.SpeciesConc[index + 1]));
    concbar->setValue(ConcBarRule.toPosition(s.SpeciesConc[index + 1]));
    difflabl->setText(numberText(s.SpeciesDiff[index + 1]));
    diffbar->setValue(DiffBarRule.toPosition(s.SpeciesDiff[index + 1]));
}

void SimulatorScreen::Emech_Click(int index) {
    BoxEmech->show();
    for (QWidget* w : {BoxConc, BoxHomRate, HalfWinSignal, HalfWinCell, HalfWinNumOptions}) {
        w->hide();
    }
    UnhighlightMech();
    Emech[index]->setPicture(svgPicture(QStringLiteral(":/workbench/EMechHlite.svg")));
    SimulatorState& s = *state_;
    s.SelHet = static_cast<float>(index + 1);
    Rxnlabl->setText(numberText(s.SelHet));
    Heterobar->setValue(HeteroBarRule.toPosition(s.HetRate[index + 1]));
    Potentialbar->setValue(FormalPotentialBarRule.toPosition(s.FormalPotential[index + 1]));
}

void SimulatorScreen::Homkinrxn_Click(int index) {
    BoxHomRate->show();
    for (QWidget* w : {BoxEmech, BoxConc, HalfWinSignal, HalfWinCell, HalfWinNumOptions}) {
        w->hide();
    }
    UnhighlightMech();
    HomKinRxn[index]->setPicture(svgPicture(QStringLiteral(":/workbench/HomFwdHLite.svg")));
    SimulatorState& s = *state_;
    s.SelHom = static_cast<float>(index + 1);
    HomRxnlabl->setText(numberText(s.SelHom));
    homratebar->setValue(HomRateBarRule.toPosition(s.HomRate[index + 1]));
    homratelabl->setText(numberText(s.HomRate[index + 1]));
}

void SimulatorScreen::closeEditor(QWidget* box) {
    box->hide();
    HalfWinSignal->show();
    UnhighlightMech();
}

// Scroll stores the value and shows it in the box; Change also writes it into
// the diagram and clears the results.
void SimulatorScreen::editorScroll(const ScrollBar* bar, const BarRule& rule, ItemArray& values,
                                   float selection, QLabel* boxLabel) {
    const int x = static_cast<int>(selection);
    values[x] = rule.toValue(bar->value());
    boxLabel->setText(numberText(values[x]));
}

void SimulatorScreen::editorChange(QLabel* boxLabel, QLabel* diagramLabel) {
    diagramLabel->setText(boxLabel->text());
    diagramLabel->adjustSize();
    Clearit();
}

void SimulatorScreen::concbar_Scroll() {
    editorScroll(concbar, ConcBarRule, state_->SpeciesConc, state_->SelSpecies, conclabl);
}
void SimulatorScreen::concbar_Change() {
    concbar_Scroll();
    editorChange(conclabl, Mconclabl[static_cast<int>(state_->SelSpecies) - 1]);
}
void SimulatorScreen::diffbar_Scroll() {
    editorScroll(diffbar, DiffBarRule, state_->SpeciesDiff, state_->SelSpecies, difflabl);
}
void SimulatorScreen::diffbar_Change() {
    diffbar_Scroll();
    editorChange(difflabl, Mdifflabl[static_cast<int>(state_->SelSpecies) - 1]);
}
void SimulatorScreen::Potentialbar_Scroll() {
    editorScroll(Potentialbar, FormalPotentialBarRule, state_->FormalPotential, state_->SelHet,
                 Potentiallabl);
}
void SimulatorScreen::Potentialbar_Change() {
    Potentialbar_Scroll();
    editorChange(Potentiallabl, Mpotlabl[static_cast<int>(state_->SelHet) - 1]);
}
void SimulatorScreen::Heterobar_Scroll() {
    editorScroll(Heterobar, HeteroBarRule, state_->HetRate, state_->SelHet, Heterolabl);
}
void SimulatorScreen::Heterobar_Change() {
    Heterobar_Scroll();
    editorChange(Heterolabl, Mhetlabl[static_cast<int>(state_->SelHet) - 1]);
}
void SimulatorScreen::homratebar_Scroll() {
    editorScroll(homratebar, HomRateBarRule, state_->HomRate, state_->SelHom, homratelabl);
}
void SimulatorScreen::homratebar_Change() {
    homratebar_Scroll();
    editorChange(homratelabl, Mhomlabl[static_cast<int>(state_->SelHom) - 1]);
}

} // namespace tarnix
