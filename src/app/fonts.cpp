#include "app/fonts.h"

#include <QStringList>

namespace {

// Every text of the window is in the chosen face, so Qt need not build a
// fallback chain for each font: that chain costs more at start-up than the
// rest of the font work together.
QFont withoutFallbacks(QFont font)
{
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QFont SansFont(int pixelSize)
{
    QFont font;
    font.setFamilies(QStringList() << "Liberation Sans" << "DejaVu Sans" << "Sans Serif");
    font.setPixelSize(pixelSize);
    return withoutFallbacks(font);
}

QFont HeavyItalicFont(int pixelSize)
{
    QFont font;
    font.setFamilies(QStringList() << "DejaVu Sans" << "Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    font.setItalic(true);
    return withoutFallbacks(font);
}

QFont ArrowSymbolFont(int pixelSize)
{
    QFont font;
    font.setFamilies(QStringList() << "DejaVu Sans" << "Noto Sans Symbols2");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return withoutFallbacks(font);
}
