#include "tutorials/ProfileTutorial.h"

#include "core/ProfileExperiments.h"
#include "shell/Access.h"
#include "shell/Controls.h"
#include "shell/DataFiles.h"
#include "shell/Fonts.h"
#include "shell/HandCursor.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/Navigation.h"
#include "shell/NumberText.h"
#include "shell/UnitLabel.h"
#include "tutorials/Paragraphs.h"
#include "tutorials/ProfilePictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>

#include <cmath>

namespace tarnix {

namespace {

// The number of each file and the species drawn, per voltammogram 1 … 4.
QString voltFileName(int n) {
    return QStringLiteral("currfile%1.txt").arg(n);
}
QString concFileName(int n) {
    return QStringLiteral("concfile%1.txt").arg(n);
}

// Upper bound of the profile plot's scale and its lower bound, mol/L.
constexpr double ConcTop = 0.0006;
constexpr double ConcBottom = -0.0001;

QWidget* panel(QWidget* parent, const char* name, const QColor& background, bool border, int left,
               int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    paintBackground(f, background);
    if (border) {
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        f->setLineWidth(1);
    }
    place(f, left, top, width, height);
    return f;
}

QLabel* picture(QWidget* parent, const QString& name, const QImage& image, int left, int top,
                const QString& shows) {
    auto* l = new Picture(QPixmap::fromImage(image), parent);
    l->setObjectName(name);
    l->setAccessibleName(shows);
    placeAt(l, left, top);
    return l;
}

// The pictures of the selection, computed once per run of the program.
const QImage& thumbnail(int n) {
    static const std::array<QImage, 4> pictures{profileThumbnail(1), profileThumbnail(2),
                                                profileThumbnail(3), profileThumbnail(4)};
    return pictures[static_cast<std::size_t>(n - 1)];
}

// The program-wide wait cursor while a handler works.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString fileText(const QString& name, QString& path, profiles::FileText& out) {
    path = dataFilePath(name);
    out = profiles::readTextFile(QFile::encodeName(path).toStdString());
    return QString::fromStdString(out.error);
}

} // namespace

