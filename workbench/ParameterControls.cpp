// The parameter bars built from their rows with the one scroll and change
// handler, the signal and cell panels, the scan-rate controls, and the
// direction, background and method choices.

#include "workbench/SimulatorParts.h"

#include "core/ControlRules.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/Layout.h"
#include "shell/NumberText.h"
#include "shell/OptionFrame.h"
#include "shell/ScrollBar.h"
#include "shell/ValueEntry.h"
#include "workbench/MethodChoices.h"
#include "workbench/ParameterTable.h"
#include "workbench/PrintedSummary.h"

#include <QLabel>
#include <QRadioButton>

namespace tarnix {

namespace {} // namespace

// The bar of a row with its caption and value label, on `parent`.
void SimulatorParts::buildControl(std::size_t row, QWidget* parent) {
    const ParameterControl& c = parameterControls()[row];
    ControlWidgets& w = controls_[row];
    const bool editor = c.editor();
    const QFont captionFont = editor ? controlFont(9.75) : controlFont();
    At barAt = c.bar;
    At valueAt = c.value;
    if (c.panel == ControlPanel::RateControls) {
        const RateControlsPlace& rc = options_.rateControls;
        const QString caption = QString::fromUtf8(c.caption.text);
        if (rc.onWindow) {
            // On the window the caption has the navy text of the plot side.
            RateCaption =
                makeLabel(parent, QLatin1String(rc.caption.name), caption, rc.caption.at.left,
                          rc.caption.at.top, 1455, 255, controlFont(), Navy);
        } else {
            RateCaption = makeLabel(parent, QLatin1String(rc.caption.name), caption,
                                    rc.caption.at.left, rc.caption.at.top);
        }
        barAt = rc.bar;
        valueAt = rc.value;
    } else {
        makeLabel(parent, QLatin1String(c.caption.name), QString::fromUtf8(c.caption.text),
                  c.caption.at.left, c.caption.at.top, 0, 0, captionFont);
    }
    if (c.squared.name != nullptr) {
        makeLabel(parent, QLatin1String(c.squared.name), QString::fromUtf8(c.squared.text),
                  c.squared.at.left, c.squared.at.top, 0, 0, controlFont(6.75));
    }
    w.bar = makeBar(parent, QLatin1String(c.name), c.rule->min, c.rule->max, c.design, barAt.left,
                    barAt.top, c.barWidth);
    w.value = makeLabel(parent, QLatin1String(c.valueName), QString(), valueAt.left, valueAt.top,
                        c.valueWidth, 255, controlFont(), Navy, Qt::AlignHCenter);
    acceptTypedValues(w.value, w.bar, *c.rule);
    connect(w.bar, &ScrollBar::scrolled, this, [this, row] { scrollControl(row); });
    connect(w.bar, &ScrollBar::changed, this, [this, row] { changeControl(row); });
}

void SimulatorParts::buildControls(ControlPanel panel, QWidget* parent) {
    const auto rows = parameterControls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].panel == panel) {
            buildControl(row, parent);
        }
    }
}

std::size_t SimulatorParts::controlRow(std::string_view name) const {
    const auto rows = parameterControls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (name == rows[row].name) {
            return row;
        }
    }
    qFatal("no parameter control %.*s", static_cast<int>(name.size()), name.data());
}

SimulatorParts::ControlWidgets& SimulatorParts::control(std::string_view name) {
    return controls_[controlRow(name)];
}

