#pragma once
// Steps shared by the tests of the tutorial screens.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace tarnix::test {

// A left click in the middle of the control.
inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// Clicks the screen's menu button: true when the screen is gone and the main
// menu shows (which is then closed again).
inline bool leavesForMainMenu(QWidget* screen, QWidget* menuButton) {
    const QPointer<QWidget> watched = screen;
    click(menuButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("MainMenu") && w->isVisible()) {
            menu = w;
        }
    }
    if (menu != nullptr) {
        menu->close();
    }
    return watched.isNull() && menu != nullptr;
}

} // namespace tarnix::test
