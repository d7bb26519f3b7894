#pragma once
// Live concentration profiles: a window with the run's voltammogram (one
// colour per cycle, a marker on the point shown) and the concentration of
// every species against the distance from the electrode at that point, with
// the diffusion-layer thickness marked. A click on the voltammogram picks the
// nearest point; Left and Right step along the sweep (Home and End to its
// ends); Play runs through the whole sweep at the display's rate with the
// marker following. The profiles come from the core's ProfileHistory, a
// second run of the same parameters that is the first bit for bit.

#include "core/ProfileHistory.h"

#include <QWidget>

#include <memory>

class QChartView;
class QLabel;
class QPushButton;
class QTimer;

namespace tarnix {

class VoltammogramChart;

class LiveProfiles : public QWidget {
    Q_OBJECT
public:
    explicit LiveProfiles(QWidget* parent);
    ~LiveProfiles() override;

    // Records the profiles of the finished run in s and shows its first point;
    // false (and a message in the window) when the run cannot be repeated.
    bool showRun(const SimulatorState& s);

    int pointShown() const { return index_; } // in sweep order, from 0; -1 before a run
    int pointCount() const;
    bool playing() const;
    const ProfileHistory* history() const { return history_.get(); }

    // Where point k lies on the voltammogram, in the window's coordinates.
    QPoint voltammogramPosition(int k) const;

public slots:
    void showPoint(int k);
    void step(int by);
    void play();
    void pause();

signals:
    void pointChanged(int cycle, int point, double potential, double current);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void nearestTo(QPointF value);
    void advance();

    std::unique_ptr<ProfileHistory> history_;
    VoltammogramChart* voltammogram_ = nullptr;
    QChartView* profiles_ = nullptr;
    QLabel* where_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* play_ = nullptr;
    QTimer* timer_ = nullptr;
    int index_ = -1;
    double maxDiff_ = 0;  // cm^2/s, the fastest species sets the diffusion layer
    double layerTop_ = 0; // mM, the top of the profiles' axis before any zoom
};

} // namespace tarnix
