#pragma once
// The voltammogram tutorial: page 1 reads a voltammogram of a reversible
// reduction point by point, with a pop-up definition of diffusion; pages 2
// to 7 are a quiz on a voltammogram of an oxidation, answered by clicking the
// lettered points. The current page is the page whose text or question shows.

#include "shell/Clickable.h"
#include "shell/Screen.h"

#include <array>

namespace tarnix {

class VoltammogramTutorial : public Screen {
    Q_OBJECT
public:
    VoltammogramTutorial();

    // Page 1.
    QLabel* Text1_1 = nullptr;
    QLabel* Rxn1_1 = nullptr;
    QLabel* Text1_2 = nullptr;
    ClickLabel* TagDiffusion = nullptr;
    QLabel* Text1_3 = nullptr;
    QLabel* Plot1 = nullptr;
    ClickLabel* DefDiffusion = nullptr;
    ClickLabel* Label1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;

    // The quiz.
    QLabel* Text2_1 = nullptr;
    QLabel* Rxn2_1 = nullptr;
    QLabel* Text2_2 = nullptr;
    std::array<QLabel*, 6> Ques{}; // Ques1 … Ques6
    QLabel* Feedback = nullptr;
    QWidget* Plot2 = nullptr;
    std::array<ClickLabel*, 7> Sensor{};

    ClickPicture* BtnText = nullptr;
    ClickPicture* BtnBack2 = nullptr;
    ClickPicture* BtnMenu = nullptr;
    ClickPicture* BtnForward2 = nullptr;

    void Clearit();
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
    void questionPage(int question); // pages 3 to 7
    int visibleQuestion() const;     // 1 to 6, or 0 on page 1
};

} // namespace tarnix
