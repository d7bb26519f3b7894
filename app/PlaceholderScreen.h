#pragma once
// A screen whose contents are still being written: the right caption and
// size, a short note and the Menu button back to the main menu.

#include "shell/Clickable.h"
#include "shell/Screen.h"

namespace tarnix {

class PlaceholderScreen : public Screen {
    Q_OBJECT
public:
    PlaceholderScreen(const QString& caption, int widthTwips, int heightTwips,
                      const QString& topic);

    ClickPicture* BtnMenu = nullptr;

    void BtnMenu_Click();
};

} // namespace tarnix
