#pragma once
// Shots of the diffusion tutorial. Each shows the screen and returns it; the
// movie is the one the build makes beside the program.

class QWidget;

namespace tarnix::diffusionshots {

// Page 1 with the movie `seconds` into playing, then paused there.
QWidget* diffusionMovie(double seconds);
// Page 2 with the molecules and time bars set.
QWidget* diffusionDemonstration(int molecules, int time);
// Page 1 with no movie file to be found.
QWidget* diffusionMovieMissing();

} // namespace tarnix::diffusionshots
