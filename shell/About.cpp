/*
 * Builds the About box, its text carrying the application's version, and opens it window-modal so
 * the call returns at once.
 */
#include "shell/About.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tarnix {

void showAbout(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    // Nothing else keeps the box, so it frees itself on close.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("About Tarnix"));
    box->setText(QStringLiteral("Tarnix %1").arg(QCoreApplication::applicationVersion()));
    box->setInformativeText(
        QStringLiteral("A teaching program on cyclic voltammetry: tutorials and a simulator."));
    box->open();
}

} // namespace tarnix
