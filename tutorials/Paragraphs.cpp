#include "tutorials/Paragraphs.h"

#include "shell/Clickable.h"
#include "shell/Layout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace tarnix {

QLabel* paragraph(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                  const QFont& font, int left, int top, int width, int height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    styleLabel(l, colour, QColor(), font, Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    place(l, left, top, width, height);
    return l;
}

WordPlace wordPlace(const QLabel* label, const QString& word) {
    // A label draws word-wrapped plain text line by line from the top of its
    // contents, each line on a whole pixel and the font's leading between
    // lines; the same layout here tells where each word falls.
    const QString text = label->text();
    const int at = text.indexOf(word);
    if (at < 0) {
        return {};
    }
    const QRect area = label->contentsRect();
    const QFontMetricsF fm(label->font());
    QTextLayout layout(text, label->font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = -fm.leading();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height += fm.leading();
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(at);
    const double x0 = line.cursorToX(at);
    const double x1 = line.cursorToX(at + static_cast<int>(word.size()));
    WordPlace place;
    place.box = QRectF(area.left() + x0, area.top() + line.y(), x1 - x0, line.height());
    place.baseline = area.top() + line.y() + line.ascent();
    return place;
}

} // namespace tarnix
