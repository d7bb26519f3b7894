#include "shell/Fonts.h"

#include <QStringList>

namespace tarnix {

void registerFontSubstitutions() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    QFont::insertSubstitutions(
        TimesNewRoman, QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Times")});
    QFont::insertSubstitutions(
        MsSansSerif, QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

QFont screenFont(const QString& family, double points, bool bold, bool italic) {
    registerFontSubstitutions();
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace tarnix
