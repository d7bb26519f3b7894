#pragma once
// The concentration-profile tutorial: the student picks one of four
// voltammograms read from currfile1.txt … currfile4.txt; a click on the curve
// draws the concentration of every species against the distance from the
// electrode for the nearest stored point, read from concfile1.txt …
// concfile4.txt. The left half holds the introduction, then the activities of
// the chosen voltammogram and their explanations (ProfileActivities.cpp).
//
// States: Selection (introduction and selection panels), Activities (list and
// voltammogram/profile panels), Response (explanation instead of the list).

#include "core/ProfileFiles.h"
#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/Screen.h"

#include <array>
#include <limits>

namespace tarnix {

class ProfileTutorial : public Screen {
    Q_OBJECT
public:
    ProfileTutorial();

    // Left panels.
    QWidget* WinIntroduction = nullptr;
    QLabel* Label18 = nullptr;
    ClickPicture* BtnMenu = nullptr;
    QWidget* WinActivities1 = nullptr;
    QLabel* TextQ1_1_1 = nullptr;
    std::array<ClickLabel*, 7> Activity1{}; // Activity1_1 … Activity1_7
    std::array<ClickLabel*, 7> Activity2{}; // Activity2_1 … Activity2_7
    std::array<ClickLabel*, 5> Activity3{}; // Activity3_1 … Activity3_5
    QWidget* WinResponse = nullptr;
    QLabel* TextResponse = nullptr;
    ClickPicture* BtnBack1 = nullptr;

    // The selection.
    QWidget* WinCV = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    std::array<ClickPicture*, 4> Profile{}; // Profile1 … Profile4
    QLabel* Label16 = nullptr;

    // The voltammogram and the profile.
    QWidget* WinProfile = nullptr;
    QLabel* Label17 = nullptr;
    std::array<QLabel*, 4> Rxn{};     // Rxn1 … Rxn4
    std::array<QLabel*, 4> RxnVolt{}; // Rxn1Volt … Rxn4Volt, hidden
    QLabel* Label11 = nullptr;
    DrawingPanel* Plot1 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* CapMaxCurr = nullptr;
    QLabel* CapMinCurr = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* CurrentCap = nullptr;
    QLabel* UnitCurr = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* PotentialCap = nullptr;
    QLabel* UnitPot = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image2 = nullptr;
    DrawingPanel* ConcPlot = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Warning = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* FileMessage = nullptr; // what is wrong with a data file, in place of the hints
    ClickPicture* ButtonProf = nullptr;

    // Screen variables.
    QString VoltFile;
    QString ConcFile;
    int SpeciesShown = 0;
    float SelectionNumber = 0;
    profiles::Voltammogram Cv; // CvPotential(k), CvCurrent(k), k = 1 … CvPointCount
    int CvPointCount = 0;
    double CvCurrentLimit = 0;
    double PointerPotential = 0;
    // ProfileConc(s, x); entries without a value for the last clicked point are NaN.
    std::array<std::array<double, profiles::MaxDistance + 1>, profiles::MaxSpecies + 1>
        ProfileConc{};
    int DistancePoints = 0;

    void ShowSelection();
    void Profile_Click(int n); // choose voltammogram n, 1 … 4
    void DrawCV();
    void Plot1_MouseMove(double x, double y);
    void Plot1_MouseDown(double y);
    void ButtonProf_Click();
    void BtnMenu_Click();

    // The activities (ProfileActivities.cpp).
    void ActClear();
    void Act1Appear();
    void Act2Appear();
    void Act3Appear();
    void Activity_Click(int list, int number); // list 1 … 3, number 1 …
    void BtnBack1_Click();
    // The explanation of an activity line for the present voltammogram, as rich text.
    QString explanation(int list, int number) const;

private:
    void buildActivities();
    void showFileProblem(const QString& file, const std::string& problem);
    void hideFileProblem();
    bool voltammogramRead_ = false;
    QString readProfileFile(); // into concIndex_; what is wrong with it, or nothing
    // The profile file as last read, and its profiles checked and indexed.
    std::string concText_;
    bool concTextRead_ = false;
    profiles::ProfileIndex concIndex_;
};

} // namespace tarnix
