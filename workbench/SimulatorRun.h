#pragma once
// One run of the simulator from a screen: the core's checks, set-up and
// sweep under the wait cursor, with the error panel that shows a refusal
// (and hides the screen's run command while it shows). A finished run and a
// refusal are reported while the wait cursor still shows, so that what
// follows (drawing, opening the panel that holds the value) is covered too.

#include "core/RunDriver.h"
#include "core/SimulatorState.h"
#include "workbench/DiagramLayout.h"

#include <QObject>

class QWidget;

namespace tarnix {

class ErrorPanel;
struct ScreenState;

class SimulatorRun : public QObject {
    Q_OBJECT
public:
    // The error panel, hidden, on `window` at `errorPanel`, its message `errorLabelLeft` in.
    SimulatorRun(SimulatorState& state, ScreenState& screen, RunVariant variant, QWidget* window,
                 At errorPanel, int errorLabelLeft);

    QWidget* errorPanel() const;
    // A command hidden while the error panel shows ("Run Experiment").
    void setRunCommand(QWidget* command);

    // The run; a refusal's message goes into the error panel.
    void CalculateIt();
    // The error panel shows (the results are no longer drawn) or closes ("OK").
    void errorboxprocedure();
    void errorboxcommand_Click();
    // A message of the host in the error panel, under the parameters' title
    // or the one given, shown.
    void showError(const QString& message, const QString& title = {});

signals:
    void finished();
    void refused(const RunOutcome& outcome);

private:
    SimulatorState& state_;
    ScreenState& screen_;
    RunVariant variant_;
    ErrorPanel* errorPanel_ = nullptr;
};

} // namespace tarnix
