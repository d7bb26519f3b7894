// The parameter bars built from their rows with the one scroll and change
// handler, the signal and cell panels, the scan-rate controls, and the
// direction and background choices.

#include "workbench/ParameterControls.h"

#include "core/Catalogue.h"
#include "core/ControlRules.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/Layout.h"
#include "shell/NumberText.h"
#include "shell/OptionFrame.h"
#include "shell/ScrollBar.h"
#include "shell/ValueEntry.h"

#include <QLabel>
#include <QRadioButton>

namespace tarnix {

// widgets_ has one slot per row of parameterControls. Rows whose panel is never built keep null
// widgets. selection_ gives the item index an editor row writes to.
ControlBars::ControlBars(SimulatorState& state, std::function<int(ControlPanel)> selection,
                         QObject* parent)
    : QObject(parent), state_(state), selection_(std::move(selection)),
      widgets_(parameterControls().size()) {}

void ControlBars::build(ControlPanel panel, QWidget* parent, const RateControlsPlace* rate) {
    const auto rows = parameterControls();
    // Only rows of the given panel are built, so each panel's build call creates its own bars.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].panel == panel) {
            buildRow(row, parent, rate);
        }
    }
}

// The bar of a row with its caption and value label, on `parent`.
void ControlBars::buildRow(std::size_t row, QWidget* parent, const RateControlsPlace* rate) {
    const ParameterControl& c = parameterControls()[row];
    Widgets& w = widgets_[row];
    // Editor rows use a 9.75 caption font, and other rows the default control font.
    const QFont captionFont = c.editor() ? controlFont(9.75) : controlFont();
    At barAt = c.bar;
    At valueAt = c.value;
    // A rate place replaces the row's caption name, caption place, bar place and value place. Its
    // caption font depends on onWindow.
    if (rate != nullptr) {
        const QString caption = QString::fromUtf8(c.caption.text);
        if (rate->onWindow) {
            // On the window the caption has the navy text of the plot side.
            w.caption =
                makeLabel(parent, QLatin1String(rate->caption.name), caption, rate->caption.at.left,
                          rate->caption.at.top, 1455, 255, controlFont(), Navy);
        } else {
            w.caption = makeLabel(parent, QLatin1String(rate->caption.name), caption,
                                  rate->caption.at.left, rate->caption.at.top);
        }
        barAt = rate->bar;
        valueAt = rate->value;
    } else {
        w.caption =
            makeLabel(parent, QLatin1String(c.caption.name), QString::fromUtf8(c.caption.text),
                      c.caption.at.left, c.caption.at.top, 0, 0, captionFont);
    }
    // A null name means the row has no squared label. The label is not kept in widgets_.
    if (c.squared.name != nullptr) {
        makeLabel(parent, QLatin1String(c.squared.name), QString::fromUtf8(c.squared.text),
                  c.squared.at.left, c.squared.at.top, 0, 0, controlFont(6.75));
    }
    w.bar = makeBar(parent, QLatin1String(c.name), c.rule->min, c.rule->max, c.design, barAt.left,
                    barAt.top, c.barWidth);
    w.value = makeLabel(parent, QLatin1String(c.valueName), QString(), valueAt.left, valueAt.top,
                        c.valueWidth, 255, controlFont(), Navy, Qt::AlignHCenter);
    // Values typed into the value label follow the row's rule, as the bar does.
    acceptTypedValues(w.value, w.bar, *c.rule);
    // Scrolling only stores and shows the value. A finished change also emits released.
    connect(w.bar, &ScrollBar::scrolled, this, [this, row] { scroll(row); });
    connect(w.bar, &ScrollBar::changed, this, [this, row] { change(row); });
}

void ControlBars::setPosition(std::string_view name, int position) {
    widgets_[controlRow(name)].bar->setValue(position);
}

void ControlBars::showValue(std::string_view name, double value) {
    widgets_[controlRow(name)].value->setText(numberText(value));
}

QString ControlBars::valueText(std::size_t row) const {
    return widgets_[row].value->text();
}

std::array<QWidget*, 3> ControlBars::widgetsOf(std::string_view name) const {
    const Widgets& w = widgets_[controlRow(name)];
    return {w.caption, w.bar, w.value};
}

