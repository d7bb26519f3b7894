#pragma once
// The voltammogram tutorial: page 1 reads a voltammogram of a reversible
// reduction point by point, with a pop-up definition of diffusion; pages 2
// to 7 are a quiz on a voltammogram of an oxidation, answered by clicking the
// lettered points.

#include "shell/Clickable.h"
#include "shell/Screen.h"
#include "tutorials/PageTable.h"

namespace tarnix {

class VoltammogramTutorial : public Screen {
    Q_OBJECT
public:
    VoltammogramTutorial();

    void Page1();
    void Page2();
    void Page3();
    void Page4();
    void Page5();
    void Page6();
    void Page7();

    void BtnForward2_Click();
    void BtnBack2_Click();
    void BtnText_Click();
    void BtnMenu_Click();
    void TagDiffusion_Click();
    void DefDiffusion_Click();
    void Sensor_Click(int index);

private:
    void turnTo(int page);
    int question() const; // the question showing, 1 to 6, or 0 on page 1

    PageTable pages_;
    ClickLabel* definition_ = nullptr; // the pop-up definition of diffusion
    QLabel* feedback_ = nullptr;       // right or wrong, under the question
};

} // namespace tarnix
