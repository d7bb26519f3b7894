#pragma once
// The title screen: the lightning picture with the product name; a first click
// on the picture darkens it and shows the credits, a second opens the main menu.

#include "shell/Clickable.h"
#include "shell/Screen.h"

#include <array>

namespace tarnix {

class TitleScreen : public Screen {
    Q_OBJECT
public:
    explicit TitleScreen(QWidget* parent = nullptr);

    // The credit lines, index 0 to 8.
    static const std::array<QString, 9>& creditTexts();

    void ShowCredits();
    void EnterMainMenu();

private:
    void Form_Load();

    ClickPicture* LargeLight = nullptr; // the lightning; a click shows the credits
    ClickPicture* AltLight = nullptr;   // the darkened picture under the credits
    QLabel* title1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QWidget* Line1 = nullptr; // the rule over the credits
    std::array<QLabel*, 9> CreditLabel{};
};

} // namespace tarnix
