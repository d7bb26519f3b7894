// The reaction list of the catalogue's entries and the diagram of the chosen one.

#include "workbench/MechanismCatalogue.h"

#include "workbench/SimulatorParts.h"

#include "core/Catalogue.h"
#include "shell/Clickable.h"
#include "shell/Controls.h"
#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/NumberText.h"
#include "workbench/DiagramLayout.h"

#include <QLabel>

namespace tarnix {

namespace {

// Resource name of a species tile: "A2-" is SpeciesA2minus, highlighted SpeciesA2minuslite.
QString speciesPicture(std::string_view symbol, bool highlighted) {
    // The first character names the tile and the rest is its charge, so "A2-" splits into
    // "SpeciesA" and "2-".
    QString name = QStringLiteral("Species") + QChar(symbol[0]);
    const std::string_view charge = symbol.substr(1);
    // A charge other than "+", "-" or "2-" adds nothing; an uncharged "B" gives SpeciesB.
    if (charge == "+") {
        name += QStringLiteral("plus");
    } else if (charge == "-") {
        name += QStringLiteral("minus");
    } else if (charge == "2-") {
        name += QStringLiteral("2minus");
    }
    // The suffix follows the charge, so a highlighted "B+" becomes SpeciesBpluslite.
    if (highlighted) {
        name += QStringLiteral("lite");
    }
    return QStringLiteral(":/workbench/%1.svg").arg(name);
}

// Takes a bare stem: picture("EMechNorm") loads :/workbench/EMechNorm.svg. speciesPicture, by
// contrast, returns the full path.
QPixmap picture(const QString& name) {
    return svgPicture(QStringLiteral(":/workbench/%1.svg").arg(name));
}

// Framed picture holder of the diagram: a species tile, a transfer arrow or a reaction arrow.
ClickPicture* diagramItem(QWidget* parent, const QString& name, int width, int height) {
    auto* item = new ClickPicture(parent);
    item->setObjectName(name);
    item->setFrameShape(QFrame::Box);
    item->setAlignment(Qt::AlignCenter);
    item->setFixedSize(pxSize(width, height));
    // Items start hidden; drawDiagram shows only those the chosen layout uses.
    item->hide();
    return item;
}

// A caption at its place and its value right behind it, both shown.
void placeValue(QLabel* caption, QLabel* value, int left, int top, double number) {
    placeAt(caption, left, top);
    caption->show();
    value->setText(numberText(number));
    // The label is resized to the new text before it is placed. Its left edge is the caption's
    // left plus the caption's width plus 30.
    value->adjustSize();
    placeAt(value, left + widthOf(caption) + 30, top);
    value->show();
}

} // namespace

// The reaction list is built before the diagram. options_ and state_ are held as references, so
// those objects must outlive this one.
MechanismCatalogue::MechanismCatalogue(const SimulatorOptions& options, const SimulatorState& state,
                                       QWidget* window, QWidget* diagramParent)
    : QObject(window), options_(options), state_(state) {
    buildReactionList(window);
    buildDiagram(diagramParent);
}

void MechanismCatalogue::buildReactionList(QWidget* window) {
    WinRxnList = makePanel(window, QStringLiteral("WinRxnList"), LightGrey,
                           options_.reactionList.left, options_.reactionList.top, 5655, 5895);
    QWidget* p = WinRxnList;
    makeTitle(p, QStringLiteral("Label9"), QStringLiteral("Reaction List"), 0, 0, 5655, 375,
              controlFont(12, true));
    const QFont heading = screenFont(TimesNewRoman, 14.25, true, true);
    makeLabel(p, QStringLiteral("Label1"), QStringLiteral("Chemically Reversible Reactions"), 720,
              480, 0, 0, heading);
    const QFont caption = screenFont(TimesNewRoman, 12, false, true);
    const QFont minus = screenFont(TimesNewRoman, 11.25);
    makeLabel(p, QStringLiteral("Label28"), QStringLiteral("1 e  transfer"), 960, 1440, 0, 0,
              caption);
    // The " -" label sits at the caption's top inside the double space of "1 e  transfer", marking
    // the electron's charge; Label73 does the same for the 2 e caption.
    makeLabel(p, QStringLiteral("Label41"), QStringLiteral(" -"), 1200, 1440, 0, 0, minus);
    makeLabel(p, QStringLiteral("Label31"), QStringLiteral("2 e  transfer"), 2880, 1440, 0, 0,
              caption);
    makeLabel(p, QStringLiteral("Label73"), QStringLiteral(" -"), 3120, 1440, 0, 0, minus);
    makeLabel(p, QStringLiteral("Label2"), QStringLiteral("Chemically Irreversible Reactions"), 600,
              1800, 0, 0, heading);
    makeLabel(p, QStringLiteral("Label30"),
              QStringLiteral("Click on the above icons to select a mechanism."), 240, 5400, 0, 0,
              controlFont(9.75, true), Navy);

    // The unselected (0) and selected (1) picture of each icon.
    const std::vector<IconEntry>& icons = options_.icons();
    // One pair per icon entry. m counts from 1, so mechanismClicked carries the 1-based entry
    // number while iconmech stays 0-based.
    iconmech.resize(icons.size());
    for (int m = 1; m <= static_cast<int>(icons.size()); ++m) {
        const IconEntry& entry = icons[m - 1];
        for (int form = 0; form < 2; ++form) {
            // For an entry picture P, form 0 loads P_0 and form 1 loads P_1.
            auto* icon = new ClickPicture(
                picture(QStringLiteral("%1_%2").arg(QLatin1String(entry.picture)).arg(form)), p);
            icon->setObjectName(QStringLiteral("iconmech%1(%2)").arg(m).arg(form));
            icon->setAccessibleName(QStringLiteral("Mechanism %1").arg(m));
            const At at = form == 0 ? entry.unselected : entry.selected;
            placeAt(icon, at.left, at.top);
            // The selected form starts hidden with a plain arrow cursor; markIcon swaps the forms.
            // Both forms emit the same mechanismClicked(m).
            if (form == 1) {
                icon->setCursor(Qt::ArrowCursor);
                icon->hide();
            }
            connect(icon, &ClickPicture::clicked, this, [this, m] { emit mechanismClicked(m); });
            iconmech[m - 1][form] = icon;
        }
    }
    // The list starts hidden; callers show it through reactionList().
    WinRxnList->hide();
}

void MechanismCatalogue::buildDiagram(QWidget* parent) {
    HalfWinMech = makePanel(parent, QStringLiteral("HalfWinMech"), LightGrey, 120, 480, 5415, 2535);
    QWidget* p = HalfWinMech;
    const QFont font = controlFont();
    // Every value line is created hidden with no place or size. placeValue gives it both and shows
    // it.
    auto line = [&](const QString& name, const QString& text) {
        auto* l = makeLabel(p, name, text, 0, 0, 0, 0, font);
        l->hide();
        return l;
    };
    // The diagram has fixed slots: five species, three transfer arrows and four reaction arrows.
    // drawDiagram needs each entry and layout to fit within them.
    for (int i = 0; i < 5; ++i) {
        Species[i] = diagramItem(p, QStringLiteral("Species(%1)").arg(i), 630, 450);
        Species[i]->setAccessibleName(QStringLiteral("Species %1").arg(i + 1));
        connect(Species[i], &ClickPicture::clicked, this, [this, i] { emit speciesClicked(i); });
        // The ID labels hold fixed captions, and the labl labels hold values. showItemValue finds
        // the labl labels by these object names.
        MconcID[i] = line(QStringLiteral("MconcID(%1)").arg(i), QStringLiteral("C="));
        Mconclabl[i] = line(QStringLiteral("Mconclabl(%1)").arg(i), QString());
        MdiffID[i] = line(QStringLiteral("MdiffID(%1)").arg(i), QStringLiteral("D="));
        Mdifflabl[i] = line(QStringLiteral("Mdifflabl(%1)").arg(i), QString());
    }
    for (int i = 0; i < 3; ++i) {
        Emech[i] = diagramItem(p, QStringLiteral("Emech(%1)").arg(i), 660, 390);
        Emech[i]->setAccessibleName(QStringLiteral("Electron transfer %1").arg(i + 1));
        connect(Emech[i], &ClickPicture::clicked, this, [this, i] { emit transferClicked(i); });
        MhetID[i] = line(QStringLiteral("MhetID(%1)").arg(i), QStringLiteral("Khet="));
        Mhetlabl[i] = line(QStringLiteral("Mhetlabl(%1)").arg(i), QString());
        // The potential captions count from 1: E(1)= through E(3)=.
        MPotID[i] = line(QStringLiteral("MPotID(%1)").arg(i), QStringLiteral("E(%1)=").arg(i + 1));
        Mpotlabl[i] = line(QStringLiteral("Mpotlabl(%1)").arg(i), QString());
    }
    for (int i = 0; i < 4; ++i) {
        HomKinRxn[i] = diagramItem(p, QStringLiteral("HomKinRxn(%1)").arg(i), 300, 285);
        HomKinRxn[i]->setAccessibleName(QStringLiteral("Reaction %1").arg(i + 1));
        connect(HomKinRxn[i], &ClickPicture::clicked, this, [this, i] { emit reactionClicked(i); });
        MhomID[i] = line(QStringLiteral("MhomID(%1)").arg(i), QStringLiteral("Khom="));
        Mhomlabl[i] = line(QStringLiteral("Mhomlabl(%1)").arg(i), QString());
    }
}

void MechanismCatalogue::showDiagramOnTop() {
    HalfWinMech->show();
    // Shown, then put back at the place where buildDiagram created it.
    placeAt(HalfWinMech, 120, 480);
}

void MechanismCatalogue::resetIcons() {
    for (auto& icon : iconmech) {
        // The unselected form of every icon is visible and every selected form hidden.
        icon[0]->show();
        icon[1]->hide();
    }
}

// Other icons are left as they are, so resetIcons comes first, as the header describes. m is
// 1-based.
void MechanismCatalogue::markIcon(int m) {
    iconmech[m - 1][0]->hide();
    iconmech[m - 1][1]->show();
}

// Hides every item and every value line, whichever mechanism was drawn before.
void MechanismCatalogue::Invisible() {
    for (int i = 0; i < 5; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(Species[i]), static_cast<QWidget*>(MconcID[i]),
                           static_cast<QWidget*>(Mconclabl[i]), static_cast<QWidget*>(MdiffID[i]),
                           static_cast<QWidget*>(Mdifflabl[i])}) {
            w->hide();
        }
    }
    for (int i = 0; i < 4; ++i) {
        HomKinRxn[i]->hide();
        MhomID[i]->hide();
        Mhomlabl[i]->hide();
    }
    for (int i = 0; i < 3; ++i) {
        Emech[i]->hide();
        MhetID[i]->hide();
        Mhetlabl[i]->hide();
        MPotID[i]->hide();
        Mpotlabl[i]->hide();
    }
}

