/*
 * Builds the profiles window and drives it from one recorded run. showRun records a ProfileHistory
 * from the finished run, rebuilds both charts and shows point 0. showPoint is the one place that
 * moves the marker, redraws each species' profile, the diffusion-layer line and the caption, and
 * emits pointChanged. Clicks through nearestTo, the keys, Play and the timer's advance all end in
 * showPoint, which depends on the series order showRun creates: the marker is last on the
 * voltammogram, and the species (1 to N) come before the layer line on the profiles chart. Without
 * a history, every entry point returns without drawing.
 */
#include "display/LiveProfiles.h"

#include "core/Catalogue.h"
#include "display/ChartStyle.h"
#include "display/Voltammogram.h"
#include "shell/Controls.h"
#include "shell/Palette.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarnix {

namespace {

// Scale the history's distances (cm), currents (mA) and concentrations (M) to the units on the
// axes (µm, µA, mM).
constexpr double MicrometresPerCm = 1e4;
constexpr double MicroamperesPerMa = 1e3;
constexpr double MillimolarPerMolar = 1e3;

} // namespace

// The run's voltammogram; a press picks the nearest point.
class VoltammogramChart : public QChartView {
public:
    using QChartView::QChartView;
    // Receives each press in the chart's own item coordinates; while it is empty, presses do
    // nothing, and the base class's press handling is never called.
    std::function<void(QPointF)> pressed;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (pressed) {
            // View position to scene to chart item coordinates, the same space
            // QChart::mapToPosition returns, so nearestTo can compare distances in pixels.
            pressed(chart()->mapFromScene(mapToScene(e->position().toPoint())));
        }
    }
};

// Qt::Window makes this a top-level window even though it has a parent.
LiveProfiles::LiveProfiles(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ProfilesWindow"));
    setWindowTitle(QStringLiteral("Tarnix - Concentration profiles along the sweep"));
    auto* layout = new QVBoxLayout(this);
    auto* charts = new QHBoxLayout;
    voltammogram_ = new VoltammogramChart(this);
    voltammogram_->setObjectName(QStringLiteral("ProfilesVoltammogram"));
    voltammogram_->setRenderHint(QPainter::Antialiasing);
    // A press on the voltammogram picks a point; the profiles zoom.
    profiles_ = newChartView(this, QStringLiteral("ProfilesChart"), true);
    // The cast gives the initializer list a single element type.
    for (QChartView* v : {static_cast<QChartView*>(voltammogram_), profiles_}) {
        v->setFocusPolicy(Qt::NoFocus); // the arrow keys step through the sweep
        v->setMinimumSize(460, 420);
        charts->addWidget(v, 1);
    }
    voltammogram_->setCursor(Qt::PointingHandCursor);
    // nearestTo also pauses a running Play, so a click stops the sweep where it lands.
    voltammogram_->pressed = [this](QPointF at) { nearestTo(at); };
    layout->addLayout(charts, 1);

    auto* controls = new QHBoxLayout;
    play_ = new QPushButton(QStringLiteral("Play"), this);
    play_->setObjectName(QStringLiteral("ProfilesPlay"));
    play_->setFont(controlFont(10, true));
    // One button toggles; play and pause set its label.
    connect(play_, &QPushButton::clicked, this, [this] { playing() ? pause() : play(); });
    controls->addWidget(play_);
    where_ = new QLabel(this);
    where_->setObjectName(QStringLiteral("ProfilesPoint"));
    where_->setFont(controlFont(10));
    controls->addWidget(where_, 1);
    auto* reset = new QPushButton(QStringLiteral("Reset Zoom"), this);
    reset->setObjectName(QStringLiteral("ProfilesResetZoom"));
    reset->setFont(controlFont(10));
    reset->setFocusPolicy(Qt::NoFocus);
    // Undoes the profile chart's drag zoom; the layer line keeps its unzoomed height from
    // layerTop_.
    connect(reset, &QPushButton::clicked, this, [this] { profiles_->chart()->zoomReset(); });
    controls->addWidget(reset);
    layout->addLayout(controls);
    auto* hint = new QLabel(QStringLiteral("Click the voltammogram, or step along it with \u2190 "
                                           "and \u2192. Drag over the profiles to zoom in."),
                            this);
    hint->setFont(controlFont(9));
    layout->addWidget(hint);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("ProfilesMessage"));
    message_->setFont(controlFont(10));
    message_->hide();
    layout->addWidget(message_);

    // Its interval is set by play from the screen's refresh rate.
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &LiveProfiles::advance);
    resize(1000, 560);
}

