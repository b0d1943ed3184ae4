// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/developer_formats.h"

#include "model/dark_variant.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Two roles with scales made by hand, so that every code in the texts can be told apart:
// the steps of "fond" are greys 0xF0, 0xE0, … and those of "tonique" reds.
std::vector<RoleShades> TwoRoles()
{
    // The initialiser order is name, light colour, dark colour, scale. The optional darkScale is
    // left out and so stays empty, which is why the texts expected from these roles have a single
    // code for each step.
    RoleShades fond{"fond", {255, 255, 255}, {24, 24, 24}, {}};
    RoleShades tonique{"tonique", {255, 0, 0}, {255, 96, 80}, {}};
    for (int k = 0; k < ScaleStepCount; ++k) {
        // Runs from 0xF0 at k = 0 down to 0x50 at k = 10, so no two steps share a code and a
        // shifted or repeated step shows up in the text.
        const int grey = 0xF0 - 0x10 * k;
        fond.scale[k] = {grey, grey, grey};
        // The same level in red alone: step k of the two roles differs only in green and blue, so
        // a mix-up between roles or channels changes the code.
        tonique.scale[k] = {grey, 0, 0};
    }
    return {fond, tonique};
}

// The paths of a folder format's files, in order.
std::vector<std::string> Paths(const std::vector<FolderFile>& files)
{
    std::vector<std::string> paths;
    for (const FolderFile& file : files) paths.push_back(file.path);
    return paths;
}

TEST(DeveloperFormats, CssGivesLightAndDarkThenTheSteps)
{
    // The light colour comes first in each light-dark() pair: tonique's dark {255, 96, 80} gives
    // #FF6050. All the pairs come before the first step, and the steps are plain codes because
    // neither role has a dark scale.
    EXPECT_EQ(CssLightDark(TwoRoles()),
              ":root { color-scheme: light dark; }\n\n"
              ":root {\n"
              "  --fond: light-dark(#FFFFFF, #181818);\n"
              "  --tonique: light-dark(#FF0000, #FF6050);\n"
              "  --fond-50: #F0F0F0;\n  --fond-100: #E0E0E0;\n  --fond-200: #D0D0D0;\n"
              "  --fond-300: #C0C0C0;\n  --fond-400: #B0B0B0;\n  --fond-500: #A0A0A0;\n"
              "  --fond-600: #909090;\n  --fond-700: #808080;\n  --fond-800: #707070;\n"
              "  --fond-900: #606060;\n  --fond-950: #505050;\n"
              "  --tonique-50: #F00000;\n  --tonique-100: #E00000;\n  --tonique-200: #D00000;\n"
              "  --tonique-300: #C00000;\n  --tonique-400: #B00000;\n  --tonique-500: #A00000;\n"
              "  --tonique-600: #900000;\n  --tonique-700: #800000;\n  --tonique-800: #700000;\n"
              "  --tonique-900: #600000;\n  --tonique-950: #500000;\n"
              "}\n");
}

TEST(DeveloperFormats, TailwindThemeNamesEachColourAndStep)
{
    // Only light colours are expected here, and each role is followed at once by its own steps,
    // whereas the CSS text puts both roles first.
    EXPECT_EQ(TailwindTheme(TwoRoles()),
              "@theme {\n"
              "  --color-fond: #FFFFFF;\n"
              "  --color-fond-50: #F0F0F0;\n  --color-fond-100: #E0E0E0;\n  --color-fond-200: #D0D0D0;\n"
              "  --color-fond-300: #C0C0C0;\n  --color-fond-400: #B0B0B0;\n  --color-fond-500: #A0A0A0;\n"
              "  --color-fond-600: #909090;\n  --color-fond-700: #808080;\n  --color-fond-800: #707070;\n"
              "  --color-fond-900: #606060;\n  --color-fond-950: #505050;\n"
              "  --color-tonique: #FF0000;\n"
              "  --color-tonique-50: #F00000;\n  --color-tonique-100: #E00000;\n  --color-tonique-200: #D00000;\n"
              "  --color-tonique-300: #C00000;\n  --color-tonique-400: #B00000;\n  --color-tonique-500: #A00000;\n"
              "  --color-tonique-600: #900000;\n  --color-tonique-700: #800000;\n  --color-tonique-800: #700000;\n"
              "  --color-tonique-900: #600000;\n  --color-tonique-950: #500000;\n"
              "}\n");
}

