#pragma once
// Registers a factory for every destination of the main menu.

namespace tarnix {

void registerScreens();

} // namespace tarnix