LiveProfiles::~LiveProfiles() = default;

int LiveProfiles::pointCount() const {
    // Zero before any run and after a run that could not be repeated.
    return history_ ? history_->points() : 0;
}

bool LiveProfiles::playing() const {
    return timer_->isActive();
}

bool LiveProfiles::showRun(const SimulatorState& s) {
    // Paused first so the timer cannot advance through the old history while it is replaced;
    // record may return null.
    pause();
    history_ = ProfileHistory::record(s);
    index_ = -1;
    // Each new run gets new charts; the ones shown so far go.
    const auto newCharts = [](QChartView* view, const QString& title) {
        QChart* old = view->chart();
        view->setChart(newChart(title));
        delete old;
        return view->chart();
    };
    QChart* cv = newCharts(voltammogram_, QStringLiteral("Cyclic voltammogram"));
    QChart* pc = newCharts(profiles_, QStringLiteral("Concentration profiles"));
    // The charts are replaced before this check, so a run that cannot be repeated shows empty
    // charts with the message rather than the last run's curves.
    if (!history_) {
        message_->setText(QStringLiteral("This run cannot be repeated, so it has no profiles."));
        message_->show();
        return false;
    }
    message_->hide();
    const ProfileHistory& h = *history_;

    // The voltammogram: one series per cycle in the plot's cycle colours.
    std::vector<QLineSeries*> cycles;
    // The current range starts at 0 so the current axis always includes zero; the potential range
    // starts from the first point.
    double iMin = 0, iMax = 0, eMin = h.potential(0), eMax = h.potential(0);
    for (int k = 0; k < h.points(); ++k) {
        const int c = h.cycle(k);
        // A series is opened the first time a cycle number reaches the count so far, so the series
        // index equals the cycle number and its name counts from 1.
        if (c >= static_cast<int>(cycles.size())) {
            auto* series = new QLineSeries(cv);
            series->setName(QStringLiteral("Cycle %1").arg(c + 1));
            cycles.push_back(series);
        }
        const double current = h.current(k) * MicroamperesPerMa;
        cycles[static_cast<std::size_t>(c)]->append(h.potential(k), current);
        iMin = std::min(iMin, current);
        iMax = std::max(iMax, current);
        eMin = std::min(eMin, h.potential(k));
        eMax = std::max(eMax, h.potential(k));
    }
    const ChartAxes cvAxes = addVoltammogramAxes(cv, eMin, eMax, iMin, iMax);
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        // Colours repeat around the palette; with four colours, cycle 5 reuses the first.
        addSeries(cv, cycles[c], cvAxes, curvePen(cycleColours()[c % cycleColours().size()]));
    }
    // Added after the cycles so showPoint finds it as the chart's last series.
    auto* marker = new QScatterSeries(cv);
    marker->setObjectName(QStringLiteral("ProfilesMarker"));
    marker->setName(QStringLiteral("Point shown"));
    marker->setMarkerSize(11);
    addSeries(cv, marker, cvAxes, QPen(Qt::white));
    marker->setColor(MarkerOrange);

    // The profiles: one series per species, box j drawn at its centre.
    const auto& entry = simulatorCatalogue()[static_cast<std::size_t>(
        std::clamp(static_cast<int>(s.MechanismNumber), 1, 6) - 1)];
    // The concentration axis is fixed from the largest value over every point and species, so the
    // profiles do not rescale as the marker moves; species names come from the catalogue entry of
    // the mechanism number held to 1 to 6.
    double cMax = 0;
    for (int sp = 1; sp <= h.species(); ++sp) {
        for (int k = 0; k < h.points(); ++k) {
            for (double v : h.profile(k, sp)) {
                cMax = std::max(cMax, v);
            }
        }
    }
    // The distance axis spans all boxes; 5% headroom above the largest concentration, and the 1e-6
    // floor keeps the range non-empty when every concentration is zero.
    const ChartAxes pcAxes = addAxes(pc, QStringLiteral("Distance from the electrode (\u00b5m)"), 0,
                                     h.boxes() * h.gridSpacing() * MicrometresPerCm,
                                     QStringLiteral("Concentration (mM)"), 0,
                                     std::max(cMax * MillimolarPerMolar * 1.05, 1e-6));
    // Added in species order so showPoint can reach species sp as series[sp - 1]; a species beyond
    // the catalogue's list is named "?".
    for (int sp = 1; sp <= h.species(); ++sp) {
        auto* series = new QLineSeries(pc);
        const std::string_view symbol = sp <= static_cast<int>(entry.species.size())
                                            ? entry.species[static_cast<std::size_t>(sp - 1)]
                                            : std::string_view("?");
        series->setName(QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())));
        addSeries(pc, series, pcAxes, curvePen(speciesColour(symbol)));
    }
    // Added after the species, so showPoint finds it as the last series.
    auto* layer = new QLineSeries(pc);
    layer->setObjectName(QStringLiteral("DiffusionLayer"));
    layer->setName(QStringLiteral("Diffusion layer \u221a(\u03c0Dt)"));
    addSeries(pc, layer, pcAxes, curvePen(MarkerOrange, Qt::DashLine));
    // Taken before any zoom, so the layer line always spans the full axis height.
    layerTop_ = pcAxes.y->max();
    // SpeciesDiff is read from 1 to NumSpecies; the fastest diffusion coefficient sets the layer.
    maxDiff_ = s.SpeciesDiff[1];
    for (int sp = 2; sp <= s.NumSpecies; ++sp) {
        maxDiff_ = std::max(maxDiff_, s.SpeciesDiff[sp]);
    }
    showPoint(0);
    return true;
}