ProfileTutorial::ProfileTutorial()
    : Screen(QStringLiteral("Tarnix - Concentration profile tutorial."), 9480, 6795) {
    setObjectName(QStringLiteral("ProfileTutorial"));
    const QColor plain = palette().color(QPalette::Window);
    const QFont text = screenFont(TimesNewRoman, 11.25);
    const QFont readout = screenFont(MsSansSerif, 9.75);

    // Left: the introduction.
    WinIntroduction = panel(this, "WinIntroduction", plain, false, -30, 330, 4095, 6375);
    Label18 = paragraph(
        WinIntroduction, "Label18",
        QStringLiteral("Concentration profiles of chemically reversible and irreversible "
                       "systems can be shown at the working electrode. Choose a voltammogram "
                       "on the right, and a list of exercises for it will appear here."),
        Qt::black, text, 90, 1365, 3855, 1875);
    BtnMenu = new ClickPicture(menuWordPicture(), WinIntroduction);
    BtnMenu->setObjectName(QStringLiteral("BtnMenu"));
    placeAt(BtnMenu, 3060, 5760);
    connect(BtnMenu, &ClickLabel::clicked, this, &ProfileTutorial::BtnMenu_Click);
    clickOnKeys(BtnMenu, QKeySequence(Qt::ALT | Qt::Key_M));

    // Left: the activities and the explanation.
    WinActivities1 = panel(this, "WinActivities1", plain, false, 0, 105, 4095, 6645);
    WinResponse = panel(this, "WinResponse", LightGrey, false, -30, 90, 4155, 6630);
    buildActivities();

    // Right: the selection.
    WinCV = panel(this, "WinCV", LightGrey, true, 4185, 690, 4635, 5430);
    // The title spans the panel inside its border, so its words stay centred.
    Label6 = makeTitle(WinCV, QStringLiteral("Label6"), QStringLiteral("Voltammogram Selection"),
                       15, 15, 4605, 375, screenFont(MsSansSerif, 12, true));
    const QFont heading = screenFont(TimesNewRoman, 11.25, true);
    Label12 =
        makeTitle(WinCV, QStringLiteral("Label12"),
                  QStringLiteral("Chemically Reversible Reactions"), 150, 465, 2115, 810, heading);
    Label13 = makeTitle(WinCV, QStringLiteral("Label13"),
                        QStringLiteral("Chemically Irreversible Reactions"), 2370, 465, 2100, 810,
                        heading);
    Label12->setWordWrap(true);
    Label13->setWordWrap(true);
    constexpr std::array<std::array<int, 2>, 4> thumbPlaces{
        {{150, 1320}, {2355, 1320}, {150, 3030}, {2355, 3030}}};
    for (int n = 1; n <= 4; ++n) {
        auto* p = new ClickPicture(QPixmap::fromImage(thumbnail(n)), WinCV);
        p->setObjectName(QStringLiteral("Profile%1").arg(n));
        p->setAccessibleName(
            QStringLiteral("Voltammogram %1, chemically %2")
                .arg(n)
                .arg(n % 2 == 1 ? QStringLiteral("reversible") : QStringLiteral("irreversible")));
        const auto& at = thumbPlaces[static_cast<std::size_t>(n - 1)];
        placeAt(p, at[0], at[1]);
        connect(p, &ClickLabel::clicked, this, [this, n] { Profile_Click(n); });
        Profile[static_cast<std::size_t>(n - 1)] = p;
    }
    Label16 = makeLabel(WinCV, QStringLiteral("Label16"), QStringLiteral("Click on a selection."),
                        1275, 4875, 0, 0, screenFont(MsSansSerif, 12), Navy);

    // Right: the reaction, the voltammogram, the readout and the profile.
    WinProfile = panel(this, "WinProfile", LightGrey, false, 4155, -30, 5355, 6855);
    Label17 =
        makeLabel(WinProfile, QStringLiteral("Label17"), QStringLiteral("Electrochemical Reaction"),
                  1740, 135, 0, 0, screenFont(TimesNewRoman, 14.25), Navy);
    constexpr std::array<std::array<int, 2>, 4> rxnPlaces{
        {{2295, 495}, {2265, 540}, {1740, 480}, {1890, 450}}};
    for (int n = 1; n <= 4; ++n) {
        const auto& at = rxnPlaces[static_cast<std::size_t>(n - 1)];
        Rxn[static_cast<std::size_t>(n - 1)] =
            picture(WinProfile, QStringLiteral("Rxn%1").arg(n), reactionPicture(n), at[0], at[1],
                    QStringLiteral("Reaction %1").arg(n));
        auto* volt = new QLabel(WinProfile);
        volt->setObjectName(QStringLiteral("Rxn%1Volt").arg(n));
        volt->hide();
        RxnVolt[static_cast<std::size_t>(n - 1)] = volt;
    }
    // Centred over the plot like its nominal box (555, 2100 wide), but wide
    // enough to keep the title on one line clear of the plot.
    Label11 =
        makeLabel(WinProfile, QStringLiteral("Label11"), QStringLiteral("Cyclic Voltammogram"), 105,
                  1380, 3000, 675, screenFont(TimesNewRoman, 15.75), Navy, Qt::AlignHCenter);

    Plot1 = new DrawingPanel(WinProfile);
    Plot1->setObjectName(QStringLiteral("Plot1"));
    Plot1->setBackColor(Qt::white);
    place(Plot1, 645, 2070, 1935, 1815);
    setHandCursor(Plot1);
    connect(Plot1, &DrawingPanel::mouseMoved, this,
            [this](double x, double y, Qt::MouseButtons) { Plot1_MouseMove(x, y); });
    connect(Plot1, &DrawingPanel::mousePressed, this,
            [this](double, double y, Qt::MouseButton) { Plot1_MouseDown(y); });

    Image4 = picture(WinProfile, QStringLiteral("Image4"),
                     upwardTitle(QStringLiteral("Current (\u00b5A)"), 16, 80), 375, 2445,
                     QStringLiteral("Current (\u00b5A)"));
    CapMaxCurr = makeLabel(WinProfile, QStringLiteral("CapMaxCurr"), QString(), -15, 1995, 585, 255,
                           readout, Navy, Qt::AlignRight);
    CapMinCurr = makeLabel(WinProfile, QStringLiteral("CapMinCurr"), QString(), 30, 3690, 540, 255,
                           readout, Navy, Qt::AlignRight);
    Label8 = makeLabel(WinProfile, QStringLiteral("Label8"), QStringLiteral("2.0"), 615, 3900);
    Label10 = makeLabel(WinProfile, QStringLiteral("Label10"), QStringLiteral("0"), 1545, 3900);
    Label9 = makeLabel(WinProfile, QStringLiteral("Label9"), QStringLiteral("-2.0"), 2370, 3900);
    Label7 = makeLabel(WinProfile, QStringLiteral("Label7"), QStringLiteral("Voltage (V)"), 1170,
                       4095, 0, 0, screenFont(TimesNewRoman, 9.75));
    Label4 = makeLabel(WinProfile, QStringLiteral("Label4"), QStringLiteral("Current:"), 105, 4455,
                       765, 255, readout, Navy, Qt::AlignRight);
    // The values stand a space's width right of their captions.
    CurrentCap = makeLabel(WinProfile, QStringLiteral("CurrentCap"), QStringLiteral("Value"), 945,
                           4455, 0, 0, readout, Navy);
    UnitCurr = makeLabel(WinProfile, QStringLiteral("UnitCurr"), QStringLiteral("Unit"), 1485, 4455,
                         0, 0, readout, Navy);
    Label5 = makeLabel(WinProfile, QStringLiteral("Label5"), QStringLiteral("Voltage:"), -15, 4725,
                       885, 255, readout, Navy, Qt::AlignRight);
    PotentialCap = makeLabel(WinProfile, QStringLiteral("PotentialCap"), QStringLiteral("Value"),
                             945, 4725, 0, 0, readout, Navy);
    UnitPot = makeLabel(WinProfile, QStringLiteral("UnitPot"), QStringLiteral("Unit"), 1485, 4725,
                        0, 0, readout, Navy);

    // A little above its nominal place, so the letters clear the plot's border.
    Label1 = makeLabel(WinProfile, QStringLiteral("Label1"), QStringLiteral("Profile"), 3855, 1710,
                       0, 0, screenFont(TimesNewRoman, 15.75), Navy);
    Image3 = picture(WinProfile, QStringLiteral("Image3"),
                     upwardTitle(QStringLiteral("Concentration"), 16, 90), 2850, 2460,
                     QStringLiteral("Concentration"));
    Image2 = picture(WinProfile, QStringLiteral("Image2"), electrodeBlockPicture(), 3075, 2325,
                     QStringLiteral("Electrode"));
    auto* concFrame = new QFrame(WinProfile);
    concFrame->setObjectName(QStringLiteral("ConcPlotBorder"));
    concFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    concFrame->setLineWidth(1);
    ConcPlot = new DrawingPanel(WinProfile);
    ConcPlot->setObjectName(QStringLiteral("ConcPlot"));
    ConcPlot->setBackColor(Qt::white);
    ConcPlot->setDrawWidth(2);
    place(ConcPlot, 3540, 2085, 1575, 1650);
    concFrame->setGeometry(ConcPlot->geometry().adjusted(-1, -1, 1, 1));
    Label2 = makeLabel(WinProfile, QStringLiteral("Label2"), QStringLiteral("Distance"), 3990, 3780,
                       0, 0, screenFont(TimesNewRoman, 9.75));
    const QFont notice = screenFont(TimesNewRoman, 12);
    Warning = paragraph(WinProfile, "Warning", QStringLiteral("You have not clicked on the curve."),
                        DarkRed, notice, 2490, 4200, 2415, 735);
    Label3 = paragraph(WinProfile, "Label3",
                       QStringLiteral("Click different parts of the current voltage line to see "
                                      "the corresponding concentration profile."),
                       Navy, notice, 2490, 4815, 2535, 1215);
    FileMessage = paragraph(WinProfile, "FileMessage", QString(), DarkRed,
                            screenFont(MsSansSerif, 9.75), 2490, 4200, 2700, 1830);
    FileMessage->hide();
    ButtonProf = new ClickPicture(voltammogramsButtonPicture(), WinProfile);
    ButtonProf->setObjectName(QStringLiteral("ButtonProf"));
    placeAt(ButtonProf, 45, 6120);
    connect(ButtonProf, &ClickLabel::clicked, this, &ProfileTutorial::ButtonProf_Click);

    ProfileConc[0].fill(std::numeric_limits<double>::quiet_NaN());
    ProfileConc.fill(ProfileConc[0]);
    ShowSelection();
}

