#pragma once
// The simulator's error panel: "Please Modify Parameter" over a message and
// "OK". While it shows, the host's run command is hidden.

#include "workbench/DiagramLayout.h"

#include <QObject>

class QLabel;
class QWidget;

namespace tarnix {

class ErrorPanel : public QObject {
    Q_OBJECT
public:
    // Built hidden on `window` at `at`, its message `labelLeft` from the panel's left.
    ErrorPanel(QWidget* window, At at, int labelLeft);

    QWidget* widget() const { return errorbox_; }
    // A command hidden while the panel shows ("Run Experiment").
    void setRunCommand(QWidget* command) { runCommand_ = command; }
    // The message under a title; the parameters' own title unless another is given.
    void setMessage(const QString& message, const QString& title = {});
    // Shows the panel over the run command, painted at once.
    void open();
    // Hides it, empties the message and gives the run command back ("OK").
    void close();

private:
    QWidget* errorbox_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* errorlabel_ = nullptr;
    QWidget* runCommand_ = nullptr;
};

} // namespace tarnix
