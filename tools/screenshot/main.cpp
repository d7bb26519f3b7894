// tarnix-screenshots OUTDIR: opens each screen, and each state of it worth
// seeing, offscreen and writes one PNG per shot into OUTDIR. A new screen adds
// its rows to the table of shots below. Shots at scale 2 (named "@2x") are
// taken by the tool run again with QT_SCALE_FACTOR=2.

#include "DiffusionShots.h"
#include "app/Screens.h"
#include "core/Catalogue.h"
#include "core/ProfileExperiments.h"
#include "display/DetailedView.h"
#include "display/LiveProfiles.h"
#include "display/Printing.h"
#include "display/TheoryPanel.h"
#include "shell/About.h"
#include "shell/DataFiles.h"
#include "shell/Fonts.h"
#include "shell/HandCursor.h"
#include "shell/MainMenu.h"
#include "shell/Navigation.h"
#include "shell/Screen.h"
#include "shell/ScrollBar.h"
#include "shell/TitleScreen.h"
#include "tutorials/AppliedVoltageTutorial.h"
#include "tutorials/ParametersTutorial.h"
#include "tutorials/ProfileTutorial.h"
#include "tutorials/VoltammogramTutorial.h"
#include "workbench/CompareWindow.h"
#include "workbench/LabBench.h"
#include "workbench/SimulatorScreen.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProcess>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace tarnix;

