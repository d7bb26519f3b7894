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

#include "core/FileRead.h"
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

    // Screen variables.
    QString VoltFile;
    QString ConcFile;
    int SpeciesShown = 0;
    int SelectionNumber = 0;   // the voltammogram chosen, 1 … 4; 0 before a choice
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
    // What is wrong with a data file.
    struct FileProblem {
        bool missing = false; // no such file; otherwise it cannot be used because of `why`
        QString why;
        bool any() const { return missing || !why.isEmpty(); }
    };

    void buildActivities();
    void showFileProblem(const QString& file, const FileProblem& problem);
    void hideFileProblem();
    bool voltammogramRead_ = false;

    // Left: the introduction, the activity lists, the explanation of one line.
    QWidget* introductionPanel_ = nullptr;
    QLabel* introductionText_ = nullptr;
    ClickPicture* menuButton_ = nullptr;
    QWidget* activitiesPanel_ = nullptr;
    QLabel* activitiesHeading_ = nullptr;
    std::array<ClickLabel*, 7> list1Lines_{}; // Activity1_1 … Activity1_7
    std::array<ClickLabel*, 7> list2Lines_{}; // Activity2_1 … Activity2_7
    std::array<ClickLabel*, 5> list3Lines_{}; // Activity3_1 … Activity3_5
    QWidget* explanationPanel_ = nullptr;
    QLabel* explanationText_ = nullptr;
    ClickPicture* backToListButton_ = nullptr;

    // Right: the selection of a voltammogram.
    QWidget* selectionPanel_ = nullptr;
    QLabel* selectionTitle_ = nullptr;
    QLabel* reversibleHeading_ = nullptr;
    QLabel* irreversibleHeading_ = nullptr;
    std::array<ClickPicture*, 4> thumbnails_{}; // Profile1 … Profile4
    QLabel* selectionHint_ = nullptr;

    // Right: the reaction, the voltammogram with its readout, and the profile.
    QWidget* profilePanel_ = nullptr;
    QLabel* reactionTitle_ = nullptr;
    std::array<QLabel*, 4> reactionPictures_{};     // Rxn1 … Rxn4
    std::array<QLabel*, 4> voltammogramPictures_{}; // Rxn1Volt … Rxn4Volt, hidden
    QLabel* voltammogramTitle_ = nullptr;
    DrawingPanel* voltammogramPlot_ = nullptr;
    QLabel* currentAxisTitle_ = nullptr;
    QLabel* topCurrentLabel_ = nullptr;
    QLabel* bottomCurrentLabel_ = nullptr;
    QLabel* leftPotentialLabel_ = nullptr;
    QLabel* zeroPotentialLabel_ = nullptr;
    QLabel* rightPotentialLabel_ = nullptr;
    QLabel* potentialAxisTitle_ = nullptr;
    QLabel* currentReadoutCaption_ = nullptr;
    QLabel* currentReadout_ = nullptr;
    QLabel* currentReadoutUnit_ = nullptr;
    QLabel* potentialReadoutCaption_ = nullptr;
    QLabel* potentialReadout_ = nullptr;
    QLabel* potentialReadoutUnit_ = nullptr;
    QLabel* profileTitle_ = nullptr;
    QLabel* concentrationAxisTitle_ = nullptr;
    QLabel* electrodePicture_ = nullptr;
    DrawingPanel* profilePlot_ = nullptr;
    QLabel* distanceAxisTitle_ = nullptr;
    QLabel* offCurveWarning_ = nullptr;
    QLabel* clickHint_ = nullptr;
    QLabel* fileMessage_ = nullptr; // what is wrong with a data file, in place of the hints
    ClickPicture* voltammogramsButton_ = nullptr;
    static FileProblem problemOf(const ReadResult& file);
    FileProblem readProfileFile(); // into concIndex_; what is wrong with it, or nothing
    // The profile file as last read, and its profiles checked and indexed.
    std::string concText_;
    bool concTextRead_ = false;
    profiles::ProfileIndex concIndex_;
};

} // namespace tarnix
