/*
 * Runs the simulator core for one screen and turns its outcome into screen state. A finished run
 * sets RunDone and emits finished; a refusal puts the core's message into the error panel and
 * emits refused. Opening the error panel clears RunDone, so the results no longer count as drawn,
 * and showError sets a message and then opens the panel.
 */
#include "workbench/SimulatorRun.h"

#include "workbench/ErrorPanel.h"
#include "workbench/SimulatorParts.h"

#include <QApplication>
#include <QWidget>

namespace tarnix {

SimulatorRun::SimulatorRun(SimulatorState& state, ScreenState& screen, RunVariant variant,
                           QWidget* window, At errorPanel, int errorLabelLeft)
    : QObject(window), state_(state), screen_(screen), variant_(variant),
      errorPanel_(new ErrorPanel(window, errorPanel, errorLabelLeft)) {}

QWidget* SimulatorRun::errorPanel() const {
    return errorPanel_->widget();
}

void SimulatorRun::setRunCommand(QWidget* command) {
    errorPanel_->setRunCommand(command);
}

void SimulatorRun::CalculateIt() {
    // The whole run happens here; the wait cursor shows it and is taken back on every way out.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The qualified name calls the core's free function, not this member of the same name.
    const RunOutcome outcome = tarnix::CalculateIt(state_, variant_);
    if (outcome.finished()) {
        screen_.RunDone = true;
        emit finished();
    } else {
        // The message is read as UTF-8 with an explicit length, so it needs no terminating null.
        errorPanel_->setMessage(QString::fromUtf8(outcome.message.data(),
                                                  static_cast<qsizetype>(outcome.message.size())));
        emit refused(outcome);
    }
    QApplication::restoreOverrideCursor();
}

void SimulatorRun::errorboxprocedure() {
    errorPanel_->open();
    screen_.RunDone = false;
}

void SimulatorRun::errorboxcommand_Click() {
    errorPanel_->close();
}

void SimulatorRun::showError(const QString& message, const QString& title) {
    errorPanel_->setMessage(message, title);
    errorboxprocedure();
}

} // namespace tarnix
