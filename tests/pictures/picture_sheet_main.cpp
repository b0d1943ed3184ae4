// SPDX-License-Identifier: GPL-3.0-or-later
// picture_sheet OUT.png PICTURE...: a sheet to look at what pictures propose, as a designer
// would. A row for each picture: the picture, its colours with their shares (the ranked ones
// marked), and the five roles drawn as a small page (fond, a title in dominante, text in
// typo, a button in tonique, a band in troisième), with the contrasts.
#include "model/composition_text.h"
#include "model/contrast.h"
#include "model/harmony.h"
#include "model/picture_colours.h"
#include "pictures/picture_pixels.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// Reads the pictures named on the command line and paints one row for each onto a single sheet,
// which is saved as an image. For a row, DrawRow sends the file through the same steps in turn:
// weighted pixels, quantised colours, then a ranking and a proposal of roles. It lays the results
// out from left to right as picture, swatches, sample page and role codes. The constants here fix
// those columns, and main derives the sheet's size from them, so a wider column widens the sheet
// as well.
constexpr int RowHeight = 200;
constexpr int PictureWidth = 260;
constexpr int ColoursWidth = 330;
constexpr int PageWidth = 300;
constexpr int Margin = 10;

QColor Shade(const TPaletteEntry& c) { return QColor(c.R, c.G, c.B); }
QColor Shade(unsigned value) { return Shade(EntryFromColourValue(value)); }

