#pragma once
// Steps shared by the tests of the screens: clicks, finding a screen's
// controls by their object names, and whether a picture is blank.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace tarnix::test {

// Whether the control is not hidden (its window may be).
inline bool shown(const QWidget* w) {
    return !w->isHidden();
}

// The middle of `w`, or `at` when given.
inline QPoint pointIn(const QWidget* w, QPoint at) {
    return at == QPoint(-1, -1) ? QPoint(w->width() / 2, w->height() / 2) : at;
}

// A left click on the control, at its middle or at `at`.
inline void click(QWidget* w, QPoint at = {-1, -1}) {
    QTest::mouseClick(w, Qt::LeftButton, {}, pointIn(w, at));
}

// A left click at the middle of `w` (or at `at`), delivered through its
// window as a real click is, so that whatever lies on top of `w` there
// receives it.
inline void clickThroughWindow(QWidget* w, QPoint at = {-1, -1}) {
    QWidget* window = w->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, w->mapTo(window, pointIn(w, at)));
    QCoreApplication::processEvents();
}

// The control of `screen` named `name`, of type W. A missing control ends
// the test run with its name, so a renamed control is reported as such.
template <class W = QWidget> W* control(const QObject& screen, const QString& name) {
    auto* w = screen.findChild<W*>(name);
    if (w == nullptr) {
        qFatal("%s has no control %s of the expected type", qPrintable(screen.objectName()),
               qPrintable(name));
    }
    return w;
}

template <class W = QWidget> W* control(const QObject& screen, const char* name) {
    return control<W>(screen, QString::fromLatin1(name));
}

template <class W = QWidget> W* control(const QObject* screen, const char* name) {
    return control<W>(*screen, QString::fromLatin1(name));
}

template <class W = QWidget> W* control(const QObject* screen, const QString& name) {
    return control<W>(*screen, name);
}

// Whether every pixel of `image` has the colour of its top-left pixel.
inline bool isBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                return false;
            }
        }
    }
    return true;
}

// Whether every pixel of `image` is `background`.
inline bool isBlank(const QImage& image, const QColor& background) {
    return !image.isNull() && image.pixelColor(0, 0) == background && isBlank(image);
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
