// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the controls of the main window at their places.
#include "app/window/depart.h"

#include "app/window/base_colour_rows.h"
#include "app/style/fonts.h"
#include "model/base_colour.h"
#include "model/harmony.h"
#include "pictures/glyphs.h"
#include "pictures/mockup_templates.h"
#include "pictures/wheel.h"
#include "widgets/bevel.h"
#include "widgets/edit.h"
#include "widgets/image.h"
#include "widgets/list_box.h"
#include "widgets/pointer_moves.h"
#include "widgets/scroll_box.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "widgets/string_grid.h"
#include "widgets/track_bar.h"
#include "widgets/up_down.h"
#include "widgets/wheel_turns.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>

#include <cmath>
#include <vector>

namespace {

// Creates the controls at fixed pixel positions and stores them in the window's public members.
// Most labels, glyph buttons, role swatches and template holders come from tables that name the
// target through a pointer to member, so adding or moving one is a change of table. BuildLayout
// runs the area builders in turn, then recolours the labels, raises the controls with a window of
// their own and chains the tab order. The order of creation is also the stacking order, as a later
// sibling lies above an earlier one. No signal is bound yet while this runs.
const QColor LabelBlue(0, 0, 255);
const char* const FundamentalHueHint = "Sélectionner une couleur fondamentale comme teinte de base";
const char* const RoleHint = "Cliquez pour changer la couleur";
constexpr Rgb24 Red{255, 0, 0}, Yellow{255, 255, 0}, Green{0, 255, 0}, Cyan{0, 255, 255}, Blue{0, 0, 255},
    Magenta{255, 0, 255};

// Gives the control its parent, which then owns and deletes it, and its place in the parent's
// coordinates. Returning T* rather than QWidget* lets the caller store the result straight in a
// typed member.
template <typename T>
T* Place(QWidget* parent, T* control, QRect geometry)
{
    control->setParent(parent);
    control->setGeometry(geometry);
    KeepPointerMovesToSelf(control);
    return control;
}

// One row for the label loop in BuildLayout. `member` names the field of TDepart that receives the
// new label, so the table can be constant while the window does not exist yet.
struct LabelEntry {
    QLabel* TDepart::*member;
    const char* text;
    QRect geometry;
    int pixelSize;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// Label9 is not listed: BuildCodeArea makes it, because its arrow needs a font of its own and a
// computed margin.
const LabelEntry Labels[] = {
    {&TDepart::Label8, "Palette", {8, 2, 97, 23}, 19},
    {&TDepart::Label1, "Teinte de base: ", {232, 16, 137, 25}, 16},
    {&TDepart::Label2, "Saturation: ", {232, 64, 89, 25}, 16},
    {&TDepart::Label3, "Luminosité: ", {232, 112, 97, 25}, 16},
    {&TDepart::Label4, "Présélections:", {232, 168, 97, 17}, 13},
    {&TDepart::Label6, "HTML", {520, 0, 57, 17}, 13, Qt::AlignHCenter | Qt::AlignTop},
    {&TDepart::Label5, "Nuanciers: ", {8, 284, 97, 17}, 13},
    {&TDepart::Label7, "Composition:", {440, 218, 97, 17}, 13},
};

// `glyph` is a plain function pointer, so a lambda in the table may not capture anything; it can
// still use the colour constants above because they have static storage. The loop calls it once to
// draw the button's picture.
struct ButtonEntry {
    SpeedButton* TDepart::*member;
    QRect geometry;
    QImage (*glyph)();
    const char* hint;
    int tag = 0;
};

// The tags 0 to 5 of SpeedButton2 to SpeedButton7 tell the shared click handler which hue was
// chosen, so they must stay with their buttons when rows are moved. Buttons without a stated tag
// get 0 as well, so a tag means something only within that group.
const ButtonEntry GlyphButtons[] = {
    {&TDepart::SpeedButton8, {8, 32, 17, 17}, DrawComplementGlyph, "Couleurs complémentaires"},
    {&TDepart::SpeedButton2, {48, 32, 17, 17}, [] { return DrawSquareGlyph(Red); }, FundamentalHueHint, 0},
    {&TDepart::SpeedButton3, {64, 32, 17, 17}, [] { return DrawSquareGlyph(Yellow); }, FundamentalHueHint, 1},
    {&TDepart::SpeedButton4,
     {80, 32, 17, 17},
     [] { return DrawSquareGlyph(Green, GlyphYellow); },
     FundamentalHueHint,
     2},
    {&TDepart::SpeedButton5, {128, 32, 17, 17}, [] { return DrawSquareGlyph(Cyan); }, FundamentalHueHint, 3},
    {&TDepart::SpeedButton6, {144, 32, 17, 17}, [] { return DrawSquareGlyph(Blue); }, FundamentalHueHint, 4},
    {&TDepart::SpeedButton7, {160, 32, 17, 17}, [] { return DrawSquareGlyph(Magenta); }, FundamentalHueHint, 5},
    {&TDepart::SpeedButton1, {408, 184, 25, 25}, DrawCubeGlyph, "Tirage aléatoire"},
    {&TDepart::SpeedButton9, {440, 184, 25, 25}, DrawPrinterGlyph, "Imprimer la palette"},
    {&TDepart::bcopy,
     {600, 10, 25, 25},
     [] { return DrawPagesGlyph(19, 21); },
     "Copier le code HTML dans le presse-papier"},
    {&TDepart::bSauveCompo, {554, 216, 18, 18}, DrawDiskGlyph, "Enregistrer la composition"},
    {&TDepart::BoucrirCompo, {572, 216, 18, 18}, DrawFolderGlyph, "Charger une composition"},
    {&TDepart::BcopieCompo,
     {590, 216, 18, 18},
     [] { return DrawPagesGlyph(16, 16); },
     "Copier la composition dans le presse-papier"},
    {&TDepart::BimprimeCompo, {608, 216, 18, 18}, DrawPrinterGlyph, "Imprimer la composition"},
};

// Describes a swatch and the button to its right as a pair. `buttonWidth` follows the length of
// the caption; the button's left edge is computed from the swatch.
struct SwatchEntry {
    Image* TDepart::*swatch;
    SpeedButton* TDepart::*button;
    QPoint swatchAt;
    int buttonWidth;
    const char* caption;
    TRole role;
};

// The rows follow the screen, not the roles: bb2 with roTroisieme comes second, before bb1 with
// roTonique. Take the role from the entry, not from its position in this table.
const SwatchEntry RoleSwatches[] = {
    {&TDepart::bb0, &TDepart::Bdominante, {440, 240}, 62, "Dominante", roDominante},
    {&TDepart::bb2, &TDepart::btrois, {528, 240}, 73, "3ème couleur", roTroisieme},
    {&TDepart::bb1, &TDepart::Btonique, {440, 256}, 49, "Tonique", roTonique},
    {&TDepart::bb3, &TDepart::Btypo, {512, 256}, 34, "Typo", roTypo},
    {&TDepart::bb4, &TDepart::Bfond, {568, 256}, 40, "Fond ", roFond},
};

// Pairs a hidden image with the field of MockupTemplates whose picture it holds.
struct TemplateHolderEntry {
    Image* TDepart::*member;
    int left;
    QImage MockupTemplates::*picture;
};

const TemplateHolderEntry TemplateHolders[] = {
    {&TDepart::Bdom, 192, &MockupTemplates::dom}, {&TDepart::Bton, 216, &MockupTemplates::ton},
    {&TDepart::Btro, 240, &MockupTemplates::tro}, {&TDepart::Bfix, 264, &MockupTemplates::fix},
    {&TDepart::Btyp, 288, &MockupTemplates::typ},
};

// The two arrow pictures and Bfix treat this exact colour as see-through, so a slightly different
// green would show up as a visible ground.
const QColor GreenGround(0, 255, 0);

// The marker stands 4 pixels above the top of its grid row: the row's middle
// is 12 pixels down the marker.
constexpr int MarkerRowCentre = 12;

constexpr int SchemeItemHeight = 16;

// Sets the label's one glyph so that its visible ink, not its line box, is
// centred on `centreY`: the arrow's ink sits high in a tall line box.
void LevelGlyphWith(QLabel* label, int centreY)
{
    // The metrics come from the label's current font, so the font must be set before this is
    // called.
    const QFontMetricsF metrics(label->font());
    const QRectF ink = metrics.tightBoundingRect(label->text()); // y from the baseline, up is negative
    // Ink coordinates count from the baseline. If the ink runs from -20 to -4, its centre is -12,
    // and for centreY 12 the baseline has to lie at 24.
    const double baseline = centreY - ink.center().y();
    // Bottom alignment puts the descent on the margin's upper edge. With a label 33 high, a
    // baseline at 24 and a descent of 6, the margin is 33 - 24 - 6 = 3, which brings the baseline
    // back to 24.
    const int bottomMargin = int(std::lround(label->height() - baseline - metrics.descent()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setContentsMargins(0, 0, 0, bottomMargin);
}

} // namespace

void TDepart::BuildPaletteArea()
{
    // Created first so that the hue buttons lie above the arrow picture.
    Image1 = Place(this, new Image, {104, 24, 123, 28});
    Image1->setPicture(DrawBentArrow());
    Image1->setTransparentColour(GreenGround);
    Shape1 = Place(this, new Shape, {5, 53, 217, 217});
    Shape1->setPenWidth(2);
    Shape1->setNoFill();
    // The wheel sits 3 pixels inside Shape1 on every side: 5 + 3 = 8, 53 + 3 = 56 and 217 - 6 =
    // 211.
    IM = Place(this, new Image, {8, 56, 211, 211});
    // ComputePalette later flood-fills the segments of this same picture, so it has to be in place
    // before the first palette.
    IM->setPicture(DrawWheel());
    Bevel3 = Place(this, new Bevel(Bevel::Edge::Bottom), {6, 264, 219, 17});
}

void TDepart::BuildBaseColourArea()
{
    Image2 = Place(this, new Image, {344, 16, 153, 16});
    Image2->setPicture(DrawStraightArrow());
    Image2->setTransparentColour(GreenGround);
    Image2->setStretch(true);
    // The slider, the edit and the arrows of a row all start from row.position, so they agree
    // before any handler has run. The edit is made before the arrows because it becomes their
    // buddy.
    for (const BaseColourRow& row : BaseColourRows) {
        this->*row.track = Place(this, new TrackBar(row.maximum, row.pageSize, row.position), {224, row.top, 217, 33});
        this->*row.edit = Place(this, new Edit(3, QString::number(row.position)), {440, row.top, 33, 21});
        this->*row.upDown = Place(this, new UpDown(row.maximum, row.position), {473, row.top, 15, 21});
        (this->*row.upDown)->setBuddy(this->*row.edit);
    }
    Bevel1 = Place(this, new Bevel(Bevel::Edge::Bottom), {232, 152, 265, 17});
    CB = Place(this, new QComboBox, {232, 184, 169, 24});
    CB->setFont(SansFont(13));
    for (const char* name : PresetNames) CB->addItem(QString::fromUtf8(name));
    // Adding the first item to an empty combo box makes it current; -1 undoes that, so no preset
    // looks chosen at the start.
    CB->setCurrentIndex(-1);
    TakeWheelOnlyWithFocus(CB);
    SpeedButton10 = Place(this, new SpeedButton, {472, 184, 25, 25});
    SpeedButton10->setText("?");
    SpeedButton10->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton10->setFont(HeavyItalicFont(19));
    // A changed copy is set back, because palette() gives no writable access to the widget's own
    // palette.
    QPalette maroon = SpeedButton10->palette();
    maroon.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    SpeedButton10->setPalette(maroon);
    SpeedButton10->setToolTip("Afficher l'aide");
    Bevel2 = Place(this, new Bevel(Bevel::Edge::Bottom), {232, 200, 393, 17});
}

void TDepart::BuildCodeArea()
{
    // Holds the addresses of the members, so that the loop can assign to them. The twelve entries
    // must match PaletteSize: a larger size would leave null addresses at the end for the loop to
    // write through.
    Shape** shapes[PaletteSize] = {&C0, &C1, &C2, &C3, &C4, &C5, &C6, &C7, &C8, &C9, &C10, &C11};
    // The shapes are 17 high at a step of 16, so neighbours share a one-pixel border. C0 starts at
    // y 16 and C11 at 16 + 16 * 11 = 192.
    for (int k = 0; k < PaletteSize; ++k) *shapes[k] = Place(this, new Shape, {504, 16 + 16 * k, 17, 17});
    Tcode = Place(this, new StringGrid(PaletteSize, 15, 53), {520, 15, 57, 195});
    Tcode->setFont(font());
    Label9 = Place(this, new QLabel(QString(QChar(0x21E8))), {576, 10, 25, 33});
    Label9->setFont(ArrowSymbolFont(27));
    LevelGlyphWith(Label9, MarkerRowCentre);
}

void TDepart::BuildHarmonyArea()
{
    LB = Place(this, new ListBox, {8, 304, 217, 153});
    LB->setFont(SansFont(13));
    for (const HarmonyScheme& scheme : HarmonySchemes) {
        // Constructing the item with LB as its parent appends it and makes the list its owner.
        // LBClick uses the list row as an index into HarmonySchemes, so the items must keep that
        // order and the list must not be sorted.
        auto* item = new QListWidgetItem(QString::fromUtf8(scheme.name), LB);
        item->setSizeHint(QSize(0, SchemeItemHeight));
    }
    LB->setUniformItemSizes(true);
    // Starts with no scheme chosen; until a row is selected, ComputePalette leaves the harmony
    // rows alone.
    LB->setCurrentRow(-1);
    SB = Place(this, new ScrollBox, {232, 224, 191, 241});
    Bevel4 = Place(this, new Bevel(Bevel::Edge::Right), {416, 216, 17, 249});
}

void TDepart::BuildCompositionArea()
{
    RoleButtons = new SpeedButtonGroup(this);
    for (const SwatchEntry& entry : RoleSwatches) {
        Image* swatch = Place(this, new Image, {entry.swatchAt, QSize(SwatchSize, SwatchSize)});
        swatch->setPicture(DrawSwatchFrame());
        this->*entry.swatch = swatch;
        // The button begins where the swatch ends: for Dominante its left edge is 440 +
        // SwatchSize.
        SpeedButton* button =
            Place(this, new SpeedButton, {entry.swatchAt.x() + SwatchSize, entry.swatchAt.y(), entry.buttonWidth, 17});
        button->setText(QString::fromUtf8(entry.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setToolTip(RoleHint);
        // The tag carries the role, which lets one click handler serve the five buttons.
        button->setTag(entry.role);
        RoleButtons->add(button);
        this->*entry.button = button;
    }
    SIm = Place(this, new Image, {440, 280, 185, 185});
    // A white picture of the preview's size stands in until FormCreate calls RenderPreview.
    SIm->setPicture(NewRaster(PreviewSize, PreviewSize, {255, 255, 255}));
    for (const TemplateHolderEntry& entry : TemplateHolders) {
        // Never visible, but its picture is reached through BitmapTable, so the holder has to live
        // as long as the window.
        Image* holder = Place(this, new Image, {entry.left, -8, 17, 25});
        holder->setPicture(previewTemplates.*entry.picture);
        holder->hide();
        this->*entry.member = holder;
    }
    Bfix->setTransparentColour(GreenGround);
}

void TDepart::BuildLayout()
{
    // Set before any control is made: children without a font of their own inherit it, and
    // BuildCodeArea reads it back for the grid.
    setFont(SansFont(11));
    for (const LabelEntry& entry : Labels) {
        QLabel* label = Place(this, new QLabel(QString::fromUtf8(entry.text)), entry.geometry);
        label->setFont(SansFont(entry.pixelSize));
        label->setAlignment(entry.alignment);
        this->*entry.member = label;
    }
    BuildPaletteArea();
    for (const ButtonEntry& entry : GlyphButtons) {
        SpeedButton* button = Place(this, new SpeedButton, entry.geometry);
        button->setGlyph(entry.glyph());
        button->setToolTip(QString::fromUtf8(entry.hint));
        button->setTag(entry.tag);
        this->*entry.member = button;
    }
    BuildBaseColourArea();
    BuildCodeArea();
    BuildHarmonyArea();
    BuildCompositionArea();

    // Has to follow the area builders, because Label9 does not exist before BuildCodeArea has run.
    for (QLabel* label : {Label8, Label1, Label2, Label3, Label4, Label6, Label5, Label7, Label9}) {
        QPalette blue = label->palette();
        blue.setColor(QPalette::WindowText, LabelBlue);
        label->setPalette(blue);
    }
    // Controls with a window of their own lie above the drawn ones.
    for (QWidget* windowed : std::initializer_list<QWidget*>{Tteinte, Tsaturation, TLum, Eteinte, Esat, Elum, UDteinte,
                                                             UDsat, UDlum, CB, Tcode, LB, SB})
        windowed->raise();
    // Tab goes through the three track bars, then the three edits, then the lists.
    std::vector<QWidget*> tabOrder;
    tabOrder.reserve(2 * BaseColourRows.size() + 3);
    for (const BaseColourRow& row : BaseColourRows) tabOrder.push_back(this->*row.track);
    for (const BaseColourRow& row : BaseColourRows) tabOrder.push_back(this->*row.edit);
    tabOrder.insert(tabOrder.end(), {CB, SB, LB});
    // setTabOrder links one pair at a time, so the pairs must run from front to back. Writing i +
    // 1 < size() rather than subtracting from the unsigned size keeps an empty list from wrapping
    // round.
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
}
