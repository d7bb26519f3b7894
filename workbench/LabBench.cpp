/*
 * Wraps the simulator screen with a menu bar and a client area, and routes each menu command
 * either through a file dialog to a command that takes a path, or straight to the clipboard.
 * Finished runs come in through runFinished and are kept in history_, which the Compare Runs
 * window reads. runCleared and the screen's RunDone flag decide whether commands that need a run
 * may act. Opening an experiment replays its values through the screen's own controls before
 * copying the rest into the state. Every refusal or failure goes through message, which reuses one
 * box and records its text in lastMessage_.
 */
#include "workbench/LabBench.h"

#include "core/Catalogue.h"
#include "core/ControlRules.h"
#include "core/Experiment.h"
#include "display/DetailedView.h"
#include "display/LabReport.h"
#include "display/LiveProfiles.h"
#include "display/Printing.h"
#include "display/RunCharts.h"
#include "display/TheoryPanel.h"
#include "shell/About.h"
#include "shell/Layout.h"
#include "shell/ScrollBar.h"
#include "workbench/CompareWindow.h"
#include "workbench/SimulatorScreen.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <memory>

namespace tarnix {

namespace {

const QSize PictureSize(800, 560); // device-independent pixels of an exported chart
// "Save as PDF" of the Print Scan layout: one A4 page at a high printer's resolution.
constexpr int PdfResolution = 1200;
// Margin in millimetres on all four sides of the A4 page that printToPdf lays out.
constexpr double PdfMarginMm = 10;

// The suffix is converted with its explicit size, and .json files are offered beside it.
QString experimentFilter() {
    return QStringLiteral("Tarnix experiments (*%1 *.json);;All files (*)")
        .arg(QString::fromLatin1(ExperimentFileSuffix.data(),
                                 static_cast<qsizetype>(ExperimentFileSuffix.size())));
}

// An experiment file among the dropped URLs: the first local file.
QString droppedFile(const QMimeData* mime) {
    // A null mime or one without URLs yields an empty path, which callers read as nothing to open.
    if (mime == nullptr || !mime->hasUrls()) {
        return {};
    }
    // Non-local URLs are skipped and only the first local file counts. Its extension is not
    // checked here, so readExperimentFile reports a file it cannot read.
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

// Shows a window of its own in front of the others.
QWidget* inFront(QWidget* window) {
    // show, then raise and activate, so a window that was already open but hidden behind others
    // comes to the front.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

LabBench::LabBench(SimulatorScreen& screen) : QObject(&screen), screen_(screen) {
    setObjectName(QStringLiteral("LabBench"));
    // The screen's controls move into a client area below the menu bar; they
    // keep their places relative to it.
    area_ = new QWidget(&screen);
    area_->setObjectName(QStringLiteral("clientArea"));
    // Only direct children are moved; their own children travel with them.
    const QList<QWidget*> children =
        screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        // area_ is already a child of the screen and must not be reparented into itself. Top-level
        // windows parented to the screen stay where they are.
        if (w != area_ && !w->isWindow()) {
            // Geometry and visibility are read before setParent, because reparenting hides the
            // widget. Restoring visibility keeps controls that were hidden still hidden.
            const QRect g = w->geometry();
            const bool shown = !w->isHidden();
            w->setParent(area_);
            w->setGeometry(g);
            w->setVisible(shown);
        }
    }
    // buildMenus must come first, because menuHeight reads menuBar_. Before this call menuBar_ is
    // null.
    buildMenus();
    const int band = menuHeight();
    const int height = screen.height();
    menuBar_->setGeometry(0, 0, screen.width(), band);
    // The area keeps the screen's old height and the screen grows by the band. For example, a
    // 600-pixel screen under a 24-pixel bar gets its area at y = 24, 600 tall, and a fixed height
    // of 624.
    area_->setGeometry(0, band, screen.width(), height);
    screen.setFixedHeight(height + band);
    area_->show();
    // The filter handles resizes, drags and drops on the screen. setAcceptDrops is needed for drag
    // events to arrive at all.
    screen.installEventFilter(this);
    screen.setAcceptDrops(true);
}

LabBench::~LabBench() {
    // compare_ is a QPointer and reads null once the window is gone, and deleting null does
    // nothing.
    delete compare_;
}

int LabBench::menuHeight() const {
    return menuBar_->sizeHint().height();
}

void LabBench::buildMenus() {
    menuBar_ = new QMenuBar(&screen_);
    menuBar_->setObjectName(QStringLiteral("labMenuBar"));
    // Keeping the bar inside the window, even where the platform has a global menu, makes its
    // height part of the layout arithmetic above.
    menuBar_->setNativeMenuBar(false);
    // `slot` may be a member function or a lambda. A shortcut takes WindowShortcut context, so it
    // fires while the screen's window is active. The action is returned so that callers can keep
    // it.
    auto add = [&](QMenu* menu, const char* name, const QString& caption, auto slot,
                   QKeySequence key = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    add(file, "OpenExperiment", QStringLiteral("&Open Experiment…"),
        &LabBench::openExperimentDialog, QKeySequence::Open);
    add(file, "SaveExperiment", QStringLiteral("&Save Experiment…"),
        &LabBench::saveExperimentDialog, QKeySequence::Save);
    file->addSeparator();
    add(file, "ExportData", QStringLiteral("Export &Data…"), &LabBench::exportDataDialog);
    add(file, "ExportPicture", QStringLiteral("Export &Picture…"), &LabBench::exportPictureDialog);
    add(file, "LabReport", QStringLiteral("&Lab Report…"), &LabBench::reportDialog);
    file->addSeparator();
    add(file, "PrintWindow", QStringLiteral("P&rint…"), &LabBench::printDialog,
        QKeySequence::Print);
    file->addSeparator();
    add(
        file, "Quit", QStringLiteral("&Quit"), [this] { QApplication::closeAllWindows(); },
        QKeySequence::Quit);

    QMenu* edit = menuBar_->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    add(edit, "CopyPicture", QStringLiteral("&Copy Picture"), &LabBench::copyPicture,
        QKeySequence::Copy);
    add(edit, "CopyData", QStringLiteral("Copy &Data"), &LabBench::copyData);

    QMenu* view = menuBar_->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    add(view, "CompareRuns", QStringLiteral("&Compare Runs"), [this] { showCompare(); });
    view->addSeparator();
    theoryAction_ = add(view, "TheoryBesideTheRun", QStringLiteral("&Theory beside the run"),
                        [this] { showTheory(); });
    profilesAction_ = add(view, "ConcentrationProfiles", QStringLiteral("Concentration &Profiles"),
                          [this] { showProfiles(); });
    // Both stay disabled until runFinished enables them; runCleared disables them again.
    theoryAction_->setEnabled(false);
    profilesAction_->setEnabled(false);

    addHelpMenu(menuBar_, &screen_); // the user guide (F1) and About
    // The detailed view's voltammogram offers the commands that keep a run
    // on its own context menu too.
    if (auto* large = screen_.findChild<QWidget*>(QStringLiteral("Plot(1)"))) {
        large->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (const char* name :
             {"ExportData", "ExportPicture", "CopyPicture", "CopyData", "LabReport"}) {
            large->addAction(menuBar_->findChild<QAction*>(QLatin1String(name)));
        }
    }
    // The button the bar shows when its menus do not fit is a control too.
    if (auto* more = menuBar_->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("More menus"));
    }
}

bool LabBench::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &screen_) {
        switch (event->type()) {
        // The area takes the screen's height minus the bar. With the numbers above, 624 − 24
        // leaves it 600 tall again.
        case QEvent::Resize:
            // The screen sets its own height (while printing, for instance);
            // the client area follows, below the menu bar.
            area_->setGeometry(0, menuHeight(), screen_.width(), screen_.height() - menuHeight());
            menuBar_->setGeometry(0, 0, screen_.width(), menuHeight());
            break;
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            // The drag is accepted only when a local file is among the URLs; otherwise it falls
            // through and the drop is refused.
            if (!droppedFile(e->mimeData()).isEmpty()) {
                e->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(e->mimeData());
            if (!path.isEmpty()) {
                e->acceptProposedAction();
                // A file that cannot be read is reported by openExperiment, and the drop is still
                // consumed.
                openExperiment(path);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    // All other events, and events of other objects, take the default path.
    return QObject::eventFilter(watched, event);
}

void LabBench::runFinished() {
    // Each finished run is recorded as a snapshot of the state at this moment and added to the
    // visit's runs.
    history_.add(recordRun(screen_.state()));
    if (compare_ != nullptr) {
        compare_->runAdded();
    }
    // The detailed view has not seen this run yet. The flag becomes true only if an open theory or
    // profile window is refreshed below.
    viewHasRun_ = false;
    theoryAction_->setEnabled(true);
    profilesAction_->setEnabled(true);
    // Theory and profile windows left open follow the new run.
    for (const char* name : {"TheoryWindow", "ProfilesWindow"}) {
        const auto* w = screen_.detailedView()->findChild<QWidget*>(QLatin1String(name));
        if (w != nullptr && w->isVisible()) {
            // showRun is called once, even when both windows are open, because of the break.
            screen_.detailedView()->showRun(screen_.state());
            viewHasRun_ = true;
            break;
        }
    }
}

void LabBench::runCleared() {
    // Before buildMenus has run the actions are still null, and there is nothing to disable.
    if (theoryAction_ != nullptr) {
        theoryAction_->setEnabled(false);
        profilesAction_->setEnabled(false);
    }
}

DetailedView* LabBench::explainedView() {
    if (!screen_.screenState().RunDone) {
        return nullptr;
    }
    DetailedView* view = screen_.detailedView();
    // Opening the detailed view shows it the run; without that, the menu does, once.
    if (!viewHasRun_ && !view->isVisible()) {
        view->showRun(screen_.state());
        viewHasRun_ = true;
    }
    return view;
}

QWidget* LabBench::showTheory() {
    DetailedView* view = explainedView();
    return view != nullptr ? inFront(view->theoryWindow()) : nullptr;
}

QWidget* LabBench::showProfiles() {
    DetailedView* view = explainedView();
    return view != nullptr ? inFront(view->profilesWindow()) : nullptr;
}

void LabBench::message(const QString& title, const QString& text) {
    // The text is recorded before the box opens, so lastMessage reports it even while the box is
    // still showing.
    lastMessage_ = text;
    // The box is made on first use and again if it was destroyed, since messageBox_ is a QPointer.
    if (messageBox_ == nullptr) {
        messageBox_ = new QMessageBox(&screen_);
        messageBox_->setObjectName(QStringLiteral("LabBenchMessage"));
        messageBox_->setIcon(QMessageBox::Warning);
    }
    messageBox_->setWindowTitle(title);
    messageBox_->setText(text);
    // open() returns at once, so every command continues to its own return value.
    messageBox_->open();
}

bool LabBench::openExperiment(const QString& path) {
    const ExperimentReading read = readExperimentFile(path.toStdString());
    if (!read.ok()) {
        message(QStringLiteral("Open Experiment"),
                QStringLiteral("The experiment in %1 cannot be opened: %2.")
                    .arg(QFileInfo(path).fileName(), QString::fromStdString(read.error)));
        // On failure nothing is applied to the screen, and lastFolder_ keeps the folder it had.
        return false;
    }
    applyToScreen(*read.state);
    // The folder of the last file opened or saved becomes the starting folder of later dialogs.
    lastFolder_ = QFileInfo(path).absolutePath();
    return true;
}

// Sets every control as a student would, so that the bars, labels, diagram
// and printed summary show the experiment; then the state takes the values
// the controls cannot choose (a numerical method for a mechanism without
// reactions), so it holds exactly what the file says.
void LabBench::applyToScreen(const SimulatorState& r) {
    SimulatorScreen& s = screen_;
    s.selectMechanism(static_cast<int>(r.MechanismNumber));
    // Each value goes through its rule's toPosition, so the bar moves as a student's drag would. A
    // bar that is not found is skipped.
    auto bar = [&](const char* name, const BarRule& rule, double value) {
        if (auto* b = s.findChild<ScrollBar*>(QLatin1String(name))) {
            b->setValue(rule.toPosition(value));
        }
    };
    auto choose = [&](const char* name) {
        if (auto* b = s.findChild<QRadioButton*>(QLatin1String(name))) {
            // click() fires the same handlers a user's click would.
            b->click();
        }
    };
    bar("Eposlimbar", PotentialBarRule, r.Eposlim);
    bar("Eneglimbar", PotentialBarRule, r.Eneglim);
    bar("Einitbar", PotentialBarRule, r.Einit);
    bar("Ncyclesbar", NcyclesBarRule, r.Ncycles);
    bar("ratebar", RateBarRule, r.ScanRate);
    bar("tempbar", TempBarRule, r.Temperature);
    bar("diameterbar", DiameterBarRule, r.ElectrodeDiameter);
    bar("CapacitanceBar", CapacitanceBarRule, r.Capacitance);
    bar("Cellresbar", CellResBarRule, r.CellResistance);
    bar("DiffCoefbar", DiffCoefBarRule, r.SimDiffCoef);
    // Any direction above zero chooses positive; zero and negative choose negative.
    choose(r.ScanDirection > 0 ? "posdirect" : "negdirect");
    // Only exactly 1 turns the background on; any other value turns it off.
    choose(r.BackgroundOn == 1 ? "modebgndon" : "modebgnoff");
    // Entry 0 is empty so that the code can index the table directly; for example, code 3 clicks
    // "AlgRK4".
    static const char* const methods[] = {"",           "AlgFD",       "AlgAdapFD", "AlgRK4",
                                          "AlgAdapRK4", "AlgIntegral", "AlgCN"};
    const int code = static_cast<int>(r.Algorithm);
    // Codes outside 1 to 6, and any code for a mechanism without homogeneous reactions, leave the
    // choice to applyExperiment below.
    if (code >= 1 && code <= 6 && r.NumHomReactions > 0) {
        choose(methods[code]);
    }

    auto closeBox = [&](const char* command) {
        if (auto* c = s.findChild<QObject*>(QLatin1String(command))) {
            // The named command's "clicked" is invoked by name, as if it had been clicked; a
            // missing command is skipped.
            QMetaObject::invokeMethod(c, "clicked");
        }
    };
    // The entries are stored from index 1. Species_Click(k) must open the editor of species k + 1
    // before the shared bars write into it; for k = 0 they set SpeciesConc[1] and SpeciesDiff[1].
    for (int k = 0; k < r.NumSpecies; ++k) {
        s.Species_Click(k);
        bar("concbar", ConcBarRule, r.SpeciesConc[k + 1]);
        bar("diffbar", DiffBarRule, r.SpeciesDiff[k + 1]);
    }
    closeBox("ConcCommand");
    for (int j = 0; j < static_cast<int>(r.NumHet); ++j) {
        s.Emech_Click(j);
        bar("Potentialbar", FormalPotentialBarRule, r.FormalPotential[j + 1]);
        bar("Heterobar", HeteroBarRule, r.HetRate[j + 1]);
    }
    closeBox("emechcommand");
    for (int k = 0; k < static_cast<int>(r.NumHomRates); ++k) {
        s.Homkinrxn_Click(k);
        bar("homratebar", HomRateBarRule, r.HomRate[k + 1]);
    }
    closeBox("homratecommand");
    // Brings the signal panel back after the editors are closed.
    s.CommSigOpt_Click(0);
    // This runs after every control, so no value set through the controls overwrites what the file
    // says.
    applyExperiment(r, s.state());
    s.Clearit();
}

bool LabBench::saveExperiment(const QString& path) {
    // An empty string means the file was written; otherwise it holds the reason for the failure.
    const std::string failed = writeExperimentFile(path.toStdString(), screen_.state());
    if (!failed.empty()) {
        message(QStringLiteral("Save Experiment"),
                QStringLiteral("The experiment could not be saved in %1: %2.")
                    .arg(QFileInfo(path).fileName(), QString::fromStdString(failed)));
        return false;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
    return true;
}

bool LabBench::currentRun(RunRecord& run) {
    // Without a finished run the message explains why, and `run` is left untouched.
    if (!screen_.screenState().RunDone) {
        message(QStringLiteral("No Finished Run"),
                QStringLiteral("There is no finished run on the screen yet: click \"Run "
                               "Experiment\" first."));
        return false;
    }
    run = recordRun(screen_.state());
    return true;
}

QChart* LabBench::currentChart(const RunRecord& run) const {
    // A one-run overlay whose single series is named by runNames. The legend adds nothing for one
    // series, so it is hidden. Callers own the returned chart.
    QChart* chart = overlayChart({&run}, {QString::fromStdString(runNames({&run}).front())},
                                 CurrentScale::Current);
    chart->setTitle(QStringLiteral("Cyclic voltammogram, mechanism %1")
                        .arg(static_cast<int>(screen_.state().MechanismNumber)));
    chart->legend()->hide();
    return chart;
}

bool LabBench::exportData(const QString& path) {
    RunRecord run;
    if (!currentRun(run)) {
        return false;
    }
    QString error;
    // An empty name list leaves the column naming to runsCsv.
    if (!writeTextFile(path, runsCsv({&run}, {}), &error)) {
        message(QStringLiteral("Export Data"), error);
        return false;
    }
    return true;
}

bool LabBench::exportPicture(const QString& path, PictureKind kind) {
    RunRecord run;
    if (!currentRun(run)) {
        return false;
    }
    // The chart is freed when this returns, whether or not saving succeeded.
    std::unique_ptr<QChart> chart(currentChart(run));
    QString error;
    if (!saveChart(chart.get(), PictureSize, path, kind, &error)) {
        message(QStringLiteral("Export Picture"), error);
        return false;
    }
    return true;
}

void LabBench::copyPicture() {
    // With the Compare Runs window in front, its chart; else the run on screen.
    if (compare_ != nullptr && compare_->isActiveWindow()) {
        // The Compare window's chart is copied without checking RunDone, since it shows kept runs.
        QApplication::clipboard()->setMimeData(pictureMime(compare_->shownChart(), PictureSize));
        return;
    }
    RunRecord run;
    if (!currentRun(run)) {
        return;
    }
    std::unique_ptr<QChart> chart(currentChart(run));
    QApplication::clipboard()->setMimeData(pictureMime(chart.get(), PictureSize));
}

void LabBench::copyData() {
    // With the Compare window active, its ticked runs are copied under their names; otherwise the
    // current run is copied, or a message explains why there is none.
    if (compare_ != nullptr && compare_->isActiveWindow()) {
        QApplication::clipboard()->setMimeData(
            dataMime(runsCsv(compare_->tickedRuns(), compare_->tickedNames())));
        return;
    }
    RunRecord run;
    if (currentRun(run)) {
        QApplication::clipboard()->setMimeData(dataMime(runsCsv({&run}, {})));
    }
}

CompareWindow* LabBench::showCompare() {
    // The window is built once and connected only then, so its signals are never connected twice.
    // If it has been destroyed, the QPointer reads null and a new one is made.
    if (compare_ == nullptr) {
        // A window of its own that closes with the screen.
        compare_ = new CompareWindow(history_, &screen_);
        connect(compare_, &CompareWindow::exportData, this, &LabBench::compareExportDataDialog);
        connect(compare_, &CompareWindow::exportPicture, this,
                &LabBench::compareExportPictureDialog);
        connect(compare_, &CompareWindow::copyPicture, this, [this] {
            QApplication::clipboard()->setMimeData(
                pictureMime(compare_->shownChart(), PictureSize));
        });
        connect(compare_, &CompareWindow::copyData, this, [this] {
            QApplication::clipboard()->setMimeData(
                dataMime(runsCsv(compare_->tickedRuns(), compare_->tickedNames())));
        });
    }
    compare_->show();
    compare_->raise();
    compare_->activateWindow();
    return compare_;
}

bool LabBench::writeReport(const QString& path) {
    // Parameters always go into the report. The voltammogram, readings and theory are added only
    // when a run is finished.
    LabReport report;
    report.title = QStringLiteral("Tarnix lab report: cyclic voltammetry");
    report.date = QDateTime::currentDateTime();
    for (const ParameterRow& row : parameterRows(screen_.state())) {
        report.parameters.push_back(row);
    }
    // These charts are declared outside the branches so that they outlive writeLabReport, because
    // the report holds raw pointers to them.
    std::unique_ptr<QChart> chart;
    RunRecord run;
    if (screen_.screenState().RunDone) {
        run = recordRun(screen_.state());
        chart.reset(currentChart(run));
        report.voltammogram = chart.get();
        report.readings = readingRows(run);
        const TheoryReport theory = theoryOfRun(screen_.state());
        report.theory = theoryLines(theory);
        report.regime = regimeSentence(theory);
    }
    std::unique_ptr<QChart> overlay, currents, potentials;
    // The overlay is added only while the Compare window is visible and has ticked runs.
    if (compare_ != nullptr && compare_->isVisible() && !compare_->tickedRuns().empty()) {
        overlay.reset(
            overlayChart(compare_->tickedRuns(), compare_->tickedNames(), CurrentScale::Current));
        report.overlay = overlay.get();
        // When scanRateStudy finds no study, the peak charts and summary stay empty.
        if (const auto study = scanRateStudy(compare_->tickedRuns())) {
            currents.reset(peakCurrentChart(*study));
            potentials.reset(peakPotentialChart(*study));
            report.peakCurrents = currents.get();
            report.peakPotentials = potentials.get();
            report.study = studySummary(*study);
        }
    }
    QString error;
    if (!writeLabReport(path, report, &error)) {
        message(QStringLiteral("Lab Report"), error);
        return false;
    }
    return true;
}

// The window as "Print Scan" lays it out, into a PDF file.
bool LabBench::printToPdf(const QString& path) {
    QPdfWriter pdf(path);
    pdf.setResolution(PdfResolution);
    pdf.setCreator(QStringLiteral("Tarnix"));
    bool ok = false;
    // The page layout is set inside withPrintLayout, because orientation follows the print
    // layout's area. For example, an area 1000 wide and 700 high gives landscape.
    screen_.withPrintLayout([&] {
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                      area_->width() > area_->height() ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait,
                                      QMarginsF(PdfMarginMm, PdfMarginMm, PdfMarginMm, PdfMarginMm),
                                      QPageLayout::Millimeter));
        QPainter painter;
        // ok becomes true only when the painter both begins on the file and ends. A path that
        // cannot be written leaves it false.
        if (painter.begin(&pdf)) {
            drawWindowOnPage(&screen_, painter, QRectF(0, 0, pdf.width(), pdf.height()));
            ok = painter.end();
        }
    });
    if (!ok) {
        message(QStringLiteral("Print"), QStringLiteral("The PDF file could not be written."));
    }
    return ok;
}

void LabBench::offerPrintWithoutPrinter() {
    auto* box = new QMessageBox(&screen_);
    box->setObjectName(QStringLiteral("PrintScanOffer"));
    // The box deletes itself when closed, so each offer builds a new one.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Print Scan"));
    box->setText(QStringLiteral("This computer has no default printer."));
    box->setInformativeText(QStringLiteral(
        "Choose a printer in the print dialog, or save the printout as a PDF file."));
    QPushButton* print = box->addButton(QStringLiteral("Print…"), QMessageBox::AcceptRole);
    print->setObjectName(QStringLiteral("OfferPrint"));
    QPushButton* pdf = box->addButton(QStringLiteral("Save as PDF…"), QMessageBox::ActionRole);
    pdf->setObjectName(QStringLiteral("OfferPdf"));
    box->addButton(QMessageBox::Cancel);
    // The clicked button is compared with the two saved pointers; Cancel matches neither and does
    // nothing.
    connect(box, &QMessageBox::buttonClicked, this, [this, print, pdf](QAbstractButton* b) {
        if (b == print) {
            printDialog();
        } else if (b == pdf) {
            const QString path = QFileDialog::getSaveFileName(
                &screen_, QStringLiteral("Save the Printout as PDF"),
                QDir(lastFolder_).filePath(proposedStem() + QStringLiteral("-scan.pdf")),
                QStringLiteral("PDF files (*.pdf)"));
            if (!path.isEmpty()) {
                printToPdf(path);
            }
        }
    });
    box->open();
}

QString LabBench::proposedStem() const {
    // The stem is the mechanism number followed by today's date in ISO form.
    return QStringLiteral("tarnix-mechanism-%1-%2")
        .arg(static_cast<int>(screen_.state().MechanismNumber))
        .arg(QDate::currentDate().toString(Qt::ISODate));
}

void LabBench::openExperimentDialog() {
    const QString path = QFileDialog::getOpenFileName(&screen_, QStringLiteral("Open Experiment"),
                                                      lastFolder_, experimentFilter());
    if (!path.isEmpty()) {
        openExperiment(path);
    }
}

void LabBench::saveExperimentDialog() {
    // Before any file has been opened or saved, this proposal starts in the Documents folder.
    const QString proposed =
        QDir(lastFolder_.isEmpty()
                 ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                 : lastFolder_)
            .filePath(proposedStem() +
                      QString::fromLatin1(ExperimentFileSuffix.data(),
                                          static_cast<qsizetype>(ExperimentFileSuffix.size())));
    const QString path = QFileDialog::getSaveFileName(&screen_, QStringLiteral("Save Experiment"),
                                                      proposed, experimentFilter());
    if (!path.isEmpty()) {
        saveExperiment(path);
    }
}

void LabBench::exportDataDialog() {
    if (!screen_.screenState().RunDone) {
        RunRecord none;
        // currentRun is called only for its message, before any dialog opens.
        currentRun(none); // says why
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        &screen_, QStringLiteral("Export Data"),
        QDir(lastFolder_).filePath(proposedStem() + QStringLiteral(".csv")),
        QStringLiteral("CSV files (*.csv)"));
    if (!path.isEmpty()) {
        exportData(path);
    }
}

namespace {

// The picture kind the chosen filter or file name asks for.
PictureKind pictureKind(const QString& path, const QString& filter) {
    // An .svg name wins over the chosen filter. Otherwise the filter's text decides: "300" gives
    // Png300, "2×" gives Png2x, and the screen-size filter, which contains neither, gives Png1x.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return PictureKind::Svg;
    }
    if (filter.contains(QStringLiteral("300"))) {
        return PictureKind::Png300;
    }
    if (filter.contains(QStringLiteral("2×"))) {
        return PictureKind::Png2x;
    }
    return PictureKind::Png1x;
}

// pictureKind matches substrings of these filters, so their wording must keep "300" and "2×".
const QString PictureFilters = QStringLiteral(
    "PNG picture, screen size (*.png);;PNG picture, 2× (*.png);;PNG picture, 300 dpi "
    "(*.png);;SVG vector picture (*.svg)");

} // namespace

void LabBench::exportPictureDialog() {
    if (!screen_.screenState().RunDone) {
        RunRecord none;
        currentRun(none);
        return;
    }
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        &screen_, QStringLiteral("Export Picture"),
        QDir(lastFolder_).filePath(proposedStem() + QStringLiteral(".png")), PictureFilters,
        &filter);
    if (!path.isEmpty()) {
        exportPicture(path, pictureKind(path, filter));
    }
}

// A report can be written without a run, because writeReport leaves out the parts that need one.
void LabBench::reportDialog() {
    const QString path = QFileDialog::getSaveFileName(
        &screen_, QStringLiteral("Lab Report"),
        QDir(lastFolder_.isEmpty()
                 ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                 : lastFolder_)
            .filePath(proposedReportName(static_cast<int>(screen_.state().MechanismNumber),
                                         QDate::currentDate())),
        QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty()) {
        writeReport(path);
    }
}

void LabBench::printDialog() {
    QString problem;
    const PrintResult result = printWithDialog(
        &screen_, QStringLiteral("Print"), QStringLiteral("Tarnix"),
        [this](QPainter& painter, const QRectF& page) {
            // Each page draws the window under the print layout.
            screen_.withPrintLayout([&] { drawWindowOnPage(&screen_, painter, page); });
        },
        &problem);
    // Only a failure is reported; any other result gives no message.
    if (result == PrintResult::Failed) {
        message(QStringLiteral("Print"), problem);
    }
}

void LabBench::compareExportDataDialog() {
    // The ticked runs are checked before any dialog opens.
    if (compare_ == nullptr || compare_->tickedRuns().empty()) {
        message(QStringLiteral("Export Data"), QStringLiteral("Tick at least one run first."));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        compare_, QStringLiteral("Export Data"),
        QDir(lastFolder_).filePath(proposedStem() + QStringLiteral("-runs.csv")),
        QStringLiteral("CSV files (*.csv)"));
    QString error;
    // A cancelled dialog returns an empty path, and the short-circuit then writes nothing.
    if (!path.isEmpty() &&
        !writeTextFile(path, runsCsv(compare_->tickedRuns(), compare_->tickedNames()), &error)) {
        message(QStringLiteral("Export Data"), error);
    }
}

void LabBench::compareExportPictureDialog() {
    // Unlike the data export, nothing here checks for ticked runs; the chart as shown is saved.
    if (compare_ == nullptr) {
        return;
    }
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        compare_, QStringLiteral("Export Picture"),
        QDir(lastFolder_).filePath(proposedStem() + QStringLiteral("-runs.png")), PictureFilters,
        &filter);
    QString error;
    if (!path.isEmpty() &&
        !saveChart(compare_->shownChart(), PictureSize, path, pictureKind(path, filter), &error)) {
        message(QStringLiteral("Export Picture"), error);
    }
}

} // namespace tarnix
