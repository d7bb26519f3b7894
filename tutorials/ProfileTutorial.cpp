/*
 * Builds and runs the concentration-profile screen. The constructor lays out every panel and
 * control once; ShowSelection, Profile_Click, DrawCV and the two plot handlers then switch panels
 * and redraw. Choosing a voltammogram reads its current file into Cv and draws it into a hidden
 * label, whose pixmap becomes the plot's picture; the profile file is also indexed. A mouse move
 * records the pointer's potential for the readout. A press uses that potential with the press's
 * current to pick a stored point, then draws each species' concentration against distance.
 * Data-file faults appear in one red paragraph that takes the place of the click hint.
 */
#include "tutorials/ProfileTutorial.h"

#include "core/FileRead.h"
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
#include <QFontMetrics>
#include <QFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tarnix {

namespace {

// The number of each file and the species drawn, per voltammogram 1 … 4.
QString voltFileName(int n) {
    // For n = 3 this gives "currfile3.txt"; concFileName gives "concfile3.txt" the same way.
    return QStringLiteral("currfile%1.txt").arg(n);
}
QString concFileName(int n) {
    return QStringLiteral("concfile%1.txt").arg(n);
}

// Upper bound of the profile plot's scale and its lower bound, mol/L.
constexpr double ConcTop = 0.0006;
// The span of the scale is 0.0007 mol/L. The small negative floor leaves room below zero, so a
// line at zero concentration is not drawn on the plot's edge.
constexpr double ConcBottom = -0.0001;

// A frame with a background colour and, if asked, a one-pixel plain box border. Both position and
// size are given, unlike picture, which is placed by its corner only.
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

// The accessible name carries what the image shows, since a pixmap label has no text of its own
// for a screen reader.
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
    // A function-local static is built on the first call only, so all four thumbnails are computed
    // together the first time any is asked for. n must be 1 … 4.
    static const std::array<QImage, 4> pictures{profileThumbnail(1), profileThumbnail(2),
                                                profileThumbnail(3), profileThumbnail(4)};
    return pictures[static_cast<std::size_t>(n - 1)];
}

