#pragma once
// The applied-voltage tutorial: four pages on the triangular potential
// waveform, the electrochemical cell and the instrument, each with one or two
// paragraphs on the left and a figure on the right. The current page is the
// page whose text is showing.

#include "shell/Clickable.h"
#include "shell/Screen.h"

namespace tarnix {

class AppliedVoltageTutorial : public Screen {
    Q_OBJECT
public:
    AppliedVoltageTutorial();

    QLabel* Text1_1 = nullptr;
    QLabel* Text1_2 = nullptr;
    QLabel* Text2_1 = nullptr;
    QLabel* Text3_1 = nullptr;
    QLabel* Text4_1 = nullptr;
    QLabel* Text4_2 = nullptr;
    QLabel* Figure1 = nullptr;
    QLabel* Figure2 = nullptr;
    QLabel* Figure3 = nullptr;
    QLabel* credit = nullptr;
    ClickPicture* BtnBack1 = nullptr;
    ClickPicture* BtnMenu = nullptr;
    ClickPicture* BtnForward1 = nullptr;

    void Page1();
    void Page2();
    void Page3();
    void Page4();

    void BtnForward1_Click();
    void BtnBack1_Click();
    void BtnMenu_Click();

private:
    void showPage(int page);
};

} // namespace tarnix
