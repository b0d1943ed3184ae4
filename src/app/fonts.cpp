#include "app/fonts.h"

#include <QStringList>

QFont SansFont(int pixelSize)
{
    QFont font;
    font.setFamilies(QStringList() << "Liberation Sans" << "DejaVu Sans" << "Sans Serif");
    font.setPixelSize(pixelSize);
    return font;
}

QFont HeavyItalicFont(int pixelSize)
{
    QFont font;
    font.setFamilies(QStringList() << "DejaVu Sans" << "Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    font.setItalic(true);
    return font;
}

QFont ArrowSymbolFont(int pixelSize)
{
    QFont font;
    font.setFamilies(QStringList() << "DejaVu Sans" << "Noto Sans Symbols2");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}