void MechanismCatalogue::drawDiagram(int m) {
    // at() throws std::out_of_range when m is 0 or beyond the catalogue.
    const MechanismEntry& entry = options_.catalogue().at(m - 1);
    const DiagramLayout& layout = options_.layouts().at(m - 1);
    const SimulatorState& s = state_;
    // Hiding first keeps the extra items of a larger earlier mechanism from staying on screen.
    Invisible();
    for (std::size_t k = 0; k < entry.species.size(); ++k) {
        placeAt(Species[k], layout.tiles[k].left, layout.tiles[k].top);
        Species[k]->show();
    }
    // Pictures come from the mechanism in state_.MechanismNumber, not from m, so the state should
    // already name entry m.
    UnhighlightMech();
    for (std::size_t k = 0; k < entry.species.size(); ++k) {
        const At at = layout.values[k];
        // State arrays are 1-based: tile k = 0 shows SpeciesConc[1] and SpeciesDiff[1].
        placeValue(MconcID[k], Mconclabl[k], at.left, at.top, s.SpeciesConc[k + 1]);
        placeValue(MdiffID[k], Mdifflabl[k], at.left, at.top + SecondLineOffset,
                   s.SpeciesDiff[k + 1]);
    }
    // Transfer arrows are counted by the layout; arrow j shows HetRate[j + 1] and, on the line
    // below, FormalPotential[j + 1].
    for (std::size_t j = 0; j < layout.steps.size(); ++j) {
        placeAt(Emech[j], layout.steps[j].left, layout.steps[j].top);
        Emech[j]->show();
        const At at = layout.stepValues[j];
        placeValue(MhetID[j], Mhetlabl[j], at.left, at.top, s.HetRate[j + 1]);
        placeValue(MPotID[j], Mpotlabl[j], at.left, at.top + SecondLineOffset,
                   s.FormalPotential[j + 1]);
    }
    // One arrow per rate constant: arrow r carries HomRate(r + 1).
    for (std::size_t r = 0; r < layout.reactions.size(); ++r) {
        placeAt(HomKinRxn[r], layout.reactions[r].left, layout.reactions[r].top);
        HomKinRxn[r]->show();
        const At at = layout.reactionValues[r];
        placeValue(MhomID[r], Mhomlabl[r], at.left, at.top, s.HomRate[r + 1]);
    }
}