void DrawRow(QPainter& painter, int top, const QString& path)
{
    painter.setPen(Qt::black);
    const PictureForColours read = ReadPictureForColours(path, true);
    painter.drawText(QRect(Margin, top, 1200, 16), QFileInfo(path).fileName());
    // A file that can't be read keeps its row, with the fault in place of the picture, so the rows
    // after it don't move.
    if (!read.fault.isEmpty()) {
        painter.drawText(QRect(Margin, top + 20, 1200, 16), read.fault);
        return;
    }
    const QRect pictureBox(Margin, top + 20, PictureWidth, RowHeight - 30);
    // Fits the picture into a box of 260 x 170 without distortion: one of 400 x 300 becomes 226 x
    // 170.
    const QSize fitted = read.shown.size().scaled(pictureBox.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(pictureBox.topLeft(), fitted), read.shown);

    const PictureColours colours = QuantisePicture(read.pixels);
    const RoleProposal p = ProposeRoles(colours, 0);
    const std::vector<std::size_t> ranked = RankPictureColours(colours);
    const int left = Margin * 2 + PictureWidth;
    for (std::size_t i = 0; i < colours.colours.size(); ++i) {
        // Six swatches to a column, two columns in ColoursWidth. Index 7 lands in the second
        // column, second row, at left + 165 and top + 48. A thirteenth would start a third column
        // and run into the page.
        const int x = left + int(i / 6) * (ColoursWidth / 2), y = top + 20 + int(i % 6) * 28;
        painter.fillRect(QRect(x, y, 36, 24), Shade(colours.colours[i].colour));
        painter.setPen(Qt::gray);
        painter.drawRect(QRect(x, y, 36, 24));
        painter.setPen(Qt::black);
        const auto rank = std::find(ranked.begin(), ranked.end(), i);
        // Ranks are shown from 1; a colour missing from the ranking gets no mark.
        const QString mark = rank == ranked.end() ? QString() : QStringLiteral(" #%1").arg(rank - ranked.begin() + 1);
        // In "%%3" the first sign stays as a percent sign and %3 takes the mark, giving for
        // example "50.0% #1".
        painter.drawText(QRect(x + 40, y, ColoursWidth / 2 - 44, 24), Qt::AlignVCenter,
                         QStringLiteral("%1 %2 %%3")
                             .arg(QString::fromStdString(CodeText(colours.colours[i].colour)))
                             .arg(colours.colours[i].share * 100, 0, 'f', 1)
                             .arg(mark));
    }

    // The page.
    const QRect page(left + ColoursWidth + Margin, top + 20, PageWidth, RowHeight - 30);
    painter.fillRect(page, Shade(p.roles[roFond]));
    painter.fillRect(QRect(page.left(), page.top(), page.width(), 30), Shade(p.roles[roDominante]));
    painter.setPen(Shade(p.roles[roFond]));
    painter.drawText(QRect(page.left() + 8, page.top(), page.width(), 30), Qt::AlignVCenter,
                     QStringLiteral("Titre en dominante"));
    painter.setPen(Shade(p.roles[roTypo]));
    painter.drawText(QRect(page.left() + 8, page.top() + 36, page.width() - 16, 50), Qt::TextWordWrap,
                     QStringLiteral("Texte en typographie sur le fond de la page, assez long pour deux lignes."));
    painter.fillRect(QRect(page.left() + 8, page.top() + 92, 110, 28), Shade(p.roles[roTonique]));
    painter.setPen(Shade(p.roles[roFond]));
    painter.drawText(QRect(page.left() + 8, page.top() + 92, 110, 28), Qt::AlignCenter, QStringLiteral("Bouton"));
    // QRect's bottom() is the last row inside the rectangle, so 25 rows starting at bottom - 24
    // end exactly on the page's edge.
    painter.fillRect(QRect(page.left(), page.bottom() - 24, page.width(), 25), Shade(p.roles[roTroisieme]));

    // The roles' codes and what they reach.
    const int codes = page.right() + Margin;
    int y = top + 20;
    for (TRole role : CompositionRoleOrder) {
        painter.fillRect(QRect(codes, y, 20, 20), Shade(p.roles[role]));
        painter.setPen(Qt::gray);
        painter.drawRect(QRect(codes, y, 20, 20));
        painter.setPen(Qt::black);
        painter.drawText(QRect(codes + 26, y, 250, 20), Qt::AlignVCenter,
                         QString::fromStdU16String(std::u16string(TextRoleLabels[role])) +
                             QString::fromStdString(CodeText(EntryFromColourValue(p.roles[role]))).mid(1));
        y += 24;
    }
    const auto ratio = [&](TRole text) {
        return ContrastRatio(EntryFromColourValue(p.roles[text]), EntryFromColourValue(p.roles[roFond]));
    };
    painter.drawText(QRect(codes, y, 300, 20), Qt::AlignVCenter,
                     QStringLiteral("typo/fond %1:1, tonique/fond %2:1")
                         .arg(ratio(roTypo), 0, 'f', 2)
                         .arg(ratio(roTonique), 0, 'f', 2));
    // A negative value means the colour comes from the picture itself. Otherwise it is an index
    // into HarmonySchemes, so the sign must be tested before the cast to an unsigned type.
    painter.drawText(QRect(codes, y + 20, 300, 20), Qt::AlignVCenter,
                     p.troisiemeHarmony < 0
                         ? QStringLiteral("troisième : de l'image")
                         : QStringLiteral("troisième : harmonie « %1 »")
                               .arg(QString::fromUtf8(HarmonySchemes[std::size_t(p.troisiemeHarmony)].name)));
}

} // namespace

// Returns 2 for missing arguments and 1 if the sheet can't be saved. A picture that can't be read
// doesn't change the result; it shows only in its row.
int main(int argc, char* argv[])
{
    // Must come before the application object, which picks its platform while being constructed.
    // Offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fputs("picture_sheet OUT.png PICTURE...\n", stderr);
        return 2;
    }
    const int rows = argc - 2;
    // The width adds up to 50 + 260 + 330 + 300 + 300 = 1240, the last 300 being for the role
    // codes, which have no constant of their own.
    QImage sheet(Margin * 5 + PictureWidth + ColoursWidth + PageWidth + 300, rows * RowHeight + Margin,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < rows; ++i) DrawRow(painter, Margin + i * RowHeight, QString::fromLocal8Bit(argv[i + 2]));
    // Painting has to be finished before the image is saved.
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
