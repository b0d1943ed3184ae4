// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window and the bindings of its events.
#include "app/window/depart.h"

#include "app/window/base_colour_rows.h"
#include "app/shared/file_dialog.h"
#include "app/shared/globals.h"
#include "app/window/harmony_rows.h"
#include "app/style/fixed_size.h"
#include "app/style/light_palette.h"
#include "app/window/window_features.h"
#include "pictures/entry_colours.h"
#include "pictures/icon_cursor.h"
#include "pictures/raster.h"
#include "widgets/cursors.h"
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

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>

#include <chrono>

// Puts the main window together and ties its control events to its handlers. The constructor lays
// out the controls, binds their signals, fills the globals that the drawing routines share, and
// then adds the features, which read those controls and globals. Each step uses what the one
// before it made, so the order matters: the control pointers hold nothing until BuildLayout has
// run. The first palette is not computed here but when the window is first shown or activated,
// through FirstActivation. On destruction the globals are emptied again if they still point at
// this window's controls.
TDepart::TDepart() : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Quillane");
    KeepLightPalette(this);
    setFixedSize(632, 471);
    KeepFixedSizeOnEveryScreen(this);
    setMouseTracking(true);
    BuildLayout();
    BindEvents();
    FormCreate();
    AddWindowFeatures(*this);
}

TDepart::~TDepart()
{
    // The globals point at controls that die with the window; a second window (never made
    // by the program) would have overwritten them, and then leaves them alone.
    if (PaletteShapes[0] != C0) return;
    // Runs while the controls still exist: QWidget's destructor deletes the children after this
    // body, so the globals are emptied before their pointers could dangle.
    PaletteShapes = {};
    BitmapTable = {};
    HarmonyRows = {};
}

void TDepart::FormCreate()
{
    // This is the working directory at start, not the folder of the executable. "/home/a" becomes
    // "/home/a/", while a root "/" already ends in a separator and stays as it is.
    ProgramDir = QDir::currentPath();
    if (!ProgramDir.endsWith(QDir::separator()) && !ProgramDir.endsWith('/')) ProgramDir += QDir::separator();
    // The tick count is cut to the width of unsigned; its low digits change from run to run, so
    // each start draws another series.
    randomGenerator.seed(unsigned(std::chrono::system_clock::now().time_since_epoch().count()));
    // Painting is double-buffered by Qt's backing store.
    ApplyingPreset = false;
    Updating = false;
    Palette = {};
    clipboard = QGuiApplication::clipboard();
    RegisterCursor(crPipette, QCursor(QPixmap::fromImage(DrawPipetteCursor()), PipetteHotSpot.x(), PipetteHotSpot.y()));
    // The shapes must exist before AddWindowFeatures, which copies their pointers out of
    // HarmonyRows.
    for (int r = 0; r < HarmonyRowCount; ++r) CreateHarmonyRow(HarmonyRows[r], r, SB->content());
    // The index is the palette row: ComputePalette colours PaletteShapes[row] and writes the code
    // of the same entry into row `row` of Tcode.
    PaletteShapes = {C0, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11};
    // Addresses of the images' own pictures, not copies. Slots 0 to 4 are the role swatches, slot
    // 5 stays null and slots 6 to 10 are the hidden templates, with Bfix before Bton.
    BitmapTable = {&bb0->picture(),  &bb1->picture(),  &bb2->picture(),  &bb3->picture(),  &bb4->picture(), nullptr,
                   &Bdom->picture(), &Bfix->picture(), &Bton->picture(), &Btro->picture(), &Btyp->picture()};
    // A negative target means that no role is being picked; 0 and above is the TRole whose colour
    // is being chosen.
    PickTarget = -1;
    SavedRoleColour = 0;
    for (const InitialRole& initial : InitialRoleColours) FillRoleSwatch(initial.role, initial.colour);
    // One drawing after the whole loop, since the preview needs the colours of the roles together.
    // The features are added later, so none of them hears of this first drawing.
    RenderPreview();
}