void LiveProfiles::showPoint(int k) {
    if (!history_) {
        return;
    }
    const ProfileHistory& h = *history_;
    // Out-of-range k is held at the ends, so step(1) on the last point redraws that point.
    k = std::clamp(k, 0, h.points() - 1);
    index_ = k;
    const auto cvSeries = voltammogram_->chart()->series();
    // The cast checks that the last series is the marker before moving it.
    if (auto* marker = qobject_cast<QScatterSeries*>(cvSeries.back())) {
        marker->replace({QPointF(h.potential(k), h.current(k) * MicroamperesPerMa)});
    }
    const auto series = profiles_->chart()->series();
    const double dx = h.gridSpacing() * MicrometresPerCm;
    for (int sp = 1; sp <= h.species(); ++sp) {
        QList<QPointF> points;
        const auto profile = h.profile(k, sp);
        for (std::size_t j = 0; j < profile.size(); ++j) {
            // Box j is drawn at its centre, (j + 0.5)·dx; with dx = 2 µm, box 0 sits at 1 µm and
            // box 3 at 7 µm.
            points.append(
                QPointF((static_cast<double>(j) + 0.5) * dx, profile[j] * MillimolarPerMolar));
        }
        static_cast<QLineSeries*>(series[sp - 1])->replace(points);
    }
    // The diffusion layer grows as the root of the time since the run began.
    const double elapsed = (k + 1) * h.timeStep();
    // Point k counts as k + 1 time steps. With D = 1e-5 cm²/s and t = 1 s, √(π·1e-5) ≈ 5.6e-3 cm,
    // drawn at 56 µm.
    const double layer = std::sqrt(3.141592654 * maxDiff_ * elapsed) * MicrometresPerCm;
    // A vertical line from zero to layerTop_ at the layer's thickness.
    static_cast<QLineSeries*>(series.back())
        ->replace({QPointF(layer, 0), QPointF(layer, layerTop_)});
    where_->setText(QStringLiteral("Cycle %1, point %2:  E = %3 V,  i = %4 \u00b5A,  "
                                   "t = %5 s,  diffusion layer %6 \u00b5m")
                        .arg(h.cycle(k) + 1)
                        .arg(h.point(k))
                        .arg(h.potential(k), 0, 'f', 3)
                        .arg(h.current(k) * MicroamperesPerMa, 0, 'f', 2)
                        .arg(elapsed, 0, 'f', 2)
                        .arg(layer, 0, 'f', 0));
    // The current is sent in the history's units (mA), not the µA shown in the caption.
    emit pointChanged(h.cycle(k), h.point(k), h.potential(k), h.current(k));
}

