/*
 * Gives the screens' two named font families metric-compatible replacements once per process, and
 * gives each GUI application instance a sans-serif default font. screenFont runs that registration
 * before it builds each font, so every screen font is made with the substitutions already in
 * place.
 */
#include "shell/Fonts.h"

#include <QGuiApplication>
#include <QStringList>

namespace tarnix {

void registerFontSubstitutions() {
    // A static flag, so the substitution lists are inserted only on the first call in the process.
    static bool done = false;
    if (!done) {
        done = true;
        QFont::insertSubstitutions(TimesNewRoman, QStringList{QStringLiteral("Liberation Serif"),
                                                              QStringLiteral("Times")});
        QFont::insertSubstitutions(
            MsSansSerif, QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    }
    // Menus, their drop-downs and the help windows in the family of the
    // screens' own text, not the desktop's: once for each application.
    static const QCoreApplication* fontsSetFor = nullptr;
    const QCoreApplication* app = QCoreApplication::instance();
    // A new application instance gets the font again; a non-GUI application fails the cast and is
    // skipped.
    if (app != fontsSetFor && qobject_cast<const QGuiApplication*>(app) != nullptr) {
        fontsSetFor = app;
        // Starting from the current font keeps its size and style; only the families change.
        QFont ui = QGuiApplication::font();
        ui.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        QGuiApplication::setFont(ui);
    }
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