// The program-wide wait cursor while a handler works.
struct WaitCursor {
    // Qt keeps override cursors on a stack. Each construction pushes one, and the destructor pops
    // it on every return path of the handler, early returns included.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is removed, so each push is matched by exactly one pop.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A data file beside the program, read whole, or why not ("it is missing").
ReadResult readDataFile(const QString& name, std::size_t maxBytes) {
    // The path is converted with the local file-name encoding, because the reader takes a narrow
    // std::string.
    return readUntrustedFile(QFile::encodeName(dataFilePath(name)).toStdString(), maxBytes);
}

// A concentration brought near the plot: one wild value, far off the scale,
// still draws as a steep line out of the plot instead of overflowing the
// painter's coordinates (which would lose the whole line).
double nearThePlot(double conc) {
    // With span 0.0007, values are held to -0.0008 … 0.0013. For example, 5 mol/L draws at 0.0013,
    // one span above the top.
    constexpr double span = ConcTop - ConcBottom;
    return std::clamp(conc, ConcBottom - span, ConcTop + span);
}

// Texts for labels of one axis: the first forms that fit every label's box,
// so both ends of an axis are written alike; the last forms elided if none do.
void setFittingTexts(const std::vector<std::pair<QLabel*, QStringList>>& labels) {
    // A form fits when its pixel width is no more than the label's width.
    const auto fits = [](const QLabel* l, const QString& text) {
        return QFontMetrics(l->font()).horizontalAdvance(text) <= l->width();
    };
    // Every label must offer at least as many forms as the first, and the list must not be empty.
    // Forms are tried in order, so the first entries are the preferred texts.
    const qsizetype forms = labels.front().second.size();
    for (qsizetype f = 0; f < forms; ++f) {
        // If the top label fits form 0 but the bottom one does not, neither gets form 0. Both move
        // on to form 1 together.
        if (std::all_of(labels.begin(), labels.end(),
                        [&](const auto& l) { return fits(l.first, l.second[f]); })) {
            for (const auto& [label, texts] : labels) {
                label->setText(texts[f]);
            }
            return;
        }
    }
    // When no form fits every label, each label shows its own last form, cut with an ellipsis to
    // its width.
    for (const auto& [label, texts] : labels) {
        label->setText(
            QFontMetrics(label->font()).elidedText(texts.back(), Qt::ElideRight, label->width()));
    }
}

// The lines a text breaks into at `width`; `fits` tells whether every line
// is within the width (a word longer than a line is not, unless broken).
QStringList wrappedLines(const QString& text, const QFont& font, int width,
                         QTextOption::WrapMode mode, bool& fits) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QStringList lines;
    fits = true;
    // beginLayout and endLayout must bracket the line creation. createLine returns an invalid line
    // once the text is used up, which ends the loop.
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // In WordWrap mode a word wider than the line stays whole, so the line's natural width
        // exceeds `width` and `fits` turns false.
        fits = fits && line.naturalTextWidth() <= width;
        // Each line keeps its trailing spaces, so joining the lines again gives back the text.
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// Sets a message into a word-wrapping label so that it stays inside the
// label's box: as it is when it wraps within the box; otherwise broken
// inside words too long for a line, and cut with an ellipsis after the last
// line that fits.
void setFittingParagraph(QLabel* label, const QString& text) {
    const QFontMetrics metrics(label->font());
    const int width = label->width() - 1; // a pixel's slack for rounding
    // For example, a label 120 pixels high with a line spacing of 15 holds 8 lines. A label too
    // low for one line still gets one.
    const int most = std::max(1, label->height() / metrics.lineSpacing());
    bool fits = false;
    QStringList lines = wrappedLines(text, label->font(), width, QTextOption::WordWrap, fits);
    // Plain text keeps characters such as '<' in a path or a reason from being read as markup. It
    // is set before either setText below.
    label->setTextFormat(Qt::PlainText);
    if (fits && lines.size() <= most) {
        // When word wrapping fits, the untouched text is handed over and the label wraps it
        // itself.
        label->setText(text);
        return;
    }
    lines =
        wrappedLines(text, label->font(), width, QTextOption::WrapAtWordBoundaryOrAnywhere, fits);
    if (lines.size() > most) {
        QString rest = lines.mid(most - 1).join(QString()).simplified();
        lines = lines.mid(0, most - 1);
        lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
    }
    // Trimming removes the spaces a wrap leaves at line ends. Explicit newlines then fix the
    // breaks computed here.
    for (QString& line : lines) {
        line = line.trimmed();
    }
    label->setText(lines.join(QLatin1Char('\n')));
}

} // namespace

