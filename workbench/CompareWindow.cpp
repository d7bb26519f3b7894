/*
 * Shows the runs of a RunHistory in a checkable list and draws the ticked ones as an overlay
 * chart, with a scan-rate study on a second tab. ticked_ holds one flag per run in the history's
 * order, newest first. rebuild refills the list from history_ and ticked_, and redraw turns the
 * ticked runs into new charts and colours each ticked row like its curve. The list's itemChanged
 * handler is how a tick reaches ticked_, and filling_ keeps the window's own list edits out of it.
 * The export and copy buttons only emit the window's signals.
 */
#include "workbench/CompareWindow.h"

#include "display/ChartStyle.h"
#include "display/RunCharts.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarnix {

namespace {

// Every chart view here gets the same minimum size, so the overlay and each study chart stay
// readable when the window shrinks.
QChartView* chartView(QWidget* parent, const char* name) {
    QChartView* view = newChartView(parent, QLatin1String(name), true);
    view->setMinimumSize(320, 240);
    return view;
}

// Shows `chart` in the view and lets the one it showed go.
void replaceChart(QChartView* view, QChart* chart) {
    // setChart does not delete the chart it replaces, so the old one is deleted here, after the
    // swap, so that the view never holds a deleted chart.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

// Converts the labels from runNames to QString, keeping the order runNames gives.
std::vector<QString> qtNames(const std::vector<const RunRecord*>& runs) {
    std::vector<QString> names;
    for (const std::string& n : runNames(runs)) {
        names.push_back(QString::fromStdString(n));
    }
    return names;
}

} // namespace

CompareWindow::CompareWindow(const RunHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history) {
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(QStringLiteral("Compare Runs"));
    resize(1040, 660);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* listTitle = new QLabel(QStringLiteral("Runs of this visit, newest first:"), this);
    left->addWidget(listTitle);
    runList_ = new QListWidget(this);
    runList_->setObjectName(QStringLiteral("RunList"));
    runList_->setMinimumWidth(230);
    left->addWidget(runList_, 1);
    auto* hint = new QLabel(QStringLiteral("Tick runs to overlay them. Drag over a chart to "
                                           "zoom in; Reset Zoom shows all again."),
                            this);
    hint->setWordWrap(true);
    left->addWidget(hint);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* bar = new QHBoxLayout;
    auto* showLabel = new QLabel(QStringLiteral("Show:"), this);
    bar->addWidget(showLabel);
    currentChoice_ = new QComboBox(this);
    currentChoice_->setObjectName(QStringLiteral("CurrentChoice"));
    currentChoice_->addItem(QStringLiteral("Current"));
    currentChoice_->addItem(QStringLiteral("Current / √v"));
    bar->addWidget(currentChoice_);
    auto* reset = new QPushButton(QStringLiteral("Reset Zoom"), this);
    reset->setObjectName(QStringLiteral("ResetZoom"));
    bar->addWidget(reset);
    bar->addStretch(1);
    // Each command button emits a window signal of the same meaning; the window does no exporting
    // or copying itself.
    const struct {
        const char* name;
        const char* caption;
        void (CompareWindow::*signal)();
    } commands[] = {
        {"CompareExportData", "Export Data…", &CompareWindow::exportData},
        {"CompareExportPicture", "Export Picture…", &CompareWindow::exportPicture},
        {"CompareCopyPicture", "Copy Picture", &CompareWindow::copyPicture},
        {"CompareCopyData", "Copy Data", &CompareWindow::copyData},
    };
    for (const auto& c : commands) {
        auto* b = new QPushButton(QString::fromUtf8(c.caption), this);
        b->setObjectName(QLatin1String(c.name));
        connect(b, &QPushButton::clicked, this, c.signal);
        bar->addWidget(b);
    }
    right->addLayout(bar);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("CompareTabs"));
    overlayView_ = chartView(tabs_, "OverlayChart");
    tabs_->addTab(overlayView_, QStringLiteral("Overlay"));
    auto* study = new QWidget(tabs_);
    study->setObjectName(QStringLiteral("StudyPage"));
    auto* studyLayout = new QVBoxLayout(study);
    auto* charts = new QHBoxLayout;
    currentView_ = chartView(study, "PeakCurrentChart");
    potentialView_ = chartView(study, "PeakPotentialChart");
    charts->addWidget(currentView_);
    charts->addWidget(potentialView_);
    studyLayout->addLayout(charts, 1);
    studyText_ = new QLabel(study);
    studyText_->setObjectName(QStringLiteral("StudySummary"));
    studyText_->setWordWrap(true);
    studyText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    studyLayout->addWidget(studyText_);
    tabs_->addTab(study, QStringLiteral("Scan-Rate Study"));
    right->addWidget(tabs_, 1);
    layout->addLayout(right, 1);

