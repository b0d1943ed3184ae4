// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/client_sheet_layout.h"
#include "model/client_sheet_rows.h"
#include "model/colour_notations.h"
#include "model/colour_spaces.h"
#include "model/contrast.h"
#include "model/css_colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Placed {
    std::string what;
    MmRect box;
};

bool Overlap(const MmRect& a, const MmRect& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

MmRect Whole(const SheetTable& table)
{
    const double left = table.columns.front().left;
    return {left, table.top, table.columns.back().right() - left, table.bottom() - table.top};
}

void AddMockup(std::vector<Placed>& page, const SheetMockup& m)
{
    page.push_back({"mock-up", m.mockup});
    page.push_back({"note", m.note});
    for (int k = 0; k < RoleCount; ++k) {
        page.push_back({"legend swatch " + std::to_string(k), m.legendSwatches[k]});
        page.push_back({"legend text " + std::to_string(k), m.legendTexts[k]});
    }
}

TEST(ClientSheetLayout, EachPageKeepsItsPiecesApartAndInsideTheMarginsOfA4AndLetter)
{
    struct Paper {
        const char* name;
        double width, height;
    };
    // The mock-up and its views at 5 and 2 pixels a pixel of 300 dpi; eight contrast rows are
    // the most the mock-up could have: two texts on four grounds.
    const double mockup = 185 * 5 * 25.4 / 300, vision = 185 * 2 * 25.4 / 300;
    for (const Paper& paper : {Paper{"A4", 210, 297}, Paper{"Letter", 215.9, 279.4}}) {
        const ClientSheetLayout l = LayOutClientSheet(paper.width, paper.height, mockup, vision, 8, 8);
        std::vector<Placed> first = {{"title", l.title},
                                     {"project label", l.projectLabel},
                                     {"project", l.project},
                                     {"client label", l.clientLabel},
                                     {"client", l.client},
                                     {"date", l.date},
                                     {"base swatch", l.baseSwatch},
                                     {"base line", l.baseLine},
                                     {"palette heading", l.palette.heading},
                                     {"palette", Whole(l.palette)},
                                     {"roles heading", l.roles.heading},
                                     {"roles", Whole(l.roles)},
                                     {"summary heading", l.summaryHeading},
                                     {"summary", l.summary},
                                     {"approval heading", l.approvalHeading},
                                     {"date label", l.dateLabel},
                                     {"date line", l.dateLine},
                                     {"signature label", l.signatureLabel},
                                     {"signature line", l.signatureLine},
                                     {"footer", l.footer}};
        std::vector<Placed> second = {{"mock-up heading", l.mockupHeading},
                                      {"vision heading", l.visionHeading},
                                      {"contrast heading", l.contrast.heading},
                                      {"contrast", Whole(l.contrast)},
                                      {"thresholds", l.thresholds},
                                      {"footer", l.footer}};
        AddMockup(second, l.light);
        for (int k = 0; k < SheetVisionCount; ++k) {
            second.push_back({"vision " + std::to_string(k), l.visions[k]});
            second.push_back({"caption " + std::to_string(k), l.visionCaptions[k]});
        }
        std::vector<Placed> third = {{"dark heading", l.darkHeading},
                                     {"dark intro", l.darkIntro},
                                     {"dark summary", l.darkSummary},
                                     {"dark contrast heading", l.darkContrast.heading},
                                     {"dark contrast", Whole(l.darkContrast)},
                                     {"dark thresholds", l.darkThresholds},
                                     {"footer", l.footer}};
        AddMockup(third, l.dark);
        for (const auto* page : {&first, &second, &third})
            for (std::size_t a = 0; a < page->size(); ++a) {
                const MmRect& box = (*page)[a].box;
                const std::string what = std::string(paper.name) + " " + (*page)[a].what;
                EXPECT_GE(box.left, 15.0) << what;
                EXPECT_LE(box.right(), paper.width - 15.0) << what;
                EXPECT_GE(box.top, 15.0) << what;
                EXPECT_LE(box.bottom(), paper.height - 10.0) << what;
                for (std::size_t b = a + 1; b < page->size(); ++b)
                    EXPECT_FALSE(Overlap(box, (*page)[b].box)) << what << " and " << (*page)[b].what;
            }
        EXPECT_LT(l.client.bottom(), l.roles.heading.top) << paper.name << ": the names come before the colours";
        // The client signs in the room the summary leaves: on A4 over 20 mm above the lines, on
        // the shorter Letter at least 10 mm.
        EXPECT_GT(l.approvalHeading.top, l.summary.bottom()) << paper.name;
        EXPECT_GE(l.signatureLine.top - l.approvalHeading.bottom(), paper.height > 290 ? 20.0 : 10.0) << paper.name;
        EXPECT_DOUBLE_EQ(l.dateLine.top, l.signatureLine.top) << paper.name;
        EXPECT_LT(l.roles.bottom(), l.palette.heading.top) << paper.name << ": the roles come before the palette";
        EXPECT_DOUBLE_EQ(l.palette.columns.front().left, paper.width - l.palette.columns.back().right())
            << paper.name << ": the column is centred";
    }
}

TEST(ClientSheetRows, ColoursCarryTheirNamesAndEveryNotation)
{
    PaletteEntries palette{};
    for (int k = 0; k < PaletteSize; ++k) palette[k] = {k * 20, 255 - k * 20, 7};
    const std::vector<SheetColourRow> rows = PaletteSheetRows(palette, 300);
    ASSERT_EQ(rows.size(), std::size_t(PaletteSize));
    EXPECT_EQ(rows[0].name, "Teinte 300°");
    EXPECT_EQ(rows[2].name, "Teinte 0°") << "the hue comes round";
    EXPECT_EQ(rows[11].name, "Teinte 270°");
    // Each code is written as "Copier comme" writes it, and reads back as its colour.
    for (int k = 0; k < PaletteSize; ++k)
        for (std::size_t n = 0; n < ColourNotations.size(); ++n) {
            const std::string& code = rows[k].codes[n];
            EXPECT_EQ(code, ColourNotations[n].write(palette[k]));
            const std::optional<Srgb> read = FindCssColour(code);
            ASSERT_TRUE(read) << code;
            const TPaletteEntry back = ToBytes(*read);
            EXPECT_EQ((std::array{back.R, back.G, back.B}), (std::array{palette[k].R, palette[k].G, palette[k].B}))
                << code;
        }

    // One name a role, the window's, in every table of the sheet: the contrast table's "Typo".
    RoleColours roles{};
    for (int r = 0; r < RoleCount; ++r) roles[r] = 0x00010101u * unsigned(r + 1);
    roles[roDominante] = 0x00FFFFC3; // #C3FFFF: red in the lowest byte
    const std::vector<SheetColourRow> roleRows = RoleSheetRows(roles);
    std::vector<std::string> names;
    for (const SheetColourRow& row : roleRows) names.push_back(row.name + " " + row.codes[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"Fond de page #050505", "Dominante #C3FFFF", "Tonique #020202",
                                               "3ème couleur #030303", "Typo #040404"}));
    EXPECT_EQ(roleRows[4].name, ContrastTextName(roTypo));
    EXPECT_EQ(roleRows[1].codes[2], "hsl(180 100% 88.2%)") << "no decimal the hue does not have";
    EXPECT_EQ(BaseColourLine(180, 75, 40, {48, 192, 192}),
              "Couleur de base #30C0C0\u00a0: teinte 180°, saturation 75, luminosité 40 (curseurs de Quillane, de 0 "
              "à 100)");
}