void LiveProfiles::step(int by) {
    if (history_) {
        showPoint(index_ + by);
    }
}

void LiveProfiles::play() {
    if (!history_) {
        return;
    }
    // Play from the last point starts again at the first.
    if (index_ >= pointCount() - 1) {
        showPoint(0);
    }
    // One point per frame of the display.
    const double rate = screen() ? screen()->refreshRate() : 60;
    // Interval = round(1000 / rate), with the rate held to 10–240 Hz: 60 Hz gives 17 ms and 144 Hz
    // gives 7 ms; without a screen, 60 Hz is assumed.
    timer_->start(static_cast<int>(std::lround(1000 / std::clamp(rate, 10.0, 240.0))));
    play_->setText(QStringLiteral("Pause"));
}

void LiveProfiles::pause() {
    timer_->stop();
    play_->setText(QStringLiteral("Play"));
}

void LiveProfiles::advance() {
    // Stops a timer that fires with the sweep already at its end.
    if (index_ >= pointCount() - 1) {
        pause();
        return;
    }
    showPoint(index_ + 1);
    // Pauses as soon as the last point is shown, so the button reads Play and the next Play starts
    // over.
    if (index_ >= pointCount() - 1) {
        pause();
    }
}

// Needs a history and k in range. The point's chart position is mapped to the scene, then to the
// view, then to this window.
QPoint LiveProfiles::voltammogramPosition(int k) const {
    const QPointF inChart = voltammogram_->chart()->mapToPosition(
        QPointF(history_->potential(k), history_->current(k) * MicroamperesPerMa));
    const QPoint inView = voltammogram_->mapFromScene(voltammogram_->chart()->mapToScene(inChart));
    return voltammogram_->mapTo(this, inView);
}

void LiveProfiles::nearestTo(QPointF at) {
    if (!history_) {
        return;
    }
    QChart* chart = voltammogram_->chart();
    int best = 0;
    // Searches every point by pixel distance on screen, so the axes' different scales do not
    // favour one direction; on a tie the earlier point wins.
    double bestDistance = 1e300;
    for (int k = 0; k < history_->points(); ++k) {
        const QPointF p = chart->mapToPosition(
            QPointF(history_->potential(k), history_->current(k) * MicroamperesPerMa));
        const double d = std::hypot(p.x() - at.x(), p.y() - at.y());
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    pause();
    showPoint(best);
}

void LiveProfiles::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
        pause();
        step(-1);
        break;
    case Qt::Key_Right:
        pause();
        step(1);
        break;
    case Qt::Key_Home:
        pause();
        showPoint(0);
        break;
    case Qt::Key_End:
        pause();
        // Each navigation key pauses first; any other key goes to QWidget.
        showPoint(pointCount() - 1);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

} // namespace tarnix
