// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/style/fonts.h"

namespace {

// Every text of the window is in one of two installed families (scripts/setup
// installs them: fonts-liberation and fonts-dejavu-core), so every machine draws
// the same pixels, and Qt need not build a fallback chain for each font: that
// chain costs more at start-up than the rest of the font work together.
const char* const LiberationSans = "Liberation Sans"; // fonts-liberation
const char* const DejaVuSans = "DejaVu Sans";         // fonts-dejavu-core

QFont FaceFont(const char* family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QFont SansFont(int pixelSize) { return FaceFont(LiberationSans, pixelSize); }

QFont HeavyItalicFont(int pixelSize)
{
    // Liberation Sans Bold Italic: the heaviest italic face installed.
    QFont font = FaceFont(LiberationSans, pixelSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QFont ArrowSymbolFont(int pixelSize)
{
    // DejaVu Sans Bold holds U+21E8.
    QFont font = FaceFont(DejaVuSans, pixelSize);
    font.setBold(true);
    return font;
}
