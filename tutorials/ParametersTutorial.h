#pragma once
// The parameters tutorial: three pages on the scan rate. On the left the
// reading panel with the title, the reaction and the page's text; on the right
// a live voltammogram from the screen's own simulator, with the scan-rate bar
// under it and, on the last page, the background-current choice. Each page
// sets the simulator up and runs it; a scan-rate change and a background
// choice run it again at once.

#include "display/Voltammogram.h"
#include "shell/Screen.h"
#include "tutorials/PageTable.h"
#include "workbench/SimulatorParts.h"

class QLabel;

namespace tarnix {

class ClickLabel;
class ClickPicture;
class DrawingPanel;

class ParametersTutorial : public Screen, private SimulatorHost {
    Q_OBJECT
public:
    ParametersTutorial();

    SimulatorParts& simulator() { return *parts_; }
    SimulatorState& state() { return parts_->state(); }

    void TutorPage1();
    void TutorPage2();
    void TutorPage3();
    void BtnForward1_Click();
    void BtnBack1_Click();
    void IconText_Click();

    // Finished runs drawn since the screen opened.
    int runsDrawn() const { return runsDrawn_; }

private:
    void Clearit() override;
    void drawRun() override;

    void buildReadingPanel();
    void buildPlotSide();
    void buildNavigation();
    void showPage(int page);

    QWidget* area_ = nullptr; // the client area under the menu bar
    SimulatorParts* parts_ = nullptr;
    PlotSet plots_;
    PageTable pages_;
    int runsDrawn_ = 0;

    // Reading panel.
    QWidget* WinTutor1 = nullptr;
    QLabel* Title1 = nullptr;
    QLabel* ImageRxn = nullptr;
    QLabel* Text1_1 = nullptr;
    QLabel* Text1_2 = nullptr;
    QLabel* Text2_1 = nullptr;
    QLabel* Text3_1 = nullptr;
    QLabel* Equation1 = nullptr;
    QLabel* Eqgiven1 = nullptr;
    QLabel* Eqgiven2 = nullptr;
    QLabel* Eqgiven3 = nullptr;
    QLabel* Eqgiven4 = nullptr;
    QLabel* Eqgiven5 = nullptr;
    QLabel* Eqgiven6 = nullptr;

    // Simulator side.
    DrawingPanel* Plot = nullptr;
    QLabel* LablMaxCurrent = nullptr;
    QLabel* LablMinCurrent = nullptr;
    QLabel* LablMaxVolt = nullptr;
    QLabel* LablMinVolt = nullptr;

    // Navigation strip.
    ClickPicture* BtnBack1 = nullptr;
    ClickLabel* IconText = nullptr;
    ClickPicture* BtnForward1 = nullptr;
};

} // namespace tarnix
