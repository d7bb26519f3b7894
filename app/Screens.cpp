/*
 * Hands the main menu its two pictures and registers one factory for each tutorial and one for the
 * simulator; each factory builds a new screen of its type when called.
 */
#include "app/Screens.h"

#include "display/MenuPictures.h"
#include "shell/MainMenu.h"
#include "shell/Navigation.h"
#include "tutorials/AppliedVoltageTutorial.h"
#include "tutorials/DiffusionTutorial.h"
#include "tutorials/ParametersTutorial.h"
#include "tutorials/ProfileTutorial.h"
#include "tutorials/VoltammogramTutorial.h"
#include "workbench/SimulatorScreen.h"

namespace tarnix {

void registerScreens() {
    MainMenu::setPictures(overlaidVoltammogramsPicture, voltammogramPicture);
    // Destination::MainMenu gets no factory here; the five tutorials and the simulator are the six
    // destinations registered.
    registerScreen(Destination::Simulator, [] { return new SimulatorScreen; });
    registerScreen(Destination::SimParameters, [] { return new ParametersTutorial; });
    registerScreen(Destination::AppliedVoltage, [] { return new AppliedVoltageTutorial; });
    registerScreen(Destination::CyclicVoltammogram, [] { return new VoltammogramTutorial; });
    registerScreen(Destination::RevAndIrrev, [] { return new ProfileTutorial; });
    registerScreen(Destination::Diffusion, [] { return new DiffusionTutorial; });
}

} // namespace tarnix