TEST(DeveloperFormats, SassPartialHasTheColoursTheDarkOnesAndAMapOfSteps)
{
    // The three blocks are separated by blank lines. Within the map, entries are joined by commas
    // with none after the last, for the steps as well as for the roles.
    EXPECT_EQ(SassPartial(TwoRoles()),
              "$fond: #FFFFFF;\n$tonique: #FF0000;\n\n"
              "$fond-sombre: #181818;\n$tonique-sombre: #FF6050;\n\n"
              "$nuances: (\n"
              "  \"fond\": (50: #F0F0F0, 100: #E0E0E0, 200: #D0D0D0, 300: #C0C0C0, 400: #B0B0B0, 500: #A0A0A0, "
              "600: #909090, 700: #808080, 800: #707070, 900: #606060, 950: #505050),\n"
              "  \"tonique\": (50: #F00000, 100: #E00000, 200: #D00000, 300: #C00000, 400: #B00000, 500: #A00000, "
              "600: #900000, 700: #800000, 800: #700000, 900: #600000, 950: #500000)\n"
              ");\n");
}

TEST(DeveloperFormats, AndroidDayAndNightShareTheRoleNames)
{
    const std::vector<FolderFile> files = AndroidResources(TwoRoles());
    // Stops the test when a file is missing, since files[0] and files[1] are read below. The
    // parentheses around the vector keep the macro from splitting its arguments at the comma
    // inside the braces.
    ASSERT_EQ(Paths(files), (std::vector<std::string>{"values/colors.xml", "values-night/colors.xml"}));
    std::string steps;
    // Role by role, then step by step: all of fond's steps come before tonique's.
    for (const char* role : {"fond", "tonique"})
        for (int k = 0; k < ScaleStepCount; ++k) {
            const int grey = 0xF0 - 0x10 * k;
            // Six hexadecimal digits and the terminating null take seven of the eight bytes.
            char code[8];
            // The second format uses only the first of the three values, and printf ignores the
            // surplus ones. At k = 6 the level is 0x90, giving 909090 for fond and 900000 for
            // tonique.
            std::snprintf(code, sizeof code, role[0] == 'f' ? "%02X%02X%02X" : "%02X0000", grey, grey, grey);
            steps += std::string("    <color name=\"") + role + "_" + std::to_string(ScaleSteps[k]) + "\">#" + code +
                     "</color>\n";
        }
    EXPECT_EQ(files[0].text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
                             "    <color name=\"fond\">#FFFFFF</color>\n"
                             "    <color name=\"tonique\">#FF0000</color>\n" +
                                 steps + "</resources>\n");
    // The night file holds the two dark colours and no steps, because the roles have no dark
    // scale. Android falls back to values/ for a name that values-night/ lacks, so the steps still
    // resolve at night.
    EXPECT_EQ(files[1].text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
                             "    <color name=\"fond\">#181818</color>\n"
                             "    <color name=\"tonique\">#FF6050</color>\n"
                             "</resources>\n");
}

TEST(DeveloperFormats, AssetCatalogHasAColourSetPerRoleWithItsDarkAppearance)
{
    const std::vector<FolderFile> files = AssetCatalog(TwoRoles());
    ASSERT_EQ(Paths(files), (std::vector<std::string>{"Contents.json", "fond.colorset/Contents.json",
                                                      "tonique.colorset/Contents.json"}));
    EXPECT_EQ(files[0].text, "{\n  \"info\" : {\n    \"author\" : \"quillane\",\n    \"version\" : 1\n  }\n}\n");
    // Index 2 is tonique, after the catalogue's own Contents.json and fond. The entry without
    // "appearances" is the light colour. The dark one has three different channels, 0xFF, 0x60 and
    // 0x50, so swapping any two in the blue, green, red order would fail.
    EXPECT_EQ(files[2].text, R"({
  "colors" : [
    {
      "color" : {
        "color-space" : "srgb",
        "components" : {
          "alpha" : "1.000",
          "blue" : "0x00",
          "green" : "0x00",
          "red" : "0xFF"
        }
      },
      "idiom" : "universal"
    },
    {
      "appearances" : [
        {
          "appearance" : "luminosity",
          "value" : "dark"
        }
      ],
      "color" : {
        "color-space" : "srgb",
        "components" : {
          "alpha" : "1.000",
          "blue" : "0x50",
          "green" : "0x60",
          "red" : "0xFF"
        }
      },
      "idiom" : "universal"
    }
  ],
  "info" : {
    "author" : "quillane",
    "version" : 1
  }
}
)");
}