namespace {

// A shot prepares a window (shown) and returns it; the tool grabs and closes it.
struct Shot {
    // Shot name; main turns it into the file name, adding ".png".
    const char* name;
    // Must return a shown window, or nullptr, which main counts as a failure.
    std::function<QWidget*()> prepare;
    double scale = 1; // the program's scale the shot is taken at
};

// Shows the window centred, then runs pending events so its layout and painting are done before
// anything acts on it.
QWidget* shown(QWidget* w) {
    showCentred(w);
    QApplication::processEvents();
    return w;
}

// Sends a pointer movement without buttons to `target` at its centre.
void hover(QWidget* target) {
    // The event's position is local to the target, and its global position is mapped from it, so
    // the widget reacts as if the pointer rested on its centre.
    const QPointF local(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// The profile tutorial reading the data files in `dir` (by default those the
// build wrote), after `then` has worked on it.
QWidget* profile(const std::function<void(ProfileTutorial&)>& then,
                 const QString& dir = QStringLiteral(TARNIX_DATA_DIR)) {
    // The directory is set before the tutorial is built and before `then` runs, and reset
    // afterwards, so it applies only to this shot's setup.
    setDataDirectory(dir);
    auto* t = new ProfileTutorial;
    shown(t);
    if (then) {
        then(*t);
    }
    setDataDirectory(QString());
    return t;
}

// Points at the feature of activity `activity` of the chosen voltammogram and clicks there.
void clickActivity(ProfileTutorial& t, int activity) {
    // Each mark of the chosen voltammogram whose activity matches gets a pointer move and a click
    // at its data point. The plot takes the potential negated. If no mark matches, nothing
    // happens; if several match, each is clicked in turn.
    for (const auto& mark : profiles::activityMarks(t.Cv, static_cast<int>(t.SelectionNumber))) {
        if (mark.activity == activity) {
            const auto k = static_cast<std::size_t>(mark.point);
            t.Plot1_MouseMove(-t.Cv.potential[k], t.Cv.current[k]);
            t.Plot1_MouseDown(t.Cv.current[k]);
        }
    }
}

// The simulator after `prepare` has worked on it.
QWidget* simulator(const std::function<void(SimulatorScreen&)>& prepare) {
    // After `prepare`, pending events run so the results are painted before the grab.
    auto* s = new SimulatorScreen;
    shown(s);
    prepare(*s);
    QApplication::processEvents();
    return s;
}

// A finished run of a mechanism with its defaults and a follow-up rate constant.
std::unique_ptr<SimulatorState> coreRun(int mechanism, double homRate = 0) {
    // `mechanism` counts from 1 into the simulator catalogue, so mechanism 3 uses entry 2. The
    // rate is written to HomRate[1] only when the mechanism has homogeneous rates. CalculateIt
    // runs the whole calculation before returning.
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[static_cast<std::size_t>(mechanism - 1)]);
    if (s->NumHomRates > 0) {
        s->HomRate[1] = homRate;
    }
    CalculateIt(*s);
    return s;
}

// The detailed view's theory window for such a run.
QWidget* theoryWindow(int mechanism, double homRate = 0) {
    const auto s = coreRun(mechanism, homRate);
    auto* w = new TheoryPanel(nullptr);
    // The panel has no parent, so deleting it on close disposes of it when main closes each shot's
    // window.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->showRun(*s);
    return shown(w);
}

// The live profiles of such a run at a point of its sweep (from 0).
QWidget* profilesWindow(int mechanism, double homRate, int point) {
    const auto s = coreRun(mechanism, homRate);
    auto* w = new LiveProfiles(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->showRun(*s);
    // `point` counts from 0 along the sweep; profiles-mechanism-3 shows point 125.
    w->showPoint(point);
    return shown(w);
}

void setBar(SimulatorScreen& s, const char* name, int value) {
    // Finds the bar by object name and sets it as if the user had moved it.
    s.findChild<ScrollBar*>(QLatin1String(name))->setValue(value);
}

QWidget* placeholder(Destination d) {
    // The screen registered for the destination, shown as it opens.
    return shown(createScreen(d));
}

// The applied-voltage tutorial at a page, reached with its Forward button.
QWidget* appliedVoltage(int page) {
    auto* t = new AppliedVoltageTutorial;
    shown(t);
    // Page 1 needs no click, and page n needs n - 1 clicks of Forward.
    for (int p = 1; p < page; ++p) {
        t->BtnForward1_Click();
    }
    return t;
}

// The voltammogram tutorial at a page, reached with Forward, then `then`.
QWidget* voltammogram(int page, const std::function<void(VoltammogramTutorial&)>& then = {}) {
    auto* t = new VoltammogramTutorial;
    shown(t);
    for (int p = 1; p < page; ++p) {
        t->BtnForward2_Click();
    }
    if (then) {
        then(*t);
    }
    return t;
}

// The parameters tutorial at a page, reached with its Forward button, with
// the scan-rate bar at `rate` (0: as it opens).
QWidget* parameters(int page, int rate = 0) {
    auto* t = new ParametersTutorial;
    shown(t);
    // The rate is set before paging, so later pages open with it; 0 leaves the bar as the tutorial
    // set it.
    if (rate > 0) {
        t->findChild<ScrollBar*>(QStringLiteral("ratebar"))->setValue(rate);
    }
    for (int p = 1; p < page; ++p) {
        t->BtnForward1_Click();
    }
    QApplication::processEvents();
    return t;
}

// The tutorial on page 2 with its "Numerical Tools" menu open, drawn over the
// window where the menu drops down.
QWidget* parametersMenu() {
    // The popup menu is its own top-level window and does not appear in a grab of the tutorial. So
    // the menu is grabbed separately and painted onto the tutorial's picture at the point below
    // its title in the menu bar. The tutorial is then closed, and a label holding the composite
    // picture is returned in its place.
    auto* t = new ParametersTutorial;
    shown(t);
    t->BtnForward1_Click();
    auto* menu = t->findChild<QMenu*>(QStringLiteral("KineticsMenu"));
    auto* bar = t->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    const QRect title = bar->actionGeometry(menu->menuAction());
    // Opened under its title in the bar, in global coordinates, as a click on the title would open
    // it.
    menu->popup(bar->mapToGlobal(title.bottomLeft()));
    QApplication::processEvents();
    QPixmap shot = t->grab();
    QPainter painter(&shot);
    // The same point mapped into the tutorial's coordinates, so the menu lands where it dropped
    // down on screen.
    painter.drawPixmap(bar->mapTo(t, title.bottomLeft()), menu->grab());
    painter.end();
    menu->hide();
    t->close();
    auto* picture = new QLabel;
    picture->setPixmap(shot);
    picture->setFixedSize(shot.size());
    // Fixed to the picture's size, so the grab in main gives back exactly the composite.
    return shown(picture);
}

// A help window, opened as F1 or the Help menu opens it.
QWidget* helpWindow(void (*open)(QWidget*), const char* name) {
    // The opener gets no parent. The new window is then found among the top-level widgets by
    // object name and visibility. If none matches, the result is nullptr, which main counts as a
    // failure.
    open(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

// The Compare Runs window after runs of mechanism 1 at 0.1, 0.4, 1, 2.5 and
// 6.4 V/s, after `then` has worked on it; grabbed, and the simulator closed.
QWidget* compare(const std::function<void(CompareWindow&)>& then) {
    // The five bar values, 100 to 6400, correspond to the rates in the comment above, from 0.1 to
    // 6.4 V/s; each CommCalc_Click adds one run.
    auto* s = new SimulatorScreen;
    shown(s);
    for (int rate : {100, 400, 1000, 2500, 6400}) {
        setBar(*s, "ratebar", rate);
        s->CommCalc_Click();
    }
    CompareWindow* c = s->labBench()->showCompare();
    // A fixed size keeps the shot the same from run to run.
    c->resize(1100, 640);
    then(*c);
    QApplication::processEvents();
    // Grabbed while the simulator is still open; main then grabs and closes only the label.
    const QPixmap shot = c->grab();
    s->close();
    auto* picture = new QLabel;
    picture->setPixmap(shot);
    picture->setFixedSize(shot.size());
    return shown(picture);
}

// The first page of a lab report after a scan-rate series, with the Compare
// Runs window open, as pdftoppm renders it at 100 dpi.
QWidget* labReport() {
    // Runs the same scan-rate series and opens Compare Runs, then writes the report to a PDF in a
    // temporary directory. The simulator is closed, and pdftoppm renders page 1 only. If the
    // report was not written, pdftoppm does not finish within 60 s, or it exits with a non-zero
    // code, the result is nullptr.
    auto* s = new SimulatorScreen;
    shown(s);
    for (int rate : {100, 400, 1000, 2500, 6400}) {
        setBar(*s, "ratebar", rate);
        s->CommCalc_Click();
    }
    s->labBench()->showCompare();
    const QString dir = QDir::temp().filePath(QStringLiteral("tarnix-screenshot-report"));
    QDir().mkpath(dir);
    const QString pdf = QDir(dir).filePath(QStringLiteral("report.pdf"));
    const bool written = s->labBench()->writeReport(pdf);
    s->close();
    QProcess render;
    // -f 1 -l 1 limits output to the first page, and -singlefile writes it as page.png, without a
    // page number in the name.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                  QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                  QDir(dir).filePath(QStringLiteral("page"))});
    if (!written || !render.waitForFinished(60000) || render.exitCode() != 0) {
        return nullptr;
    }
    auto* page = new QLabel;
    page->setPixmap(QPixmap(QDir(dir).filePath(QStringLiteral("page.png"))));
    page->setFixedSize(page->pixmap().size());
    // The pixmap is already loaded into the label, so the temporary directory can go.
    QDir(dir).removeRecursively();
    return shown(page);
}

// Built once, on first call. Shots are taken in table order. A name ending "@2x" marks scale 2,
// which only the run with QT_SCALE_FACTOR=2 takes. The names must stay distinct, or a later shot
// overwrites an earlier file.
const std::vector<Shot>& shots() {
    static const std::vector<Shot> table{
        {"title", [] { return shown(new TitleScreen); }},
        {"title-credits",
         [] {
             auto* t = new TitleScreen;
             shown(t);
             t->ShowCredits();
             return t;
         }},
        {"menu", [] { return shown(new MainMenu); }},
        {"menu-focus-applied",
         [] {
             auto* m = new MainMenu;
             shown(m);
             // As Tab leaves it: the focus ring and the hint show.
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
             QApplication::sendEvent(m, &key);
             m->findChild<QWidget*>(QStringLiteral("BtnApplied"))->setFocus(Qt::TabFocusReason);
             return m;
         }},
        {"help-guide", [] { return helpWindow(&showUserGuide, "UserGuide"); }},
        {"help-about", [] { return helpWindow(&showAbout, "About"); }},
        {"menu-hint-simulator",
         [] {
             auto* m = new MainMenu;
             shown(m);
             hover(m->findChild<QWidget*>(QStringLiteral("BtnSimulator")));
             return m;
         }},
        {"menu-hint-diffusion",
         [] {
             auto* m = new MainMenu;
             shown(m);
             hover(m->findChild<QWidget*>(QStringLiteral("BtnDiffusion")));
             return m;
         }},
        {"simulator", [] { return simulator([](SimulatorScreen&) {}); }},
        {"simulator-signal",
         [] { return simulator([](SimulatorScreen& s) { s.IconParameters_Click(); }); }},
        {"simulator-cell",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.IconParameters_Click();
                 s.CommCellOpt_Click();
             });
         }},
        {"simulator-numerical",
         [] {
             return simulator([](SimulatorScreen& s) {
                 // Steps run in the order written on the live screen, so a mechanism chosen or a
                 // bar set first is in place for the clicks that follow.
                 s.selectMechanism(3);
                 s.BtnNumeric_Click();
             });
         }},
        {"simulator-mechanism-2",
         [] { return simulator([](SimulatorScreen& s) { s.selectMechanism(2); }); }},
        {"simulator-mechanism-3",
         [] { return simulator([](SimulatorScreen& s) { s.selectMechanism(3); }); }},
        {"simulator-mechanism-4",
         [] { return simulator([](SimulatorScreen& s) { s.selectMechanism(4); }); }},
        {"simulator-mechanism-5",
         [] { return simulator([](SimulatorScreen& s) { s.selectMechanism(5); }); }},
        {"simulator-mechanism-6",
         [] { return simulator([](SimulatorScreen& s) { s.selectMechanism(6); }); }},
        {"simulator-species-editor",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.IconParameters_Click();
                 s.Species_Click(0);
             });
         }},
        {"simulator-transfer-editor",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.selectMechanism(2);
                 s.Emech_Click(1);
             });
         }},
        {"simulator-reaction-editor",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.selectMechanism(6);
                 s.Homkinrxn_Click(1);
             });
         }},
        {"simulator-error",
         [] {
             return simulator([](SimulatorScreen& s) {
                 setBar(s, "Eposlimbar", 5);
                 s.CommCalc_Click();
             });
         }},
        {"simulator-run", [] { return simulator([](SimulatorScreen& s) { s.CommCalc_Click(); }); }},
        {"simulator-detailed-view",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.CommCalc_Click();
                 s.Plot_Click(0);
                 s.Plot_MouseMove(1, -0.5, 0.01234);
             });
         }},
        {"theory-mechanism-1", [] { return theoryWindow(1); }},
        {"theory-mechanism-3", [] { return theoryWindow(3, 0.1); }},
        {"theory-mechanism-2", [] { return theoryWindow(2); }},
        {"theory-mechanism-3@2x", [] { return theoryWindow(3, 0.1); }, 2},
        {"profiles-mechanism-3", [] { return profilesWindow(3, 0.05, 125); }},
        {"profiles-mechanism-6", [] { return profilesWindow(6, 0.05, 60); }},
        {"profiles-mechanism-3@2x", [] { return profilesWindow(3, 0.05, 125); }, 2},
        {"simulator-detailed-view-cursor",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.CommCalc_Click();
                 s.Plot_Click(0);
                 auto* view = s.findChild<DetailedView*>(QStringLiteral("ZoomVolta"));
                 // Puts the detailed view's cursor on point 57 directly, without a simulated
                 // pointer move.
                 view->setCursorPoint(57);
             });
         }},
        {"simulator-detailed-view-four-cycles",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.selectMechanism(5);
                 setBar(s, "Ncyclesbar", 4);
                 s.CommCalc_Click();
                 s.Plot_Click(0);
             });
         }},
        {"simulator-printed-page",
         [] {
             // The page as the printer gets it: A4 portrait at 100 dpi.
             auto* s = new SimulatorScreen;
             shown(s);
             s->CommCalc_Click();
             s->Plot_Click(0);
             auto* page = new QLabel;
             // 827 × 1169 px is A4 (8.27 × 11.69 inches) at 100 dpi. The image is made inside
             // withPrintLayout, and the simulator is closed only after the label holds it.
             s->withPrintLayout(
                 [&] { page->setPixmap(QPixmap::fromImage(pageImage(s, QSize(827, 1169)))); });
             s->close();
             page->setFixedSize(page->pixmap().size());
             return shown(page);
         }},
        {"simulator-detailed-view-mechanism-2",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.selectMechanism(2);
                 s.CommCalc_Click();
                 s.Plot_Click(0);
             });
         }},
        {"simulator-run-four-cycles",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.selectMechanism(5);
                 setBar(s, "Ncyclesbar", 4);
                 s.CommCalc_Click();
             });
         }},
        {"compare-overlay", [] { return compare([](CompareWindow&) {}); }},
        {"compare-per-root-scan-rate",
         [] { return compare([](CompareWindow& c) { c.setPerRootScanRate(true); }); }},
        {"compare-scan-rate-study",
         [] { return compare([](CompareWindow& c) { c.showStudy(true); }); }},
        {"lab-report-page-1", [] { return labReport(); }},
        {"parameters-1", [] { return parameters(1); }},
        {"parameters-1-fast", [] { return parameters(1, 10000); }},
        {"parameters-2", [] { return parameters(2); }},
        {"parameters-3", [] { return parameters(3); }},
        {"parameters-3-fast", [] { return parameters(3, 10000); }},
        {"parameters-menu", [] { return parametersMenu(); }},
        {"applied-voltage-1", [] { return appliedVoltage(1); }},
        {"applied-voltage-2", [] { return appliedVoltage(2); }},
        {"applied-voltage-3", [] { return appliedVoltage(3); }},
        {"applied-voltage-4", [] { return appliedVoltage(4); }},
        {"voltammogram-1", [] { return voltammogram(1); }},
        {"voltammogram-1-definition",
         [] { return voltammogram(1, [](auto& t) { t.TagDiffusion_Click(); }); }},
        {"voltammogram-2", [] { return voltammogram(2); }},
        {"voltammogram-2-correct",
         [] { return voltammogram(2, [](auto& t) { t.Sensor_Click(5); }); }},
        {"voltammogram-3-wrong",
         [] { return voltammogram(3, [](auto& t) { t.Sensor_Click(6); }); }},
        {"voltammogram-4", [] { return voltammogram(4); }},
        {"voltammogram-5", [] { return voltammogram(5); }},
        {"voltammogram-6-correct",
         [] { return voltammogram(6, [](auto& t) { t.Sensor_Click(1); }); }},
        {"voltammogram-7", [] { return voltammogram(7); }},
        {"profile-1",
         [] {
             return profile([](ProfileTutorial& t) {
                 t.Profile_Click(1);
                 clickActivity(t, 6);
             });
         }},
        {"profile-2",
         [] {
             return profile([](ProfileTutorial& t) {
                 t.Profile_Click(2);
                 clickActivity(t, 6);
             });
         }},
        {"profile-3",
         [] {
             return profile([](ProfileTutorial& t) {
                 t.Profile_Click(3);
                 clickActivity(t, 4);
             });
         }},
        {"profile-4",
         [] {
             return profile([](ProfileTutorial& t) {
                 t.Profile_Click(4);
                 clickActivity(t, 3);
             });
         }},
        {"profile-explanation",
         [] {
             return profile([](ProfileTutorial& t) {
                 t.Profile_Click(4);
                 clickActivity(t, 2);
                 t.Activity_Click(3, 5);
             });
         }},
        {"profile-explanation-list-1",
         [] {
             return profile([](ProfileTutorial& t) {
                 t.Profile_Click(2);
                 t.Activity_Click(1, 6);
             });
         }},
        {"profile-off-the-curve",
         [] {
             return profile([](ProfileTutorial& t) {
                 t.Profile_Click(1);
                 t.Plot1_MouseMove(-1.8, 0.0);
                 t.Plot1_MouseDown(0.0);
             });
         }},
        {"profile-missing-file",
         [] {
             // A directory under the temp path that the tool never creates, so the tutorial opens
             // without its data files.
             return profile([](ProfileTutorial& t) { t.Profile_Click(3); },
                            QDir::tempPath() + QStringLiteral("/tarnix-no-data-here"));
         }},
        {"profile-tutorial", [] { return placeholder(Destination::RevAndIrrev); }},
        {"diffusion-1", [] { return diffusionshots::diffusionMovie(8); }},
        {"diffusion-2-time-2", [] { return diffusionshots::diffusionDemonstration(2000, 2); }},
        {"diffusion-2-time-40", [] { return diffusionshots::diffusionDemonstration(2000, 40); }},
        {"simulator-run@2x",
         [] { return simulator([](SimulatorScreen& s) { s.CommCalc_Click(); }); }, 2},
        {"simulator-detailed-view@2x",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.CommCalc_Click();
                 s.Plot_Click(0);
                 s.Plot_MouseMove(1, -0.5, 0.01234);
             });
         },
         2},
        {"voltammogram-2-correct@2x",
         [] { return voltammogram(2, [](auto& t) { t.Sensor_Click(5); }); }, 2},
        {"applied-voltage-2@2x", [] { return appliedVoltage(2); }, 2},
        {"title@2x", [] { return shown(new TitleScreen); }, 2},
        {"title-credits@2x",
         [] {
             auto* t = new TitleScreen;
             shown(t);
             t->ShowCredits();
             return t;
         },
         2},
        {"simulator-cell@2x",
         [] {
             return simulator([](SimulatorScreen& s) {
                 s.IconParameters_Click();
                 s.CommCellOpt_Click();
             });
         },
         2},
        {"help-guide@2x", [] { return helpWindow(&showUserGuide, "UserGuide"); }, 2},
        {"parameters-3@2x", [] { return parameters(3); }, 2},
        {"profile-1@2x",
         [] {
             return profile([](ProfileTutorial& t) {
                 t.Profile_Click(1);
                 clickActivity(t, 6);
             });
         },
         2},
        {"diffusion-1@2x", [] { return diffusionshots::diffusionMovie(8); }, 2},
        {"diffusion-2-time-2@2x", [] { return diffusionshots::diffusionDemonstration(2000, 2); },
         2},
    };
    return table;
}

