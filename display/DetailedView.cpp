/*
 * Builds and drives the full-window voltammogram view. The constructor lays out fixed labels, the
 * readings box, the pointer readout, the plot and two analysis commands, leaves most of them
 * hidden until data arrives, and hides the view itself. showReadings fills the readings box from a
 * run's state and showPointer fills the readout. showRun keeps the run that the keyboard cursor
 * steps along and passes it to the theory and profiles windows if they already exist. theoryWindow
 * and profilesWindow create those windows lazily and give them the kept run at once.
 * setCursorPoint and keyPressEvent share cursor_ and run_, and neither moves the cursor until
 * showRun has supplied a run.
 */
#include "display/DetailedView.h"

#include "display/LiveProfiles.h"
#include "display/Readings.h"
#include "display/TheoryPanel.h"
#include "display/Voltammogram.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/DrawingPanel.h"
#include "shell/Fonts.h"
#include "shell/HandCursor.h"
#include "shell/Layout.h"
#include "shell/NumberText.h"
#include "shell/UnitLabel.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace tarnix {

namespace {

// Left edge of the symbol column in the readings box; the subscripts, the 0.058/n fraction and the
// verdict line up on it.
constexpr int SymbolLeft = 120;
// The view fills the simulator window's client area (7200 high), from its
// place 15 above and left of it.
constexpr int ViewHeight = 7200 + 15;
// Left edge of the value column in the readings box; each unit label sits 600 further right.
constexpr int ValueLeft = 1080;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The keyboard cursor's mark: a small ring on the point, drawn over the plot and
// transparent to the pointer, so a click still goes to the plot.
class CursorMark : public QWidget {
public:
    // Stays hidden until setCursorPoint places it on a point.
    explicit CursorMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("CursorMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(15, 15);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(MarkerOrange, 2));
        // The ring is inset 2 on every side so the 2-wide pen stays inside the 15 by 15 widget.
        p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

} // namespace

DetailedView::DetailedView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZoomVolta"));
    paintBackground(this, LightGrey);
    place(this, -15, -15, 9495, ViewHeight);

    makeTitle(this, QStringLiteral("Label10"), QStringLiteral("Cyclic Voltammogram"), 0, 0, 9495,
              375, controlFont(12, true));
    // The current-axis labels start at 0 and setCurrentAxis rewrites them; the potential labels
    // are handed out through accessors for other code to fill.
    maxCurrent_ = makeLabel(this, QStringLiteral("LablMaxCurrent(1)"), QStringLiteral("0"), 2520,
                            480, 675, 255, controlFont(), Qt::black, Qt::AlignRight);
    minCurrent_ = makeLabel(this, QStringLiteral("LablMinCurrent(1)"), QStringLiteral("0"), 2520,
                            5430, 675, 255, controlFont(), Qt::black, Qt::AlignRight);
    maxVolt_ = makeLabel(this, QStringLiteral("LablMaxVolt(2)"), QStringLiteral("0"), 3240, 5640,
                         435, 255);
    minVolt_ = makeLabel(this, QStringLiteral("LablMinVolt(2)"), QStringLiteral("0"), 8880, 5640,
                         435, 255, controlFont(), Qt::black, Qt::AlignRight);
    makeLabel(this, QStringLiteral("Label29"), QStringLiteral("Potential (V)"), 5640, 5640, 0, 0,
              controlFont(9.75, true));
    makePicture(this, QStringLiteral("Image3"), QStringLiteral(":/display/AxisCurrent.svg"), 2880,
                2400, QStringLiteral("Current (\u00b5A)"));

    // The pointer readout shows from the first pointer movement on, so an
    // empty readout is neither on screen nor on the printout.
    readout_ = {
        makeLabel(this, QStringLiteral("Label8"), QStringLiteral("Current ="), 360, 4560),
        // The values stand a space right of the longer caption.
        currentCap_ = makeLabel(this, QStringLiteral("CurrentCap"), QString(), 1125, 4560),
        // The readout is a current in microamperes.
        makeLabel(this, QStringLiteral("unitCurr"), QStringLiteral("\u00b5A"), 2160, 4560),
        makeLabel(this, QStringLiteral("Label61"), QStringLiteral("Potential ="), 240, 4920),
        potentialCap_ = makeLabel(this, QStringLiteral("PotentialCap"), QString(), 1125, 4920),
        makeLabel(this, QStringLiteral("unitPot"), QStringLiteral("V"), 2280, 4920)};
    for (QLabel* l : readout_) {
        l->hide();
    }
    makeLabel(this, QStringLiteral("Label60"), QStringLiteral("Click on Graph to go back."), 4440,
              6000, 0, 0, controlFont(13.5), Navy);
    print_ = makeCommand(this, QStringLiteral("PrintForm"), QStringLiteral("Print Scan"), 8280,
                         5880, 615, 615, controlFont(9.75, true), false);
    // Word wrap lets the caption break over two lines inside the 615-square command.
    print_->setWordWrap(true);

