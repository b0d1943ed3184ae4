// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the base-colour controls. Setting a control from here
// notifies at once, so the handlers nest; `Updating` stops the nesting and
// `ApplyingPreset` keeps a preset's name shown while it is applied.
#include "app/window/depart.h"

#include "app/window/base_colour_rows.h"
#include "app/shared/globals.h"
#include "model/base_colour.h"
#include "widgets/edit.h"
#include "widgets/speed_button.h"
#include "widgets/string_grid.h"
#include "widgets/track_bar.h"
#include "widgets/up_down.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

// Hue, saturation, luminosity, in this order: the order in which every
// handler visits them.
const std::array<BaseColourRow, BaseColourRowCount> BaseColourRows = {{
    {&TDepart::Tteinte, &TDepart::Eteinte, &TDepart::UDteinte, 34, 359, 30, 180, HueEditLow, HueEditHigh, true},
    {&TDepart::Tsaturation, &TDepart::Esat, &TDepart::UDsat, 82, 100, 10, 75, LevelEditLow, LevelEditHigh, false},
    {&TDepart::TLum, &TDepart::Elum, &TDepart::UDlum, 130, 100, 10, 75, LevelEditLow, LevelEditHigh, false},
}};

namespace {

void ClearPresetUnlessApplying(QComboBox* presets)
{
    if (!ApplyingPreset) presets->setCurrentIndex(-1);
}

void UpDownFromTrackBar(TrackBar* track, UpDown* upDown) { upDown->setPosition(track->position()); }
void TrackBarFromUpDown(TrackBar* track, UpDown* upDown) { track->setPosition(upDown->position()); }

// The palette from the track bars, then one control of each row set from the other.
void ComputePaletteThenAlignRows(TDepart& w, void (*align)(TrackBar*, UpDown*))
{
    if (Updating) return;
    ClearPresetUnlessApplying(w.CB);
    w.ComputePalette();
    const QScopedValueRollback updating(Updating, true);
    for (const BaseColourRow& row : BaseColourRows) align(w.*row.track, w.*row.upDown);
}

// The up-down writes its position only when it changes; a typed value that
// the row holds differently (150 held at 100) is corrected here too.
void ShowHeldValue(Edit* edit, const UpDown* upDown)
{
    const QString held = QString::number(upDown->position());
    if (edit->text() != held) edit->writeText(held);
}

} // namespace

void TDepart::TteinteChange(QObject*) { ComputePaletteThenAlignRows(*this, UpDownFromTrackBar); }

void TDepart::UDteinteChanging(QObject*) { ComputePaletteThenAlignRows(*this, TrackBarFromUpDown); }

void TDepart::EteinteChange(QObject*)
{
    if (Updating) return;
    ClearPresetUnlessApplying(CB);
    const QScopedValueRollback updating(Updating, true);
    for (const BaseColourRow& row : BaseColourRows) {
        Edit* edit = this->*row.edit;
        UpDown* upDown = this->*row.upDown;
        const int value = ParseEditValue(edit->text().toStdString(), row.editLow, row.editHigh);
        upDown->setPosition(value);
        (this->*row.track)->setPosition(value);
        ShowHeldValue(edit, upDown);
    }
    ComputePalette();
}

void TDepart::CBChange(QObject*)
{
    const int i = CB->currentIndex();
    if (i < 0) return;
    const QScopedValueRollback applying(ApplyingPreset, true);
    UDsat->setPosition(Presets[i].saturation);
    UDlum->setPosition(Presets[i].luminosity);
}

void TDepart::SpeedButton1Click(QObject*)
{
    UDteinte->setPosition(Random(360));
    UDsat->setPosition(30 + Random(71));
    UDlum->setPosition(30 + Random(71));
}

void TDepart::SpeedButton2Click(QObject* Sender)
{
    UDteinte->setPosition(60 * static_cast<SpeedButton*>(Sender)->tag());
}

void TDepart::SpeedButton8Click(QObject*)
{
    const auto complement = ComplementOf(Palette[0]);
    if (!complement) {
        // A grey has no hue: nothing changes, and a beep says so.
        ++counts.greyComplementSignals;
        QApplication::beep();
        return;
    }
    SetBaseColour(*complement);
}

void TDepart::bcopyClick(QObject*) { clipboard->setText(Tcode->cell(Tcode->row())); }

void TDepart::TcodeMouseDown(QObject*)
{
    const int top = Tcode->y() + Tcode->rowPitch() * Tcode->row() - 4;
    Label9->move(Label9->x(), top);
    bcopy->move(bcopy->x(), top);
}

// Through the up-downs, so that each change runs the chain of an arrow click.
void TDepart::SetBaseColour(const BaseColour& base)
{
    UDteinte->setPosition(base.hue);
    UDsat->setPosition(base.saturation);
    UDlum->setPosition(base.luminosity);
}

void TDepart::TakeBaseColour(const TPaletteEntry& colour)
{
    SetBaseColour(NearestBaseColour(colour, UDteinte->position()));
}