void ProfileTutorial::ShowSelection() {
    Plot1->clear();
    WinCV->show();
    WinProfile->hide();
    WinIntroduction->show();
    WinActivities1->hide();
    WinResponse->hide();
    Warning->hide();
    hideFileProblem();
}

void ProfileTutorial::Profile_Click(int n) {
    if (n < 1 || n > profiles::ExperimentCount) {
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        Rxn[static_cast<std::size_t>(i - 1)]->setVisible(i == n);
    }
    SelectionNumber = static_cast<float>(n);
    VoltFile = voltFileName(n);
    ConcFile = concFileName(n);
    SpeciesShown = profiles::speciesShown(n);

    WinIntroduction->hide();
    ActClear();
    if (n <= 2) {
        Act1Appear();
    } else if (n == 3) {
        Act2Appear();
    } else {
        Act3Appear();
    }
    WinActivities1->show();
    WinResponse->hide();

    DrawCV();
    Plot1->setPicture(RxnVolt[static_cast<std::size_t>(n - 1)]->pixmap());
    Plot1->clear();
}

void ProfileTutorial::DrawCV() {
    WinCV->hide();
    WinProfile->show();
    hideFileProblem();
    QLabel* volt = RxnVolt[static_cast<std::size_t>(static_cast<int>(SelectionNumber) - 1)];

    QString path;
    profiles::FileText file;
    QString problem = fileText(VoltFile, path, file);
    Cv = problem.isEmpty() ? profiles::readVoltammogram(file.text) : profiles::Voltammogram{};
    if (problem.isEmpty() && !Cv.error.empty()) {
        problem = QString::fromStdString(Cv.error);
    }
    voltammogramRead_ = problem.isEmpty();
    CvPointCount = Cv.pointCount();

    double smallest = 0;
    double largest = 0;
    for (int k = 1; k <= CvPointCount; ++k) {
        smallest = std::min(smallest, Cv.current[static_cast<std::size_t>(k)]);
        largest = std::max(largest, Cv.current[static_cast<std::size_t>(k)]);
    }
    CvCurrentLimit = std::abs(smallest) >= std::abs(largest) ? smallest : largest;
    const double magnitude = std::abs(1000 * CvCurrentLimit);
    CapMaxCurr->setText(voltammogramRead_ ? axisText(magnitude, "###.#") : QString());
    CapMinCurr->setText(voltammogramRead_ ? axisText(-magnitude, "###.#") : QString());
    // The current axis runs from +|limit| at the top to -|limit| at the bottom,
    // whichever sign the largest current has; a flat curve keeps a usable scale.
    const double span = CvCurrentLimit != 0 ? std::abs(CvCurrentLimit) : 1e-3;
    Plot1->setScale(-2, span, 2, -span);

    if (!voltammogramRead_) {
        volt->setPixmap(QPixmap());
        showFileProblem(VoltFile, problem.toStdString());
        return;
    }
    volt->setPixmap(
        QPixmap::fromImage(plotVoltammogramPicture(Cv, static_cast<int>(SelectionNumber), span)));
    if (!QFileInfo::exists(dataFilePath(ConcFile))) {
        showFileProblem(ConcFile, "it is missing");
    }
}

