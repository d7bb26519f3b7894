#pragma once
// The main menu's decorative voltammograms, computed by the simulation core:
// overlaid voltammograms of one couple at three scan rates (200 × 124), and the
// voltammogram of a two-step reduction (121 × 180). The application hands
// them to the menu (MainMenu::setPictures).

#include <QImage>

namespace tarnix {

QImage overlaidVoltammogramsPicture();
QImage voltammogramPicture();

} // namespace tarnix
