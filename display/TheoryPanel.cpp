/*
 * Words a TheoryReport from the core as a regime sentence and a table of rows, then shows them in
 * a separate window. Each row holds a quantity, its simulated and theoretical values, their
 * difference and an explanatory sentence. theoryLines builds the rows in a fixed order: forward
 * peak current, peak and half-peak potentials, peak separation, return-over-forward ratio, kinetic
 * parameters, then charging current. Cells keep the em dash and "does not apply" unless the report
 * supplies the value, and mechanisms of Family::Other get only simulated values with one shared
 * reason. showRun recomputes the report from the simulator state and refills the table, and an
 * event filter re-fits row heights whenever the table's width changes.
 */
#include "display/TheoryPanel.h"

#include "shell/Controls.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace tarnix {

namespace {

const char* const Missing = "\u2014"; // an em dash: the run has no such value

// Formats with a fixed number of decimals.
std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // The text starts with "-" and contains only '-', '0' and '.': -0.0004 at one decimal gives
    // "-0.0", which becomes "0.0".
    if (s.rfind("-", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos) {
        s.erase(0, 1); // no "-0.0"
    }
    return s;
}

// A number with three significant digits, in plain decimals where that reads well.
std::string significant(double v) {
    char buf[64];
    const double a = std::abs(v);
    // Exponent form is used for nonzero magnitudes below 0.01 or from 1e5 up: 0.005 gives
    // "5.00e-03". Otherwise %.3g gives three significant digits, so 12.345 gives "12.3".
    if (a != 0 && (a < 0.01 || a >= 1e5)) {
        std::snprintf(buf, sizeof buf, "%.2e", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.3g", v);
    }
    return buf;
}

std::string microamperes(double mA) {
    // Below 10 µA two decimals are shown, otherwise one: 0.0034 mA gives "3.40 µA" and 0.025 mA
    // gives "25.0 µA".
    return fixed(mA * 1000, std::abs(mA * 1000) < 10 ? 2 : 1) + " \u00b5A";
}
std::string volts(double v) {
    return fixed(v, 3) + " V";
}
std::string millivolts(double v) {
    return fixed(v * 1000, 0) + " mV";
}

std::string percentText(double simulated, double theory) {
    // The deviation from theory is taken relative to theory: 0.0105 against 0.01 gives +5.0 %.
    const double pct = 100 * (simulated - theory) / theory;
    // A "+" is prepended only for non-negative values, since fixed already writes "-". A pct of
    // -0.01 prints as "0.0 %" with no sign.
    return (pct >= 0 ? "+" : "") + fixed(pct, 1) + " %";
}
std::string signedMillivolts(double d) {
    return (d >= 0 ? "+" : "") + fixed(d * 1000, 0) + " mV";
}

// NaN and infinities are treated as a value the run or theory lacks.
bool known(double v) {
    return std::isfinite(v);
}

// A step of 0.002 V reads "points are 2 mV apart, so a peak is located within 1 mV."
std::string stepNote(double step) {
    return "points are " + millivolts(step) + " apart, so a peak is located within " +
           millivolts(step / 2) + ".";
}

// Holds a reference to a report quantity, so the loop below can tell peak from half-peak by
// address.
struct Words {
    const Quantity& q;
    const char* name;
};

} // namespace

std::string regimeSentence(const TheoryReport& t) {
    // Returns before Λ is formatted; no regime sentence is given for Family::Other.
    if (t.family == Family::Other) {
        return "This mechanism has more than one electron transfer: the theory of a single "
               "couple does not apply to its waves, so only what applies is shown.";
    }
    const std::string lambda = "\u039b = " + significant(t.lambda);
    switch (t.regime) {
    case Regime::Reversible:
        return "Reversible electron transfer (" + lambda +
               ", 15 or more): the electrode keeps the surface concentrations at equilibrium "
               "(Nernst) at this scan rate.";
    case Regime::QuasiReversible:
        return "Quasi-reversible electron transfer (" + lambda +
               ", between 15 and 0.001 for \u03b1 = 0.5): the transfer runs both ways but cannot "
               "keep up "
               "with the sweep, so the peaks move apart and flatten.";
    case Regime::Irreversible:
        return "Irreversible electron transfer (" + lambda +
               "): the back reaction is negligible and the peaks lie far beyond E\u00b0\u2032.";
    }
    // Reached only for a regime value outside the three cases.
    return {};
}

std::vector<TheoryLine> theoryLines(const TheoryReport& t) {
    std::vector<TheoryLine> lines;
    const double step = t.potentialStep;
    const bool other = t.family == Family::Other;
    const std::string otherWhy =
        "Theory for a single electron transfer says nothing about this mechanism's waves.";

    // Peak current.
    {
        // An irreversible run is compared with the irreversible peak formula; the other regimes
        // are compared with the reversible one.
        const Quantity& q =
            t.regime == Regime::Irreversible ? t.irreversiblePeakCurrent : t.reversiblePeakCurrent;
        // Defaults: no simulated value, no theory, no difference, and the Other-mechanism reason.
        // Later steps overwrite only what applies.
        TheoryLine l{"Forward peak current", Missing, DoesNotApply, "", otherWhy};
        if (known(q.simulated)) {
            l.simulated = microamperes(q.simulated);
        }
        if (!other && q.applies) {
            const char* law = t.regime == Regime::Irreversible
                                  ? "the irreversible peak (0.4958)"
                                  : "Randles\u2013\u0160ev\u010d\u00edk";
            l.theory = microamperes(q.theory);
            if (known(q.simulated)) {
                l.simulated = microamperes(q.simulated);
                l.difference = percentText(q.simulated, q.theory);
                // A simulated 0.0095 mA against 0.01 mA gives pct = -5, so the sentence says "5.0
                // % below".
                const double pct = 100 * (q.simulated - q.theory) / q.theory;
                l.sentence = "The simulated forward peak is " + fixed(std::abs(pct), 1) + " % " +
                             (pct < 0 ? "below " : "above ") + law + "; ";
                // The second clause names the likeliest cause of the gap. Quasi-reversible runs
                // point at the irreversible value, runs with a background point at the charging
                // current, and all others point at the potential step.
                if (t.regime == Regime::QuasiReversible) {
                    l.sentence += "a slow electron transfer lowers the peak towards " +
                                  microamperes(t.irreversiblePeakCurrent.theory) +
                                  ", the irreversible value.";
                } else if (t.background) {
                    l.sentence += "the charging current adds to it.";
                } else {
                    l.sentence += "the " + millivolts(step) +
                                  " potential step limits how exactly a peak is located.";
                }
            } else {
                l.sentence = "The run shows no forward peak inside its potential window.";
            }
        }
        lines.push_back(l);
    }
    // Peak and half-peak potentials.
    for (const Words& w : {Words{t.peakPotential, "Forward peak potential"},
                           Words{t.halfPeakPotential, "Half-peak potential"}}) {
        // The same defaults as the peak-current row apply.
        TheoryLine l{w.name, Missing, DoesNotApply, "", otherWhy};
        if (known(w.q.simulated)) {
            l.simulated = volts(w.q.simulated);
        }
        if (!other) {
            if (w.q.applies && known(w.q.theory)) {
                l.theory = volts(w.q.theory);
                if (known(w.q.simulated)) {
                    // A simulated 0.245 V against a theoretical 0.228 V gives d = 0.017, shown as
                    // "+17 mV".
                    const double d = w.q.simulated - w.q.theory;
                    l.difference = signedMillivolts(d);
                    l.sentence = std::string("The simulated ") +
                                 (&w.q == &t.peakPotential ? "peak" : "half-peak point") +
                                 " lies " + millivolts(std::abs(d)) + " from theory; " +
                                 (&w.q == &t.peakPotential
                                      ? stepNote(step)
                                      : std::string("it is read between two points, so the step "
                                                    "matters less."));
                } else {
                    l.sentence = "The run shows no forward peak to compare.";
                }
            } else {
                // Reached when the quantity does not apply or has no finite theory. Any regime
                // other than quasi-reversible gets the k° = 0 sentence.
                l.sentence = t.regime == Regime::QuasiReversible
                                 ? "A quasi-reversible peak potential has no simple formula: it "
                                   "depends on \u039b and \u03b1 through working curves."
                                 : "No electron transfer at all (k\u00b0 = 0): no peak to expect.";
            }
        }
        lines.push_back(l);
    }
    // Peak separation.
    {
        const Quantity& q = t.peakSeparation;
        TheoryLine l{"Peak separation \u0394Ep", Missing, DoesNotApply, "", otherWhy};
        if (known(q.simulated)) {
            l.simulated = millivolts(q.simulated);
        }
        if (!other) {
            if (q.applies && known(q.theory)) {
                l.theory = millivolts(q.theory);
                // The sentence source depends on the regime. Reversible runs cite 57 mV/n. Other
                // runs with a finite ψ of 0.1 or more cite Nicholson's working curve; the rest
                // describe two irreversible waves.
                const char* source =
                    t.regime == Regime::Reversible
                        ? "A reversible couple gives 57 mV/n at 25 \u00b0C, a little more when the "
                          "switch is near the wave"
                        : (std::isfinite(t.psi) && t.psi >= 0.1
                               ? "Nicholson's working curve turns \u03c8 into this separation"
                               : "Both peaks are irreversible waves, each beyond E\u00b0\u2032");
                if (known(q.simulated)) {
                    l.difference = signedMillivolts(q.simulated - q.theory);
                    l.sentence = std::string(source) +
                                 "; the run's peaks are two sampled points, "
                                 "so the separation is good to one step (" +
                                 millivolts(step) + ").";
                } else {
                    l.sentence = std::string(source) + "; the run shows no return peak.";
                }
            } else {
                l.sentence = "The return peak of an electron transfer this slow is not described "
                             "here.";
            }
        }
        lines.push_back(l);
    }
    // Return over forward peak.
    {
        const Quantity& q = t.peakRatio;
        TheoryLine l{"Return / forward peak", Missing, DoesNotApply, "", otherWhy};
        if (known(q.simulated)) {
            l.simulated = fixed(q.simulated, 2);
        }
        if (!other) {
            if (q.applies && known(q.theory)) {
                l.theory = fixed(q.theory, 2);
                if (known(q.simulated)) {
                    // The ratio difference is shown with two decimals and an explicit "+" when
                    // non-negative.
                    l.difference =
                        (q.simulated - q.theory >= 0 ? "+" : "") + fixed(q.simulated - q.theory, 2);
                }
                // The following-reaction sentence needs a positive kτ; otherwise the product is
                // described as returning in full.
                l.sentence = t.family == Family::FollowingReaction && t.kTau > 0
                                 ? "The following reaction (k\u03c4 = " + significant(t.kTau) +
                                       ") removes part of the product before it can return "
                                       "(Nicholson\u2013Shain); the return peak is read from the "
                                       "extrapolated forward decay."
                                 : "Nothing removes the product, so all of it can return: equal "
                                   "peaks, the return one read from the extrapolated forward "
                                   "decay.";
            } else {
                // The fast-following-reaction explanation is given only for a reversible
                // following-reaction run; everything else is blamed on slow transfer.
                l.sentence = t.family == Family::FollowingReaction && t.regime == Regime::Reversible
                                 ? "The following reaction is so fast that no return peak is "
                                   "left to measure."
                                 : "Reading the return peak this way assumes waves of "
                                   "reversible shape; this electron transfer is too slow for it.";
            }
        }
        lines.push_back(l);
    }
    // Kinetic parameters.
    if (!other) {
        lines.push_back({"Matsuda\u2013Ayabe \u039b", Missing, significant(t.lambda), "",
                         "Compares the electron transfer (k\u00b0) with the sweep: 15 or more is "
                         "reversible, below 0.001 (for \u03b1 = 0.5) irreversible."});
        lines.push_back({"Nicholson \u03c8", Missing, significant(t.psi), "",
                         "The same comparison as Nicholson defines it; from 20 down to 0.1 it "
                         "sets the peak separation."});
        // The kτ row appears only for a following reaction.
        if (t.family == Family::FollowingReaction) {
            lines.push_back({"Kinetic parameter k\u03c4", Missing, significant(t.kTau), "",
                             "The rate constant times the time from E\u00bd to the switch: above "
                             "about 0.1 the following reaction shows in the return peak."});
        }
    } else {
        lines.push_back({"Matsuda\u2013Ayabe \u039b", Missing, DoesNotApply, "", otherWhy});
    }
    // Charging current.
    if (t.background) {
        // Both charging rows exist only with the background on and show theory values only.
        lines.push_back({"Charging plateau v\u00b7C\u00b7A", Missing,
                         microamperes(t.chargingPlateau.theory), "",
                         "Charging the double layer adds this current on every sweep; it "
                         "changes sign at each turn."});
        // The time constant is multiplied by 1000 before the "ms" label, so 0.0025 shows as "2.5
        // ms".
        lines.push_back({"Time constant R\u00b7C\u00b7A", Missing,
                         significant(t.chargingTimeConstant.theory * 1000) + " ms", "",
                         "After each turn the charging current settles to the plateau within a "
                         "few time constants."});
    } else {
        lines.push_back({"Charging current", Missing, DoesNotApply, "",
                         "The background current is off: no charging current in this run."});
    }
    return lines;
}

// Qt::Window makes the panel a top-level window even though it has a parent.
TheoryPanel::TheoryPanel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TheoryWindow"));
    setWindowTitle(QStringLiteral("Tarnix - Theory beside the run"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("What theory expects of this run"), this);
    title->setFont(controlFont(12, true));
    layout->addWidget(title);
    regime_ = new QLabel(this);
    regime_->setObjectName(QStringLiteral("TheoryRegime"));
    regime_->setWordWrap(true);
    regime_->setFont(controlFont(10));
    layout->addWidget(regime_);
    // The five columns follow TheoryLine's field order, which showRun relies on when filling
    // cells.
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("TheoryTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Quantity"), QStringLiteral("Simulated"),
                                       QStringLiteral("Theory"), QStringLiteral("Difference"),
                                       QStringLiteral("What it says")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(true);
    table_->setFont(controlFont(10));
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setFocusPolicy(Qt::NoFocus); // read-only: no current cell to mark
    QHeaderView* header = table_->horizontalHeader();
    // Every column fits its contents except the sentence column, which takes the remaining width.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    layout->addWidget(table_);
    // Rows grow with their sentences whenever the table, and with it the last column,
    // changes width.
    table_->installEventFilter(this);
    // This is the initial window size; the user can change it.
    resize(1000, 480);
}

bool TheoryPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == table_ && e->type() == QEvent::Resize) {
        // After the table has laid out its columns for the new width.
        QMetaObject::invokeMethod(table_, &QTableWidget::resizeRowsToContents,
                                  Qt::QueuedConnection);
    }
    // Every event is passed on, so the table still handles its own resize.
    return QWidget::eventFilter(watched, e);
}

void TheoryPanel::showRun(const SimulatorState& s) {
    // The report is recomputed from the state on each call; nothing from a previous run is kept.
    const TheoryReport t = theoryOfRun(s);
    regime_->setText(QString::fromStdString(regimeSentence(t)));
    const auto lines = theoryLines(t);
    table_->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
        const TheoryLine& l = lines[static_cast<std::size_t>(r)];
        const std::string cells[] = {l.quantity, l.simulated, l.theory, l.difference, l.sentence};
        for (int c = 0; c < 5; ++c) {
            // setItem hands the new item to the table, which discards the item it replaces.
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            // The three value columns are right-aligned; the quantity and sentence columns are
            // left-aligned.
            item->setTextAlignment(
                Qt::Alignment(c >= 1 && c <= 3 ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
    // The stretch mode is set again after resizing columns to their contents, so the sentence
    // column keeps filling the width.
    table_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    // Rows are sized after the column widths are settled, so wrapped sentences get their full
    // height.
    table_->resizeRowsToContents();
}

} // namespace tarnix
