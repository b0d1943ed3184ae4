// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/mockup_page.h"

#include "model/colour_exports.h"
#include "model/contrast.h"
#include "model/dark_variant.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>

namespace {

RoleColours InitialRoles()
{
    RoleColours roles{};
    for (const InitialRole& initial : InitialRoleColours) roles[initial.role] = initial.colour;
    return roles;
}

// The kinds of text the mock-up paints, which the dark variant is made for.
const std::vector<ContrastPair> MockupPairs = {
    {roTypo, ContrastGround::Fond, TextSize::Normal},         {roTypo, ContrastGround::Dominante, TextSize::Normal},
    {roTypo, ContrastGround::Dominante, TextSize::Large},     {roTypo, ContrastGround::Troisieme, TextSize::Normal},
    {roTypo, ContrastGround::ButtonGrey, TextSize::Normal},   {roTonique, ContrastGround::Fond, TextSize::Large},
    {roTonique, ContrastGround::Dominante, TextSize::Normal}, {roTonique, ContrastGround::Dominante, TextSize::Large},
};

std::string PageOf(const RoleColours& roles) { return MockupPage(roles, DarkVariant(roles, MockupPairs)); }

// Every match of the first group of `pattern` in `text`.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern)
{
    const std::regex re(pattern);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

TEST(MockupPage, ColoursAreTheCssExportsCustomProperties)
{
    struct Case {
        RoleColours roles; // indexed by TRole
        const char* declarations;
    };
    const Case cases[] = {
        {InitialRoles(), "  --fond: #FFFFFF;\n  --dominante: #C3FFFF;\n  --tonique: #FF0000;\n"
                         "  --troisieme: #C3FFC3;\n  --typo: #000000;\n"},
        {{0x00563412, 0x009A7856, 0x00DEBC9A, 0x000A0B0C, 0x00F0E0D0},
         "  --fond: #D0E0F0;\n  --dominante: #123456;\n  --tonique: #56789A;\n"
         "  --troisieme: #9ABCDE;\n  --typo: #0C0B0A;\n"},
    };
    for (const Case& c : cases) {
        const std::string page = PageOf(c.roles);
        EXPECT_NE(page.find(std::string(":root {\n") + c.declarations + "}\n"), std::string::npos) << page;
        EXPECT_NE(page.find(CssCustomProperties(CompositionNamedColours(c.roles))), std::string::npos);
        // The regions take their colours from those properties and from no role code written again.
        const std::vector<std::string> used = Matches(page, R"(var\(--([a-z-]+)\))");
        EXPECT_EQ(std::set<std::string>(used.begin(), used.end()),
                  (std::set<std::string>{"fond", "dominante", "tonique", "troisieme", "typo"}));
        EXPECT_NE(page.find("<!-- " + CompositionExportTitle(c.roles) + " -->"), std::string::npos);
    }
}

TEST(MockupPage, FetchesNothing)
{
    const std::string page = PageOf(InitialRoles());
    EXPECT_EQ(page.find("src="), std::string::npos);
    for (const char* fetcher :
         {"<script", "<link", "<img", "<iframe", "@import", "@font-face", "http:", "https:", "file:", "//"})
        EXPECT_EQ(page.find(fetcher), std::string::npos) << fetcher;
    // Links and paint references lead only to this page's own fragments, each of which exists.
    const std::vector<std::string> ids = Matches(page, R"re(\bid="([^"]+)")re");
    const std::set<std::string> own(ids.begin(), ids.end());
    EXPECT_EQ(own.size(), ids.size()) << "an id given twice";
    std::vector<std::string> targets = Matches(page, R"re(href="([^"]*)")re");
    for (const std::string& url : Matches(page, R"(url\(([^)]*)\))")) targets.push_back(url);
    EXPECT_GE(targets.size(), 5u);
    for (const std::string& target : targets) {
        ASSERT_TRUE(target.starts_with("#")) << target;
        EXPECT_TRUE(own.contains(target.substr(1))) << target;
    }
}

TEST(MockupPage, LandmarksAndHeadingsInOrder)
{
    const std::string page = PageOf(InitialRoles());
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"fr\">\n"));
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    for (const char* landmark : {"header", "nav", "main", "aside", "footer"})
        EXPECT_EQ(Matches(page, std::string("<(") + landmark + ")[ >]").size(), 1u) << landmark;
    // One title, then no level skipped.
    const std::vector<std::string> levels = Matches(page, "<h([1-6])>");
    ASSERT_GE(levels.size(), 6u);
    EXPECT_EQ(levels.front(), "1");
    EXPECT_EQ(std::count(levels.begin(), levels.end(), "1"), 1);
    for (std::size_t k = 1; k < levels.size(); ++k) EXPECT_LE(levels[k][0], levels[k - 1][0] + 1) << k;
    // The photograph is described; the logo is an ornament.
    EXPECT_NE(page.find("role=\"img\" aria-label=\""), std::string::npos);
}

} // namespace

namespace {

// The page's structure stays visible on every composition: rules, buttons' edges and dots
// stand out 3:1 from what they lie on, and keep the mock-up's own colours where they can.
TEST(MockupPage, StructureStandsOutOnLightAndDarkCompositions)
{
    const TPaletteEntry grey{0xCF, 0xC8, 0xCF};
    struct Case {
        const char* what;
        RoleColours roles; // indexed by TRole: Dominante, Tonique, 3ème couleur, Typo, Fond
        bool ownRules;     // the dark green and black rules are kept
    };
    const Case cases[] = {
        {"initial", InitialRoles(), true},
        {"dark ground", {0x00503010, 0x00D0C8C0, 0x00406020, 0x00F0F0F0, 0x00201810}, false},
        {"black ground", {0x00333333, 0x00CFC8CF, 0x00555555, 0x00FFFFFF, 0x00000000}, false},
        {"mid grey ground: black still stands out", {0x00777777, 0x00888888, 0x00666666, 0x00707070, 0x00767676}, true},
        {"no role stands out from the ground", {0x00252525, 0x00282828, 0x00222222, 0x00303030, 0x00202020}, false},
        // Too light for black, too dark for anything to stand out from the light grey too.
        {"charcoal ground: an edge for each side", {0x00707070, 0x00A0A0A0, 0x00505050, 0x00E0E0E0, 0x003A3A3A}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TPaletteEntry fond = EntryFromColourValue(c.roles[roFond]);
        const MockupStructure s = StructuralColours(c.roles);
        for (const TPaletteEntry& onFond : {s.menuRule, s.rules, s.buttonEdges})
            EXPECT_GE(ContrastRatio(onFond, fond), 3);
        for (const TPaletteEntry& onGrey : {s.buttonInnerEdges, s.dots}) EXPECT_GE(ContrastRatio(onGrey, grey), 3);
        EXPECT_EQ(s.menuRule == (TPaletteEntry{0, 0x1C, 0}), c.ownRules);
        EXPECT_EQ(s.rules == (TPaletteEntry{0, 0, 0}), c.ownRules);
        const std::string page = PageOf(c.roles);
        EXPECT_NE(page.find("border-bottom: 2px solid " + CodeText(s.menuRule) + ";"), std::string::npos);
        EXPECT_NE(page.find("border-left: 2px solid " + CodeText(s.rules) + ";"), std::string::npos);
        EXPECT_EQ(page.find('@' + std::string("filet")), std::string::npos);
        // The line inside the edge is drawn only where the edge alone cannot stand out from both.
        const std::string innerLine = "box-shadow: inset 0 0 0 1px " + CodeText(s.buttonInnerEdges) + ";";
        EXPECT_EQ(page.find(innerLine) != std::string::npos, s.buttonInnerEdges != s.buttonEdges);
    }
    // On the dark ground a mid grey stands out from both the ground and the buttons' grey.
    const MockupStructure dark = StructuralColours(cases[1].roles);
    EXPECT_EQ(dark.buttonEdges, dark.buttonInnerEdges);
    EXPECT_GE(ContrastRatio(dark.buttonEdges, grey), 3);
    EXPECT_NE(StructuralColours(cases[5].roles).buttonInnerEdges, StructuralColours(cases[5].roles).buttonEdges);
    // Where Tonique stands out from the grey, the dots stay Tonique's custom property.
    RoleColours blueDots = InitialRoles();
    blueDots[roTonique] = 0x00800000; // #000080
    EXPECT_EQ(StructuralColours(blueDots).dots, (TPaletteEntry{0, 0, 0x80}));
    EXPECT_NE(PageOf(blueDots).find("border-radius: 50%;\n      background: var(--tonique);"), std::string::npos);
}

} // namespace

namespace {

// On random compositions, light and dark, the buttons' edges stand out 3:1 from the page and
// from the buttons' own grey (through the line inside them where it is drawn).
TEST(MockupPage, ButtonEdgesStandOutFromThePageAndTheirGreyOnRandomCompositions)
{
    std::mt19937 random(11);
    for (int i = 0; i < 200; ++i) {
        RoleColours roles{};
        for (unsigned& colour : roles) colour = random() & 0xFFFFFF;
        std::vector<ContrastColours> pages = {{roles, 0xCFC8CF}};
        if (i % 10 == 0) pages.push_back(DarkVariant(roles, MockupPairs));
        for (const ContrastColours& page : pages) {
            const MockupStructure s = StructuralColours(page);
            const TPaletteEntry fond = EntryFromColourValue(page.roles[roFond]);
            const TPaletteEntry grey = EntryFromColourValue(page.buttonGrey);
            EXPECT_GE(ContrastRatio(s.buttonEdges, fond), 3) << CodeText(fond);
            EXPECT_GE(ContrastRatio(s.buttonInnerEdges, grey), 3) << CodeText(fond) << " " << CodeText(grey);
        }
    }
}

// A reader in dark mode gets the dark variant: its five properties, its buttons' grey and the
// structure drawn to stand out on it, in one block after every other rule.
TEST(MockupPage, FollowsTheReadersDarkMode)
{
    struct Case {
        const char* what;
        ContrastColours dark; // Dominante, Tonique, 3ème couleur, Typo, Fond; then the buttons' grey
        const char* block;
    };
    const Case cases[] = {
        {"Tonique stands out from the dark grey: the dots keep it",
         {{0x00503010, 0x00D0C8C0, 0x00406020, 0x00F0F0F0, 0x00201810}, 0x004A4A4A},
         "    @media (prefers-color-scheme: dark) {\n"
         "      :root {\n"
         "        --fond: #101820;\n        --dominante: #103050;\n        --tonique: #C0C8D0;\n"
         "        --troisieme: #206040;\n        --typo: #F0F0F0;\n"
         "      }\n"
         "      nav { border-bottom-color: #F0F0F0; }\n"
         "      nav a { border-color: #F0F0F0; background: #4A4A4A; }\n"
         "      nav a::before { background: var(--tonique); }\n"
         "      .une { border-bottom-color: #F0F0F0; }\n"
         "      .colonnes article + article { border-left-color: #F0F0F0; }\n"
         "    }\n"
         "  </style>\n"},
        {"Tonique as dark as the grey: the dots take the Typo",
         {{0x00503010, 0x00505050, 0x00406020, 0x00E8E8E8, 0x00201810}, 0x004A4A4A},
         "    @media (prefers-color-scheme: dark) {\n"
         "      :root {\n"
         "        --fond: #101820;\n        --dominante: #103050;\n        --tonique: #505050;\n"
         "        --troisieme: #206040;\n        --typo: #E8E8E8;\n"
         "      }\n"
         "      nav { border-bottom-color: #E8E8E8; }\n"
         "      nav a { border-color: #E8E8E8; background: #4A4A4A; }\n"
         "      nav a::before { background: #E8E8E8; }\n"
         "      .une { border-bottom-color: #E8E8E8; }\n"
         "      .colonnes article + article { border-left-color: #E8E8E8; }\n"
         "    }\n"
         "  </style>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string page = MockupPage(InitialRoles(), c.dark);
        EXPECT_NE(page.find("  <meta name=\"color-scheme\" content=\"light dark\">\n"), std::string::npos);
        const std::string opening = "    @media (prefers-color-scheme: dark) {\n";
        const std::size_t block = page.find(opening);
        ASSERT_NE(block, std::string::npos);
        EXPECT_EQ(page.find("prefers-color-scheme", block + opening.size()), std::string::npos) << "one block";
        EXPECT_EQ(page.substr(block, page.find("</style>") + 9 - block), c.block);
        // The light page is the same as ever: its properties, its grey, its own structure.
        EXPECT_LT(page.find(CssCustomProperties(CompositionNamedColours(InitialRoles()))), block);
        EXPECT_LT(page.find("background: #CFC8CF;"), block);
        EXPECT_LT(page.find("border-bottom: 2px solid #001C00;"), block);
        EXPECT_EQ(page.find('@' + std::string("sombre")), std::string::npos);
    }
}

// The dark variant made for the page's text: every structural colour stands out 3:1 from the
// dark ground or the dark grey it lies on.
TEST(MockupPage, ItsDarkStructureStandsOut)
{
    const RoleColours compositions[] = {
        InitialRoles(),
        {0x0000FFFF, 0x00808080, 0x00FFFF00, 0x00404040, 0x00F0F0F0}, // grey Tonique, near the dark grey
        {0x00503010, 0x00D0C8C0, 0x00406020, 0x00F0F0F0, 0x00201810}, // already dark
    };
    for (const RoleColours& light : compositions) {
        const ContrastColours dark = DarkVariant(light, MockupPairs);
        const MockupStructure s = StructuralColours(dark);
        const TPaletteEntry fond = EntryFromColourValue(dark.roles[roFond]);
        for (const TPaletteEntry& onFond : {s.menuRule, s.rules, s.buttonEdges})
            EXPECT_GE(ContrastRatio(onFond, fond), 3) << CodeText(onFond) << " on " << CodeText(fond);
        for (const TPaletteEntry& onGrey : {s.buttonInnerEdges, s.dots})
            EXPECT_GE(ContrastRatio(onGrey, EntryFromColourValue(dark.buttonGrey)), 3) << CodeText(onGrey);
        const std::string page = MockupPage(light, dark);
        EXPECT_NE(page.find("      .une { border-bottom-color: " + CodeText(s.rules) + "; }\n"), std::string::npos);
        EXPECT_NE(page.find("        --fond: " + CodeText(fond) + ";\n"), std::string::npos);
    }
}

} // namespace
