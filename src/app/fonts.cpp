#include "app/fonts.h"

#include <QStringList>

namespace {

// Every text of the window is in the chosen face, so Qt need not build a
// fallback chain for each font: that chain costs more at start-up than the
// rest of the font work together.
QFont faceFont(const QStringList& families, int pixelSize)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QFont SansFont(int pixelSize)
{
    return faceFont({"Liberation Sans", "DejaVu Sans", "Sans Serif"}, pixelSize);
}

QFont HeavyItalicFont(int pixelSize)
{
    QFont font = faceFont({"DejaVu Sans", "Liberation Sans"}, pixelSize);
    font.setWeight(QFont::Black);
    font.setItalic(true);
    return font;
}

QFont ArrowSymbolFont(int pixelSize)
{
    QFont font = faceFont({"DejaVu Sans", "Noto Sans Symbols2"}, pixelSize);
    font.setBold(true);
    return font;
}
