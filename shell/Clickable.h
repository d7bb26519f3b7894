#pragma once
// Clickable labels and pictures. A click is a press and a release of the left
// button over the same control, or Enter or Space while it has the keyboard
// focus (it takes focus with Tab and then shows a focus frame). Both report
// pointer movement over them, also with no button held, and show the
// pointing-hand cursor.

#include "shell/Palette.h"

#include <QLabel>
#include <QPixmap>

namespace tarnix {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);
    explicit ClickLabel(QWidget* parent) : ClickLabel(QString{}, parent) {}

public slots:
    // Clicks the label as the mouse or the keyboard does.
    void click();

signals:
    void clicked();
    void mouseMoved(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool pressed_ = false;
};

// A picture shown at its natural size; one made from SVG is drawn from it
// as vectors where it is painted at another resolution than the screen's.
class ClickPicture : public ClickLabel {
    Q_OBJECT
public:
    explicit ClickPicture(QWidget* parent = nullptr);
    ClickPicture(const QPixmap& picture, QWidget* parent);
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A picture that is not clickable, drawn the same way.
class Picture : public QLabel {
    Q_OBJECT
public:
    Picture(const QPixmap& picture, QWidget* parent);
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Label look used across the screens: text colour, optional background
// colour (transparent when invalid), font and alignment.
void styleLabel(QLabel* l, const QColor& text, const QColor& background, const QFont& font,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

} // namespace tarnix
