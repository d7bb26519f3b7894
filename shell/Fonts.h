#pragma once
// Fonts of the screens. The screens name "Times New Roman" and "MS Sans Serif";
// registerFontSubstitutions maps them to the metric-compatible Liberation
// fonts, so text keeps fitting its boxes.

#include <QFont>
#include <QString>

namespace tarnix {

inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");

// Also gives the application (menus, help windows) the screens' sans-serif
// family; call it once the application exists.
void registerFontSubstitutions();

// A font of the given family and size in points.
QFont screenFont(const QString& family, double points, bool bold = false, bool italic = false);

} // namespace tarnix
