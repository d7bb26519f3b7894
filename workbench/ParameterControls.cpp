// Signal, cell and numerical-options panels, and the printed parameter panel
// that mirrors them.

#include "workbench/SimulatorScreen.h"

#include "core/ControlRules.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NumberText.h"
#include "shell/OptionFrame.h"
#include "shell/ScrollBar.h"
#include "shell/UnitLabel.h"
#include "shell/ValueEntry.h"

#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace tarnix {

namespace {

constexpr int ValueWidth = 855;
constexpr int BarWidth = 1335;

QLabel* valueLabel(QWidget* parent, const char* name, int left, int top) {
    return makeLabel(parent, QLatin1String(name), QString(), left, top, ValueWidth, 255,
                     controlFont(), Navy, Qt::AlignHCenter);
}

} // namespace

void SimulatorScreen::connectBar(ScrollBar* bar, void (SimulatorScreen::*scroll)(),
                                 void (SimulatorScreen::*change)()) {
    connect(bar, &ScrollBar::scrolled, this, scroll);
    connect(bar, &ScrollBar::changed, this, change);
}

void SimulatorScreen::buildSignalPanel() {
    HalfWinSignal =
        makePanel(WinParameters, QStringLiteral("HalfWinSignal"), LightGrey, 120, 3120, 5415, 2655);
    QWidget* p = HalfWinSignal;
    makeLabel(p, QStringLiteral("Label7"), QStringLiteral("Initial Potential, V"), 120, 120);
    Einitbar = makeBar(p, QStringLiteral("Einitbar"), 0, 40, 0, 120, 360, BarWidth);
    Einitlabl = valueLabel(p, "Einitlabl", 360, 600);
    acceptTypedValues(Einitlabl, Einitbar, PotentialBarRule);
    makeLabel(p, QStringLiteral("Label5"), QStringLiteral("Positive Limit, V"), 120, 840);
    Eposlimbar = makeBar(p, QStringLiteral("Eposlimbar"), 0, 40, 0, 120, 1080, BarWidth);
    poslimlabl = valueLabel(p, "poslimlabl", 360, 1320);
    acceptTypedValues(poslimlabl, Eposlimbar, PotentialBarRule);
    makeLabel(p, QStringLiteral("Label6"), QStringLiteral("Negative Limit, V"), 120, 1560);
    Eneglimbar = makeBar(p, QStringLiteral("Eneglimbar"), 0, 40, 0, 120, 1800, BarWidth);
    neglimlabl = valueLabel(p, "neglimlabl", 360, 2040);
    acceptTypedValues(neglimlabl, Eneglimbar, PotentialBarRule);
    makeLabel(p, QStringLiteral("Label3"), QStringLiteral("Number of Cycles"), 3360, 120);
    Ncyclesbar = makeBar(p, QStringLiteral("Ncyclesbar"), 1, 4, 1, 3360, 360, BarWidth);
    Ncycleslabl = valueLabel(p, "Ncycleslabl", 3600, 600);
    acceptTypedValues(Ncycleslabl, Ncyclesbar, NcyclesBarRule);
    makeLabel(p, QStringLiteral("Label4"), QStringLiteral("Scan Rate, V/sec"), 3360, 840);
    ratebar = makeBar(p, QStringLiteral("ratebar"), 100, 10000, 100, 3360, 1080, BarWidth);
    ratelabl = valueLabel(p, "ratelabl", 3600, 1320);
    acceptTypedValues(ratelabl, ratebar, RateBarRule);

    auto* dirbox = new OptionFrame(QStringLiteral("Scan Direction"), p);
    dirbox->setObjectName(QStringLiteral("dirbox"));
    place(dirbox, 1680, 120, 1335, 1095);
    QPalette navyCaption = dirbox->palette();
    navyCaption.setColor(QPalette::WindowText, Navy);
    dirbox->setPalette(navyCaption);
    posdirect = dirbox->addOption(QStringLiteral("posdirect"), QStringLiteral("+ve"), 120, 360);
    negdirect = dirbox->addOption(QStringLiteral("negdirect"), QStringLiteral("-ve"), 120, 720);
    posdirect->setChecked(true);
    auto* background = new OptionFrame(QStringLiteral("Background"), p);
    background->setObjectName(QStringLiteral("Frame1"));
    place(background, 1680, 1335, 1335, 1095);
    modebgndon =
        background->addOption(QStringLiteral("modebgndon"), QStringLiteral("On"), 120, 360);
    modebgnoff =
        background->addOption(QStringLiteral("modebgnoff"), QStringLiteral("Off"), 105, 705);
    modebgnoff->setChecked(true);
    connect(posdirect, &QRadioButton::clicked, this, &SimulatorScreen::posdirect_Click);
    connect(negdirect, &QRadioButton::clicked, this, &SimulatorScreen::negdirect_Click);
    connect(modebgndon, &QRadioButton::clicked, this, &SimulatorScreen::modebgndon_Click);
    connect(modebgnoff, &QRadioButton::clicked, this, &SimulatorScreen::modebgnoff_Click);

    BtnNumeric = makeCommand(p, QStringLiteral("BtnNumeric"), QStringLiteral("Numerical Options"),
                             3240, 1920, 1155, 615, controlFont(9.75, true), true);
    BtnNumeric->setWordWrap(true);
    styleLabel(BtnNumeric, palette().color(QPalette::HighlightedText), Navy,
               controlFont(9.75, true), Qt::AlignCenter);
    BtnNumeric->setCursor(Qt::ArrowCursor);
    auto* cellOptions =
        makeCommand(p, QStringLiteral("CommCellOpt"), QStringLiteral("Cell Options"), 4440, 1920,
                    855, 615, controlFont(9.75, true), true);
    cellOptions->setWordWrap(true);
    connect(BtnNumeric, &ClickLabel::clicked, this, &SimulatorScreen::BtnNumeric_Click);
    connect(cellOptions, &ClickLabel::clicked, this, &SimulatorScreen::CommCellOpt_Click);

    connectBar(Einitbar, &SimulatorScreen::Einitbar_Scroll, &SimulatorScreen::Einitbar_Change);
    connectBar(Eposlimbar, &SimulatorScreen::Eposlimbar_Scroll,
               &SimulatorScreen::Eposlimbar_Change);
    connectBar(Eneglimbar, &SimulatorScreen::Eneglimbar_Scroll,
               &SimulatorScreen::Eneglimbar_Change);
    connectBar(Ncyclesbar, &SimulatorScreen::Ncyclesbar_Scroll,
               &SimulatorScreen::Ncyclesbar_Change);
    connectBar(ratebar, &SimulatorScreen::Ratebar_Scroll, &SimulatorScreen::Ratebar_Change);
}