    // Maps a tick to ticked_ by row, which matches the history index because rebuild adds items in
    // history order. filling_ ignores the changes the window itself makes while filling the list
    // or setting icons; without it, redraw would re-enter itself.
    connect(runList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) {
            return;
        }
        const int row = runList_->row(item);
        if (row >= 0 && row < static_cast<int>(ticked_.size())) {
            ticked_[static_cast<std::size_t>(row)] = item->checkState() == Qt::Checked;
            redraw();
        }
    });
    // Switching between Current and Current / √v redraws the overlay at the other scale.
    connect(currentChoice_, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
    connect(reset, &QPushButton::clicked, this, &CompareWindow::resetZoom);
    // Ctrl+C copies the chart shown here, as Copy Picture does on the simulator.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &CompareWindow::copyPicture);
    // Every run starts ticked; rebuild then fills the list and draws.
    ticked_.assign(history_.size(), true); // the window opens with every run overlaid
    rebuild();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::runAdded() {
    // The new run is the newest, so its flag goes to the front to stay beside history_.runs()[0];
    // trimming the back keeps one flag per run.
    ticked_.push_front(true);
    while (ticked_.size() > history_.size()) {
        ticked_.pop_back();
    }
    rebuild();
}

void CompareWindow::rebuild() {
    // Pads with unticked flags when the history holds more runs than ticked_, so ticked_[k] below
    // stays in range.
    while (ticked_.size() < history_.size()) {
        ticked_.push_back(false);
    }
    std::vector<const RunRecord*> all;
    for (const RunRecord& r : history_.runs()) {
        all.push_back(&r);
    }
    const std::vector<QString> names = qtNames(all);
    // clear and each new item's check state fire itemChanged; filling_ makes the handler skip
    // them.
    filling_ = true;
    runList_->clear();
    for (std::size_t k = 0; k < all.size(); ++k) {
        auto* item = new QListWidgetItem(names[k], runList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked_[k] ? Qt::Checked : Qt::Unchecked);
        item->setForeground(QBrush(Qt::black));
    }
    filling_ = false;
    redraw();
}

std::vector<const RunRecord*> CompareWindow::tickedRuns() const {
    std::vector<const RunRecord*> runs;
    for (std::size_t k = 0; k < history_.size() && k < ticked_.size(); ++k) {
        if (ticked_[k]) {
            runs.push_back(&history_.runs()[k]);
        }
    }
    return runs;
}

std::vector<QString> CompareWindow::tickedNames() const {
    return qtNames(tickedRuns());
}

void CompareWindow::redraw() {
    const std::vector<const RunRecord*> runs = tickedRuns();
    const CurrentScale scale =
        currentChoice_->currentIndex() == 1 ? CurrentScale::PerRootScanRate : CurrentScale::Current;
    replaceChart(overlayView_, overlayChart(runs, tickedNames(), scale));
    // Each ticked run's colour marks its row in the list.
    int shown = 0;
    for (int row = 0; row < runList_->count(); ++row) {
        QListWidgetItem* item = runList_->item(row);
        // setIcon fires itemChanged, so filling_ is raised around it.
        filling_ = true;
        item->setIcon(QIcon());
        if (item->checkState() == Qt::Checked) {
            QPixmap swatch(14, 14);
            swatch.fill(curveColour(shown++));
            item->setIcon(QIcon(swatch));
        }
        filling_ = false;
    }

    // When scanRateStudy does not accept the ticked runs, the study charts become empty and the
    // label says what is needed.
    const auto study = scanRateStudy(runs);
    if (study) {
        replaceChart(currentView_, peakCurrentChart(*study));
        replaceChart(potentialView_, peakPotentialChart(*study));
        QString text;
        for (const QString& line : studySummary(*study)) {
            // Joins the summary lines with newlines and none before the first: lines a and b give
            // a, a newline, then b.
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        }
        studyText_->setText(text);
    } else {
        replaceChart(currentView_, new QChart);
        replaceChart(potentialView_, new QChart);
        studyText_->setText(QStringLiteral(
            "Tick two or more runs that differ in scan rate only (and find a peak) to see "
            "the peak current against √v with its line, and the peak potential against log v."));
    }
}

QChart* CompareWindow::overlay() const {
    return overlayView_->chart();
}

QChart* CompareWindow::peakCurrents() const {
    // Recomputes the study from the ticked runs instead of checking the view, so it is null
    // whenever redraw fell back to empty study charts.
    return scanRateStudy(tickedRuns()) ? currentView_->chart() : nullptr;
}

QChart* CompareWindow::peakPotentials() const {
    return scanRateStudy(tickedRuns()) ? potentialView_->chart() : nullptr;
}

std::vector<QString> CompareWindow::studyLines() const {
    const auto study = scanRateStudy(tickedRuns());
    return study ? studySummary(*study) : std::vector<QString>{};
}

QChart* CompareWindow::shownChart() const {
    // On the study tab without a study, this returns the overlay rather than the empty study
    // chart.
    return tabs_->currentIndex() == 1 && peakCurrents() != nullptr ? currentView_->chart()
                                                                   : overlay();
}

void CompareWindow::setTicked(int row, bool ticked) {
    // item is null for a row out of range, so nothing happens. Otherwise setCheckState fires
    // itemChanged, and the tick is stored and redrawn as if the user had clicked.
    if (QListWidgetItem* item = runList_->item(row)) {
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void CompareWindow::setPerRootScanRate(bool perRoot) {
    // Changing the index fires currentIndexChanged, which redraws.
    currentChoice_->setCurrentIndex(perRoot ? 1 : 0);
}

void CompareWindow::showStudy(bool study) {
    tabs_->setCurrentIndex(study ? 1 : 0);
}

void CompareWindow::resetZoom() {
    // Resets all three views, including those on the tab not shown.
    for (QChartView* v : {overlayView_, currentView_, potentialView_}) {
        v->chart()->zoomReset();
    }
}

} // namespace tarnix
