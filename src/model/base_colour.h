#pragma once

#include "model/palette.h"

#include <array>
#include <optional>
#include <string>

// A preset: the hue is kept in the record but never applied.
struct TPreset {
    int hue;
    int saturation;
    int luminosity;
};

constexpr int PresetCount = 6;
extern const std::array<TPreset, PresetCount> Presets;
extern const std::array<const char*, PresetCount> PresetNames;

// The hue edit never yields 0: unreadable text or 0 give 1.
constexpr int HueEditLow = 1;
constexpr int HueEditHigh = 359;
constexpr int LevelEditLow = 0;
constexpr int LevelEditHigh = 255;

// The value of a base-colour edit: decimal with optional blanks and sign, or
// hexadecimal after "$", "x", "X", "0x", "0X"; anything else is `low`.
// The absolute value is then held within low..high.
int ParseEditValue(const std::string& text, int low, int high);

struct BaseColour {
    int hue;
    int saturation;
    int luminosity;
    bool operator==(const BaseColour&) const = default;
};

// The base colour whose first palette entry is the complement of `first`;
// nothing when that complement is grey and so has no hue.
std::optional<BaseColour> ComplementOf(const TPaletteEntry& first);

// The base colour whose first palette entry comes nearest to `colour` by CIEDE2000: the
// one entry point for colours that come in (pasted, dropped, picked on the screen). It
// searches around the colour's HSV rounded as the complement is, hues from HueEditLow
// (where the hue row holds 0). Among equally near ones the rounded answer wins, and a grey,
// which has no hue, starts from `greyHue` with saturation 0 and keeps it where no other hue
// tints the palette's colour less.
BaseColour NearestBaseColour(const TPaletteEntry& colour, int greyHue);

// Rounds x * factor as if the product were exact, halves to even.
int RoundProductHalfEven(double x, double factor);