TEST(DeveloperFormats, DesignTokensGroupTheDarkColoursAndTheSteps)
{
    // Tonique alone keeps the expected text short; the separator between two roles is therefore
    // not covered here.
    std::vector<RoleShades> one = {TwoRoles()[1]};
    const std::string tokens = DesignTokensWithShades(one);
    // The components are passed as finished text, so that the way numbers are written is compared
    // too and not recomputed by the test.
    const auto token = [](const char* components, const char* hex) {
        return std::string(R"({"$type": "color", "$value": {"colorSpace": "srgb", "components": [)") + components +
               R"(], "hex": ")" + hex + "\"}}";
    };
    // 0xF0 / 255 = 0.94117…, written to four places.
    const char* reds[] = {"0.9412", "0.8784", "0.8157", "0.7529", "0.6902", "0.6275",
                          "0.5647", "0.502",  "0.4392", "0.3765", "0.3137"};
    // The hex member is in lower case, unlike the capitals of the other formats.
    const char* hexes[] = {"#f00000", "#e00000", "#d00000", "#c00000", "#b00000", "#a00000",
                           "#900000", "#800000", "#700000", "#600000", "#500000"};
    std::string steps;
    // Trailing zeros are dropped from the components: step 700 is k = 7, level 0x80, and 128 / 255
    // = 0.50196 becomes 0.5020, written 0.502. JSON allows no comma after the last member, hence
    // the test on k + 1.
    for (int k = 0; k < ScaleStepCount; ++k)
        steps += "      \"" + std::to_string(ScaleSteps[k]) +
                 "\": " + token((std::string(reds[k]) + ", 0, 0").c_str(), hexes[k]) +
                 (k + 1 < ScaleStepCount ? ",\n" : "\n");
    // Whole channels are written 1 and 0 without decimals. For the dark colour, 96 / 255 gives
    // 0.3765 and 80 / 255 gives 0.3137.
    EXPECT_EQ(tokens, "{\n  \"tonique\": " + token("1, 0, 0", "#ff0000") +
                          ",\n  \"sombre\": {\n    \"tonique\": " + token("1, 0.3765, 0.3137", "#ff6050") +
                          "\n  },\n  \"nuances\": {\n    \"tonique\": {\n" + steps + "    }\n  }\n}\n");
}

TEST(DeveloperFormats, TheCompositionsRolesComeWithTheirDarkColourAndScale)
{
    RoleColours light{};
    // Each colour is stored at its role's index, so the order of InitialRoleColours has no effect.
    for (const InitialRole& initial : InitialRoleColours) light[initial.role] = initial.colour;
    const ContrastColours dark = DarkVariant(light, {});
    const std::vector<RoleShades> roles = CompositionShades(light, dark);
    ASSERT_EQ(roles.size(), 5U);
    const char* names[] = {"fond", "dominante", "tonique", "troisieme", "typo"};
    // The exported order starts with fond, which is not the order of TRole. Results are therefore
    // indexed by n, but light and dark.roles by order[n].
    const TRole order[] = {roFond, roDominante, roTonique, roTroisieme, roTypo};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(roles[n].name, names[n]);
        EXPECT_EQ(roles[n].light, EntryFromColourValue(light[order[n]]));
        EXPECT_EQ(roles[n].dark, EntryFromColourValue(dark.roles[order[n]]));
        EXPECT_EQ(roles[n].scale, ScaleOf(roles[n].light));
        // The role's own colour must be one of its steps, and no other step may repeat it, even
        // for a white or black role.
        EXPECT_EQ(std::count(roles[n].scale.begin(), roles[n].scale.end(), roles[n].light), 1);
        EXPECT_FALSE(roles[n].darkScale);
    }
}

