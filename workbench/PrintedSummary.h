#pragma once
// The printed parameter summary: a white panel under the detailed view that
// mirrors the parameter bars and the two choices, shown only while the
// window prints. Its rows are those of the parameter table that have a
// printed caption.

#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace tarnix {

class PrintedSummary {
public:
    // Built hidden on `window`.
    explicit PrintedSummary(QWidget* window);

    QWidget* widget() const { return panel_; }
    // The value of parameter-table row `row`, its unit moved behind it.
    void setValue(std::size_t row, const QString& text);
    void setDirection(const QString& text);
    void setBackground(const QString& text);

private:
    struct Row {
        QLabel* value = nullptr;
        QLabel* unit = nullptr;
        QLabel* squared = nullptr; // the unit's "2"
    };
    QWidget* panel_ = nullptr;
    std::vector<Row> rows_; // by row of the parameter table
    QLabel* PDirection = nullptr;
    QLabel* PBackground = nullptr;
};

} // namespace tarnix