void ProfileTutorial::Plot1_MouseMove(double x, double y) {
    setAutoSizeText(UnitCurr, QStringLiteral("\u00b5A"));
    setValueText(CurrentCap, patternText(static_cast<float>(1000 * y), "##.#"), UnitCurr);
    setAutoSizeText(UnitPot, QStringLiteral("V"));
    setValueText(PotentialCap, patternText(-x, "#.##"), UnitPot);
    PointerPotential = -x;
}

void ProfileTutorial::Plot1_MouseDown(double y) {
    const WaitCursor wait;
    Warning->hide();
    ConcPlot->clear();
    if (!voltammogramRead_) {
        return; // the message about the voltammogram file stays
    }
    const int k = profiles::choosePoint(Cv, PointerPotential, y);
    if (k == 0) {
        hideFileProblem();
        Warning->show();
        return;
    }

    QString path;
    profiles::FileText file;
    QString problem = fileText(ConcFile, path, file);
    profiles::Profiles found;
    if (problem.isEmpty()) {
        found = profiles::readProfiles(file.text, k);
        problem = QString::fromStdString(found.error);
    }
    for (auto& species : ProfileConc) {
        species.fill(std::numeric_limits<double>::quiet_NaN());
    }
    DistancePoints = 0;
    for (const profiles::ProfileRecord& r : found.records) {
        ProfileConc[static_cast<std::size_t>(r.species)][static_cast<std::size_t>(r.step)] =
            r.concentration;
        if (r.species == 1) {
            ++DistancePoints;
        }
    }
    DistancePoints = std::min(DistancePoints, profiles::MaxDistance);
    if (problem.isEmpty() && DistancePoints < 2) {
        problem =
            QStringLiteral("it holds no profile of A for point %1 of %2").arg(k).arg(VoltFile);
    }
    if (!problem.isEmpty()) {
        showFileProblem(ConcFile, problem.toStdString());
        return;
    }
    hideFileProblem();

    ConcPlot->setScale(1, ConcTop, DistancePoints, ConcBottom);
    const int n = static_cast<int>(SelectionNumber);
    for (int s = 1; s <= SpeciesShown; ++s) {
        const QColor colour = speciesColour(n, s);
        const auto& line = ProfileConc[static_cast<std::size_t>(s)];
        for (int x = 1; x < DistancePoints; ++x) {
            const double a = line[static_cast<std::size_t>(x)];
            const double b = line[static_cast<std::size_t>(x + 1)];
            if (std::isfinite(a) && std::isfinite(b)) {
                ConcPlot->line(x, a, x + 1, b, colour);
            }
        }
    }
}

void ProfileTutorial::ButtonProf_Click() {
    ConcPlot->clear();
    ShowSelection();
}

void ProfileTutorial::BtnMenu_Click() {
    openScreen(this, Destination::MainMenu);
}

void ProfileTutorial::showFileProblem(const QString& file, const std::string& problem) {
    QString message;
    if (problem == "it is missing") {
        // Break the folder's name after each separator, so a long one wraps.
        QString folder = QDir::toNativeSeparators(QFileInfo(dataFilePath(file)).absolutePath());
        folder.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
        message = QStringLiteral("The data file %1 is missing. It belongs beside the program, "
                                 "in %2.")
                      .arg(file, folder);
    } else {
        message = QStringLiteral("The data file %1 cannot be used: %2.")
                      .arg(file, QString::fromStdString(problem));
    }
    FileMessage->setText(message);
    FileMessage->show();
    Label3->hide();
    Warning->hide();
}

void ProfileTutorial::hideFileProblem() {
    FileMessage->hide();
    Label3->show();
}

} // namespace tarnix
