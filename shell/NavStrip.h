#pragma once
// The navigation strip of the tutorial screens: Back, Menu and Forward image
// buttons at the bottom of the page (top 6000, height 495). Back at left 1440,
// 375 wide; Menu at 1920, 855 wide; Forward at 2880, 375 wide. Each image is
// shown at natural size with the pointing-hand cursor. Alt+Left and
// Alt+Right click Back and Forward while they are shown, Alt+M clicks Menu.

#include "shell/Clickable.h"
#include "shell/Pictures.h"

#include <QPixmap>

namespace tarnix {

QPixmap backArrowPicture();    // white left arrow on navy, 25 × 33
QPixmap menuWordPicture();     // the word Menu in white on navy, 57 × 33
QPixmap forwardArrowPicture(); // white right arrow on navy, 25 × 33

struct NavStrip {
    ClickPicture* back = nullptr;    // `BtnBack1`
    ClickPicture* menu = nullptr;    // `BtnMenu`
    ClickPicture* forward = nullptr; // `BtnForward1`
};

// Creates the three buttons on `page` at the standard places. Names can be
// changed afterwards for screens that call them differently.
NavStrip makeNavStrip(QWidget* page, int backLeft = 1440, int menuLeft = 1920,
                      int forwardLeft = 2880, int top = 6000);

} // namespace tarnix
