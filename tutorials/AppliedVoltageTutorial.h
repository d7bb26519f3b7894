#pragma once
// The applied-voltage tutorial: four pages on the triangular potential
// waveform, the electrochemical cell and the instrument, each with one or two
// paragraphs on the left and a figure on the right.

#include "shell/Clickable.h"
#include "shell/Screen.h"
#include "tutorials/PageTable.h"

namespace tarnix {

class AppliedVoltageTutorial : public Screen {
    Q_OBJECT
public:
    AppliedVoltageTutorial();

    void Page1();
    void Page2();
    void Page3();
    void Page4();

    void BtnForward1_Click();
    void BtnBack1_Click();
    void BtnMenu_Click();

private:
    PageTable pages_;
};

} // namespace tarnix