const MechanismEntry* MechanismCatalogue::currentEntry() const {
    const int m = state_.MechanismNumber;
    const auto& catalogue = options_.catalogue();
    // Null when MechanismNumber is 0 or past the catalogue's end, for example before any mechanism
    // is chosen.
    return m >= 1 && m <= static_cast<int>(catalogue.size()) ? &catalogue[m - 1] : nullptr;
}

void MechanismCatalogue::UnhighlightMech() {
    const MechanismEntry* entry = currentEntry();
    // With no current mechanism there are no pictures to reset.
    if (entry == nullptr) {
        return;
    }
    // The layout is found from the entry's own MechanismNumber.
    const DiagramLayout& layout = options_.layouts()[entry->MechanismNumber - 1];
    for (std::size_t k = 0; k < entry->species.size(); ++k) {
        Species[k]->setPicture(speciesTile(static_cast<int>(k), false));
    }
    for (std::size_t j = 0; j < entry->formalPotentials.size(); ++j) {
        Emech[j]->setPicture(picture(QStringLiteral("EMechNorm")));
    }
    for (std::size_t r = 0; r < layout.reactions.size(); ++r) {
        // pointsUp picks the reverse arrow picture, and otherwise the forward one.
        const bool up = layout.pointsUp(r);
        HomKinRxn[r]->setPicture(
            picture(up ? QStringLiteral("HomRevNorm") : QStringLiteral("HomFwdNorm")));
    }
}