void SimulatorScreen::buildCellPanel() {
    HalfWinCell =
        makePanel(WinParameters, QStringLiteral("HalfWinCell"), LightGrey, 120, 3120, 5415, 2655);
    QWidget* p = HalfWinCell;
    makeLabel(p, QStringLiteral("Label18"), QStringLiteral("Cell Temperature, K"), 240, 120);
    tempbar = makeBar(p, QStringLiteral("tempbar"), 200, 400, 298, 360, 360, BarWidth);
    Templabl = valueLabel(p, "Templabl", 600, 645);
    acceptTypedValues(Templabl, tempbar, TempBarRule);
    makeLabel(p, QStringLiteral("Label19"), QStringLiteral("Electrode Diam, cm"), 240, 900);
    diameterbar = makeBar(p, QStringLiteral("diameterbar"), 1, 1000, 400, 360, 1155, BarWidth);
    diameterlabl = valueLabel(p, "diameterlabl", 600, 1425);
    acceptTypedValues(diameterlabl, diameterbar, DiameterBarRule);
    makeLabel(p, QStringLiteral("Label20"), QStringLiteral("Capacitance, uF/cm"), 240, 1725);
    makeLabel(p, QStringLiteral("Label14"), QStringLiteral("2"), 1680, 1620, 0, 0,
              controlFont(6.75));
    CapacitanceBar = makeBar(p, QStringLiteral("CapacitanceBar"), 0, 100, 50, 360, 1980, BarWidth);
    Cdlabl = valueLabel(p, "Cdlabl", 615, 2280);
    acceptTypedValues(Cdlabl, CapacitanceBar, CapacitanceBarRule);
    makeLabel(p, QStringLiteral("Label21"), QStringLiteral("Cell Resistance, Ohms"), 2160, 360);
    Cellresbar = makeBar(p, QStringLiteral("Cellresbar"), 0, 30000, 1000, 2280, 600, BarWidth);
    Rslabl = valueLabel(p, "Rslabl", 2520, 885);
    acceptTypedValues(Rslabl, Cellresbar, CellResBarRule);
    makeLabel(p, QStringLiteral("Label22"), QStringLiteral("Simulator Diff. Coeff."), 2160, 1200);
    DiffCoefbar = makeBar(p, QStringLiteral("DiffCoefbar"), 0, 500, 450, 2280, 1440, BarWidth);
    Dxlabl = valueLabel(p, "Dxlabl", 2520, 1725);
    acceptTypedValues(Dxlabl, DiffCoefbar, DiffCoefBarRule);
    auto* signal = makeCommand(p, QStringLiteral("commsigopt(0)"), QStringLiteral("Signal Options"),
                               4440, 1920, 855, 615, controlFont(9.75, true), true);
    signal->setWordWrap(true);
    connect(signal, &ClickLabel::clicked, this, [this] { CommSigOpt_Click(0); });

    connectBar(tempbar, &SimulatorScreen::tempbar_Scroll, &SimulatorScreen::tempbar_Change);
    connectBar(diameterbar, &SimulatorScreen::diameterbar_Scroll,
               &SimulatorScreen::diameterbar_Change);
    connectBar(CapacitanceBar, &SimulatorScreen::CapacitanceBar_Scroll,
               &SimulatorScreen::CapacitanceBar_Change);
    connectBar(Cellresbar, &SimulatorScreen::Cellresbar_Scroll,
               &SimulatorScreen::Cellresbar_Change);
    connectBar(DiffCoefbar, &SimulatorScreen::DiffCoefbar_Scroll,
               &SimulatorScreen::DiffCoefbar_Change);
    HalfWinCell->hide();
}

