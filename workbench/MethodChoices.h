#pragma once
// The choice of the numerical method: a "Numerical Options" panel of option
// buttons in the parameter window, or a "Numerical Tools" menu of checkable
// items on the window's menu bar. It says which method the student chose and
// marks the method the simulator uses.

#include "core/KineticsMethods.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QRadioButton;
class QWidget;

namespace tarnix {

enum class MethodChoice {
    Panel,   // "Numerical Options" panel of option buttons, opened from the signal panel
    MenuBar, // "Numerical Tools" menu of checkable items on the window's menu bar
};

class MethodChoices : public QObject {
    Q_OBJECT
public:
    // The panel in `parameterWindow`, or the menu bar of the window that holds `window`.
    MethodChoices(MethodChoice kind, QWidget* parameterWindow, QWidget* window);

    QWidget* panel() const { return panel_; }      // `HalfWinNumOptions`, panel only
    QMenuBar* menuBar() const { return menuBar_; } // menu only
    // Marks `method`; None marks nothing on the menu and leaves the panel's buttons.
    void mark(KineticsMethod method);
    // The menu is offered (and titled "Numerical Tools") or not ("No Tools.").
    void offerMenu(bool offered);

signals:
    void chosen(KineticsMethod method);
    void signalOptionsClicked(); // the panel's "Signal Options"

private:
    void buildPanel(QWidget* parameterWindow);
    void buildMenu(QWidget* window);

    MethodChoice kind_;
    QWidget* panel_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* KineticsMenu = nullptr;
    std::array<QRadioButton*, LastMethod + 1> buttons_{}; // panel, by code
    std::array<QAction*, LastMethod + 1> items_{};        // menu, by code
};

} // namespace tarnix
