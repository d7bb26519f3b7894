#include "app/Screens.h"

#include "app/PlaceholderScreen.h"
#include "shell/Navigation.h"
#include "tutorials/AppliedVoltageTutorial.h"
#include "tutorials/ProfileTutorial.h"
#include "tutorials/VoltammogramTutorial.h"
#include "workbench/SimulatorScreen.h"

namespace tarnix {

void registerScreens() {
    // Each entry is replaced by the real screen when it is built.
    registerScreen(Destination::Simulator, [] { return new SimulatorScreen; });
    registerScreen(Destination::SimParameters, [] {
        return new PlaceholderScreen(QStringLiteral("Tarnix"), 9480, 6525,
                                     QStringLiteral("Information on Simulation Parameters"));
    });
    registerScreen(Destination::AppliedVoltage, [] { return new AppliedVoltageTutorial; });
    registerScreen(Destination::CyclicVoltammogram, [] { return new VoltammogramTutorial; });
    registerScreen(Destination::RevAndIrrev, [] { return new ProfileTutorial; });
    registerScreen(Destination::Diffusion, [] {
        return new PlaceholderScreen(QStringLiteral("Tarnix - At the surface"), 9480, 6720,
                                     QStringLiteral("Diffusion at the Electrode Surface"));
    });
}

} // namespace tarnix
