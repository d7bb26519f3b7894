/*
 * Builds one of two controls for choosing the kinetics method, and the constructor decides which:
 * a panel of radio buttons or a menu of checkable actions. Both are filled from the same table.
 * Each control emits chosen with its own method and is stored under that method's code. mark then
 * shows the simulator's method on whichever control exists. offerMenu works on the menu form.
 */
#include "workbench/MethodChoices.h"

#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/Layout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace tarnix {

namespace {

// The option button of the panel and the item of the menu of each method.
// The panel shows the methods' own captions; the menu has its own names and
// shorter captions, and never offers Crank-Nicolson.
struct MethodControl {
    KineticsMethod method;
    const char* buttonName;
    const char* itemName;
    const char* itemCaption;
    bool offeredInMenu;
};

// Table order does not set panel order. Each button's top comes from its method code, so code 1
// sits at 480 and code 3 at 480 + 2 * 360 = 1200.
constexpr MethodControl methodControls[] = {
    {KineticsMethod::FiniteDifference, "AlgFD", "AlgFD", "Finite Difference", true},
    {KineticsMethod::AdaptiveFiniteDifference, "AlgAdapFD", "AlgAdpFD", "Adap Finite Difference",
     true},
    {KineticsMethod::RungeKutta, "AlgRK4", "AlgRK4", "Fourth Order Runge Kutta", true},
    {KineticsMethod::AdaptiveRungeKutta, "AlgAdapRK4", "AlgAdapRK4",
     "Adap Fourth Order Runge Kutta", true},
    {KineticsMethod::Integral, "AlgIntegral", "AlgIntegeral", "Integral", true},
    {KineticsMethod::CrankNicolson, "AlgCN", "AlgCN", "Crank Nicholson", false},
};

} // namespace

// Only one of panel_ and menuBar_ is built; the other stays null. The object is parented to
// parameterWindow in both forms.
MethodChoices::MethodChoices(MethodChoice kind, QWidget* parameterWindow, QWidget* window)
    : QObject(parameterWindow), kind_(kind) {
    if (kind == MethodChoice::Panel) {
        buildPanel(parameterWindow);
    } else {
        buildMenu(window);
    }
}

void MethodChoices::buildPanel(QWidget* parameterWindow) {
    panel_ = makePanel(parameterWindow, QStringLiteral("HalfWinNumOptions"), LightGrey, 1200, 3120,
                       3105, 2580);
    makeTitle(panel_, QStringLiteral("Label49"), QStringLiteral("Numerical Options"), 0, 0, 3090,
              315, controlFont(8.25, true));
    for (const MethodControl& m : methodControls) {
        const int code = methodCode(m.method);
        // Panel buttons show the caption from methodInfo, while menu items use the table's own
        // itemCaption.
        const std::string_view caption = methodInfo(m.method).caption;
        auto* b = new QRadioButton(
            QLatin1String(caption.data(), static_cast<qsizetype>(caption.size())), panel_);
        b->setObjectName(QLatin1String(m.buttonName));
        b->setFont(controlFont());
        place(b, 240, 480 + 360 * (code - 1), 2760, 255);
        // The lambda holds its own copy of the table row, so the click reports that row's method.
        connect(b, &QRadioButton::clicked, this, [this, m] { emit chosen(m.method); });
        buttons_[code] = b;
    }
    // Finite Difference starts checked. The radio buttons share one parent, so checking one
    // unchecks the others.
    buttons_[methodCode(KineticsMethod::FiniteDifference)]->setChecked(true);
    auto* signal =
        makeCommand(panel_, QStringLiteral("commsigopt(1)"), QStringLiteral("Signal Options"), 2160,
                    1890, 855, 615, controlFont(9.75, true), true);
    signal->setWordWrap(true);
    connect(signal, &ClickLabel::clicked, this, &MethodChoices::signalOptionsClicked);
    panel_->hide();
}

void MethodChoices::buildMenu(QWidget* window) {
    // The bar belongs to the top-level window that holds `window`, not to `window` itself.
    menuBar_ = new QMenuBar(window->window());
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    KineticsMenu = menuBar_->addMenu(QStringLiteral("Numerical Tools"));
    KineticsMenu->setObjectName(QStringLiteral("KineticsMenu"));
    for (const MethodControl& m : methodControls) {
        QAction* a = KineticsMenu->addAction(QLatin1String(m.itemCaption));
        a->setObjectName(QLatin1String(m.itemName));
        a->setCheckable(true);
        // Rows not offered still get a disabled action, so every code in the table has an item
        // that mark can check.
        a->setEnabled(m.offeredInMenu);
        connect(a, &QAction::triggered, this, [this, m] { emit chosen(m.method); });
        items_[methodCode(m.method)] = a;
    }
    // The button the bar shows when its menus do not fit is a control too.
    if (auto* more = menuBar_->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("More menus"));
    }
}

void MethodChoices::mark(KineticsMethod method) {
    const int code = methodCode(method);
    if (kind_ == MethodChoice::Panel) {
        // A radio group cannot show "none", so None leaves the last checked button as it is.
        if (method != KineticsMethod::None) {
            buttons_[code]->setChecked(true);
        }
        return;
    }
    // Every code from FirstChosenMethod to LastMethod is checked only if it equals the marked
    // code, so None unchecks them all. Each code in that range needs an item in items_.
    for (int c = FirstChosenMethod; c <= LastMethod; ++c) {
        items_[c]->setChecked(c == code);
    }
}

void MethodChoices::offerMenu(bool offered) {
    KineticsMenu->setTitle(offered ? QStringLiteral("Numerical Tools")
                                   : QStringLiteral("No Tools."));
    // Both the title action in the bar and the menu itself are enabled or disabled together.
    KineticsMenu->menuAction()->setEnabled(offered);
    KineticsMenu->setEnabled(offered);
}

} // namespace tarnix
