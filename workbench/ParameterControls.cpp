// Signal and cell panels, the choice of the numerical method (a panel of
// option buttons or a menu), and the printed parameter panel that mirrors them.

#include "workbench/SimulatorParts.h"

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

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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

void SimulatorParts::connectBar(ScrollBar* bar, void (SimulatorParts::*scroll)(),
                                void (SimulatorParts::*change)()) {
    connect(bar, &ScrollBar::scrolled, this, scroll);
    connect(bar, &ScrollBar::changed, this, change);
}

void SimulatorParts::buildSignalPanel() {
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
    if (!options_.rateControls.onWindow) {
        buildRateControls(p);
    }

    auto* dirbox = new OptionFrame(QStringLiteral("Scan Direction"), p);
    dirbox->setObjectName(QStringLiteral("dirbox"));
    place(dirbox, 1680, 120, 1335, 1095);
    QPalette navyCaption = dirbox->palette();
    navyCaption.setColor(QPalette::WindowText, Navy);
    dirbox->setPalette(navyCaption);
    posdirect = dirbox->addOption(QStringLiteral("posdirect"), QStringLiteral("+ve"), 120, 360);
    negdirect = dirbox->addOption(QStringLiteral("negdirect"), QStringLiteral("-ve"), 120, 720);
    posdirect->setChecked(true);
    connect(posdirect, &QRadioButton::clicked, this, &SimulatorParts::posdirect_Click);
    connect(negdirect, &QRadioButton::clicked, this, &SimulatorParts::negdirect_Click);

    if (options_.methods == MethodChoice::Panel) {
        BtnNumeric =
            makeCommand(p, QStringLiteral("BtnNumeric"), QStringLiteral("Numerical Options"), 3240,
                        1920, 1155, 615, controlFont(9.75, true), true);
        BtnNumeric->setWordWrap(true);
        styleLabel(BtnNumeric, p->palette().color(QPalette::HighlightedText), Navy,
                   controlFont(9.75, true), Qt::AlignCenter);
        BtnNumeric->setCursor(Qt::ArrowCursor);
        connect(BtnNumeric, &ClickLabel::clicked, this, &SimulatorParts::BtnNumeric_Click);
    }
    auto* cellOptions =
        makeCommand(p, QStringLiteral("CommCellOpt"), QStringLiteral("Cell Options"), 4440, 1920,
                    855, 615, controlFont(9.75, true), true);
    cellOptions->setWordWrap(true);
    connect(cellOptions, &ClickLabel::clicked, this, &SimulatorParts::CommCellOpt_Click);

    connectBar(Einitbar, &SimulatorParts::Einitbar_Scroll, &SimulatorParts::Einitbar_Change);
    connectBar(Eposlimbar, &SimulatorParts::Eposlimbar_Scroll, &SimulatorParts::Eposlimbar_Change);
    connectBar(Eneglimbar, &SimulatorParts::Eneglimbar_Scroll, &SimulatorParts::Eneglimbar_Change);
    connectBar(Ncyclesbar, &SimulatorParts::Ncyclesbar_Scroll, &SimulatorParts::Ncyclesbar_Change);
}

std::array<QWidget*, 3> SimulatorParts::scanRateControls() const {
    return {RateCaption, ratebar, ratelabl};
}