TEST(DeveloperFormats, EachRoleScaleIsCutAsChosen)
{
    RoleColours light{};
    for (const InitialRole& initial : InitialRoleColours) light[initial.role] = initial.colour;
    // Colour values keep red in the lowest byte, so this is #C06030.
    light[roDominante] = 0x003060C0;
    const ContrastColours dark = DarkVariant(light, {});
    ScaleChoice choice;
    // Pins are indexed by TRole and hold a position in the scale, not the step's name: step 700 is
    // position 7. Troisieme is left without a pin, to check the default beside the two pinned
    // roles.
    choice.pins[roDominante] = ScaleStepIndex(700);
    choice.pins[roTonique] = NearestStep;
    const std::vector<RoleShades> pinned = CompositionShades(light, dark, choice);
    // Results follow the exported order: 1 is dominante, 2 tonique, 3 troisieme. A pinned step
    // holds the role's colour exactly.
    EXPECT_EQ(pinned[1].scale[ScaleStepIndex(700)], EntryFromColourValue(0x003060C0));
    EXPECT_EQ(pinned[1].scale, ScaleOf(pinned[1].light, ScaleStepIndex(700)));
    EXPECT_EQ(pinned[2].scale, ScaleOf(pinned[2].light, NearestStep));
    EXPECT_EQ(pinned[3].scale, ScaleOf(pinned[3].light));

    // By contrast: each role against the light fond, and its dark colour against the dark one.
    choice.kind = ScaleKind::Contrast;
    // The pins set above are still in the choice, yet the scales expected below are computed
    // without them: this kind of scale must ignore pins.
    const std::vector<RoleShades> byContrast = CompositionShades(light, dark, choice);
    for (const RoleShades& role : byContrast) {
        // Entry 0 is fond, so fond's own scale is measured against fond itself.
        EXPECT_EQ(role.scale, ContrastScaleOf(role.light, byContrast[0].light).steps) << role.name;
        // Must stop the test here, because the next check dereferences the optional.
        ASSERT_TRUE(role.darkScale) << role.name;
        EXPECT_EQ(*role.darkScale, ContrastScaleOf(role.dark, byContrast[0].dark).steps) << role.name;
    }
    const std::string css = CssLightDark(byContrast);
    // Position 6 is step 600. With a dark scale present, a step becomes a light-dark() pair
    // instead of a single code.
    EXPECT_NE(css.find("  --tonique-600: light-dark(" + CodeText(byContrast[2].scale[6]) + ", " +
                       CodeText((*byContrast[2].darkScale)[6]) + ");\n"),
              std::string::npos)
        << css;
    // The flag asks for the night file, which does list steps once the roles have a dark scale.
    const std::string night = AndroidColours(byContrast, true);
    EXPECT_NE(night.find("<color name=\"tonique_600\">" + CodeText((*byContrast[2].darkScale)[6]) + "</color>"),
              std::string::npos)
        << night;
}

TEST(DeveloperFormats, ContrastsOutOfReachAreReportedForBothPages)
{
    // A grey fond of middle lightness: no colour reaches 6:1 on it.
    const RoleColours light = {0x003060C0, 0x000000FF, 0x00C3FFC3, 0x00000000, 0x00808080};
    const ContrastColours dark = DarkVariant(light, {});
    ScaleChoice choice;
    // The default choice is not by contrast, so nothing is reported even on this grey.
    EXPECT_EQ(UnreachedContrastReport(light, dark, choice), "");
    choice.kind = ScaleKind::Contrast;
    const std::string report = UnreachedContrastReport(light, dark, choice);
    // rfind from position 0 tests that the report starts with this text, so no step before
    // fond-700 is reported. On #808080, luminance about 0.216, white reaches about 3.9:1 and black
    // about 5.3:1, both short of 6:1.
    EXPECT_EQ(report.rfind("fond-700\u00a0: 6:1 visé, ", 0), 0U) << report;
    // The leading newline ties the match to the start of a line, one for each step out of reach.
    EXPECT_NE(report.find("\ntonique-950\u00a0: 15:1 visé, "), std::string::npos) << report;
    EXPECT_EQ(report.find("-sombre\u00a0: 6:1"), std::string::npos) << report; // the dark page reaches them
}

} // namespace