// Every connection has the window as its context, so it ends with the window or the control,
// whichever goes first. The lambdas hand the control over as the Sender that the handlers expect.
void TDepart::BindEvents()
{
    for (const BaseColourRow& row : BaseColourRows) {
        TrackBar* track = this->*row.track;
        Edit* edit = this->*row.edit;
        UpDown* upDown = this->*row.upDown;
        connect(track, &TrackBar::changed, this, [this, track] { TteinteChange(track); });
        connect(edit, &Edit::changed, this, [this, edit] { EteinteChange(edit); });
        if (row.changingBound) connect(upDown, &UpDown::changing, this, [this, upDown] { UDteinteChanging(upDown); });
    }
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so code can
    // change the shown preset without running CBChange.
    connect(CB, &QComboBox::activated, this, [this] { CBChange(CB); });
    connect(SpeedButton1, &SpeedButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    // One handler serves six buttons; they differ by the tags 0 to 5 that the layout gave them.
    for (SpeedButton* hue : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7})
        connect(hue, &SpeedButton::clicked, this, [this, hue] { SpeedButton2Click(hue); });
    connect(SpeedButton8, &SpeedButton::clicked, this, [this] { SpeedButton8Click(SpeedButton8); });
    connect(bcopy, &SpeedButton::clicked, this, [this] { bcopyClick(bcopy); });
    connect(Tcode, &StringGrid::mouseDown, this, [this] { TcodeMouseDown(Tcode); });
    connect(LB, &ListBox::selectedRowChanged, this, [this] { LBClick(LB); });
    // A role button raised by its group or from code sends no click.
    for (SpeedButton* role : {Bdominante, Btonique, btrois, Btypo, Bfond})
        connect(role, &SpeedButton::clicked, this, [this, role] { BdominanteClick(role); });
    connect(bSauveCompo, &SpeedButton::clicked, this, [this] { bSauveCompoClick(bSauveCompo); });
    connect(BoucrirCompo, &SpeedButton::clicked, this, [this] { BoucrirCompoClick(BoucrirCompo); });
    connect(BcopieCompo, &SpeedButton::clicked, this, [this] { BcopieCompoClick(BcopieCompo); });
    connect(IM, &Image::pointerMoved, this, [this](QPoint at) { IMMouseMove(IM, at); });
    connect(IM, &Image::clicked, this, [this] { IMClick(IM); });
    // Every palette shape is a pick source.
    for (Shape* shape : {C0, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11}) {
        shape->setMouseTracking(true);
        connect(shape, &Shape::pointerMoved, this, [this, shape] { C0MouseMove(shape); });
        connect(shape, &Shape::released, this, [this, shape] { C0MouseUp(shape); });
    }
    connect(SpeedButton10, &SpeedButton::clicked, this, [this] { SpeedButton10Click(SpeedButton10); });
    // The list's items and the scroll box's empty background pass moves to the window's handler.
    for (QWidget* background : {LB->viewport(), SB->viewport(), SB->content()}) {
        auto* tap = new PointerMoveTap(background);
        connect(tap, &PointerMoveTap::moved, this, [this, background] { FormMouseMove(background); });
    }
    connect(BimprimeCompo, &SpeedButton::clicked, this, [this] { BimprimeCompoClick(BimprimeCompo); });
    connect(SpeedButton9, &SpeedButton::clicked, this, [this] { SpeedButton9Click(SpeedButton9); });
}

bool TDepart::event(QEvent* event)
{
    // The first palette is computed when the window first becomes active; where
    // nothing ever activates it, it is still computed before it is first shown.
    const bool firstShow = event->type() == QEvent::Show;
    const bool activation = event->type() == QEvent::WindowActivate;
    // Runs before the base class handles the event, so the palette is there when the window
    // appears. The flag lets the second of the two events pass without computing again.
    if ((firstShow || activation) && !activated) FirstActivation();
    return QWidget::event(event);
}

void TDepart::FirstActivation()
{
    // Set before the handler is called, so that an event arriving during the computation cannot
    // start it a second time.
    activated = true;
    TteinteChange(this);
}

void TDepart::mouseMoveEvent(QMouseEvent* event)
{
    FormMouseMove(this);
    QWidget::mouseMoveEvent(event);
}

// `range` must be at least 1, because the distribution needs its lower bound not to exceed its
// upper one. Random(6) gives 0 to 5.
int TDepart::Random(int range) { return std::uniform_int_distribution<int>(0, range - 1)(randomGenerator); }

// Later calls return the same dialog, so settings made on it by one caller are still there for the
// next.
QFileDialog* TDepart::SD()
{
    if (!saveDialog) {
        saveDialog = NewFileDialog(this, QFileDialog::AcceptSave);
        // With ReadOnly off, Qt's own dialog lets the user create folders while saving.
        saveDialog->setOption(QFileDialog::ReadOnly, false);
    }
    return saveDialog;
}

QFileDialog* TDepart::OD()
{
    if (!openDialog) {
        openDialog = NewFileDialog(this, QFileDialog::AcceptOpen);
        // The name typed need not exist: reading it then says so.
        openDialog->setFileMode(QFileDialog::AnyFile);
    }
    return openDialog;
}