// The scan-rate bar with its caption and value, and the "Background" frame.
void SimulatorParts::buildRateControls(QWidget* parent) {
    const RateControlsPlace& rc = options_.rateControls;
    const QString caption = QStringLiteral("Scan Rate, V/sec");
    if (rc.onWindow) {
        // On the window the caption has the navy text of the plot side.
        RateCaption = makeLabel(parent, QLatin1String(rc.caption.name), caption, rc.caption.at.left,
                                rc.caption.at.top, 1455, 255, controlFont(), Navy);
    } else {
        RateCaption = makeLabel(parent, QLatin1String(rc.caption.name), caption, rc.caption.at.left,
                                rc.caption.at.top);
    }
    ratebar = makeBar(parent, QStringLiteral("ratebar"), 100, 10000, 100, rc.bar.left, rc.bar.top,
                      BarWidth);
    ratelabl = valueLabel(parent, "ratelabl", rc.value.left, rc.value.top);
    acceptTypedValues(ratelabl, ratebar, RateBarRule);
    connectBar(ratebar, &SimulatorParts::Ratebar_Scroll, &SimulatorParts::Ratebar_Change);

    auto* background = new OptionFrame(QStringLiteral("Background"), parent);
    background->setObjectName(QLatin1String(rc.background.name));
    place(background, rc.background.at.left, rc.background.at.top, 1335, 1095);
    modebgndon =
        background->addOption(QStringLiteral("modebgndon"), QStringLiteral("On"), 120, 360);
    modebgnoff =
        background->addOption(QStringLiteral("modebgnoff"), QStringLiteral("Off"), 105, 705);
    modebgnoff->setChecked(true);
    connect(modebgndon, &QRadioButton::clicked, this, &SimulatorParts::modebgndon_Click);
    connect(modebgnoff, &QRadioButton::clicked, this, &SimulatorParts::modebgnoff_Click);
    OptionsBackgd = background;
}

void SimulatorParts::buildCellPanel() {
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
    // The square is the font's own superscript two, on the caption's line.
    makeLabel(p, QStringLiteral("Label20"), QStringLiteral("Capacitance, \u00b5F/cm\u00b2"), 240,
              1725);
    makeLabel(p, QStringLiteral("Label14"), QString(), 1680, 1620, 0, 0, controlFont(6.75));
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
    // With the numerical-options panel the command is the first of a pair.
    const QString signalName = options_.methods == MethodChoice::Panel
                                   ? QStringLiteral("commsigopt(0)")
                                   : QStringLiteral("commsigopt");
    auto* signal = makeCommand(p, signalName, QStringLiteral("Signal Options"), 4440, 1920, 855,
                               615, controlFont(9.75, true), true);
    signal->setWordWrap(true);
    connect(signal, &ClickLabel::clicked, this, [this] { CommSigOpt_Click(0); });

    connectBar(tempbar, &SimulatorParts::tempbar_Scroll, &SimulatorParts::tempbar_Change);
    connectBar(diameterbar, &SimulatorParts::diameterbar_Scroll,
               &SimulatorParts::diameterbar_Change);
    connectBar(CapacitanceBar, &SimulatorParts::CapacitanceBar_Scroll,
               &SimulatorParts::CapacitanceBar_Change);
    connectBar(Cellresbar, &SimulatorParts::Cellresbar_Scroll, &SimulatorParts::Cellresbar_Change);
    connectBar(DiffCoefbar, &SimulatorParts::DiffCoefbar_Scroll,
               &SimulatorParts::DiffCoefbar_Change);
    HalfWinCell->hide();
}

void SimulatorParts::buildNumericPanel() {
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

// The "Numerical Tools" menu on the menu bar of the window that holds `window`:
// one checkable item per method; "Crank Nicholson"
// is never offered.
void SimulatorParts::buildNumericMenu(QWidget* window) {
    menuBar = new QMenuBar(window->window());
    menuBar->setObjectName(QStringLiteral("menuBar"));
    KineticsMenu = menuBar->addMenu(QStringLiteral("Numerical Tools"));
    KineticsMenu->setObjectName(QStringLiteral("KineticsMenu"));
    const struct {
        const char* name;
        const char* caption;
    } items[] = {
        {"AlgFD", "Finite Difference"},         {"AlgAdpFD", "Adap Finite Difference"},
        {"AlgRK4", "Fourth Order Runge Kutta"}, {"AlgAdapRK4", "Adap Fourth Order Runge Kutta"},
        {"AlgIntegeral", "Integral"},           {"AlgCN", "Crank Nicholson"},
    };
    for (int code = 1; code <= 6; ++code) {
        QAction* a = KineticsMenu->addAction(QLatin1String(items[code - 1].caption));
        a->setObjectName(QLatin1String(items[code - 1].name));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, code] { chooseAlgorithm(code); });
        algorithmItems[code] = a;
    }
    algorithmItems[6]->setEnabled(false);
    // The button the bar shows when its menus do not fit is a control too.
    if (auto* more = menuBar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("More menus"));
    }
}

