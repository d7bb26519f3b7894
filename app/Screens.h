#pragma once
// Registers a factory for every destination of the main menu, and the
// menu's pictures.

namespace tarnix {

void registerScreens();

} // namespace tarnix
