#pragma once
// Moving between screens. Exactly one screen exists at a time: a transition
// shows the destination, created afresh, and then closes and discards the
// current screen. Screens above the shell are made by factories that the
// application registers; the shell itself knows only the main menu.
//
// A screen that has started a transition takes no further input (it is
// disabled until it is gone), and no transition starts while another is under
// way, so a second click that arrives before the old screen is discarded
// (a bouncing mouse, a slow machine) opens nothing.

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

// Shows `destination` centred, then closes and discards `current` (may be
// null). When `current` has already left, or a transition is under way, the
// destination is discarded instead and nothing changes; returns whether the
// transition happened.
bool openScreen(QWidget* current, QWidget* destination);
// The same with a screen created afresh for `d`; returns it, or nullptr (and
// keeps `current`) when the destination has no screen or no transition may
// start now.
QWidget* openScreen(QWidget* current, Destination d);

} // namespace tarnix
