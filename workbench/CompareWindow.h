#pragma once
// The Compare Runs window: the finished runs of this visit (newest first,
// named by what differs between them); the ticked ones overlaid on one
// voltammogram with a legend, as current or as current divided by √v; and
// the scan-rate study of ticked runs that differ in scan rate only. Charts
// zoom by a rubber band and "Reset Zoom" shows all again.

#include "core/RunComparison.h"

#include <QWidget>

#include <deque>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace tarnix {

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    explicit CompareWindow(const RunHistory& history, QWidget* parent = nullptr);
    ~CompareWindow() override;

    // The history gained a run, newest first and ticked; the list and charts follow.
    void runAdded();

    std::vector<const RunRecord*> tickedRuns() const;
    std::vector<QString> tickedNames() const;
    QChart* overlay() const;
    // The study's charts, or null while the ticked runs make no study.
    QChart* peakCurrents() const;
    QChart* peakPotentials() const;
    std::vector<QString> studyLines() const;
    // The chart the window shows now (overlay or, on its tab, the peak currents).
    QChart* shownChart() const;

    void setTicked(int row, bool ticked);
    void setPerRootScanRate(bool perRoot);
    void showStudy(bool study);

signals:
    void exportData();
    void exportPicture();
    void copyPicture();
    void copyData();

private:
    void rebuild();
    void redraw();
    void resetZoom();

    const RunHistory& history_;
    std::deque<bool> ticked_; // beside history_.runs()

    QListWidget* runList_ = nullptr;
    QComboBox* currentChoice_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QChartView* overlayView_ = nullptr;
    QChartView* currentView_ = nullptr;
    QChartView* potentialView_ = nullptr;
    QLabel* studyText_ = nullptr;
    bool filling_ = false;
};

} // namespace tarnix
