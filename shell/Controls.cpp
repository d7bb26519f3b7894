/*
 * Factory functions that create each screen control, set its object name and style, and place it
 * in layout units through place or placeAt. Labels and command labels take their look from
 * styleLabel; panels fill their background through paintBackground; pictures come from an SVG
 * resource or a given pixmap. Each returns the new widget, which its parent owns.
 */
#include "shell/Controls.h"

#include "shell/Clickable.h"
#include "shell/Fonts.h"
#include "shell/HandCursor.h"
#include "shell/Layout.h"
#include "shell/Pictures.h"
#include "shell/ScrollBar.h"

#include <QLabel>

namespace tarnix {

QFont controlFont(double points, bool bold, bool italic) {
    return screenFont(MsSansSerif, points, bold, italic);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width, int height, const QFont& font, const QColor& colour,
                  Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // AlignTop is always added to the caller's alignment, so the text keeps to the top of its box.
    styleLabel(l, colour, QColor(), font, align | Qt::AlignTop);
    if (width > 0) {
        // A height of zero or less becomes 255; a width of zero or less instead sizes the label to
        // its text and sets only its top-left corner.
        place(l, left, top, width, height > 0 ? height : 255);
    } else {
        l->adjustSize();
        placeAt(l, left, top);
    }
    return l;
}

QLabel* makeTitle(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width, int height, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    styleLabel(l, Qt::white, Navy, font, Qt::AlignCenter);
    place(l, left, top, width, height);
    return l;
}

void paintBackground(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    // Without autoFillBackground the palette's Window colour would not be painted.
    w->setAutoFillBackground(true);
}

QWidget* makePanel(QWidget* parent, const QString& name, const QColor& background, int left,
                   int top, int width, int height) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    paintBackground(w, background);
    place(w, left, top, width, height);
    return w;
}

ClickLabel* makeCommand(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int width, int height, const QFont& font, bool border,
                        Qt::Alignment align) {
    auto* c = new ClickLabel(text, parent);
    c->setObjectName(name);
    // Vertical centring is added to the given horizontal alignment; border adds a one-pixel box
    // frame.
    styleLabel(c, Qt::white, Navy, font, align | Qt::AlignVCenter);
    if (border) {
        c->setFrameShape(QFrame::Box);
        c->setLineWidth(1);
    }
    place(c, left, top, width, height);
    return c;
}

Picture* makePicture(QWidget* parent, const QString& name, const QString& resource, int left,
                     int top, const QString& accessible) {
    // The Picture constructor sizes it to the picture, so only left and top are passed on.
    auto* p = new Picture(svgPicture(resource), parent);
    p->setObjectName(name);
    p->setAccessibleName(accessible);
    placeAt(p, left, top);
    return p;
}

Picture* makePicture(QWidget* parent, const QString& name, const QPixmap& picture, int left,
                     int top, int width, int height, const QString& accessible) {
    auto* p = new Picture(picture, parent);
    p->setObjectName(name);
    p->setAccessibleName(accessible);
    // Top-left alignment keeps the picture in the box's corner when the box is larger than the
    // picture.
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(p, left, top, width, height);
    return p;
}

ScrollBar* makeBar(QWidget* parent, const QString& name, int minimum, int maximum, int value,
                   int left, int top, int width, int height) {
    auto* b = new ScrollBar(minimum, maximum, value, parent);
    b->setObjectName(name);
    place(b, left, top, width, height);
    return b;
}

} // namespace tarnix