// One rule serves every bar: the stored value and its text under the bar.
void ControlBars::scroll(std::size_t row) {
    const ParameterControl& c = parameterControls()[row];
    Widgets& w = widgets_[row];
    // The rule turns the bar position into the stored value. Editor rows write into the items
    // array at selection_'s index; other rows write one field through the member pointer.
    const double value = c.rule->toValue(w.bar->value());
    if (c.editor()) {
        (state_.*c.items)[static_cast<std::size_t>(selection_(c.panel))] = value;
    } else {
        state_.*c.field = value;
    }
    const QString text = numberText(value);
    w.value->setText(text);
    // The text is sent along so other displays can mirror the value line.
    emit shown(row, text);
}

void ControlBars::change(std::size_t row) {
    // Storing comes first, so listeners to released see the new value.
    scroll(row);
    emit released(row);
}

ParameterPanels::ParameterPanels(SimulatorState& state, const Options& options,
                                 QWidget* parameterWindow, QWidget* window)
    : QObject(window), state_(state), bars_(
                                          state, [](ControlPanel) { return 0; }, nullptr) {
    connect(&bars_, &ControlBars::shown, this, &ParameterPanels::shown);
    connect(&bars_, &ControlBars::released, this,
            [this](std::size_t row) { emit changed(parameterControls()[row].reruns); });
    buildSignalPanel(parameterWindow, options);
    // The rate controls are built once, either on the window here or inside the signal panel.
    if (options.rateControls.onWindow) {
        buildRateControls(window, options.rateControls);
    }
    buildCellPanel(parameterWindow, options);
}

void ParameterPanels::buildSignalPanel(QWidget* parameterWindow, const Options& options) {
    HalfWinSignal = makePanel(parameterWindow, QStringLiteral("HalfWinSignal"), LightGrey, 120,
                              3120, 5415, 2655);
    QWidget* p = HalfWinSignal;
    bars_.build(ControlPanel::Signal, p);
    if (!options.rateControls.onWindow) {
        buildRateControls(p, options.rateControls);
    }

    auto* dirbox = new OptionFrame(QStringLiteral("Scan Direction"), p);
    dirbox->setObjectName(QStringLiteral("dirbox"));
    place(dirbox, 1680, 120, 1335, 1095);
    // The frame's caption turns navy through the WindowText colour of its palette.
    QPalette navyCaption = dirbox->palette();
    navyCaption.setColor(QPalette::WindowText, Navy);
    dirbox->setPalette(navyCaption);
    posdirect = dirbox->addOption(QStringLiteral("posdirect"), QStringLiteral("+ve"), 120, 360);
    negdirect = dirbox->addOption(QStringLiteral("negdirect"), QStringLiteral("-ve"), 120, 720);
    // "+ve" starts checked.
    posdirect->setChecked(true);
    connect(posdirect, &QRadioButton::clicked, this, [this] { chooseDirection(1); });
    connect(negdirect, &QRadioButton::clicked, this, [this] { chooseDirection(-1); });

    if (options.numericCommand) {
        BtnNumeric =
            makeCommand(p, QStringLiteral("BtnNumeric"), QStringLiteral("Numerical Options"), 3240,
                        1920, 1155, 615, controlFont(9.75, true), true);
        BtnNumeric->setWordWrap(true);
        // The command is drawn in the palette's highlighted-text colour on navy.
        styleLabel(BtnNumeric, p->palette().color(QPalette::HighlightedText), Navy,
                   controlFont(9.75, true), Qt::AlignCenter);
        BtnNumeric->setCursor(Qt::ArrowCursor);
        connect(BtnNumeric, &ClickLabel::clicked, this, &ParameterPanels::numericOptionsClicked);
    }
    auto* cellOptions =
        makeCommand(p, QStringLiteral("CommCellOpt"), QStringLiteral("Cell Options"), 4440, 1920,
                    855, 615, controlFont(9.75, true), true);
    cellOptions->setWordWrap(true);
    connect(cellOptions, &ClickLabel::clicked, this, &ParameterPanels::cellOptionsClicked);
}

