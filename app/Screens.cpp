#include "app/Screens.h"

#include "app/PlaceholderScreen.h"
#include "shell/Navigation.h"
#include "workbench/SimulatorScreen.h"

namespace tarnix {

void registerScreens() {
    // Each entry is replaced by the real screen when it is built.
    registerScreen(Destination::Simulator, [] { return new SimulatorScreen; });
    registerScreen(Destination::SimParameters, [] {
        return new PlaceholderScreen(QStringLiteral("Tarnix"), 9480, 6525,
                                     QStringLiteral("Information on Simulation Parameters"));
    });
    registerScreen(Destination::AppliedVoltage, [] {
        return new PlaceholderScreen(
            QStringLiteral("Tarnix - Voltage and Instrumentation Tutorial"), 9480, 6795,
            QStringLiteral("Applied Voltage and Instrumentation"));
    });
    registerScreen(Destination::CyclicVoltammogram, [] {
        return new PlaceholderScreen(QStringLiteral("Tarnix - Cyclic Voltammogram Tutorial"), 9480,
                                     6795, QStringLiteral("Interpreting a Cyclic Voltammogram"));
    });
    registerScreen(Destination::RevAndIrrev, [] {
        return new PlaceholderScreen(QStringLiteral("Tarnix - Concentration profile tutorial."),
                                     9480, 6795,
                                     QStringLiteral("Reversible vs. Irreversible Reactions"));
    });
    registerScreen(Destination::Diffusion, [] {
        return new PlaceholderScreen(QStringLiteral("Tarnix - At the surface"), 9480, 6720,
                                     QStringLiteral("Diffusion at the Electrode Surface"));
    });
}

} // namespace tarnix
