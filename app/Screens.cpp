#include "app/Screens.h"

#include "app/PlaceholderScreen.h"
#include "shell/Navigation.h"
#include "tutorials/AppliedVoltageTutorial.h"
#include "tutorials/DiffusionTutorial.h"
#include "tutorials/ParametersTutorial.h"
#include "tutorials/VoltammogramTutorial.h"
#include "workbench/SimulatorScreen.h"

namespace tarnix {

void registerScreens() {
    // Each entry is replaced by the real screen when it is built.
    registerScreen(Destination::Simulator, [] { return new SimulatorScreen; });
    registerScreen(Destination::SimParameters, [] { return new ParametersTutorial; });
    registerScreen(Destination::AppliedVoltage, [] { return new AppliedVoltageTutorial; });
    registerScreen(Destination::CyclicVoltammogram, [] { return new VoltammogramTutorial; });
    registerScreen(Destination::RevAndIrrev, [] {
        return new PlaceholderScreen(QStringLiteral("Tarnix - Concentration profile tutorial."),
                                     9480, 6795,
                                     QStringLiteral("Reversible vs. Irreversible Reactions"));
    });
    registerScreen(Destination::Diffusion, [] { return new DiffusionTutorial; });
}

} // namespace tarnix
