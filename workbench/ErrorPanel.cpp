/*
 * Builds the error panel once, hidden, and then only toggles it. setMessage fills the title and
 * text, open shows the panel and hides the run command if one was given, and close reverses both.
 * Because close also empties the message and restores the default title, a later open without a
 * new setMessage shows no stale text. The OK command is wired to close, so the panel needs no
 * handling from its host.
 */
#include "workbench/ErrorPanel.h"

#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/NavStrip.h"

#include <QLabel>

namespace tarnix {

namespace {
const QString ParametersTitle = QStringLiteral("Please Modify Parameter");
} // namespace

ErrorPanel::ErrorPanel(QWidget* window, At at, int labelLeft) : QObject(window) {
    errorbox_ =
        makePanel(window, QStringLiteral("errorbox"), LightGrey, at.left, at.top, 3735, 1335);
    title_ = makeTitle(errorbox_, QStringLiteral("Label15"), ParametersTitle, 0, -15, 3735, 375,
                       controlFont(13.5));
    errorlabel_ = makeLabel(errorbox_, QStringLiteral("errorlabel"),
                            QStringLiteral("Error Text Goes Here..."), labelLeft, 375, 2895, 855,
                            controlFont(9.75), Navy);
    errorlabel_->setWordWrap(true);
    auto* ok = makeCommand(errorbox_, QStringLiteral("Errorboxcommand"), QStringLiteral("OK"), 3120,
                           840, 495, 375, controlFont(9.75, true), true);
    // The OK label's click is the panel's only way to close itself.
    connect(ok, &ClickLabel::clicked, this, &ErrorPanel::close);
    errorbox_->hide();
}

void ErrorPanel::setMessage(const QString& message, const QString& title) {
    // An empty title, which is also the default argument, falls back to the parameters' title.
    title_->setText(title.isEmpty() ? ParametersTitle : title);
    errorlabel_->setText(message);
}

void ErrorPanel::open() {
    errorbox_->show();
    // setRunCommand may never have been called, so the run command can still be null here.
    if (runCommand_ != nullptr) {
        runCommand_->hide();
    }
    errorbox_->repaint();
}

void ErrorPanel::close() {
    errorbox_->hide();
    errorlabel_->setText(QString());
    title_->setText(ParametersTitle);
    if (runCommand_ != nullptr) {
        runCommand_->show();
    }
}

} // namespace tarnix