// The pointing-hand cursor, enlarged four times on grey so its pixels show.
bool writeCursorSheet(const QString& path) {
    // The image is drawn into a 128-pixel square, so a 32-pixel cursor grows fourfold. The hot
    // spot is multiplied by 4 and marked by a red square: a 3 × 3 rectangle drawn with a 1 px pen,
    // covering one enlarged pixel. A hot spot at (5, 1) would be marked at (20, 4).
    const QImage hand = handCursorImage();
    QImage sheet(32 * 4, 32 * 4, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter p(&sheet);
    p.drawImage(QRect(0, 0, 128, 128), hand);
    p.setPen(Qt::red);
    p.drawRect(HandHotSpotX * 4, HandHotSpotY * 4, 3, 3);
    p.end();
    return sheet.save(path);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is built, because the platform is chosen then; an explicit
    // QT_QPA_PLATFORM is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Read after QApplication has removed the options Qt handles itself, so only the tool's own
    // argument should remain.
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarnix-screenshots OUTDIR\n");
        return 2;
    }
    // Each shot's window is closed in turn and may be the only one open, so closing it must not
    // make the application quit.
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutions();
    registerScreens();
    const QDir out(args[1]);
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.absolutePath()));
        return 1;
    }
    // The scale-2 run gets "2", which parses to exactly 2.0, so it matches the table's scale-2
    // entries. Any other value matches no entry, takes no shots and returns success.
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    int failures = 0;
    for (const Shot& shot : shots()) {
        if (shot.scale != scale) {
            continue;
        }
        // A failed shot is counted and reported, and the loop goes on; each path written is
        // printed on standard output.
        QWidget* w = shot.prepare();
        QApplication::processEvents();
        const QString path = out.filePath(QString::fromLatin1(shot.name) + QStringLiteral(".png"));
        if (w == nullptr || !w->grab().save(path)) {
            std::fprintf(stderr, "failed: %s\n", shot.name);
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        if (w != nullptr) {
            // Closed whether or not the save worked, with pending events run afterwards so the
            // close takes effect before the next shot starts.
            w->close();
        }
        QApplication::processEvents();
    }
    // The scale-2 run stops here, so it neither starts another run nor writes the cursor sheet.
    if (scale != 1.0) {
        return failures == 0 ? 0 : 1;
    }
    // The shots at scale 2, by the tool run again at that scale.
    QProcess scaled;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    scaled.setProcessEnvironment(env);
    // The child writes straight to this process's output, so its written paths and failures appear
    // alongside these.
    scaled.setProcessChannelMode(QProcess::ForwardedChannels);
    // The same program with the same output directory, which it writes into too; this run waits
    // for it with no time limit.
    scaled.start(QCoreApplication::applicationFilePath(), {args[1]});
    if (!scaled.waitForFinished(-1) || scaled.exitStatus() != QProcess::NormalExit ||
        scaled.exitCode() != 0) {
        std::fprintf(stderr, "failed: the shots at scale 2\n");
        ++failures;
    }
    // Written once, by the scale-1 run, after the scale-2 run has finished.
    const QString cursorPath = out.filePath(QStringLiteral("hand-cursor.png"));
    if (!writeCursorSheet(cursorPath)) {
        ++failures;
    } else {
        std::printf("%s\n", qPrintable(cursorPath));
    }
    return failures == 0 ? 0 : 1;
}