// The scan-rate bar with its caption and value, and the "Background" frame.
void ParameterPanels::buildRateControls(QWidget* parent, const RateControlsPlace& where) {
    bars_.build(ControlPanel::RateControls, parent, &where);

    auto* background = new OptionFrame(QStringLiteral("Background"), parent);
    background->setObjectName(QLatin1String(where.background.name));
    place(background, where.background.at.left, where.background.at.top, 1335, 1095);
    modebgndon =
        background->addOption(QStringLiteral("modebgndon"), QStringLiteral("On"), 120, 360);
    modebgnoff =
        background->addOption(QStringLiteral("modebgnoff"), QStringLiteral("Off"), 105, 705);
    modebgnoff->setChecked(true);
    connect(modebgndon, &QRadioButton::clicked, this, [this] { chooseBackground(true); });
    connect(modebgnoff, &QRadioButton::clicked, this, [this] { chooseBackground(false); });
    OptionsBackgd = background;
}

void ParameterPanels::buildCellPanel(QWidget* parameterWindow, const Options& options) {
    HalfWinCell =
        makePanel(parameterWindow, QStringLiteral("HalfWinCell"), LightGrey, 120, 3120, 5415, 2655);
    QWidget* p = HalfWinCell;
    bars_.build(ControlPanel::Cell, p);
    // With the numerical-options panel the command is the first of a pair.
    const QString signalName =
        options.numericCommand ? QStringLiteral("commsigopt(0)") : QStringLiteral("commsigopt");
    auto* signal = makeCommand(p, signalName, QStringLiteral("Signal Options"), 4440, 1920, 855,
                               615, controlFont(9.75, true), true);
    signal->setWordWrap(true);
    connect(signal, &ClickLabel::clicked, this, &ParameterPanels::signalOptionsClicked);
    // The cell panel starts hidden and the signal panel visible.
    HalfWinCell->hide();
}

void ParameterPanels::showPanel(ParameterPanel panel) {
    // At most one of the two panels is visible; any other panel value hides both.
    HalfWinSignal->setVisible(panel == ParameterPanel::Signal);
    HalfWinCell->setVisible(panel == ParameterPanel::Cell);
}

void ParameterPanels::hidePanels() {
    HalfWinSignal->hide();
    HalfWinCell->hide();
}

void ParameterPanels::uncoverSignalPanel() {
    // Shows the signal panel without hiding the cell panel.
    HalfWinSignal->show();
}

void ParameterPanels::applyBars() {
    const auto rows = parameterControls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // For each plain, non-mechanism row, the value is stored again from the bar's current
        // position and its text refreshed. This emits shown, but not released.
        if (!rows[row].editor() && !rows[row].setByMechanism) {
            bars_.scroll(row);
        }
    }
}

void ParameterPanels::setPotentials(const MechanismEntry& entry) {
    // The entry decides which limit bar moves first; the initial-potential bar always moves last.
    if (entry.negativeLimitFirst) {
        bars_.setPosition("Eneglimbar", entry.eneglimBar);
        bars_.setPosition("Eposlimbar", entry.eposlimBar);
    } else {
        bars_.setPosition("Eposlimbar", entry.eposlimBar);
        bars_.setPosition("Eneglimbar", entry.eneglimBar);
    }
    bars_.setPosition("Einitbar", entry.einitBar);
}

void ParameterPanels::Einitbar_Change() {
    // Acts like a finished change of the Einitbar bar: it stores, shows and emits released.
    bars_.change(controlRow("Einitbar"));
}

void ParameterPanels::offerNumericOptions(int entry) {
    // Entry 1 hides the button, entries 3 and above show it, and entry 2 leaves it as it is.
    // BtnNumeric exists only when numericCommand was set.
    if (entry == 1) {
        BtnNumeric->hide();
    } else if (entry >= 3) {
        BtnNumeric->show();
    }
}

// The two choices: the stored value, the option marked, then what follows
// (its word in the printed summary, the results cleared; the background
// choice runs where the screen runs at each change).
void ParameterPanels::chooseDirection(int direction) {
    // direction is +1 or -1. The button is checked here too, so a call from code keeps the option
    // shown in step with the state.
    state_.ScanDirection = direction;
    (direction > 0 ? posdirect : negdirect)->setChecked(true);
    emit directionChosen(direction);
    // Direction emits changed(false) and background emits changed(true), the same flag a bar row
    // passes as reruns.
    emit changed(false);
}

void ParameterPanels::chooseBackground(bool on) {
    state_.BackgroundOn = on;
    (on ? modebgndon : modebgnoff)->setChecked(true);
    emit backgroundChosen(on);
    emit changed(true);
}

} // namespace tarnix