void SimulatorScreen::buildNumericPanel() {
    HalfWinNumOptions = makePanel(WinParameters, QStringLiteral("HalfWinNumOptions"), LightGrey,
                                  1200, 3120, 3105, 2580);
    QWidget* p = HalfWinNumOptions;
    makeTitle(p, QStringLiteral("Label49"), QStringLiteral("Numerical Options"), 0, 0, 3090, 315,
              controlFont(8.25, true));
    const struct {
        const char* name;
        const char* caption;
        int top;
    } options[] = {
        {"AlgFD", "Finite Difference", 480},
        {"AlgAdapFD", "Adap. Finite Difference", 840},
        {"AlgRK4", "Fourth Order Runge Kutta", 1200},
        {"AlgAdapRK4", "Adap. Fourth Order Runge Kutta", 1560},
        {"AlgIntegral", "Integral", 1920},
        {"AlgCN", "Crank Nicholson", 2280},
    };
    for (int code = 1; code <= 6; ++code) {
        auto* b = new QRadioButton(QLatin1String(options[code - 1].caption), p);
        b->setObjectName(QLatin1String(options[code - 1].name));
        b->setFont(controlFont());
        place(b, 240, options[code - 1].top, 2760, 255);
        connect(b, &QRadioButton::clicked, this, [this, code] { chooseAlgorithm(code); });
        algorithmButtons[code] = b;
    }
    algorithmButtons[1]->setChecked(true);
    auto* signal = makeCommand(p, QStringLiteral("commsigopt(1)"), QStringLiteral("Signal Options"),
                               2160, 1890, 855, 615, controlFont(9.75, true), true);
    signal->setWordWrap(true);
    connect(signal, &ClickLabel::clicked, this, [this] { CommSigOpt_Click(1); });
    HalfWinNumOptions->hide();
}

