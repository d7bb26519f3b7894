#include "workbench/PrintedSummary.h"

#include "shell/Controls.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/UnitLabel.h"
#include "workbench/ParameterTable.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace tarnix {

PrintedSummary::PrintedSummary(QWidget* window) : rows_(parameterControls().size()) {
    // It starts right under the detailed view's potential axis row, so the
    // printout keeps the axis values and title of the voltammogram.
    // It spans the window and reaches down to the bottom of the window as
    // printed, so the page shows no band of the window's background.
    panel_ = makePanel(window, QStringLiteral("WinPrintParameters"), Qt::white, 0, 5865, 9480,
                       10125 - 5865);
    QWidget* p = panel_;
    makeTitle(p, QStringLiteral("Label32"), QStringLiteral("Parameters"), 0, 0, 9480, 255,
              controlFont(8.25, true));
    // The summary's columns are narrow: its labels use the narrow cut of the
    // sans-serif face. A value stands at its place, or on its caption's row
    // right of the caption where it would touch it; its unit keeps its row.
    const QFont narrow = screenFont(QStringLiteral("Liberation Sans Narrow"), 8.25);
    auto label = [&](const PlacedText& t, int left, int top) {
        return makeLabel(p, QLatin1String(t.name), QString::fromUtf8(t.text), left, top, 0, 0, narrow);
    };
    // A caption and its value; returns the value's label.
    auto summaryRow = [&](const PlacedText& caption, const PlacedText& value) {
        QLabel* c = label(caption, caption.at.left, caption.at.top);
        const bool touches = value.at.top < topOf(c) + heightOf(c);
        const int clear = leftOf(c) + widthOf(c) + 60;
        return label(value, touches ? std::max(value.at.left, clear) : value.at.left,
                     touches ? topOf(c) : value.at.top);
    };
    const auto rows = parameterControls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const ParameterControl& c = rows[row];
        if (c.printedCaption.name == nullptr) {
            continue;
        }
        Row& w = rows_[row];
        w.value = summaryRow(c.printedCaption, c.printedValue);
        if (c.printedUnit.name != nullptr) {
            w.unit = label(c.printedUnit, c.printedUnit.at.left, topOf(w.value));
        }
        if (c.printedSquared.name != nullptr) {
            w.squared = makeLabel(p, QLatin1String(c.printedSquared.name),
                                  QString::fromUtf8(c.printedSquared.text), c.printedSquared.at.left,
                                  c.printedSquared.at.top, 0, 0,
                                  screenFont(QStringLiteral("Liberation Sans Narrow"), 6.75));
        }
        if (c.panel == ControlPanel::RateControls) {
            // The two choices follow the scan rate.
            PDirection = summaryRow({"Label66", "Scan Direction:", {120, 2520}},
                                    {"PDirection", "Positive", {960, 2640}});
            PBackground = summaryRow({"Label67", "Background:", {120, 3120}},
                                     {"PBackground", "Value", {1080, 3120}});
        }
    }
    panel_->hide();
}

void PrintedSummary::setValue(std::size_t row, const QString& text) {
    Row& w = rows_[row];
    if (w.value == nullptr) {
        return;
    }
    setValueText(w.value, text, w.unit);
    if (w.squared != nullptr) {
        placeAt(w.squared, leftOf(w.unit) + widthOf(w.unit) + 10, topOf(w.squared));
    }
}

void PrintedSummary::setDirection(const QString& text) {
    setAutoSizeText(PDirection, text);
}

void PrintedSummary::setBackground(const QString& text) {
    setAutoSizeText(PBackground, text);
}

} // namespace tarnix