// The entry an editor's bar writes: the chosen species, transfer or reaction.
int SimulatorParts::selectionFor(ControlPanel panel) const {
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

void SimulatorParts::buildSignalPanel() {
    HalfWinSignal =
        makePanel(WinParameters, QStringLiteral("HalfWinSignal"), LightGrey, 120, 3120, 5415, 2655);
    QWidget* p = HalfWinSignal;
    buildControls(ControlPanel::Signal, p);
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
}

std::array<QWidget*, 3> SimulatorParts::scanRateControls() const {
    const ControlWidgets& rate = controls_[controlRow("ratebar")];
    return {RateCaption, rate.bar, rate.value};
}

// The scan-rate bar with its caption and value, and the "Background" frame.
void SimulatorParts::buildRateControls(QWidget* parent) {
    const RateControlsPlace& rc = options_.rateControls;
    buildControls(ControlPanel::RateControls, parent);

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
    buildControls(ControlPanel::Cell, p);
    // With the numerical-options panel the command is the first of a pair.
    const QString signalName = options_.methods == MethodChoice::Panel
                                   ? QStringLiteral("commsigopt(0)")
                                   : QStringLiteral("commsigopt");
    auto* signal = makeCommand(p, signalName, QStringLiteral("Signal Options"), 4440, 1920, 855,
                               615, controlFont(9.75, true), true);
    signal->setWordWrap(true);
    connect(signal, &ClickLabel::clicked, this, [this] { CommSigOpt_Click(0); });
    HalfWinCell->hide();
}

// One rule serves every bar: the stored value, its text under the bar, in the
// printed panel (the unit moved behind it) or in the editor.
void SimulatorParts::scrollControl(std::size_t row) {
    const ParameterControl& c = parameterControls()[row];
    ControlWidgets& w = controls_[row];
    const double value = c.rule->toValue(w.bar->value());
    if (c.editor()) {
        (state_.get()->*c.items)[static_cast<std::size_t>(selectionFor(c.panel))] = value;
    } else {
        state_.get()->*c.field = value;
    }
    const QString text = numberText(value);
    w.value->setText(text);
    if (summary_) {
        summary_->setValue(row, text);
    }
}

// A released bar also shows an editor's value in the diagram, clears the
// results and, where the screen runs at each change, runs.
void SimulatorParts::changeControl(std::size_t row) {
    const ParameterControl& c = parameterControls()[row];
    scrollControl(row);
    if (c.editor()) {
        auto* line = HalfWinMech->findChild<QLabel*>(QStringLiteral("%1(%2)")
                                                         .arg(QLatin1String(c.diagramValues))
                                                         .arg(selectionFor(c.panel) - 1));
        if (line != nullptr) {
            line->setText(controls_[row].value->text());
            line->adjustSize();
        }
    }
    host_.Clearit();
    if (c.reruns) {
        afterChoice();
    }
}

void SimulatorParts::Einitbar_Change() {
    changeControl(controlRow("Einitbar"));
}

// The two choices: the stored value, the option marked, its word in the
// printed summary; the background choice runs where the screen runs at each change.
void SimulatorParts::chooseDirection(int direction) {
    state_->ScanDirection = direction;
    (direction > 0 ? posdirect : negdirect)->setChecked(true);
    if (summary_) {
        summary_->setDirection(direction > 0 ? QStringLiteral("Positive")
                                             : QStringLiteral("Negative"));
    }
    host_.Clearit();
}
void SimulatorParts::chooseBackground(bool on) {
    state_->BackgroundOn = on;
    (on ? modebgndon : modebgnoff)->setChecked(true);
    if (summary_) {
        summary_->setBackground(on ? QStringLiteral("On") : QStringLiteral("Off"));
    }
    host_.Clearit();
    afterChoice();
}

// Where a change of the scan rate or of the background runs at once, it does.
void SimulatorParts::afterChoice() {
    if (options_.runOnChange) {
        CalculateIt();
    }
}

void SimulatorParts::chooseAlgorithm(KineticsMethod method) {
    state_->Algorithm = method;
    host_.Clearit();
    methods_->mark(method);
}

void SimulatorParts::AlgNone() {
    state_->Algorithm = KineticsMethod::None;
    host_.Clearit();
    // The option buttons keep their choice; the menu shows no mark.
    methods_->mark(KineticsMethod::None);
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
    methods_->offerMenu(entry >= 3);
}

void SimulatorParts::applyControls() {
    const auto rows = parameterControls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row].editor() && !rows[row].setByMechanism) {
            scrollControl(row);
        }
    }
    chooseAlgorithm(KineticsMethod::FiniteDifference);
    posdirect_Click();
}

} // namespace tarnix