void SimulatorScreen::buildPrintPanel() {
    // It starts right under the detailed view's potential axis row, so the
    // printout keeps the axis values and title of the voltammogram.
    // It spans the window and reaches down to the bottom of the window as
    // printed, so the page shows no band of the window's background.
    WinPrintParameters = makePanel(this, QStringLiteral("WinPrintParameters"), Qt::white, 0, 5865,
                                   9480, 10125 - 5865);
    QWidget* p = WinPrintParameters;
    makeTitle(p, QStringLiteral("Label32"), QStringLiteral("Parameters"), 0, 0, 9480, 255,
              controlFont(8.25, true));
    // The summary's columns are narrow: its labels use the narrow cut of the
    // sans-serif face. A value stands at its place, or on its caption's row
    // right of the caption where it would touch it; its unit keeps its row.
    const QFont narrow = screenFont(QStringLiteral("Liberation Sans Narrow"), 8.25);
    QLabel* lastCaption = nullptr;
    QLabel* lastValue = nullptr;
    auto caption = [&](const char* name, const char* text, int left, int top) {
        lastCaption =
            makeLabel(p, QLatin1String(name), QLatin1String(text), left, top, 0, 0, narrow);
    };
    auto value = [&](const char* name, const char* text, int left, int top) {
        const bool touches = top < topOf(lastCaption) + heightOf(lastCaption);
        const int clear = leftOf(lastCaption) + widthOf(lastCaption) + 60;
        lastValue = makeLabel(p, QLatin1String(name), QLatin1String(text),
                              touches ? std::max(left, clear) : left,
                              touches ? topOf(lastCaption) : top, 0, 0, narrow);
        return lastValue;
    };
    auto unit = [&](const char* name, const char* text, int left, int) {
        return makeLabel(p, QLatin1String(name), QLatin1String(text), left, topOf(lastValue), 0, 0,
                         narrow);
    };
    caption("Label63", "Initial Potential:", 120, 480);
    Pinitial = value("Pinitial", "Value", 1200, 480);
    Punitinitial = unit("Punitinitial", "V", 1680, 480);
    caption("Label33", "Positive Limit:", 120, 840);
    Ppos = value("Ppos", "Value", 1080, 840);
    PunitPlim = unit("PunitPlim", "V", 1560, 840);
    caption("Label62", "Negative Limit:", 120, 1200);
    PNeg = value("PNeg", "Value", 1200, 1200);
    PunitNlim = unit("PunitNlim", "V", 1680, 1200);
    caption("Label64", "Cycles:", 120, 1560);
    Pcycles = value("Pcycles", "Value", 840, 1560);
    caption("Label65", "Scan Rate:", 120, 1920);
    PRate = value("PRate", "Value", 600, 2040);
    Punitrate = unit("Punitrate", "V/sec", 1080, 2040);
    caption("Label66", "Scan Direction:", 120, 2520);
    PDirection = value("PDirection", "Positive", 960, 2640);
    caption("Label67", "Background:", 120, 3120);
    PBackground = value("PBackground", "Value", 1080, 3120);
    caption("Label68", "Cell Temperature:", 7320, 600);
    Ptemp = value("Ptemp", "Value", 8640, 600);
    PunitTemp = unit("PunitTemp", "K", 9120, 600);
    caption("Label69", "Electrode Diameter:", 7320, 1080);
    PDiameter = value("PDiameter", "Value", 8760, 1080);
    PUnitDiameter = unit("PUnitDiameter", "cm", 9240, 1080);
    caption("Label71", "Cell Resistance:", 7320, 1560);
    PResistance = value("PResistance", "Value", 8520, 1560);
    PUnitResistance = unit("PUnitResistance", "Ohms", 9000, 1560);
    caption("Label70", "Capacitance:", 7320, 2040);
    PCapacitance = value("PCapacitance", "Value", 8280, 2040);
    PUnitCap = unit("PUnitCap", "uF/cm", 8760, 2040);
    PUnitCap2 = makeLabel(p, QStringLiteral("PUnitCap2"), QStringLiteral("2"), 9240, 1920, 0, 0,
                          screenFont(QStringLiteral("Liberation Sans Narrow"), 6.75));
    caption("Label72", "Simulator Diffusion Coeff:", 7320, 2400);
    // The simulator diffusion coefficient is dimensionless: no unit follows it.
    PDiffusion = value("PDiffusion", "Value", 8520, 2520);
}

// The update rule of a bar: the stored value, its text in the value label and
// in the printed panel, and the unit label moved behind the printed value.
void SimulatorScreen::applyBar(ScrollBar* bar, const BarRule& rule, double& variable, QLabel* value,
                               QLabel* printed, QWidget* unit) {
    variable = rule.toValue(bar->value());
    const QString text = numberText(variable);
    value->setText(text);
    setValueText(printed, text, unit);
}