    details_ = makePanel(this, QStringLiteral("DetailsBox"), LightGrey, 90, 600, 2685, 3795);
    auto* frame = new QFrame(details_);
    frame->setFrameShape(QFrame::Box);
    place(frame, 0, 0, 2685, 3795);
    makeTitle(details_, QStringLiteral("Label"), QStringLiteral("Details"), 0, 0, 2685, 375,
              controlFont(12, true));
    // Each row has its own top; reading returns the value and unit labels that setReading later
    // fills.
    ipc_ = reading("lablipc", "unitIpc", 480, QStringLiteral("i"), QStringLiteral("pc"));
    ipa_ = reading("lablipa", "unitIpa", 810, QStringLiteral("i"), QStringLiteral("pa"));
    epc_ = reading("lablEpc", "unitEpc", 1170, QStringLiteral("E"), QStringLiteral("pc"));
    epa_ = reading("lablEpa", "unitEpa", 1485, QStringLiteral("E"), QStringLiteral("pa"));
    // The formal potential E°′, one symbol with its own degree and prime.
    eo_ = reading("lablEO", "unitE", 1965, QStringLiteral("E\u00b0\u2032"), QString());
    ep_ = reading("lablEP", "unitDelta", 2355, QStringLiteral("\u0394E"), QStringLiteral("p"));
    // 0.058 over a line over n.
    const QFont serif = screenFont(TimesNewRoman, 11);
    makeLabel(details_, QStringLiteral("Label58"), QStringLiteral("0.058"), SymbolLeft, 2850 - 150,
              0, 0, serif);
    auto* bar = new QFrame(details_);
    bar->setObjectName(QStringLiteral("Line1"));
    bar->setFrameShape(QFrame::HLine);
    // The fraction bar lies between the 0.058, drawn 150 above the row's top, and the n, drawn 105
    // below it.
    place(bar, SymbolLeft, 2850 + 90, 480, 30);
    makeLabel(details_, QStringLiteral("Label59"), QStringLiteral("n"), SymbolLeft + 180,
              2850 + 105, 0, 0, serif);
    makeLabel(details_, QStringLiteral("Label57"), QStringLiteral("="), 780, 2850, 0, 0, serif);
    // This row is built by hand because its symbol is the fraction above, but its value and unit
    // layout matches reading's, so setReading fills it like the others.
    tep_ = {
        makeLabel(details_, QStringLiteral("lablTEp"), QStringLiteral("value"), ValueLeft, 2850),
        makeLabel(details_, QStringLiteral("Unitn"), QString(), ValueLeft + 600, 2850)};
    // Empty until a verdict applies.
    verdict_ = makeLabel(details_, QStringLiteral("lablreaction"), QString(), SymbolLeft, 3300,
                         2445, 375, controlFont(8.25, true), Navy);
    details_->hide();

    plot_ = new DrawingPanel(this);
    plot_->setObjectName(QStringLiteral("Plot(1)"));
    place(plot_, 3240, 480, 6075, 5130);
    setHandCursor(plot_);
    // As a child of the plot, the mark is moved in the plot's pixel coordinates that toPixel
    // returns.
    cursorMark_ = new CursorMark(plot_);

