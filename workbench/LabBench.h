#pragma once
// The lab bench of the simulator screen: a menu bar above the screen with
// File (Open Experiment…, Save Experiment…, Export Data…, Export Picture…,
// Lab Report…, Print…, Quit), Edit (Copy Picture, Copy Data), View (Compare
// Runs, and the detailed view's windows of theory and concentration profiles
// for the last finished run) and Help (About Tarnix); experiment files opened by the platform's
// file dialog or by dropping one on the window; the runs of the visit kept
// for the Compare Runs window; and a way to print or save a PDF when "Print
// Scan" finds no default printer.
//
// The screen keeps its own layout: the bench moves the screen's controls
// into a client area under the menu bar, which adds its height above them.
// Each command has a form that takes a path, so nothing waits on a dialog
// where a caller already knows where the file goes.

#include "core/RunComparison.h"
#include "display/Export.h"
#include "workbench/CompareWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QChart;
class QMenuBar;
class QMessageBox;
class QWidget;

namespace tarnix {

class DetailedView;
class SimulatorScreen;

class LabBench : public QObject {
    Q_OBJECT
public:
    explicit LabBench(SimulatorScreen& screen);
    ~LabBench() override;

    // Height of the menu bar above the screen's own area, in pixels.
    int menuHeight() const;
    // The screen's controls, under the menu bar.
    QWidget* clientArea() const { return area_; }

    // A run finished and is drawn: it joins the runs of the visit.
    void runFinished();
    // The run on the screen went stale (a parameter changed): no run to explain.
    void runCleared();
    const RunHistory& history() const { return history_; }

    // The commands, with the file they work on. Each returns whether it did
    // its work; a refusal or failure leaves a message (lastMessage) in a
    // window of its own and leaves the screen's values as they were.
    bool openExperiment(const QString& path);
    bool saveExperiment(const QString& path);
    bool exportData(const QString& path);
    bool exportPicture(const QString& path, PictureKind kind);
    bool writeReport(const QString& path);
    bool printToPdf(const QString& path);
    void copyPicture();
    void copyData();
    CompareWindow* showCompare();
    CompareWindow* compareWindow() const { return compare_; }
    // The detailed view's windows for the last finished run; null without one.
    QWidget* showTheory();
    QWidget* showProfiles();
    QString lastMessage() const { return lastMessage_; }

    // "Print Scan" without a default printer: offers the print dialog or a PDF.
    void offerPrintWithoutPrinter();

    // The same commands through the platform's file and print dialogs.
    void openExperimentDialog();
    void saveExperimentDialog();
    void exportDataDialog();
    void exportPictureDialog();
    void reportDialog();
    void printDialog();
    void compareExportDataDialog();
    void compareExportPictureDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void applyToScreen(const SimulatorState& read);
    void message(const QString& title, const QString& text);
    // The run on the simulator screen, when one is finished and drawn.
    bool currentRun(RunRecord& run);
    QChart* currentChart(const RunRecord& run) const;
    QString proposedStem() const;
    // The detailed view, told of the last finished run if it has not seen it yet.
    DetailedView* explainedView();

    SimulatorScreen& screen_;
    QWidget* area_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    RunHistory history_;
    QPointer<CompareWindow> compare_;
    QAction* theoryAction_ = nullptr;
    QAction* profilesAction_ = nullptr;
    bool viewHasRun_ = false; // the detailed view has been shown the last finished run
    QPointer<QMessageBox> messageBox_;
    QString lastMessage_;
    QString lastFolder_;
};

} // namespace tarnix