ProfileTutorial::ProfileTutorial()
    : Screen(QStringLiteral("Tarnix - Concentration profile tutorial."), 9480, 6795) {
    setObjectName(QStringLiteral("ProfileTutorial"));
    // The window colour of the palette, used for the left panels so they blend into the screen.
    const QColor plain = palette().color(QPalette::Window);
    const QFont text = screenFont(TimesNewRoman, 11.25);
    const QFont readout = screenFont(MsSansSerif, 9.75);

    // Left: the introduction.
    introductionPanel_ = panel(this, "WinIntroduction", plain, false, -30, 330, 4095, 6375);
    introductionText_ = paragraph(
        introductionPanel_, "Label18",
        QStringLiteral("Concentration profiles of chemically reversible and irreversible "
                       "systems can be shown at the working electrode. Choose a voltammogram "
                       "on the right, and a list of exercises for it will appear here."),
        Qt::black, text, 90, 1365, 3855, 1875);
    // The menu button is a child of the introduction panel, so it shows and hides with that panel.
    menuButton_ = new ClickPicture(menuWordPicture(), introductionPanel_);
    menuButton_->setObjectName(QStringLiteral("BtnMenu"));
    placeAt(menuButton_, 3060, 5760);
    connect(menuButton_, &ClickLabel::clicked, this, &ProfileTutorial::BtnMenu_Click);
    clickOnKeys(menuButton_, QKeySequence(Qt::ALT | Qt::Key_M));

    // Left: the activities and the explanation.
    activitiesPanel_ = panel(this, "WinActivities1", plain, false, 0, 105, 4095, 6645);
    explanationPanel_ = panel(this, "WinResponse", LightGrey, false, -30, 90, 4155, 6630);
    // Called once both left panels exist, since the activity lists and the explanation belong on
    // them.
    buildActivities();

    // Right: the selection.
    selectionPanel_ = panel(this, "WinCV", LightGrey, true, 4185, 690, 4635, 5430);
    // The title spans the panel inside its border, so its words stay centred.
    selectionTitle_ = makeTitle(selectionPanel_, QStringLiteral("Label6"),
                                QStringLiteral("Voltammogram Selection"), 15, 15, 4605, 375,
                                screenFont(MsSansSerif, 12, true));
    const QFont heading = screenFont(TimesNewRoman, 11.25, true);
    reversibleHeading_ =
        makeTitle(selectionPanel_, QStringLiteral("Label12"),
                  QStringLiteral("Chemically Reversible Reactions"), 150, 465, 2115, 810, heading);
    irreversibleHeading_ = makeTitle(selectionPanel_, QStringLiteral("Label13"),
                                     QStringLiteral("Chemically Irreversible Reactions"), 2370, 465,
                                     2100, 810, heading);
    reversibleHeading_->setWordWrap(true);
    irreversibleHeading_->setWordWrap(true);
    constexpr std::array<std::array<int, 2>, 4> thumbPlaces{
        {{150, 1320}, {2355, 1320}, {150, 3030}, {2355, 3030}}};
    // Odd numbers sit in the left column under the reversible heading (x 150), even numbers in the
    // right column under the irreversible one (x 2355).
    for (int n = 1; n <= 4; ++n) {
        auto* p = new ClickPicture(QPixmap::fromImage(thumbnail(n)), selectionPanel_);
        p->setObjectName(QStringLiteral("Profile%1").arg(n));
        p->setAccessibleName(
            QStringLiteral("Voltammogram %1, chemically %2")
                .arg(n)
                .arg(n % 2 == 1 ? QStringLiteral("reversible") : QStringLiteral("irreversible")));
        const auto& at = thumbPlaces[static_cast<std::size_t>(n - 1)];
        placeAt(p, at[0], at[1]);
        // n is captured by value, so each thumbnail reports its own number.
        connect(p, &ClickLabel::clicked, this, [this, n] { Profile_Click(n); });
        thumbnails_[static_cast<std::size_t>(n - 1)] = p;
    }
    selectionHint_ = makeLabel(selectionPanel_, QStringLiteral("Label16"),
                               QStringLiteral("Click on a selection."), 1275, 4875, 0, 0,
                               screenFont(MsSansSerif, 12), Navy);

    // Right: the reaction, the voltammogram, the readout and the profile.
    profilePanel_ = panel(this, "WinProfile", LightGrey, false, 4155, -30, 5355, 6855);
    reactionTitle_ = makeLabel(profilePanel_, QStringLiteral("Label17"),
                               QStringLiteral("Electrochemical Reaction"), 1740, 135, 0, 0,
                               screenFont(TimesNewRoman, 14.25), Navy);
    constexpr std::array<std::array<int, 2>, 4> rxnPlaces{
        {{2295, 495}, {2265, 540}, {1740, 480}, {1890, 450}}};
    for (int n = 1; n <= 4; ++n) {
        const auto& at = rxnPlaces[static_cast<std::size_t>(n - 1)];
        reactionPictures_[static_cast<std::size_t>(n - 1)] =
            picture(profilePanel_, QStringLiteral("Rxn%1").arg(n), reactionPicture(n), at[0], at[1],
                    QStringLiteral("Reaction %1").arg(n));
        // These labels are never shown. They only hold the drawn voltammogram of each selection,
        // which DrawCV fills and Profile_Click hands to the plot.
        auto* volt = new QLabel(profilePanel_);
        volt->setObjectName(QStringLiteral("Rxn%1Volt").arg(n));
        volt->hide();
        voltammogramPictures_[static_cast<std::size_t>(n - 1)] = volt;
    }
    // Centred over the plot like its nominal box (555, 2100 wide), but wide
    // enough to keep the title on one line clear of the plot.
    voltammogramTitle_ =
        makeLabel(profilePanel_, QStringLiteral("Label11"), QStringLiteral("Cyclic Voltammogram"),
                  105, 1380, 3000, 675, screenFont(TimesNewRoman, 15.75), Navy, Qt::AlignHCenter);

    voltammogramPlot_ = new DrawingPanel(profilePanel_);
    voltammogramPlot_->setObjectName(QStringLiteral("Plot1"));
    voltammogramPlot_->setBackColor(Qt::white);
    place(voltammogramPlot_, 645, 2070, 1935, 1815);
    setHandCursor(voltammogramPlot_);
    // The plot reports coordinates in its own scale. x runs from -2 at the left to 2 at the right,
    // so the potential is -x.
    connect(voltammogramPlot_, &DrawingPanel::mouseMoved, this,
            [this](double x, double y, Qt::MouseButtons) { Plot1_MouseMove(x, y); });
    // Only the press's current is used; the potential comes from the last mouse move.
    connect(voltammogramPlot_, &DrawingPanel::mousePressed, this,
            [this](double, double y, Qt::MouseButton) { Plot1_MouseDown(y); });

    currentAxisTitle_ = picture(profilePanel_, QStringLiteral("Image4"),
                                upwardTitle(QStringLiteral("Current (\u00b5A)"), 16, 80), 375, 2445,
                                QStringLiteral("Current (\u00b5A)"));
    // Both axis labels reach to just before the plot, so the widest value of
    // the files' range ("-1000.") fits beside it.
    topCurrentLabel_ = makeLabel(profilePanel_, QStringLiteral("CapMaxCurr"), QString(), -15, 1995,
                                 630, 255, readout, Navy, Qt::AlignRight);
    bottomCurrentLabel_ = makeLabel(profilePanel_, QStringLiteral("CapMinCurr"), QString(), -15,
                                    3690, 630, 255, readout, Navy, Qt::AlignRight);
    leftPotentialLabel_ =
        makeLabel(profilePanel_, QStringLiteral("Label8"), QStringLiteral("2.0"), 615, 3900);
    zeroPotentialLabel_ =
        makeLabel(profilePanel_, QStringLiteral("Label10"), QStringLiteral("0"), 1545, 3900);
    rightPotentialLabel_ =
        makeLabel(profilePanel_, QStringLiteral("Label9"), QStringLiteral("-2.0"), 2370, 3900);
    potentialAxisTitle_ =
        makeLabel(profilePanel_, QStringLiteral("Label7"), QStringLiteral("Voltage (V)"), 1170,
                  4095, 0, 0, screenFont(TimesNewRoman, 9.75));
    currentReadoutCaption_ =
        makeLabel(profilePanel_, QStringLiteral("Label4"), QStringLiteral("Current:"), 105, 4455,
                  765, 255, readout, Navy, Qt::AlignRight);
    // The values stand a space's width right of their captions.
    currentReadout_ = makeLabel(profilePanel_, QStringLiteral("CurrentCap"),
                                QStringLiteral("Value"), 945, 4455, 0, 0, readout, Navy);
    currentReadoutUnit_ = makeLabel(profilePanel_, QStringLiteral("UnitCurr"),
                                    QStringLiteral("Unit"), 1485, 4455, 0, 0, readout, Navy);
    potentialReadoutCaption_ =
        makeLabel(profilePanel_, QStringLiteral("Label5"), QStringLiteral("Voltage:"), -15, 4725,
                  885, 255, readout, Navy, Qt::AlignRight);
    potentialReadout_ = makeLabel(profilePanel_, QStringLiteral("PotentialCap"),
                                  QStringLiteral("Value"), 945, 4725, 0, 0, readout, Navy);
    potentialReadoutUnit_ = makeLabel(profilePanel_, QStringLiteral("UnitPot"),
                                      QStringLiteral("Unit"), 1485, 4725, 0, 0, readout, Navy);

    // A little above its nominal place, so the letters clear the plot's border.
    profileTitle_ = makeLabel(profilePanel_, QStringLiteral("Label1"), QStringLiteral("Profile"),
                              3855, 1710, 0, 0, screenFont(TimesNewRoman, 15.75), Navy);
    concentrationAxisTitle_ = picture(profilePanel_, QStringLiteral("Image3"),
                                      upwardTitle(QStringLiteral("Concentration"), 16, 90), 2850,
                                      2460, QStringLiteral("Concentration"));
    electrodePicture_ = picture(profilePanel_, QStringLiteral("Image2"), electrodeBlockPicture(),
                                3075, 2325, QStringLiteral("Electrode"));
    // The border frame is created before the plot, so the plot, a later sibling, is stacked on top
    // of it. The frame is one pixel larger on every side, so only its line shows.
    auto* concFrame = new QFrame(profilePanel_);
    concFrame->setObjectName(QStringLiteral("ConcPlotBorder"));
    concFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    concFrame->setLineWidth(1);
    profilePlot_ = new DrawingPanel(profilePanel_);
    profilePlot_->setObjectName(QStringLiteral("ConcPlot"));
    profilePlot_->setBackColor(Qt::white);
    profilePlot_->setDrawWidth(2);
    place(profilePlot_, 3540, 2085, 1575, 1650);
    concFrame->setGeometry(profilePlot_->geometry().adjusted(-1, -1, 1, 1));
    distanceAxisTitle_ =
        makeLabel(profilePanel_, QStringLiteral("Label2"), QStringLiteral("Distance"), 3990, 3780,
                  0, 0, screenFont(TimesNewRoman, 9.75));
    const QFont notice = screenFont(TimesNewRoman, 12);
    offCurveWarning_ =
        paragraph(profilePanel_, "Warning", QStringLiteral("You have not clicked on the curve."),
                  DarkRed, notice, 2490, 4200, 2415, 735);
    clickHint_ =
        paragraph(profilePanel_, "Label3",
                  QStringLiteral("Click different parts of the current voltage line to see "
                                 "the corresponding concentration profile."),
                  Navy, notice, 2490, 4815, 2535, 1215);
    // Occupies the same place as the off-curve warning and the click hint, and is shown instead of
    // them.
    fileMessage_ = paragraph(profilePanel_, "FileMessage", QString(), DarkRed,
                             screenFont(MsSansSerif, 9.75), 2490, 4200, 2700, 1830);
    fileMessage_->hide();
    voltammogramsButton_ = new ClickPicture(voltammogramsButtonPicture(), profilePanel_);
    voltammogramsButton_->setObjectName(QStringLiteral("ButtonProf"));
    placeAt(voltammogramsButton_, 45, 6120);
    connect(voltammogramsButton_, &ClickLabel::clicked, this, &ProfileTutorial::ButtonProf_Click);

    // Every entry of the first row is set to NaN, and that row is then copied to all rows. No
    // profile has values before a click.
    ProfileConc[0].fill(std::numeric_limits<double>::quiet_NaN());
    ProfileConc.fill(ProfileConc[0]);
    ShowSelection();
}