    // Beyond the readings, each in a window of its own.
    theoryCommand_ =
        makeCommand(this, QStringLiteral("TheoryCommand"), QStringLiteral("Theory beside the run"),
                    240, 5400, 2535, 375, controlFont(9.75, true), false);
    profilesCommand_ = makeCommand(this, QStringLiteral("ProfilesCommand"),
                                   QStringLiteral("Concentration Profiles"), 240, 5880, 2535, 375,
                                   controlFont(9.75, true), false);
    // Each command creates its window on first click, then shows it and raises it; the profiles
    // window is also made the active window.
    connect(theoryCommand_, &ClickLabel::clicked, this, [this] {
        TheoryPanel* w = theoryWindow();
        w->show();
        w->raise();
    });
    connect(profilesCommand_, &ClickLabel::clicked, this, [this] {
        LiveProfiles* w = profilesWindow();
        w->show();
        w->raise();
        w->activateWindow();
    });
    theoryCommand_->hide();
    profilesCommand_->hide();
    cycleLegend_ = makeLabel(this, QStringLiteral("CycleLegend"), QString(), 240, 6390, 2535, 540,
                             controlFont(9));
    cycleLegend_->setTextFormat(Qt::RichText);
    cycleLegend_->setWordWrap(true); // four cycles take two lines
    cycleLegend_->hide();
    hide();
}

// A row of the readings box: symbol with its subscript, "=", value and unit.
DetailedView::Reading DetailedView::reading(const char* value, const char* unit, int top,
                                            const QString& symbol, const QString& subscript) {
    const QFont serif = screenFont(TimesNewRoman, 11);
    // Symbol and "=" sit 30 above the value's top. The subscript starts where the symbol's text
    // ends, 90 lower and in a smaller face.
    auto* s = makeLabel(details_, QString(), symbol, SymbolLeft, top - 30, 0, 0, serif);
    makeLabel(details_, QString(), subscript, SymbolLeft + widthOf(s), top + 60, 0, 0,
              screenFont(TimesNewRoman, 8));
    makeLabel(details_, QString(), QStringLiteral("="), 780, top - 30, 0, 0, serif);
    // Only the value and unit labels get the given object names and are returned; symbol,
    // subscript and "=" never change after this.
    return {makeLabel(details_, QLatin1String(value), QStringLiteral("value"), ValueLeft, top),
            makeLabel(details_, QLatin1String(unit), QString(), ValueLeft + 600, top)};
}

// The unit label takes its text and size first, and the value is then written with that unit label
// passed alongside it.
void DetailedView::setReading(const Reading& r, const std::string& s, const QString& unit) {
    setAutoSizeText(r.unit, unit);
    setValueText(r.value, text(s), r.unit);
}

void DetailedView::showReadings(const SimulatorState& s) {
    const double epa = s.AnodPeakPotential[1];
    const double epc = s.CathPeakPotential[1];
    const QString volts = QStringLiteral("V");
    const QString microamperes = QStringLiteral("\u00b5A"); // peak currents are shown in µA
    setReading(epa_, potentialText(epa), volts);
    setReading(epc_, potentialText(epc), volts);
    setReading(ipa_, peakCurrentText(s.AnodPeakCurrent[1]), microamperes);
    setReading(ipc_, peakCurrentText(s.CathPeakCurrent[1]), microamperes);
    // E°′ is the midpoint of the two peak potentials and ΔEp their difference: epc 0.20 V and epa
    // 0.26 V give 0.23 V and 0.06 V.
    setReading(eo_, potentialText((epc + epa) / 2), volts);
    setReading(ep_, potentialText(epa - epc), volts);
    // The theoretical ΔEp is 0.058 V divided by the electron count: for NumElectrons 2 it shows
    // 0.029 V.
    setReading(tep_, potentialText(0.058 / s.NumElectrons), volts);
    // No verdict when neither rule applies: an earlier run's verdict would be wrong here.
    const auto v = judge(s);
    verdict_->setText(v ? QLatin1String(verdictText(*v)) : QString());
    details_->show();
}

void DetailedView::hideReadings() {
    details_->hide();
}

void DetailedView::showPointer(double x, double y) {
    // readout_[2] and readout_[5] are the µA and V unit labels, by their order in the
    // constructor's list. x is the negated potential, so it is negated back for display.
    setValueText(currentCap_, text(pointerCurrentText(y)), readout_[2]);
    setValueText(potentialCap_, text(potentialText(-x)), readout_[5]);
    for (QLabel* l : readout_) {
        l->show();
    }
}

void DetailedView::showRun(const SimulatorState& s) {
    // Only the address is kept, so the state must outlive the view; forgetRun clears it.
    run_ = &s;
    // The cursor starts over with no point chosen, and its mark stays hidden until a key or the
    // profiles window picks a point.
    cursor_ = -1;
    cursorMark_->hide();
    theoryCommand_->show();
    profilesCommand_->show();
    QString legend;
    // At most four cycles get a legend entry: a square in the cycle's trace colour and its number,
    // joined by non-breaking spaces.
    for (int c = 0; c < static_cast<int>(s.Ncycles) && c < 4; ++c) {
        legend += QStringLiteral("<span style=\"color:%1\">\u25a0</span>&nbsp;Cycle&nbsp;%2 ")
                      .arg(cycleColours()[static_cast<std::size_t>(c)].name())
                      .arg(c + 1);
    }
    // trimmed drops the space that follows the last entry.
    cycleLegend_->setText(legend.trimmed());
    cycleLegend_->show();
    // Focus moves to the plot only when the view is on screen and focus is not already inside it,
    // so a focused control in the view keeps focus.
    if (isVisible() && !isAncestorOf(QApplication::focusWidget())) {
        plot_->setFocus(); // the arrow keys step along the curve at once
    }
    if (theory_) {
        theory_->showRun(s);
    }
    if (profiles_) {
        profiles_->showRun(s);
    }
}

TheoryPanel* DetailedView::theoryWindow() {
    if (!theory_) {
        theory_ = new TheoryPanel(this);
        // A window created after showRun shows the current run at once; an earlier one gets each
        // run from showRun.
        if (run_) {
            theory_->showRun(*run_);
        }
    }
    return theory_;
}

LiveProfiles* DetailedView::profilesWindow() {
    if (!profiles_) {
        profiles_ = new LiveProfiles(this);
        // The cursor of the large voltammogram follows the point the profiles show.
        connect(profiles_, &LiveProfiles::pointChanged, this, [this](int c, int p) {
            if (run_ && isVisible()) {
                setCursorPoint(c * static_cast<int>(run_->PointsPerCycle) + p - 1);
            }
        });
        if (run_) {
            profiles_->showRun(*run_);
        }
    }
    return profiles_;
}

void DetailedView::setCursorPoint(int k) {
    if (!run_) {
        return;
    }
    // Indexes run through all cycles in sweep order. With 3 cycles of 400 points, last is 1199,
    // and any k outside 0 to last is clamped.
    const int perCycle = static_cast<int>(run_->PointsPerCycle);
    const int last = static_cast<int>(run_->Ncycles) * perCycle - 1;
    cursor_ = std::clamp(k, 0, last);
    // The flat index splits into a 0-based cycle and a 1-based point, the layout used to read
    // Potential and Current: 805 at 400 per cycle is cycle 2, point 6.
    const int c = cursor_ / perCycle;
    const int p = cursor_ % perCycle + 1;
    const double x = -run_->Potential[c][p];
    const double y = run_->Current[c][p];
    showPointer(x, y);
    const QPointF at = plot_->toPixel(x, y);
    // Subtracting half the mark's size centres the ring on the rounded pixel.
    cursorMark_->move(static_cast<int>(std::lround(at.x())) - cursorMark_->width() / 2,
                      static_cast<int>(std::lround(at.y())) - cursorMark_->height() / 2);
    cursorMark_->show();
    cursorMark_->raise();
}

void DetailedView::keyPressEvent(QKeyEvent* e) {
    if (!run_) {
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left:
        // With no point chosen, Left starts at 0; at 0 it asks for -1, which clamps back to 0.
        setCursorPoint(cursor_ < 0 ? 0 : cursor_ - 1);
        break;
    case Qt::Key_Right:
        setCursorPoint(cursor_ + 1);
        break;
    case Qt::Key_Home:
        setCursorPoint(0);
        break;
    case Qt::Key_End:
        // An index past the end, which setCursorPoint clamps down to the last point whenever the
        // run has fewer points than that.
        setCursorPoint(1 << 20);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void DetailedView::setCurrentAxis(double scale) {
    // scale is in mA and the labels in µA, hence the factor 1000: 0.05 gives -50 at the bottom and
    // 50 at the top.
    minCurrent_->setText(axisText(-scale * 1000, "####.#"));
    maxCurrent_->setText(axisText(scale * 1000, "####.#"));
}

} // namespace tarnix
