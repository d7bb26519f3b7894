#pragma once
// Shots of the diffusion tutorial. Each shows the screen and returns it.

class QWidget;

namespace tarnix::diffusionshots {

// Page 1 with the movie stopped `seconds` into playing.
QWidget* diffusionMovie(double seconds);
// Page 2 with the molecules and time bars set.
QWidget* diffusionDemonstration(int molecules, int time);

} // namespace tarnix::diffusionshots
