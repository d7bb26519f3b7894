#pragma once
// Building blocks of screen controls (labels, titles, panels, command labels,
// scroll bars), placed in layout units.

#include "shell/Palette.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace tarnix {

class ClickLabel;
class Picture;
class ScrollBar;

// The screens' default control font: MS Sans Serif 8.25 pt.
QFont controlFont(double points = 8.25, bool bold = false, bool italic = false);

// A transparent label. With no width it sizes itself to its text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width = 0, int height = 0, const QFont& font = controlFont(),
                  const QColor& colour = Qt::black, Qt::Alignment align = Qt::AlignLeft);

// A title line: white text on navy, centred.
QLabel* makeTitle(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width, int height, const QFont& font);

// A panel with a solid background.
QWidget* makePanel(QWidget* parent, const QString& name, const QColor& background, int left,
                   int top, int width, int height);

// A command label: white (or given) text on navy, pointing-hand cursor.
ClickLabel* makeCommand(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int width, int height, const QFont& font, bool border,
                        Qt::Alignment align = Qt::AlignCenter);

ScrollBar* makeBar(QWidget* parent, const QString& name, int minimum, int maximum, int value,
                   int left, int top, int width, int height = 255);

// A picture from an SVG resource at natural size, at left, top; `accessible`
// says what it shows.
Picture* makePicture(QWidget* parent, const QString& name, const QString& resource, int left,
                     int top, const QString& accessible);
// A picture in the top-left corner of its box at left, top, width, height.
Picture* makePicture(QWidget* parent, const QString& name, const QPixmap& picture, int left,
                     int top, int width, int height, const QString& accessible);

void paintBackground(QWidget* w, const QColor& c);

} // namespace tarnix
