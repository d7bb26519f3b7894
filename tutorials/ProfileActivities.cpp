// The activity lists of the concentration-profile tutorial and their
// explanations. Each explanation says what the profiles show at the point of
// the voltammogram its line names; the shipped data files bear them out.

#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "tutorials/Paragraphs.h"
#include "tutorials/ProfilePictures.h"
#include "tutorials/ProfileTutorial.h"

#include <algorithm>
#include <array>

namespace tarnix {

namespace {

// One activity line as the design lays it out: the box (left, top, width, height) that place
// receives, and the caption shown in it.
struct Line {
    int left, top, width, height;
    const char* caption;
};

// List 1's lines, numbered by position: line i becomes activity i + 1. Numbers 1 to 5 take
// Explanations1, and 6 and 7 take Explanations1Late.
constexpr std::array<Line, 7> List1{{
    {75, 1455, 3630, 285, "1. Click on the initial flat response."},
    {90, 2025, 3675, 810,
     "2. Click on various portions of the cathodic current rise before the cathodic peak."},
    {90, 3000, 3015, 495, "3. Click on the cathodic peak."},
    {75, 3540, 3180, 615, "4. Click on various portions of the cathodic current decay."},
    {75, 4290, 3720, 435, "5. Click at the switching potential."},
    {60, 4860, 3225, 615, "6. Click on the anodic current rise before the anodic peak."},
    {45, 5565, 3390, 495, "7. Click on the anodic current decay."},
}};

// List 2's seven lines, matched one for one by position with Explanations2.
constexpr std::array<Line, 7> List2{{
    {75, 1200, 3915, 510,
     "1. Click on the more positive cathodic peak after the initial current response."},
    {75, 1965, 3735, 525, "2. Click on various portions of the negative cathodic current rise."},
    {60, 2670, 3885, 525, "3. Click on various portions of the negative cathodic current decay."},
    {45, 3315, 3975, 825,
     "4. Click on the curve between the switching potential and the negative anodic peak."},
    {45, 4200, 3930, 825,
     "5. Click on various portions of the negative anodic current rise after the switching "
     "potential."},
    {60, 5085, 4020, 585, "6. Click on various portions of the negative anodic current decay."},
    {45, 5805, 3870, 555, "7. Click on various portions of the positive anodic current peak."},
}};

// List 3's five lines, matched one for one by position with Explanations3.
constexpr std::array<Line, 5> List3{{
    {90, 1200, 3915, 810,
     "1. Click on various portions of the positive cathodic peak after the initial current "
     "response."},
    {75, 2070, 3915, 810,
     "2. Click on various portions of the negative cathodic peak before the cathodic current "
     "decay."},
    {60, 2970, 3930, 615, "3. Click on the negative switching potential."},
    {60, 3615, 3870, 570, "4. Click on the negative anodic peak after the switching potential."},
    {30, 4275, 3855, 570, "5. Click on various portions of the positive anodic peak."},
}};

// The explanations, written with the charges as superscript characters;
// withCharges turns them into real superscripts.
constexpr std::array<const char*, 7> Explanations1{
    "The potential is still far more positive than the formal potential of the couple, so A "
    "cannot be reduced yet. A is at its full bulk concentration everywhere in front of the "
    "electrode, and no A⁻ has formed: the current is zero.",

    "Reduction has begun. As the potential becomes more negative, A is reduced at the "
    "electrode and its concentration falls near the surface. The product A⁻ forms at the "
    "surface and spreads outwards by diffusion, so further out A⁻ stays small. Click higher "
    "up the rise and watch A fall and A⁻ grow at the surface.",

    "At the cathodic peak the current is largest. Much of the A near the surface has "
    "been used up, so from now on the reduction can only go as fast as A diffuses in from the bulk "
    "solution. The supply of A, not the potential, now limits the current.",

    "The potential is now negative enough to reduce nearly all the A that reaches the "
    "electrode. The zone depleted of A keeps growing into the solution as long as the "
    "potential can reduce A, so A must diffuse ever further and the current decays. A⁻ fills "
    "the depleted zone.",

    "At the switching potential the sweep turns back, but there is still no anodic current: "
    "the potential is far too negative to oxidize A⁻. The current is still cathodic, because "
    "A keeps diffusing towards the electrode and is reduced as soon as it arrives.",

    nullptr, // depends on the voltammogram
    nullptr,
};

// Activities 6 and 7 of list 1: for voltammogram 1, and for voltammogram 2.
constexpr std::array<std::array<const char*, 2>, 2> Explanations1Late{{
    {"Oxidation of A⁻ back to A has begun, and the current has turned anodic. A rises again "
     "right at the surface and A⁻ falls there, but only in the thin region that the "
     "re-oxidation has reached; further out the zone depleted of A during the forward sweep "
     "remains.",

     "The anodic peak is much smaller than the cathodic peak. While the potential was "
     "negative, part of the A⁻ formed at the electrode turned into B in the solution, so "
     "less A⁻ is left near the electrode to be oxidized back to A. Compare with the reversible "
     "voltammogram: A⁻ is lower and B has built up. The reduction of A to A⁻ is followed by an "
     "irreversible chemical step, A⁻ → B."},
    {"As the potential moves back towards its starting value, the remaining A⁻ near the "
     "electrode is oxidized back to A, because the potential is now well positive of the "
     "formal potential. The concentrations return towards their initial values: A approaches "
     "its bulk concentration at the surface and A⁻ disappears there, though some A⁻ is still "
     "spread out in the solution.",

     "Little A⁻ is left to oxidize, so the anodic current is small and A⁻ stays near zero. A "
     "rises only slowly at the surface: the little A⁻ that is left gives back some A, and the "
     "rest must diffuse in from the bulk across the wide zone that the forward sweep depleted, "
     "so A stays well below its bulk concentration. B stays in the solution."},
}};

// Every one of the seven entries is filled, so explanation can index this array directly with
// number − 1 for any number from 1 to 7.
constexpr std::array<const char*, 7> Explanations2{
    "On the first wave A is reduced to A⁻. At this peak much of the A at the surface has "
    "been used up and A⁻ is high there. No A²⁻ has formed yet: the potential is not negative "
    "enough for "
    "the second reduction, A⁻ + e⁻ → A²⁻.",

    "On the second wave A⁻ is reduced to A²⁻. Click at several heights up the second cathodic "
    "peak: the higher you click, the more A²⁻ has built up at the surface and the lower A⁻ "
    "has fallen there.",

    "Towards the switching potential both reductions run as fast as diffusion allows. A⁻ "
    "falls to almost nothing at the surface and A²⁻ rises there. The current decays because "
    "both reducible species, A and A⁻, are scarce at the surface and must come from ever "
    "further away.",

    "Just after the switching potential the current is still cathodic. A⁻ is low, with its "
    "maximum inside the diffusion layer: near the electrode any A⁻ is reduced at once, and "
    "what remains further out was formed earlier, on the first wave. The potential is still "
    "too negative to oxidize A²⁻ back to A⁻.",

    "On the more negative anodic wave A²⁻ is oxidized back to A⁻. A⁻ rises sharply at the "
    "surface while A²⁻ falls there. A is still absent near the electrode and is found only "
    "further out, because at this potential A⁻ cannot yet be oxidized to A, and any A that "
    "arrives is reduced to A⁻.",

    "A²⁻ keeps falling at the surface, while A⁻ rises there almost to the bulk concentration "
    "that A had. The current decays because the layer of A²⁻ near the electrode has been used "
    "up, and what is left must diffuse in from further out.",

    "On the less negative anodic wave A⁻ is oxidized back to A. A rises at the surface while "
    "A⁻ and A²⁻ fall there. Follow the curve to the end of the sweep: in time the electrode is "
    "surrounded mainly by A again.",
};

// Five entries, one for each line of List3, indexed with number − 1.
constexpr std::array<const char*, 5> Explanations3{
    "On the first cathodic wave A is reduced to A⁻. The current peaks as A is used up at the "
    "surface and must diffuse in from the bulk, while A⁻ is high near the surface.",

    "On the more negative wave A⁻ is reduced to A²⁻. A⁻ is depleted at the surface and A²⁻ "
    "builds up there, and some A²⁻ has already turned into B in the solution. B is "
    "electro-inactive: it takes up or gives off no electrons at these potentials.",

    "At the switching potential nothing can be oxidized back yet: the potential is far too "
    "negative to oxidize A²⁻ to A⁻, let alone A⁻ to A. Near the surface A²⁻ is falling, "
    "because it turns into B faster than it forms from the dwindling supply of A⁻, and B keeps "
    "rising.",

    "On the way back A⁻ rises and A²⁻ falls at the surface: the A²⁻ that has not turned into "
    "B is oxidized back to A⁻, and the A that arrives from the bulk is still reduced to A⁻. "
    "This anodic peak is small because much of the A²⁻ has become B.",

    "On the return anodic wave A⁻ is oxidized back to A, and A rises at the surface. B stays "
    "in the solution: it does not react at the electrode and does not turn back into A²⁻. The "
    "first couple, A/A⁻, is chemically reversible; the second, A⁻/A²⁻, is followed by the "
    "irreversible step A²⁻ → B and so is chemically irreversible.",
};

// Superscript charges for the label's rich text.
QString withCharges(const char* text) {
    // The source text is UTF-8, so fromUtf8 keeps the superscript characters intact until they are
    // replaced.
    QString t = QString::fromUtf8(text);
    // "²⁻" must be replaced before the lone "⁻". Done the other way round, "A²⁻" would first
    // become "A²<sup>−</sup>" and the two-character pattern would no longer match. The inserted
    // U+2212 is a different character from "⁻", so the second replace leaves it alone.
    t.replace(QStringLiteral("²⁻"), QStringLiteral("<sup>2\u2212</sup>"));
    t.replace(QStringLiteral("⁻"), QStringLiteral("<sup>\u2212</sup>"));
    return t;
}

// N ties the output array to the list's size at compile time, so out[i] can never run past the
// end.
template <std::size_t N>
void makeLines(QWidget* panel, int list, const std::array<Line, N>& lines,
               std::array<ClickLabel*, N>& out, ProfileTutorial* screen) {
    const QFont bold = screenFont(TimesNewRoman, 11.25, true);
    // The lines of a list start on one left edge (the leftmost of the
    // design's), each keeping its right edge.
    int left = lines[0].left;
    // Example with List1: the lefts are 75, 90, 90, 75, 75, 60 and 45, so left = 45. The first
    // line then gets width 3630 + 75 − 45 = 3660, which keeps its right edge at 3705.
    for (const Line& l : lines) {
        left = std::min(left, l.left);
    }
    for (std::size_t i = 0; i < N; ++i) {
        const Line& l = lines[i];
        // The label is parented to panel, so Qt deletes it together with the panel.
        auto* c = new ClickLabel(QString::fromUtf8(l.caption), panel);
        // The name joins the list and the 1-based number, for example "Activity2_3" for the third
        // line of list 2.
        c->setObjectName(QStringLiteral("Activity%1_%2").arg(list).arg(i + 1));
        styleLabel(c, Qt::black, QColor(), bold);
        c->setWordWrap(true);
        // The width grows by the amount the left edge moved (l.left − left), so only the left edge
        // shifts.
        place(c, left, l.top, l.width + l.left - left, l.height);
        // A line that wraps to one more row than its box holds gets that row.
        c->resize(c->width(), std::max(c->height(), c->heightForWidth(c->width())));
        // Activity numbers are 1-based, matching the captions' own numbering and what explanation
        // expects.
        const int number = static_cast<int>(i) + 1;
        // list and number are captured by value, so each label reports its own pair. With screen
        // as the context, the connection ends when the screen is destroyed.
        QObject::connect(c, &ClickLabel::clicked, screen,
                         [screen, list, number] { screen->Activity_Click(list, number); });
        // The label is kept so ActClear and Act1Appear to Act3Appear can hide and show it later.
        out[i] = c;
    }
}

} // namespace

// Fills both panels: the heading and all three lists on activitiesPanel_, and the explanation
// label and back button on explanationPanel_. Both panel pointers must already exist.
void ProfileTutorial::buildActivities() {
    activitiesHeading_ =
        paragraph(activitiesPanel_, "TextQ1_1_1",
                  QStringLiteral("Do each of these activities and try to rationalize "
                                 "what is happening at the electrode. An explanation "
                                 "will be provided after clicking on the statements "
                                 "below."),
                  Qt::black, screenFont(TimesNewRoman, 11.25), 105, 0, 3945, 1080);
    // The three lists share the same panel area and their boxes overlap (List1 starts at 1455,
    // List2 at 1200). Showing two at once would draw them over each other.
    makeLines(activitiesPanel_, 1, List1, list1Lines_, this);
    makeLines(activitiesPanel_, 2, List2, list2Lines_, this);
    makeLines(activitiesPanel_, 3, List3, list3Lines_, this);

    explanationText_ = paragraph(explanationPanel_, "TextResponse", QString(), Qt::black,
                                 screenFont(TimesNewRoman, 11.25), 75, 1095, 3960, 4485);
    // Rich text is needed so the <sup> tags inserted by withCharges render as superscripts rather
    // than literal text.
    explanationText_->setTextFormat(Qt::RichText);
    // The button lives on the explanation panel, so it is visible only while an explanation is
    // shown.
    backToListButton_ = new ClickPicture(goBackButtonPicture(), explanationPanel_);
    backToListButton_->setObjectName(QStringLiteral("BtnBack1"));
    placeAt(backToListButton_, 2775, 6000);
    // Returns to the list by swapping the panels back.
    connect(backToListButton_, &ClickLabel::clicked, this, &ProfileTutorial::BtnBack1_Click);
}

// Hides every line of all three lists but leaves both panels' visibility as it is.
void ProfileTutorial::ActClear() {
    for (QWidget* w : list1Lines_) {
        w->hide();
    }
    for (QWidget* w : list2Lines_) {
        w->hide();
    }
    for (QWidget* w : list3Lines_) {
        w->hide();
    }
}

// Shows list 1 only. The other lists stay as they were, so ActClear is needed first to avoid
// overlap.
void ProfileTutorial::Act1Appear() {
    for (QWidget* w : list1Lines_) {
        w->show();
    }
}

// Shows list 2's lines. Any other visible list is left alone.
void ProfileTutorial::Act2Appear() {
    for (QWidget* w : list2Lines_) {
        w->show();
    }
}

// Shows list 3's lines. Any other visible list is left alone.
void ProfileTutorial::Act3Appear() {
    for (QWidget* w : list3Lines_) {
        w->show();
    }
}

// at is computed before the range checks. For number 0 it wraps around, but it is only used after
// the check passes, so out-of-range numbers yield an empty string.
QString ProfileTutorial::explanation(int list, int number) const {
    const auto at = static_cast<std::size_t>(number - 1);
    switch (list) {
    case 1:
        // Numbers 6 and 7 pick the row at − 5 (6 → row 0, 7 → row 1). SelectionNumber then picks
        // the voltammogram: 1 gives column 0, and any other value gives column 1. Example: list 1,
        // number 7, SelectionNumber 2 → Explanations1Late[1][1].
        if (number == 6 || number == 7) {
            const std::size_t which = SelectionNumber == 1 ? 0 : 1;
            return withCharges(Explanations1Late[at - 5][which]);
        }
        // Explanations1's last two entries are nullptr, but numbers 6 and 7 return above, so only
        // filled entries reach withCharges.
        return number >= 1 && number <= 5 ? withCharges(Explanations1[at]) : QString();
    case 2:
        return number >= 1 && number <= 7 ? withCharges(Explanations2[at]) : QString();
    case 3:
        return number >= 1 && number <= 5 ? withCharges(Explanations3[at]) : QString();
    // Any list other than 1 to 3 has no explanation and yields an empty string.
    default:
        return {};
    }
}

// Swaps the list panel for the explanation panel. An unknown list or number shows an empty
// explanation.
void ProfileTutorial::Activity_Click(int list, int number) {
    activitiesPanel_->hide();
    explanationPanel_->show();
    // Puts the label back at the position buildActivities gave it before the new text is set.
    placeAt(explanationText_, 75, 1095);
    explanationText_->setText(explanation(list, number));
}

// The explanation text stays in the label until the next activity click replaces it.
void ProfileTutorial::BtnBack1_Click() {
    activitiesPanel_->show();
    explanationPanel_->hide();
}

} // namespace tarnix
