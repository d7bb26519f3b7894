// The simulator inside the running program, on the simulator screen shown
// offscreen:
//   Run/<run>                  a run in a clean register state, as in a fresh process
//   Run/<run>/after_paint      the same run right after a parameter change has
//                              cleared the plots and Qt has painted them
//   ClickToDrawing/<run>       after such a change, "Run Experiment" clicked
//                              until the plots are painted
// Times are CPU times of the program's thread. The ratio of a run after
// painting to the clean one is printed at the end;
// the core's own benchmark (core_bench) gives the figures of a fresh process.
// ScanRateChangeFastest: a scan-rate change to the finished redraw, on the
// parameters tutorial.

#include "Experiments.h"
#include "Ratios.h"

#include "core/RunDriver.h"
#include "core/VectorState.h"
#include "shell/Fonts.h"
#include "shell/ScrollBar.h"
#include "tutorials/ParametersTutorial.h"
#include "workbench/SimulatorScreen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

namespace {

using tarnix::SimulatorScreen;
using tarnix::SimulatorState;

// The screen every benchmark works on, shown and painted once.
SimulatorScreen& screen() {
    static SimulatorScreen* s = [] {
        auto* w = new SimulatorScreen;
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *s;
}

std::unique_ptr<SimulatorState> experiment(bool heaviest) {
    return heaviest ? tarnix::bench::heaviestRun(1) : tarnix::bench::defaultExperiment();
}

// CPU time of this thread, the one the screen and the runs work on. Each
// benchmark times its part itself: pausing the library's timer runs code of
// its own between the painting and the run, which may clean the registers.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

template <typename Before, typename Timed>
void timeEach(benchmark::State& state, Before before, Timed timed) {
    for (auto _ : state) {
        before();
        const double start = threadSeconds();
        timed();
        state.SetIterationTime(threadSeconds() - start);
    }
}

// The registers are made clean first, as in a fresh process.
void cleanRun(benchmark::State& state, bool heaviest) {
    screen();
    auto s = experiment(heaviest);
    timeEach(
        state, [] { tarnix::clearUpperVectorState(); },
        [&] {
            benchmark::DoNotOptimize(tarnix::CalculateIt(*s));
            benchmark::ClobberMemory();
        });
}

// What the screen does between two runs when a parameter changes: the plots
// are cleared (Qt fills their images) and painted. Qt 6's AVX2 fills leave
// the vector registers' upper halves dirty, and painting does not always
// clean them, so the next run starts in that state.
void changeParameter(SimulatorScreen& w) {
    w.Clearit();
    QApplication::processEvents();
}

// The run right after a parameter change has been painted.
void runAfterPaint(benchmark::State& state, bool heaviest) {
    SimulatorScreen& w = screen();
    auto s = experiment(heaviest);
    timeEach(
        state, [&] { changeParameter(w); },
        [&] {
            benchmark::DoNotOptimize(tarnix::CalculateIt(*s));
            benchmark::ClobberMemory();
        });
}

// After a parameter change, the click: the handler computes and draws;
// processing the events then paints the drawn panels, so each iteration ends
// with the picture on the screen.
void clickToDrawing(benchmark::State& state, bool heaviest) {
    SimulatorScreen& w = screen();
    w.selectMechanism(heaviest ? 5 : 1);
    w.findChild<tarnix::ScrollBar*>(QStringLiteral("Ncyclesbar"))->setValue(heaviest ? 4 : 1);
    if (heaviest) {
        w.state().HomRate[1] = 0.5; // as in the core's heaviest run
    }
    QApplication::processEvents();
    timeEach(
        state, [&] { changeParameter(w); },
        [&] {
            w.CommCalc_Click();
            QApplication::processEvents();
        });
}

// Page 1 at the highest scan rate: each step of the bar between its last two
// positions reruns the simulation and redraws the voltammogram.
void ScanRateChangeFastest(benchmark::State& state) {
    tarnix::ParametersTutorial tutorial;
    tutorial.show();
    auto* bar = tutorial.findChild<tarnix::ScrollBar*>(QStringLiteral("ratebar"));
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    for (auto _ : state) {
        bar->triggerAction(bar->value() == bar->maximum() ? QAbstractSlider::SliderSingleStepSub
                                                          : QAbstractSlider::SliderSingleStepAdd);
        QApplication::processEvents(); // the repaint of the plot
    }
}
BENCHMARK(ScanRateChangeFastest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    for (const bool heaviest : {false, true}) {
        const std::string run = heaviest ? "heaviest" : "default";
        benchmark::RegisterBenchmark(("Run/" + run).c_str(), cleanRun, heaviest)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Run/" + run + "/after_paint").c_str(), runAfterPaint,
                                     heaviest)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ClickToDrawing/" + run).c_str(), clickToDrawing, heaviest)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tarnix::registerFontSubstitutions();
    const int status =
        tarnix::bench::runBenchmarks(argc, argv, tarnix::bench::RatioReporter::Measured::Manually);
    delete &screen();
    return status;
}
