#pragma once
// The theory beside a run: a window with the table "quantity | simulated |
// theory | difference" and one plain sentence per line, and the regime of the
// electron transfer in words. The numbers come from the core (Theory.h); this
// file only words them.

#include "core/Theory.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QTableWidget;

namespace tarnix {

// One line of the table, as shown.
struct TheoryLine {
    std::string quantity;
    std::string simulated;  // "—" where the run has no such value
    std::string theory;     // "does not apply" where theory says nothing for this run
    std::string difference; // "" where there is nothing to compare
    std::string sentence;
};

inline constexpr const char* DoesNotApply = "does not apply";

std::vector<TheoryLine> theoryLines(const TheoryReport& t);
// The regime in words, one or two sentences.
std::string regimeSentence(const TheoryReport& t);

class TheoryPanel : public QWidget {
    Q_OBJECT
public:
    explicit TheoryPanel(QWidget* parent);
    // Fills the window from a finished run.
    void showRun(const SimulatorState& s);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* regime_ = nullptr;
    QTableWidget* table_ = nullptr;
};

} // namespace tarnix
