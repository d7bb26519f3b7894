#pragma once
// The diffusion tutorial: page 1 explains diffusion and the reduction of A at
// a negatively charged electrode while a short movie plays beside the text;
// page 2 runs the random-walk demonstration, two plots of the bulk species A
// and the reduced product A⁻ for a chosen time and number of molecules, each
// as one dot per molecule and as a concentration curve.

#include "core/RandomWalk.h"
#include "shell/Clickable.h"
#include "shell/Screen.h"
#include "tutorials/PageTable.h"

#include <array>
#include <functional>
#include <vector>

namespace tarnix {

class DrawingPanel;
class MoviePanel;
class ScrollBar;

class DiffusionTutorial : public Screen {
    Q_OBJECT
public:
    DiffusionTutorial();

    // Number of molecules N; 0 until `molecsbar` is first read.
    double MoleculeCount = 0;

    void Page1();
    void Page2();
    void MovieClear();
    void PlayMovie();
    void calculate();

    void exptimebar_Change();
    void exptimebar_Scroll();
    void molecsbar_Change();
    void BtnMoviePlay_Click();
    void BtnForward1_Click();
    void BtnBack1_Click();
    void BtnMenu_Click();

    // Where each calculation gets its random numbers: by default a generator
    // seeded from the clock, made afresh for every calculation.
    void setUniformSource(std::function<Uniform()> source);

    // The counts and curve points of the last calculation.
    const WalkCounts& counts() const { return counts_; }
    using Curve = std::array<QPointF, WalkLastStep + 1>;
    Curve bulkCurve() const;
    Curve productCurve() const;

private:
    // Page 1.
    QLabel* Text1_1 = nullptr;
    QLabel* Text1_2 = nullptr;
    QLabel* Rxn1_1 = nullptr;
    QLabel* Text1_3 = nullptr;
    MoviePanel* moviepicture = nullptr;
    ClickPicture* BtnMoviePlay = nullptr;

    // Page 2 and the demonstration group.
    QLabel* Text2_1 = nullptr;
    QLabel* Text2_2 = nullptr;
    QLabel* Text2_3 = nullptr;
    QLabel* TitleBulk = nullptr;
    QLabel* TitleReduced = nullptr;
    DrawingPanel* PlotBulk = nullptr;
    DrawingPanel* PlotProduct = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label14 = nullptr;
    ScrollBar* molecsbar = nullptr;
    ScrollBar* exptimebar = nullptr;
    QLabel* exptime = nullptr;

    ClickPicture* BtnBack1 = nullptr;
    ClickPicture* BtnMenu = nullptr;
    ClickPicture* BtnForward1 = nullptr;

    PageTable pages_;
    int experimentTime_ = 0; // ms, as the time bar stands
    std::function<Uniform()> uniformSource_;
    WalkCounts counts_;
};

} // namespace tarnix
