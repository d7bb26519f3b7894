#pragma once
// Moving between screens. Exactly one screen exists at a time: a transition
// shows the destination, created afresh, and then closes and discards the
// current screen. Screens above the shell are made by factories that the
// application registers; the shell itself knows only the main menu.

#include <functional>

class QWidget;

namespace tarnix {

enum class Destination {
    MainMenu,
    Simulator,          // "Enter Tarnix."
    AppliedVoltage,     // "Applied Voltage and Instrumentation."
    CyclicVoltammogram, // "Interpreting a Cyclic Voltammogram."
    Diffusion,          // "Diffusion at Electrode Surface."
    RevAndIrrev,        // "Reversible vs. Irreversible Reactions."
    SimParameters,      // "Information on Simulation Parameters."
};

using ScreenFactory = std::function<QWidget*()>;

// Sets (or, with an empty factory, removes) the factory of a destination.
void registerScreen(Destination d, ScreenFactory factory);
// A new screen for the destination, or nullptr when none is registered. The
// main menu is known without registration.
QWidget* createScreen(Destination d);

// Shows `destination` centred, then closes and discards `current` (may be null).
void openScreen(QWidget* current, QWidget* destination);
// The same with a screen created afresh for `d`; returns it, or nullptr (and
// keeps `current`) when the destination has no screen.
QWidget* openScreen(QWidget* current, Destination d);

} // namespace tarnix