// Returns to the Selection state, whichever state the screen was in.
void ProfileTutorial::ShowSelection() {
    voltammogramPlot_->clear();
    selectionPanel_->show();
    profilePanel_->hide();
    introductionPanel_->show();
    activitiesPanel_->hide();
    explanationPanel_->hide();
    offCurveWarning_->hide();
    hideFileProblem();
}

void ProfileTutorial::Profile_Click(int n) {
    // Numbers outside the experiments leave the screen as it was.
    if (n < 1 || n > profiles::ExperimentCount) {
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        reactionPictures_[static_cast<std::size_t>(i - 1)]->setVisible(i == n);
    }
    SelectionNumber = n;
    VoltFile = voltFileName(n);
    ConcFile = concFileName(n);
    SpeciesShown = profiles::speciesShown(n);

    introductionPanel_->hide();
    ActClear();
    // Voltammograms 1 and 2 share the first activity list; 3 and 4 each have their own.
    if (n <= 2) {
        Act1Appear();
    } else if (n == 3) {
        Act2Appear();
    } else {
        Act3Appear();
    }
    activitiesPanel_->show();
    explanationPanel_->hide();

    // DrawCV must run first, because it draws the pixmap handed to the plot next. After a failed
    // read, that pixmap is empty.
    DrawCV();
    voltammogramPlot_->setPicture(voltammogramPictures_[static_cast<std::size_t>(n - 1)]->pixmap());
    voltammogramPlot_->clear();
}