QPixmap MechanismCatalogue::speciesTile(int index, bool highlighted) const {
    // Requires state_.MechanismNumber to name a catalogue entry; the returned pointer is used as
    // is.
    return svgPicture(speciesPicture(currentEntry()->species[index], highlighted));
}

void MechanismCatalogue::highlightSpecies(int index) {
    Species[index]->setPicture(speciesTile(index, true));
}

void MechanismCatalogue::highlightTransfer(int index) {
    // Every transfer arrow uses the same highlighted picture, whatever its index.
    Emech[index]->setPicture(svgPicture(QStringLiteral(":/workbench/EMechHlite.svg")));
}

void MechanismCatalogue::highlightReaction(int index) {
    // Indexes the layouts directly by the state's mechanism, so a mechanism must already be
    // chosen.
    const DiagramLayout& layout = options_.layouts()[state_.MechanismNumber - 1];
    const bool up = layout.pointsUp(static_cast<std::size_t>(index));
    HomKinRxn[index]->setPicture(svgPicture(up ? QStringLiteral(":/workbench/HomRevLite.svg")
                                               : QStringLiteral(":/workbench/HomFwdHLite.svg")));
}

void MechanismCatalogue::showItemValue(const char* lines, int index, const QString& text) {
    // ("Mhetlabl", 1) looks up the child named "Mhetlabl(1)". An unknown name changes nothing.
    auto* line = HalfWinMech->findChild<QLabel*>(
        QStringLiteral("%1(%2)").arg(QLatin1String(lines)).arg(index));
    if (line != nullptr) {
        line->setText(text);
        // The label is resized so the new text is not cut off.
        line->adjustSize();
    }
}

} // namespace tarnix