void SimulatorParts::buildPrintPanel(QWidget* window) {
    // It starts right under the detailed view's potential axis row, so the
    // printout keeps the axis values and title of the voltammogram.
    // It spans the window and reaches down to the bottom of the window as
    // printed, so the page shows no band of the window's background.
    WinPrintParameters = makePanel(window, QStringLiteral("WinPrintParameters"), Qt::white, 0, 5865,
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
        return makeLabel(p, QLatin1String(name), QString::fromUtf8(text), left, topOf(lastValue), 0,
                         0, narrow);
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
    PUnitCap = unit("PUnitCap", "\u00b5F/cm\u00b2", 8760, 2040);
    PUnitCap2 = makeLabel(p, QStringLiteral("PUnitCap2"), QString(), 9240, 1920, 0, 0,
                          screenFont(QStringLiteral("Liberation Sans Narrow"), 6.75));
    caption("Label72", "Simulator Diffusion Coeff:", 7320, 2400);
    // The simulator diffusion coefficient is dimensionless: no unit follows it.
    PDiffusion = value("PDiffusion", "Value", 8520, 2520);
}

// The update rule of a bar: the stored value, its text in the value label and
// in the printed panel, and the unit label moved behind the printed value.
void SimulatorParts::applyBar(ScrollBar* bar, const BarRule& rule, double& variable, QLabel* value,
                              QLabel* printed, QWidget* unit) {
    variable = rule.toValue(bar->value());
    const QString text = numberText(variable);
    value->setText(text);
    if (printed != nullptr) {
        setValueText(printed, text, unit);
    }
}

void SimulatorParts::setPrinted(QLabel* label, const QString& text) {
    if (label != nullptr) {
        setAutoSizeText(label, text);
    }
}

void SimulatorParts::Einitbar_Scroll() {
    applyBar(Einitbar, PotentialBarRule, state_->Einit, Einitlabl, Pinitial, Punitinitial);
}
void SimulatorParts::Einitbar_Change() {
    Einitbar_Scroll();
    host_.Clearit();
}
void SimulatorParts::Eposlimbar_Scroll() {
    applyBar(Eposlimbar, PotentialBarRule, state_->Eposlim, poslimlabl, Ppos, PunitPlim);
}
void SimulatorParts::Eposlimbar_Change() {
    Eposlimbar_Scroll();
    host_.Clearit();
}
void SimulatorParts::Eneglimbar_Scroll() {
    applyBar(Eneglimbar, PotentialBarRule, state_->Eneglim, neglimlabl, PNeg, PunitNlim);
}
void SimulatorParts::Eneglimbar_Change() {
    Eneglimbar_Scroll();
    host_.Clearit();
}
void SimulatorParts::Ncyclesbar_Scroll() {
    applyBar(Ncyclesbar, NcyclesBarRule, state_->Ncycles, Ncycleslabl, Pcycles, nullptr);
}
void SimulatorParts::Ncyclesbar_Change() {
    Ncyclesbar_Scroll();
    host_.Clearit();
}
void SimulatorParts::Ratebar_Scroll() {
    applyBar(ratebar, RateBarRule, state_->ScanRate, ratelabl, PRate, Punitrate);
}
void SimulatorParts::Ratebar_Change() {
    Ratebar_Scroll();
    host_.Clearit();
    afterChoice();
}
void SimulatorParts::tempbar_Scroll() {
    applyBar(tempbar, TempBarRule, state_->Temperature, Templabl, Ptemp, PunitTemp);
}
void SimulatorParts::tempbar_Change() {
    tempbar_Scroll();
    host_.Clearit();
}
void SimulatorParts::diameterbar_Scroll() {
    applyBar(diameterbar, DiameterBarRule, state_->ElectrodeDiameter, diameterlabl, PDiameter,
             PUnitDiameter);
}
void SimulatorParts::diameterbar_Change() {
    diameterbar_Scroll();
    host_.Clearit();
}
void SimulatorParts::CapacitanceBar_Scroll() {
    applyBar(CapacitanceBar, CapacitanceBarRule, state_->Capacitance, Cdlabl, PCapacitance,
             PUnitCap);
    if (PUnitCap2 != nullptr) {
        placeAt(PUnitCap2, leftOf(PUnitCap) + widthOf(PUnitCap) + 10, topOf(PUnitCap2));
    }
}
void SimulatorParts::CapacitanceBar_Change() {
    CapacitanceBar_Scroll();
    host_.Clearit();
}
void SimulatorParts::Cellresbar_Scroll() {
    applyBar(Cellresbar, CellResBarRule, state_->CellResistance, Rslabl, PResistance,
             PUnitResistance);
}
void SimulatorParts::Cellresbar_Change() {
    Cellresbar_Scroll();
    host_.Clearit();
}
void SimulatorParts::DiffCoefbar_Scroll() {
    applyBar(DiffCoefbar, DiffCoefBarRule, state_->SimDiffCoef, Dxlabl, PDiffusion, nullptr);
}
void SimulatorParts::DiffCoefbar_Change() {
    DiffCoefbar_Scroll();
    host_.Clearit();
}

void SimulatorParts::posdirect_Click() {
    state_->ScanDirection = 1;
    posdirect->setChecked(true);
    setPrinted(PDirection, QStringLiteral("Positive"));
    host_.Clearit();
}
void SimulatorParts::negdirect_Click() {
    state_->ScanDirection = -1;
    negdirect->setChecked(true);
    setPrinted(PDirection, QStringLiteral("Negative"));
    host_.Clearit();
}
void SimulatorParts::modebgndon_Click() {
    state_->BackgroundOn = 1;
    modebgndon->setChecked(true);
    setPrinted(PBackground, QStringLiteral("On"));
    host_.Clearit();
    afterChoice();
}
void SimulatorParts::modebgnoff_Click() {
    state_->BackgroundOn = 0;
    modebgnoff->setChecked(true);
    setPrinted(PBackground, QStringLiteral("Off"));
    host_.Clearit();
    afterChoice();
}

// Where a change of the scan rate or of the background runs at once, it does.
void SimulatorParts::afterChoice() {
    if (options_.runOnChange) {
        CalculateIt();
    }
}

void SimulatorParts::chooseAlgorithm(int code) {
    state_->Algorithm = code;
    host_.Clearit();
    markAlgorithm(code);
}

void SimulatorParts::AlgNone() {
    state_->Algorithm = 0;
    host_.Clearit();
    // The option buttons keep their choice; the menu shows no mark.
    if (options_.methods == MethodChoice::MenuBar) {
        markAlgorithm(0);
    }
}

void SimulatorParts::markAlgorithm(int code) {
    if (options_.methods == MethodChoice::Panel) {
        algorithmButtons[code]->setChecked(true);
        return;
    }
    for (int c = 1; c <= 6; ++c) {
        algorithmItems[c]->setChecked(c == code);
    }
}

// The numerical methods offered for catalogue entry `entry`: the command of
// the panel hides for the first entry and shows from the third on (the second
// leaves it); the menu is disabled for the entries without chemical reactions.
void SimulatorParts::showMethods(int entry) {
    if (options_.methods == MethodChoice::Panel) {
        if (entry == 1) {
            BtnNumeric->hide();
        } else if (entry >= 3) {
            BtnNumeric->show();
        }
        return;
    }
    const bool tools = entry >= 3;
    KineticsMenu->setTitle(tools ? QStringLiteral("Numerical Tools") : QStringLiteral("No Tools."));
    KineticsMenu->menuAction()->setEnabled(tools);
    KineticsMenu->setEnabled(tools);
}

void SimulatorParts::applyControls() {
    Ncyclesbar_Scroll();
    chooseAlgorithm(1);
    Ratebar_Scroll();
    tempbar_Scroll();
    posdirect_Click();
    diameterbar_Scroll();
    CapacitanceBar_Scroll();
    Cellresbar_Scroll();
    DiffCoefbar_Scroll();
}

} // namespace tarnix