void ProfileTutorial::DrawCV() {
    selectionPanel_->hide();
    profilePanel_->show();
    hideFileProblem();
    QLabel* volt = voltammogramPictures_[static_cast<std::size_t>(SelectionNumber - 1)];

    // The read is capped at the size the core allows for a voltammogram file.
    const ReadResult file = readDataFile(VoltFile, profiles::VoltammogramFileBytes);
    FileProblem problem = problemOf(file);
    Cv = file.ok() ? profiles::readVoltammogram(file.text) : profiles::Voltammogram{};
    // A file that reads but does not parse has its parse error reported as the reason.
    if (file.ok() && !Cv.error.empty()) {
        problem.why = QString::fromStdString(Cv.error);
    }
    voltammogramRead_ = !problem.any();
    CvPointCount = Cv.pointCount();

    double smallest = 0;
    double largest = 0;
    // Points are numbered from 1. After a failed read the count is zero and the loop is skipped.
    for (int k = 1; k <= CvPointCount; ++k) {
        smallest = std::min(smallest, Cv.current[static_cast<std::size_t>(k)]);
        largest = std::max(largest, Cv.current[static_cast<std::size_t>(k)]);
    }
    // Both bounds start at zero, so the limit is the current of largest magnitude; on a tie the
    // negative one wins. For example, currents from -0.0004 to 0.0003 mA give -0.0004, and the
    // axis labels show 0.4 µA.
    CvCurrentLimit = std::abs(smallest) >= std::abs(largest) ? smallest : largest;
    const double magnitude = std::abs(1000 * CvCurrentLimit);
    // The reader keeps the current within the axis's range; a curve whose
    // largest current is a speck (1E-297 uA) is labelled by its pattern.
    topCurrentLabel_->setText(QString());
    bottomCurrentLabel_->setText(QString());
    if (voltammogramRead_) {
        setFittingTexts(
            {{topCurrentLabel_, {axisText(magnitude, "###.#"), patternText(magnitude, "###.#")}},
             {bottomCurrentLabel_,
              {axisText(-magnitude, "###.#"), patternText(-magnitude, "###.#")}}});
    }
    // The current axis runs from +|limit| at the top to -|limit| at the bottom,
    // whichever sign the largest current has; a flat curve keeps a usable scale.
    const double span = CvCurrentLimit != 0 ? std::abs(CvCurrentLimit) : 1e-3;
    // With limit -0.0004 the scale runs from 0.0004 at the top to -0.0004 at the bottom. An
    // all-zero curve gets ±0.001.
    voltammogramPlot_->setScale(-2, span, 2, -span);

    if (!voltammogramRead_) {
        volt->setPixmap(QPixmap());
        showFileProblem(VoltFile, problem);
        return;
    }
    volt->setPixmap(QPixmap::fromImage(plotVoltammogramPicture(Cv, SelectionNumber, span)));
    // Only the existence of the profile file is checked here. Its other faults are reported when
    // the curve is clicked.
    if (!QFileInfo::exists(dataFilePath(ConcFile))) {
        showFileProblem(ConcFile, {.missing = true, .why = {}});
    } else {
        readProfileFile(); // ready for the first click; a fault shows at the click
    }
}

