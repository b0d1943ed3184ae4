// The handlers of the base-colour controls. Setting a control from here
// notifies at once, so the handlers nest; `Updating` stops the nesting and
// `ApplyingPreset` keeps a preset's name shown while it is applied.
#include "app/depart.h"

#include "app/globals.h"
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

namespace {

// Keeps the track bars, up-downs and edits for hue, saturation and luminosity on the same values,
// and has the palette computed again when one of them changes. Each change handler copies its own
// three controls to others while Updating is raised. The presets, the random choice, the hue
// buttons and the complement move just the up-downs, and count on their notification to bring the
// rest along.
void clearPresetUnlessApplying(QComboBox* presets)
{
    if (!ApplyingPreset) presets->setCurrentIndex(-1);
}

} // namespace

void TDepart::TteinteChange(QObject*)
{
    if (Updating) return;
    clearPresetUnlessApplying(CB);
    ComputePalette();
    Updating = true;
    UDteinte->setPosition(Tteinte->position());
    UDsat->setPosition(Tsaturation->position());
    UDlum->setPosition(TLum->position());
    Updating = false;
}

void TDepart::UDteinteChanging(QObject*)
{
    if (Updating) return;
    clearPresetUnlessApplying(CB);
    ComputePalette();
    Updating = true;
    Tteinte->setPosition(UDteinte->position());
    Tsaturation->setPosition(UDsat->position());
    TLum->setPosition(UDlum->position());
    Updating = false;
}

void TDepart::EteinteChange(QObject*)
{
    if (Updating) return;
    clearPresetUnlessApplying(CB);
    // Raised before the first setPosition, so the track bars and up-downs moved here return early
    // from their handlers. The palette is then computed once, from three settled values.
    Updating = true;
    const int hue = ParseEditValue(Eteinte->text().toStdString(), HueEditLow, HueEditHigh);
    UDteinte->setPosition(hue);
    Tteinte->setPosition(hue);
    const int saturation = ParseEditValue(Esat->text().toStdString(), LevelEditLow, LevelEditHigh);
    UDsat->setPosition(saturation);
    Tsaturation->setPosition(saturation);
    const int luminosity = ParseEditValue(Elum->text().toStdString(), LevelEditLow, LevelEditHigh);
    UDlum->setPosition(luminosity);
    TLum->setPosition(luminosity);
    ComputePalette();
    Updating = false;
}

void TDepart::CBChange(QObject*)
{
    const int i = CB->currentIndex();
    // Clearing the preset selects index -1, which must not reach Presets.
    if (i < 0) return;
    // A preset leaves the hue alone. The flag has to span both settings, as either one can reach
    // clearPresetUnlessApplying.
    ApplyingPreset = true;
    UDsat->setPosition(Presets[i].saturation);
    UDlum->setPosition(Presets[i].luminosity);
    ApplyingPreset = false;
}

void TDepart::SpeedButton1Click(QObject*)
{
    UDteinte->setPosition(Random(360));
    // With draws from 0 to 70, both levels fall between 30 and 100.
    UDsat->setPosition(30 + Random(71));
    UDlum->setPosition(30 + Random(71));
}

void TDepart::SpeedButton2Click(QObject* Sender)
{
    // The tag counts steps of 60 degrees: tag 2 gives hue 120.
    UDteinte->setPosition(60 * static_cast<SpeedButton*>(Sender)->tag());
}

void TDepart::SpeedButton8Click(QObject*)
{
    // Worked out whole before the up-downs move, since the first move may already change
    // Palette[0].
    const auto complement = ComplementOf(Palette[0]);
    if (!complement) {
        // A grey has no hue: nothing changes, and a beep says so.
        ++counters.greyComplementSignals;
        QApplication::beep();
        return;
    }
    UDteinte->setPosition(complement->hue);
    UDsat->setPosition(complement->saturation);
    UDlum->setPosition(complement->luminosity);
}

void TDepart::bcopyClick(QObject*)
{
    Clipboard->setText(Tcode->cell(Tcode->row()));
}

void TDepart::TcodeMouseDown(QObject*)
{
    // Lines the label and the copy button up with the selected row: a grid at y 100 with a pitch
    // of 20 and row 3 gives 156.
    const int top = Tcode->y() + Tcode->rowPitch() * Tcode->row() - 4;
    Label9->move(Label9->x(), top);
    bcopy->move(bcopy->x(), top);
}