TEST(ClientSheetRows, ATextOnAGroundIsOneRowWithAVerdictForEachSizeUsedThere)
{
    RoleColours roles{};
    roles[roTypo] = 0x00000000;    // black
    roles[roTonique] = 0x000000FF; // red: 4.0 on white
    roles[roFond] = 0x00FFFFFF;    // white
    roles[roDominante] = 0x00767676;
    roles[roTroisieme] = 0x00FFFFFF;
    const std::vector<ContrastPair> pairs = {{roTypo, ContrastGround::Fond, TextSize::Normal},
                                             {roTypo, ContrastGround::Fond, TextSize::Large},
                                             {roTonique, ContrastGround::Fond, TextSize::Large},
                                             {roTonique, ContrastGround::ButtonGrey, TextSize::Normal}};
    const std::vector<JudgedPair> judged = JudgeContrastPairs(pairs, {roles, 0x00777777});
    ASSERT_EQ(judged.size(), pairs.size());
    EXPECT_DOUBLE_EQ(judged[2].ratio, ContrastRatio({255, 0, 0}, {255, 255, 255}));
    EXPECT_DOUBLE_EQ(judged[3].ratio, ContrastRatio({255, 0, 0}, {0x77, 0x77, 0x77}));

    const std::vector<SheetContrastRow> rows = ContrastSheetRows(judged);
    ASSERT_EQ(rows.size(), 3u) << "both sizes of Typo on the page share a row";
    EXPECT_EQ(rows[0].text, "Typo");
    EXPECT_EQ(rows[0].ground, "fond de page");
    EXPECT_EQ(rows[0].ratio, "21,0:1");
    EXPECT_EQ(rows[0].verdicts, (std::array<std::string, 2>{"AAA", "AAA"}));
    EXPECT_TRUE(rows[0].readsWell());
    // Red on white, only a large text: 3.99 would fail a normal one, which the mock-up has not there.
    EXPECT_EQ(rows[1].text, "Tonique");
    EXPECT_EQ(rows[1].ratio, "3,9:1") << "cut, never rounded up";
    EXPECT_EQ(rows[1].verdicts, (std::array<std::string, 2>{"—", "AA"}));
    EXPECT_EQ(rows[1].used, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(rows[1].fails, (std::array<bool, 2>{false, false}));
    EXPECT_TRUE(rows[1].readsWell());
    EXPECT_EQ(rows[2].ground, "gris des boutons");
    EXPECT_EQ(rows[2].verdicts, (std::array<std::string, 2>{"insuffisant", "—"}));
    EXPECT_EQ(rows[2].fails, (std::array<bool, 2>{true, false}));
    EXPECT_FALSE(rows[2].readsWell());

    EXPECT_EQ(ContrastSummary(rows),
              "2 textes sur 3 se lisent bien sur leur fond\u00a0; le moins lisible\u00a0: "
              "Tonique sur gris des boutons, contraste 1,1:1, insuffisant pour un texte courant.");
}

TEST(ClientSheetRows, TheSummaryCountsTheRowsOfTheTableAndNamesTheOneFurthestBelowItsThreshold)
{
    // Grounds of known luminance under a black text; a large text needs 3:1, a normal one 4.5:1.
    RoleColours roles{};
    roles[roTypo] = 0x00000000;
    roles[roTonique] = 0x00000000;
    roles[roFond] = 0x00FFFFFF;      // 21:1
    roles[roDominante] = 0x005A5A5A; // 3.04:1
    roles[roTroisieme] = 0x00808080; // 5.3:1
    const ContrastPair typoOnFond{roTypo, ContrastGround::Fond, TextSize::Normal};
    const ContrastPair largeOnDominante{roTypo, ContrastGround::Dominante, TextSize::Large};
    const ContrastPair normalOnDominante{roTypo, ContrastGround::Dominante, TextSize::Normal};
    const ContrastPair normalOnTroisieme{roTonique, ContrastGround::Troisieme, TextSize::Normal};
    struct Case {
        std::vector<ContrastPair> pairs;
        std::string expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{typoOnFond},
         "1 texte sur 1 se lit bien sur son fond\u00a0: Typo sur fond de page, contraste 21,0:1, AAA pour un texte "
         "courant."},
        // All pass; the large text at 3.04 is nearer its threshold than the normal one at 5.3.
        {{typoOnFond, normalOnTroisieme, largeOnDominante},
         "3 textes sur 3 se lisent bien sur leur fond\u00a0; le moins lisible\u00a0: Typo sur dominante, contraste "
         "3,0:1, AA pour un grand texte."},
        // Both sizes on the dominante make one row of the table, which fails for normal text: the
        // count is of rows (one of two reads well), not of sizes (two of three would pass).
        {{normalOnDominante, typoOnFond, largeOnDominante},
         "1 texte sur 2 se lit bien sur son fond\u00a0; le moins lisible\u00a0: Typo sur dominante, contraste "
         "3,0:1, insuffisant pour un texte courant."},
        {{largeOnDominante, normalOnDominante},
         "Aucun texte sur 1 ne se lit bien sur son fond\u00a0: Typo sur dominante, contraste 3,0:1, insuffisant "
         "pour un texte courant."},
    };
    for (const Case& c : cases) {
        const std::vector<SheetContrastRow> rows = ContrastSheetRows(JudgeContrastPairs(c.pairs, {roles, 0x00FFFFFF}));
        EXPECT_EQ(ContrastSummary(rows), c.expected) << c.expected;
    }
}

} // namespace
