#pragma once
// The detailed view laid over the whole simulator screen: the large
// voltammogram, the box of peak readings with the reversibility verdict, the
// pointer readout and the "Print Scan" command.

#include "core/SimulatorState.h"

#include <QWidget>

#include <array>

class QLabel;

namespace tarnix {

class ClickLabel;
class DrawingPanel;
class LiveProfiles;
class TheoryPanel;

class DetailedView : public QWidget {
    Q_OBJECT
public:
    explicit DetailedView(QWidget* parent);

    DrawingPanel* plot() const { return plot_; } // Plot(1)
    QLabel* minCurrent() const { return minCurrent_; }
    QLabel* maxCurrent() const { return maxCurrent_; }
    QLabel* minVolt() const { return minVolt_; }
    QLabel* maxVolt() const { return maxVolt_; }
    ClickLabel* printCommand() const { return print_; }

    // The readings box: filled from the first peaks of a run, or hidden.
    void showReadings(const SimulatorState& s);
    void hideReadings();
    // The current and potential under the pointer, in the voltammogram's
    // coordinates (negated potential, current in mA).
    void showPointer(double x, double y);
    // The current axis values from the axis half-height, mA.
    void setCurrentAxis(double scale);

    // The finished run the view shows (any mechanism): the keyboard cursor starts over and the
    // theory and concentration-profile windows follow this run. The state must outlive the view.
    void showRun(const SimulatorState& s);
    // The run is stale (a parameter changed): the cursor has nothing to step along.
    void forgetRun() { run_ = nullptr; }
    // The keyboard cursor: Left and Right step along the curve (Home, End to its ends); the
    // readout shows the point and a mark sits on it. Index in sweep order from 0, -1 for none.
    int cursorPoint() const { return cursor_; }
    void setCursorPoint(int k);
    // Opened by the view's own commands; created at first use.
    TheoryPanel* theoryWindow();
    LiveProfiles* profilesWindow();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Reading {
        QLabel* value;
        QLabel* unit;
    };
    Reading reading(const char* value, const char* unit, int top, const QString& symbol,
                    const QString& subscript);
    static void setReading(const Reading& r, const std::string& text, const QString& unit);

    DrawingPanel* plot_ = nullptr;
    QWidget* details_ = nullptr;
    QLabel* minCurrent_ = nullptr;
    QLabel* maxCurrent_ = nullptr;
    QLabel* minVolt_ = nullptr;
    QLabel* maxVolt_ = nullptr;
    ClickLabel* print_ = nullptr;
    Reading ipc_{}, ipa_{}, epc_{}, epa_{}, eo_{}, ep_{}, tep_{};
    QLabel* verdict_ = nullptr;
    std::array<QLabel*, 6> readout_{}; // captions, values and units of the pointer readout
    QLabel* currentCap_ = nullptr;
    QLabel* potentialCap_ = nullptr;

    // Beyond the readings: the keyboard cursor and the analysis windows.
    const SimulatorState* run_ = nullptr;
    int cursor_ = -1;
    QWidget* cursorMark_ = nullptr;
    QLabel* cycleLegend_ = nullptr; // the trace colour of each cycle, named
    ClickLabel* theoryCommand_ = nullptr;
    ClickLabel* profilesCommand_ = nullptr;
    TheoryPanel* theory_ = nullptr;
    LiveProfiles* profiles_ = nullptr;
};

} // namespace tarnix
