// The simulator's lab bench: its menu bar, experiment files opened and saved
// through the screen, the Compare Runs window, export, the clipboard and the
// lab report.

#include "SimulatorFixture.h"

#include "core/Experiment.h"
#include "display/Export.h"
#include "display/LabReport.h"
#include "display/LiveProfiles.h"
#include "display/TheoryPanel.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/ScrollBar.h"
#include "workbench/CompareWindow.h"
#include "workbench/LabBench.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace tarnix {

// Runs the simulator's lab bench end to end on a freshly shown screen per test: the menu bar and
// its shortcuts, experiment files saved, opened, refused or dropped, the run history with the
// Compare Runs overlay, CSV, PNG and SVG export, the clipboard and the PDF lab report. The screen
// comes from init and goes in cleanup, so tests share only the temporary folder holding the files
// they write. Runs are started through the screen's run handler and checked through its state. The
// report tests read their PDFs back with the external pdftotext and pdfinfo tools and skip when
// pdftotext cannot be found.
class LabBenchTest : public QObject, private SimulatorFixture {
    Q_OBJECT

    QTemporaryDir dir;

    // Dereferences the current screen's bench, so it holds only between init and cleanup, while
    // the screen exists.
    LabBench& bench() { return *screen->labBench(); }
    // Every file goes into the one temporary folder, which lives as long as the test object, so
    // files from earlier tests remain beside later ones.
    QString path(const QString& name) const { return dir.filePath(name); }
    // Sets the bar's raw integer value; the screen scales it for its label, e.g. ratebar 2500
    // reads "2.5" and 700 reads "0.7" on ratelabl.
    void setBar(const char* name, int value) {
        find<ScrollBar>(QLatin1String(name))->setValue(value);
    }
    // A failed check here returns only from this helper, so the calling test goes on after
    // recording the failure.
    void run() {
        screen->CommCalc_Click();
        QVERIFY(screen->screenState().RunDone);
    }
    // Three runs of mechanism 1 at 0.1, 1 and 4 V/s, the last on screen.
    void runScanRateSeries() {
        // Raw bar values: 100, 1000 and 4000 are the 0.1, 1 and 4 V/s that the compare tests see
        // in the run names.
        for (int rate : {100, 1000, 4000}) {
            setBar("ratebar", rate);
            run();
        }
    }
    // An unreadable file gives an empty array, so a later startsWith or split check fails instead
    // of this helper.
    static QByteArray readAll(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The text of a PDF, laid out as on its pages, or with -bbox each word's box.
    static QString pdfText(const QString& pdf, const QString& mode = QStringLiteral("-layout")) {
        QProcess p;
        // The "-" output argument sends the text to standard output; a failed start or a 30 s
        // timeout yields an empty string.
        p.start(QStringLiteral("pdftotext"), {mode, pdf, QStringLiteral("-")});
        return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    }
    static QStringList seriesNames(QChart* chart) {
        QStringList names;
        // Names come in the chart's series order, which the compare tests read as newest run
        // first.
        for (QAbstractSeries* s : chart->series()) {
            names << s->name();
        }
        return names;
    }

private slots:
    void initTestCase() {
        // Font substitutions are registered before any screen is built, so every test measures
        // text with the same fonts.
        registerFontSubstitutions();
        QVERIFY(dir.isValid());
    }
    // Each test starts on a screen of its own; cleanup destroys it, so windows and history never
    // carry over.
    void init() { showNewScreen(); }
    void cleanup() { screen.reset(); }

    void menuBarHoldsTheCommandsWithTheirShortcuts() {
        // The bar sits at the top with the client area directly below it, and the first plot lies
        // inside the client area at its laid-out rectangle.
        auto* bar = find<QMenuBar>("labMenuBar");
        QCOMPARE(bar->geometry().top(), 0);
        QCOMPARE(find("clientArea")->geometry().top(), bar->height());
        QCOMPARE(find("Plot(0)")->parentWidget(), find("clientArea"));
        QCOMPARE(find("Plot(0)")->geometry(), pxRect(6240, 2400, 3195, 3090));
        // Action object names and the shortcut each must carry; an empty sequence means the action
        // must have no shortcut at all.
        const struct {
            const char* name;
            QKeySequence key;
        } actions[] = {
            {"OpenExperiment", QKeySequence::Open},
            {"SaveExperiment", QKeySequence::Save},
            {"ExportData", {}},
            {"ExportPicture", {}},
            {"LabReport", {}},
            {"PrintWindow", QKeySequence::Print},
            {"Quit", QKeySequence::Quit},
            {"CopyPicture", QKeySequence::Copy},
            {"CopyData", {}},
            {"CompareRuns", {}},
            {"TheoryBesideTheRun", {}},
            {"ConcentrationProfiles", {}},
            {"HelpContents", QKeySequence::HelpContents},
            {"HelpAbout", {}},
        };
        for (const auto& a : actions) {
            // findChild searches the whole screen, so an action may sit in any menu; a missing one
            // fails with its name.
            auto* action = screen->findChild<QAction*>(QLatin1String(a.name));
            QVERIFY2(action != nullptr, a.name);
            QCOMPARE(action->shortcut(), a.key);
        }
        // The detailed view keeps a run by the same commands.
        QStringList kept;
        // The detailed view's own actions, in order, since the list comparison is order-sensitive.
        for (QAction* a : find("Plot(1)")->actions()) {
            kept << a->objectName();
        }
        QCOMPARE(kept, QStringList({"ExportData", "ExportPicture", "CopyPicture", "CopyData",
                                    "LabReport"}));
        // Every menu title fits the bar.
        for (QAction* menu : bar->actions()) {
            // A right edge strictly inside the bar's width means no menu title is clipped or
            // pushed off the bar.
            QVERIFY(bar->actionGeometry(menu).right() < bar->width());
        }
    }

    // Saved from one screen, opened on a fresh one: the same experiment, on
    // the controls as well as in the state.
    void anExperimentSavedAndOpenedComesBackWhole() {
        // Every setting here differs from a fresh screen, so the round trip cannot pass by falling
        // back to defaults.
        screen->selectMechanism(6);
        setBar("ratebar", 2500);
        setBar("tempbar", 310);
        setBar("Cellresbar", 2000);
        find<QRadioButton>("negdirect")->click();
        find<QRadioButton>("modebgndon")->click();
        find<QRadioButton>("AlgCN")->click();
        screen->Homkinrxn_Click(1);
        // Raw values again: homratebar 5000 reads "0.5" and concbar 42 reads "0.0042", as checked
        // after reopening.
        setBar("homratebar", 5000);
        screen->Species_Click(0);
        setBar("concbar", 42);
        // The document built from the state before saving is the reference the reopened screen
        // must equal.
        const ExperimentDocument saved = experimentDocument(screen->state());
        const QString file = path("lab1.tarnix.json");
        QVERIFY(bench().saveExperiment(file));

        // Replacing the screen destroys the old one, so the saved file is the only thing carrying
        // the experiment across.
        showNewScreen();
        QVERIFY(bench().openExperiment(file));
        // On failure the reopened document's dump is printed, showing which field differs.
        QVERIFY2(experimentDocument(screen->state()) == saved,
                 experimentDocument(screen->state()).dump().c_str());
        QCOMPARE(text("ratelabl"), QStringLiteral("2.5"));
        QCOMPARE(text("Templabl"), QStringLiteral("310"));
        QCOMPARE(text("Mhomlabl(1)"), QStringLiteral("0.5"));
        QCOMPARE(text("Mconclabl(0)"), QStringLiteral("0.0042"));
        QVERIFY(find<QRadioButton>("negdirect")->isChecked());
        QVERIFY(find<QRadioButton>("modebgndon")->isChecked());
        QVERIFY(find<QRadioButton>("AlgCN")->isChecked());
        // The panel visibility follows the reopened selections as well, not only the labels.
        QVERIFY(visible("HalfWinSignal"));
        QVERIFY(!visible("BoxHomRate"));
        QVERIFY(!visible("BoxConc"));
        // A run on the reopened experiment must still finish.
        run();
    }

    // A refused file changes nothing and says why, naming the field.
    void aRefusedFileLeavesTheScreenAsItWas() {
        // A non-default rate, so the unchanged "0.7" label after the refusal shows the screen kept
        // its own value.
        setBar("ratebar", 700);
        const ExperimentDocument before = experimentDocument(screen->state());
        const QString file = path("bad.tarnix.json");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The scan_rate of 20 lies outside the range named in the expected message, so the
            // whole file is refused although mechanism and temperature come first.
            f.write(R"({"format": "tarnix-experiment", "version": 1, "mechanism": 4,
                        "temperature": 310, "scan_rate": 20})");
        }
        QVERIFY(!bench().openExperiment(file));
        QVERIFY(experimentDocument(screen->state()) == before);
        QCOMPARE(text("ratelabl"), QStringLiteral("0.7"));
        // The message box is found by name; QTRY_VERIFY polls until it is shown, so the box may
        // appear after the open call returns.
        auto* box = find<QMessageBox>("LabBenchMessage");
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->text().contains(
            QStringLiteral("scan_rate: must be 0.1 to 10 V/s in steps of 0.001 (got 20)")));
        QVERIFY(box->text().contains(QStringLiteral("bad.tarnix.json")));
        box->close();
        // A folder is refused as well; its reason is read from lastMessage rather than from the
        // box.
        QVERIFY(!bench().openExperiment(dir.path())); // a folder
        QVERIFY(bench().lastMessage().contains(QStringLiteral("it is a directory")));
    }

    void aFileDroppedOnTheWindowOpens() {
        const QString file = path("dropped.tarnix.json");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A file carrying only mechanism and scan rate; the drop must still apply both.
            f.write(R"({"format": "tarnix-experiment", "version": 1, "mechanism": 3,
                        "scan_rate": 5})");
        }
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at(screen->width() / 2, screen->height() / 2);
        // Drag enter and drop are sent straight to the screen at its centre; the enter must be
        // accepted, as a window does before a drop is delivered.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(screen.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(screen.get(), &drop);
        // MechanismNumber is compared as a float and ScanRate as a double, matching the state's
        // field types.
        QCOMPARE(screen->state().MechanismNumber, 3.0f);
        QCOMPARE(screen->state().ScanRate, 5.0);
    }

    void compareWindowOverlaysTheTickedRunsWithTheirNames() {
        runScanRateSeries();
        CompareWindow* compare = bench().showCompare();
        QVERIFY(compare->isVisible());
        auto* list = compare->findChild<QListWidget*>(QStringLiteral("RunList"));
        QCOMPARE(list->count(), 3);
        // The newest run, the 4 V/s one, heads both the list and the overlay.
        QCOMPARE(list->item(0)->text(), QStringLiteral("v = 4 V/s")); // newest first
        QCOMPARE(seriesNames(compare->overlay()),
                 QStringList({"v = 4 V/s", "v = 1 V/s", "v = 0.1 V/s"}));
        // Each curve holds its run's points, in µA.
        auto* newest = qobject_cast<QLineSeries*>(compare->overlay()->series().front());
        QCOMPARE(newest->count(), 200);
        // The curve's tenth point equals the state's current at index 10, so the curve starts one
        // index into the state's array; the factor 1000 turns mA into µA.
        QCOMPARE(newest->at(9).y(), screen->state().Current[0][10] * 1000);
        const auto markers = compare->overlay()->legend()->markers();
        QCOMPARE(markers.size(), 3);
        QCOMPARE(markers[1]->label(), QStringLiteral("v = 1 V/s"));

        // Unticking row 1, the 1 V/s run, removes its curve and leaves the other two in order.
        compare->setTicked(1, false);
        QCOMPARE(seriesNames(compare->overlay()), QStringList({"v = 4 V/s", "v = 0.1 V/s"}));

        // Divided by √v, a diffusion-controlled wave keeps its height.
        compare->setPerRootScanRate(true);
        auto* scaled = qobject_cast<QLineSeries*>(compare->overlay()->series().front());
        // For the 4 V/s run √v is 2, so the scaled point is half the plain µA value, within 1e-9.
        QVERIFY(qAbs(scaled->at(9).y() - screen->state().Current[0][10] * 1000 / 2) < 1e-9);

        // A fourth run that changes the temperature too: no study then.
        QVERIFY(compare->peakCurrents() != nullptr);
        // While only the scan rate differs between the ticked runs a peak study exists, and its
        // third line starts with the implied D.
        QVERIFY(compare->studyLines().at(2).startsWith(QStringLiteral("D implied")));
        setBar("tempbar", 320);
        run();
        QCOMPARE(list->count(), 4);
        // A run differing in temperature adds T to its name, and while it is ticked the study
        // disappears; unticking it brings the study back.
        QCOMPARE(list->item(0)->text(), QStringLiteral("v = 4 V/s, T = 320 K"));
        QVERIFY(compare->peakCurrents() == nullptr);
        compare->setTicked(0, false);
        QVERIFY(compare->peakCurrents() != nullptr);
    }

    void theHistoryKeepsTwelveRuns() {
        // Thirteen runs at distinct rates, 100 to 220, one more than the history keeps.
        for (int k = 0; k < 13; ++k) {
            setBar("ratebar", 100 + 10 * k);
            run();
        }
        QCOMPARE(bench().history().size(), std::size_t(12));
        CompareWindow* compare = bench().showCompare();
        QCOMPARE(compare->findChild<QListWidget*>(QStringLiteral("RunList"))->count(), 12);
        // All twelve kept runs are listed and all are ticked when the window opens.
        QCOMPARE(compare->tickedRuns().size(), std::size_t(12));
    }

    void dataAndPicturesAreWrittenAndReadable() {
        // Exporting before any run fails, and the message points the user to Run Experiment.
        QVERIFY(!bench().exportData(path("none.csv"))); // no run yet
        QVERIFY(bench().lastMessage().contains(QStringLiteral("Run Experiment")));
        run();
        QVERIFY(bench().exportData(path("run.csv")));
        const QList<QByteArray> lines = readAll(path("run.csv")).split('\n');
        QCOMPARE(lines.front(), QByteArray("cycle,point,potential_V,current_mA"));
        // Splitting on '\n' gives 202 pieces: the header, 200 rows and the empty piece after the
        // last newline.
        QCOMPARE(lines.size(), 202); // header, 200 points, the final newline
        const QList<QByteArray> tenth = lines[10].split(',');
        QCOMPARE(tenth[1], QByteArray("10"));
        // Row 10 has point number 10 and the state's current at index 10, so point numbers index
        // that array directly.
        QCOMPARE(tenth[3].toDouble(), screen->state().Current[0][10]);

        const struct {
            const char* file;
            PictureKind kind;
            QSize size;
        } pngs[] = {
            {"run1.png", PictureKind::Png1x, {800, 560}},
            {"run2.png", PictureKind::Png2x, {1600, 1120}},
            {"run300.png", PictureKind::Png300, {2500, 1750}},
        };
        for (const auto& p : pngs) {
            QVERIFY(bench().exportPicture(path(p.file), p.kind));
            const QImage image(path(p.file));
            QCOMPARE(image.size(), p.size);
        }
        // dotsPerMeterX times 0.0254 gives dots per inch, which must round to 300.
        QCOMPARE(qRound(QImage(path("run300.png")).dotsPerMeterX() * 0.0254), 300);

        QVERIFY(bench().exportPicture(path("run.svg"), PictureKind::Svg));
        QXmlStreamReader svg(readAll(path("run.svg")));
        int paths = 0;
        // Counts path and polyline start elements through the whole SVG; a parse error fails the
        // check below.
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::StartElement &&
                (svg.name() == QStringLiteral("path") ||
                 svg.name() == QStringLiteral("polyline"))) {
                ++paths;
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(paths > 0);
    }

    void severalRunsGoIntoOneBlockEach() {
        runScanRateSeries();
        CompareWindow* compare = bench().showCompare();
        const QString csv = runsCsv(compare->tickedRuns(), compare->tickedNames());
        // Runs are separated by a blank line, so splitting on "\n\n" gives one block per ticked
        // run, newest first.
        const QStringList blocks = csv.split(QStringLiteral("\n\n"));
        QCOMPARE(blocks.size(), 3);
        QVERIFY(blocks[0].startsWith(
            QStringLiteral("# run: v = 4 V/s\ncycle,point,potential_V,current_mA\n")));
        QVERIFY(blocks[2].startsWith(QStringLiteral("# run: v = 0.1 V/s\n")));
        // The last row's newline is taken by the separator, so 201 newlines join the name, header
        // and 200 rows.
        QCOMPARE(blocks[1].count(u'\n'), 201); // name, header, 200 points
    }

    void copyPutsThePictureAndTheDataOnTheClipboard() {
        run();
        bench().copyData();
        const QString csv = QApplication::clipboard()->text();
        // The clipboard text starts with the header and then cycle 1, point 1.
        QVERIFY(csv.startsWith(QStringLiteral("cycle,point,potential_V,current_mA\n1,1,")));
        QCOMPARE(csv.count(u'\n'), 201);
        bench().copyPicture();
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime->hasImage());
        // The copied picture matches the 2x export's size, and an SVG copy with a polyline sits
        // beside it.
        QCOMPARE(qvariant_cast<QImage>(mime->imageData()).size(), QSize(1600, 1120));
        QVERIFY(mime->data(QStringLiteral("image/svg+xml")).contains("<polyline"));
    }

    void theLabReportHoldsTheParametersAndReadings() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext is not installed");
        }
        // Three runs and an open compare window, so the report can include the compared runs and
        // the scan-rate study.
        runScanRateSeries();
        bench().showCompare();
        const QString pdf = path("report.pdf");
        QVERIFY(bench().writeReport(pdf));
        QVERIFY(readAll(pdf).startsWith("%PDF"));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* expected :
             {"Tarnix lab report", "Parameters", "Scan rate", "4 V/s", "Temperature", "298 K",
              "Electrode diameter", "0.4 cm", "Species 1 concentration", "0.0005 mol/L",
              "1e-05 cm²/s", "Peak readings", "Anodic peak current", "Compared runs",
              "Scan-rate study", "D implied by Randles"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
        QProcess pages;
        pages.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(pages.waitForFinished(30000));
        // pdfinfo must report two pages.
        QVERIFY(QString::fromUtf8(pages.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
        // The proposed file name carries the mechanism number and the date in year-month-day
        // order.
        QCOMPARE(proposedReportName(3, QDate(2026, 12, 13)),
                 QStringLiteral("tarnix-mechanism-3-2026-12-13.pdf"));
    }

    // The report carries the theory window's rows for the run on screen, each
    // on one line in the order quantity, simulated, theory, difference.
    void theLabReportHoldsTheTheoryOfTheRun() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext is not installed");
        }
        const struct {
            int mechanism;
            bool background;
            const char* regime;
            bool someDoNotApply;
        } cases[] = {
            {1, true, "Reversible electron transfer", false}, // every row applies
            {1, false, "Reversible electron transfer", true}, // no charging current
            {3, false, "Reversible electron transfer", true},
            {2, false, "This mechanism has more than one electron transfer", true},
        };
        // Numbers the PDFs so each case writes a file of its own.
        int k = 0;
        for (const auto& c : cases) {
            screen->selectMechanism(c.mechanism);
            find<QRadioButton>(c.background ? "modebgndon" : "modebgnoff")->click();
            run();
            const QString pdf = path(QStringLiteral("theory-%1.pdf").arg(++k));
            QVERIFY(bench().writeReport(pdf));
            const QString text = pdfText(pdf);
            QVERIFY(text.contains(QStringLiteral("Theory beside the run")));
            QVERIFY2(text.contains(QString::fromUtf8(c.regime)), c.regime);
            const QStringList lines = text.split(u'\n');
            const auto rows = theoryLines(theoryOfRun(screen->state()));
            QVERIFY(rows.size() >= 6);
            int notApplying = 0;
            for (const TheoryLine& row : rows) {
                // Joins the row's non-empty cells, escaped, with \s+; e.g. cells "A", "1" and "2"
                // give A\s+1\s+2, so the row must sit on one line in that order, empty cells
                // skipped.
                QString pattern;
                for (const std::string& cell :
                     {row.quantity, row.simulated, row.theory, row.difference}) {
                    if (!cell.empty()) {
                        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("\\s+")) +
                                   QRegularExpression::escape(QString::fromStdString(cell));
                    }
                }
                const QRegularExpression re(pattern);
                QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                     [&](const QString& l) { return re.match(l).hasMatch(); }),
                         row.quantity.c_str());
                // Counts rows whose theory column is DoesNotApply; the case says whether any such
                // row is expected.
                notApplying += row.theory == DoesNotApply;
            }
            QCOMPARE(notApplying > 0, c.someDoNotApply);
        }
    }

    // Every word of the report's pages, the charts' labels too, lies inside
    // the page's 15 mm margins, and a long value wraps on its row instead of
    // running to the page's edge.
    void theLabReportKeepsItsTextInsideTheMargins() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext is not installed");
        }
        runScanRateSeries();
        // The existing comment's longest value is the one the "reactions)" check below finds after
        // wrapping.
        QVERIFY(screen->state().Algorithm == KineticsMethod::None); // the longest value
        bench().showCompare();
        const QString pdf = path("margins.pdf");
        QVERIFY(bench().writeReport(pdf));
        const QString boxes = pdfText(pdf, QStringLiteral("-bbox"));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("reactions)")));
        const QRegularExpression page(
            QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
            "([^<]*)</word>"));
        const auto size = page.match(boxes);
        QVERIFY(size.hasMatch());
        // 15 mm is 15/25.4·72 ≈ 42.52 pt, less one point, ≈ 41.52 pt from each edge.
        const double margin = 15 / 25.4 * 72 - 1; // points, less a point for rounding
        // The first page's size bounds every page's words.
        const double right = size.captured(1).toDouble() - margin;
        const double bottom = size.captured(2).toDouble() - margin;
        // The parameter table, above the first page's "Voltammogram", keeps its
        // values on their rows' shading, which ends 2 mm short of the margin.
        const double shading = size.captured(1).toDouble() - 17 / 25.4 * 72 + 0.05;
        double tableEnd = 0;
        // Stops at the first "Voltammogram" word and keeps its top as the end of the parameter
        // table.
        for (auto it = word.globalMatch(boxes); it.hasNext() && tableEnd == 0;) {
            const auto m = it.next();
            if (m.captured(5) == QStringLiteral("Voltammogram")) {
                tableEnd = m.captured(2).toDouble();
            }
        }
        QVERIFY(tableEnd > 0);
        int words = 0;
        for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
            const auto m = it.next();
            QVERIFY2(m.captured(1).toDouble() >= margin && m.captured(3).toDouble() <= right &&
                         m.captured(2).toDouble() >= margin && m.captured(4).toDouble() <= bottom,
                     qPrintable(m.captured(5)));
            // Counting "<page " tags before the match tells which page it lies on; only first-page
            // words above the table's end get the tighter shading check.
            if (boxes.left(m.capturedStart()).count(QStringLiteral("<page ")) == 1 &&
                m.captured(4).toDouble() < tableEnd) {
                QVERIFY2(m.captured(3).toDouble() <= shading, qPrintable(m.captured(5)));
            }
        }
        // More than 100 matched words shows that the box pattern really matched the report.
        QVERIFY(words > 100);
    }

    // View ▸ Theory beside the run and View ▸ Concentration Profiles open the
    // detailed view's windows for the last finished run, and only with one.
    void theViewMenuExplainsTheLastRun() {
        auto* theory = screen->findChild<QAction*>(QStringLiteral("TheoryBesideTheRun"));
        auto* profiles = screen->findChild<QAction*>(QStringLiteral("ConcentrationProfiles"));
        QCOMPARE(theory->text(), QStringLiteral("&Theory beside the run"));
        QCOMPARE(profiles->text(), QStringLiteral("Concentration &Profiles"));
        // Both commands are disabled and showTheory returns null until a run has finished.
        QVERIFY(!theory->isEnabled() && !profiles->isEnabled());
        QVERIFY(bench().showTheory() == nullptr);

        // Reads the first theory row's theory cell straight from the state, as the reference for
        // the window's table.
        const auto forwardPeakTheory = [this] {
            return QString::fromStdString(theoryLines(theoryOfRun(screen->state())).front().theory);
        };
        setBar("ratebar", 1000);
        run();
        QVERIFY(theory->isEnabled() && profiles->isEnabled());
        theory->trigger();
        auto* window = screen->findChild<QWidget*>(QStringLiteral("TheoryWindow"));
        QVERIFY(window != nullptr && window->isVisible());
        auto* table = window->findChild<QTableWidget*>(QStringLiteral("TheoryTable"));
        QCOMPARE(table->item(0, 2)->text(), forwardPeakTheory());
        const QString atOneVoltPerSecond = table->item(0, 2)->text();

        profiles->trigger();
        auto* live = screen->findChild<LiveProfiles*>(QStringLiteral("ProfilesWindow"));
        QVERIFY(live != nullptr && live->isVisible());
        QCOMPARE(live->pointCount(), 200);
        // The profiles window holds the run's 200 points and starts at the first.
        QCOMPARE(live->pointShown(), 0);

        // A changed parameter leaves no run to explain; the windows left open
        // follow the next run.
        setBar("ratebar", 4000);
        // Moving a bar disables both commands until the next run.
        QVERIFY(!theory->isEnabled() && !profiles->isEnabled());
        run();
        QCOMPARE(table->item(0, 2)->text(), forwardPeakTheory());
        QVERIFY(table->item(0, 2)->text() != atOneVoltPerSecond);
        // The window's history is offset by one from the state's arrays: entry 0 is index 1 and
        // entry 199 is index 200.
        QCOMPARE(live->history()->potential(0), screen->state().Potential[0][1]);
        QCOMPARE(live->history()->current(199), screen->state().Current[0][200]);
    }

    // The error panel's title for a printer failure fits its box.
    void thePrinterTitleFits() {
        auto* title = find<QLabel>("Label15");
        // The title's text advance must be narrower than the label's contents rectangle, so it
        // fits without clipping.
        QVERIFY(QFontMetrics(title->font()).horizontalAdvance(QStringLiteral("Printer Problem")) <
                title->contentsRect().width());
    }

    void printScanLayoutGoesIntoAPdf() {
        run();
        // Shows the first plot before printing, so the print is laid out as a scan.
        screen->Plot_Click(0);
        const QString pdf = path("scan.pdf");
        QVERIFY(bench().printToPdf(pdf));
        QVERIFY(readAll(pdf).startsWith("%PDF"));
        QVERIFY(visible("ZoomVolta"));
        QVERIFY(!visible("WinPrintParameters"));
        // After printing, the zoom view stays visible, the print-parameter window is hidden and
        // the client area is back to its laid-out height.
        QCOMPARE(find("clientArea")->height(), px(7200));
    }
};

} // namespace tarnix

// QTEST_MAIN creates the application object the widgets need and runs each private slot with init
// and cleanup around it.
QTEST_MAIN(tarnix::LabBenchTest)
#include "tst_labbench.moc"