void SimulatorScreen::Einitbar_Scroll() {
    applyBar(Einitbar, PotentialBarRule, state_->Einit, Einitlabl, Pinitial, Punitinitial);
}
void SimulatorScreen::Einitbar_Change() {
    Einitbar_Scroll();
    Clearit();
}
void SimulatorScreen::Eposlimbar_Scroll() {
    applyBar(Eposlimbar, PotentialBarRule, state_->Eposlim, poslimlabl, Ppos, PunitPlim);
}
void SimulatorScreen::Eposlimbar_Change() {
    Eposlimbar_Scroll();
    Clearit();
}
void SimulatorScreen::Eneglimbar_Scroll() {
    applyBar(Eneglimbar, PotentialBarRule, state_->Eneglim, neglimlabl, PNeg, PunitNlim);
}
void SimulatorScreen::Eneglimbar_Change() {
    Eneglimbar_Scroll();
    Clearit();
}
void SimulatorScreen::Ncyclesbar_Scroll() {
    applyBar(Ncyclesbar, NcyclesBarRule, state_->Ncycles, Ncycleslabl, Pcycles, nullptr);
}
void SimulatorScreen::Ncyclesbar_Change() {
    Ncyclesbar_Scroll();
    Clearit();
}
void SimulatorScreen::Ratebar_Scroll() {
    applyBar(ratebar, RateBarRule, state_->ScanRate, ratelabl, PRate, Punitrate);
}
void SimulatorScreen::Ratebar_Change() {
    Ratebar_Scroll();
    Clearit();
}
void SimulatorScreen::tempbar_Scroll() {
    applyBar(tempbar, TempBarRule, state_->Temperature, Templabl, Ptemp, PunitTemp);
}
void SimulatorScreen::tempbar_Change() {
    tempbar_Scroll();
    Clearit();
}
void SimulatorScreen::diameterbar_Scroll() {
    applyBar(diameterbar, DiameterBarRule, state_->ElectrodeDiameter, diameterlabl, PDiameter,
             PUnitDiameter);
}
void SimulatorScreen::diameterbar_Change() {
    diameterbar_Scroll();
    Clearit();
}
void SimulatorScreen::CapacitanceBar_Scroll() {
    applyBar(CapacitanceBar, CapacitanceBarRule, state_->Capacitance, Cdlabl, PCapacitance,
             PUnitCap);
    placeAt(PUnitCap2, leftOf(PUnitCap) + widthOf(PUnitCap) + 10, topOf(PUnitCap2));
}
void SimulatorScreen::CapacitanceBar_Change() {
    CapacitanceBar_Scroll();
    Clearit();
}
void SimulatorScreen::Cellresbar_Scroll() {
    applyBar(Cellresbar, CellResBarRule, state_->CellResistance, Rslabl, PResistance,
             PUnitResistance);
}
void SimulatorScreen::Cellresbar_Change() {
    Cellresbar_Scroll();
    Clearit();
}
void SimulatorScreen::DiffCoefbar_Scroll() {
    applyBar(DiffCoefbar, DiffCoefBarRule, state_->SimDiffCoef, Dxlabl, PDiffusion, nullptr);
}
void SimulatorScreen::DiffCoefbar_Change() {
    DiffCoefbar_Scroll();
    Clearit();
}

void SimulatorScreen::posdirect_Click() {
    state_->ScanDirection = 1;
    posdirect->setChecked(true);
    setAutoSizeText(PDirection, QStringLiteral("Positive"));
    Clearit();
}
void SimulatorScreen::negdirect_Click() {
    state_->ScanDirection = -1;
    negdirect->setChecked(true);
    setAutoSizeText(PDirection, QStringLiteral("Negative"));
    Clearit();
}
void SimulatorScreen::modebgndon_Click() {
    state_->BackgroundOn = 1;
    modebgndon->setChecked(true);
    setAutoSizeText(PBackground, QStringLiteral("On"));
    Clearit();
}
void SimulatorScreen::modebgnoff_Click() {
    state_->BackgroundOn = 0;
    modebgnoff->setChecked(true);
    setAutoSizeText(PBackground, QStringLiteral("Off"));
    Clearit();
}

void SimulatorScreen::chooseAlgorithm(int code) {
    state_->Algorithm = code;
    Clearit();
    algorithmButtons[code]->setChecked(true);
}

void SimulatorScreen::AlgNone() {
    state_->Algorithm = 0;
    Clearit();
}

} // namespace tarnix