void ProfileTutorial::Plot1_MouseMove(double x, double y) {
    // y is in mA on the plot's scale. Times 1000 gives µA: for example 0.00042 shows as 0.42.
    setAutoSizeText(currentReadoutUnit_, QStringLiteral("\u00b5A"));
    setValueText(currentReadout_, patternText(static_cast<float>(1000 * y), "##.#"),
                 currentReadoutUnit_);
    setAutoSizeText(potentialReadoutUnit_, QStringLiteral("V"));
    setValueText(potentialReadout_, patternText(-x, "#.##"), potentialReadoutUnit_);
    // Kept for the next press, which takes no potential of its own.
    PointerPotential = -x;
}

void ProfileTutorial::Plot1_MouseDown(double y) {
    const WaitCursor wait;
    offCurveWarning_->hide();
    // The old profile is cleared before any early return, so a failed click never leaves a profile
    // for another point.
    profilePlot_->clear();
    if (!voltammogramRead_) {
        return; // the message about the voltammogram file stays
    }
    const int k = profiles::choosePoint(Cv, PointerPotential, y);
    // A zero index means the click was not near the curve. The file message is hidden first,
    // because the warning shares its place.
    if (k == 0) {
        hideFileProblem();
        offCurveWarning_->show();
        return;
    }

    // The file is read again at each click, so a profile file changed on disk is used at once.
    FileProblem problem = readProfileFile();
    profiles::Profiles found;
    if (!problem.any()) {
        const auto records = concIndex_.of(k);
        found.records.assign(records.begin(), records.end());
    }
    // Resetting every entry to NaN keeps a value left from an earlier point from being drawn for
    // this one.
    for (auto& species : ProfileConc) {
        species.fill(std::numeric_limits<double>::quiet_NaN());
    }
    DistancePoints = 0;
    for (const profiles::ProfileRecord& r : found.records) {
        ProfileConc[static_cast<std::size_t>(r.species)][static_cast<std::size_t>(r.step)] =
            r.concentration;
        // The profile's length is taken from the number of records of species 1, capped at the
        // array's size.
        if (r.species == 1) {
            ++DistancePoints;
        }
    }
    DistancePoints = std::min(DistancePoints, profiles::MaxDistance);
    // At least two distances are needed to draw one segment.
    if (!problem.any() && DistancePoints < 2) {
        problem.why =
            QStringLiteral("it holds no profile of A for point %1 of %2").arg(k).arg(VoltFile);
    }
    if (problem.any()) {
        showFileProblem(ConcFile, problem);
        return;
    }
    hideFileProblem();

    // Distance runs from step 1 at the left to the last step at the right; concentration runs from
    // ConcTop down to ConcBottom.
    profilePlot_->setScale(1, ConcTop, DistancePoints, ConcBottom);
    const int n = SelectionNumber;
    for (int s = 1; s <= SpeciesShown; ++s) {
        const QColor colour = speciesColour(n, s);
        const auto& line = ProfileConc[static_cast<std::size_t>(s)];
        for (int x = 1; x < DistancePoints; ++x) {
            const double a = line[static_cast<std::size_t>(x)];
            const double b = line[static_cast<std::size_t>(x + 1)];
            // A segment is drawn only where both ends have values, so a missing step leaves a gap
            // instead of a line to NaN.
            if (std::isfinite(a) && std::isfinite(b)) {
                profilePlot_->line(x, nearThePlot(a), x + 1, nearThePlot(b), colour);
            }
        }
    }
}

