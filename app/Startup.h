#pragma once
// How Tarnix starts, shared by the program (main.cpp) and the start-up
// measurements (bench/), so that they measure what the program does.

#include <QApplication>

#include <memory>

namespace tarnix {

class TitleScreen;

// The application at a comfortable scale: unless a scale was asked for
// (QT_SCALE_FACTOR), the first application measures the screen and, where
// another scale suits it better, makes way for one at that scale.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

// The window icon and desktop file name, the font substitutions and the
// menu's screens set up, then the title screen shown centred.
TitleScreen* showTitle();

} // namespace tarnix