ProfileTutorial::FileProblem ProfileTutorial::problemOf(const ReadResult& file) {
    // A missing file carries no reason, since the message for it is built from the folder. A
    // readable file yields no problem at all.
    return {.missing = file.fault == ReadFault::Missing,
            .why = file.ok() || file.fault == ReadFault::Missing
                       ? QString()
                       : QString::fromStdString(file.reason)};
}

ProfileTutorial::FileProblem ProfileTutorial::readProfileFile() {
    // The file is read at every click; it is checked and indexed again only
    // when its text has changed since it was last read.
    ReadResult file = readDataFile(ConcFile, profiles::ProfileFileBytes);
    if (!file.ok()) {
        return problemOf(file);
    }
    // The flag makes the first successful read index the text, whatever it holds.
    if (file.text != concText_ || !concTextRead_) {
        concIndex_ = profiles::indexProfiles(file.text);
        concText_ = std::move(file.text);
        concTextRead_ = true;
    }
    // The index's error is returned even when the cached index was reused, so a bad file is
    // reported at every click.
    return {.missing = false, .why = QString::fromStdString(concIndex_.error)};
}

void ProfileTutorial::ButtonProf_Click() {
    // The profile is cleared here too, so returning to the selection and choosing again starts
    // with an empty profile.
    profilePlot_->clear();
    ShowSelection();
}

void ProfileTutorial::BtnMenu_Click() {
    openScreen(this, Destination::MainMenu);
}

void ProfileTutorial::showFileProblem(const QString& file, const FileProblem& problem) {
    QString message;
    if (problem.missing) {
        // Break the folder's name after each separator, so a long one wraps.
        QString folder = QDir::toNativeSeparators(QFileInfo(dataFilePath(file)).absolutePath());
        // A zero-width space after each separator gives word wrapping a place to break a long
        // folder path.
        folder.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
        message = QStringLiteral("The data file %1 is missing. It belongs beside the program, "
                                 "in %2.")
                      .arg(file, folder);
    } else {
        message = QStringLiteral("The data file %1 cannot be used: %2.").arg(file, problem.why);
    }
    setFittingParagraph(fileMessage_, message);
    fileMessage_->show();
    // The message takes the place of both the hint and the warning, which share its area.
    clickHint_->hide();
    offCurveWarning_->hide();
}

void ProfileTutorial::hideFileProblem() {
    // The off-curve warning is not brought back here; only the click hint returns.
    fileMessage_->hide();
    clickHint_->show();
}

} // namespace tarnix
