// SPDX-License-Identifier: GPL-3.0-or-later
// The mock-up's web page as tools read it: tidy validates it, and headless Chromium draws
// it; each region of the screenshot must show its role's colour, and every text of the page
// must be one the preview's contrast report judges (same colour, ground and size). In dark
// mode the page shows the dark variant's colours.
#include "model/contrast.h"
#include "model/dark_variant.h"
#include "model/mockup_page.h"
#include "model/palette.h"
#include "pictures/mockup_contrast.h"
#include "pictures/mockup_templates.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// Five role colours that none of the page's fixed colours equals, so a pixel tells its role
// (colour references, red in the lowest byte, indexed by TRole).
constexpr RoleColours Roles = {
    0x00976F2A, // Dominante #2A6F97
    0x002E57E4, // Tonique #E4572E
    0x0057C9A7, // 3ème couleur #A7C957
    0x003A1B1B, // Typo #1B1B3A
    0x00D5EAF4, // Fond #F4EAD5
};

QRgb RgbOf(unsigned colour) { return qRgb(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)); }

QRgb RoleRgb(TRole role) { return RgbOf(Roles[role]); }

QRgb ToRgb(Rgb24 c) { return qRgb(c.r, c.g, c.b); }

// What the page shows in the browser's own (light) scheme: the roles and the mock-up's grey.
const ContrastColours LightPage = {Roles, unsigned(MockupButtonFace.r) | unsigned(MockupButtonFace.g) << 8 |
                                              unsigned(MockupButtonFace.b) << 16};

// What it shows to a reader in dark mode.
ContrastColours DarkPage(const RoleColours& roles)
{
    return DarkVariant(roles, MockupTextPairs(DrawMockupTemplates()));
}

// The page as the export writes it, with the dark variant made for the mock-up's text.
std::string PageOf(const RoleColours& roles)
{
    return MockupPage(roles, DarkVariant(roles, MockupTextPairs(DrawMockupTemplates())));
}

QString WritePage(const QTemporaryDir& dir, const QString& name, const std::string& page)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(page));
    return path;
}

struct ProgramRun {
    int exitCode = -1;
    QByteArray out, err;
};

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home); // the browser's caches and crash reports stay in the test's folder
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

TEST(MockupPageFile, TidyFindsNothingToSay)
{
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty()) GTEST_SKIP() << "tidy is not installed (scripts/setup installs it)";
    QTemporaryDir dir;
    RoleColours initial{};
    for (const InitialRole& role : InitialRoleColours) initial[role.role] = role.colour;
    for (const auto& roles : {initial, Roles}) {
        const ProgramRun run = RunProgram(tidy, {"-e", "-q", WritePage(dir, "page.html", PageOf(roles))}, dir.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out + run.err, QByteArray());
    }
}

// What the page's probe copy reports: where its regions lie and how each text is set.
constexpr const char* Probe = R"js(<script>
(() => {
  const rect = e => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
  const regions = {};
  for (const s of ["header", "h1", "nav", "nav a", "aside section", "aside section + section", "aside .breve",
                   "main", ".une", ".une p", ".colonnes article + article", "figure", ".encadre", "footer"])
    regions[s] = rect(document.querySelector(s));
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!n.data.trim() || n.parentElement.closest("script")) continue;
    const style = getComputedStyle(n.parentElement);
    let ground = n.parentElement;
    while (ground && getComputedStyle(ground).backgroundColor === "rgba(0, 0, 0, 0)") ground = ground.parentElement;
    const size = parseFloat(style.fontSize);
    texts.push({text: n.data.trim(), colour: style.color, ground: ground ? getComputedStyle(ground).backgroundColor : "",
                large: size >= 24 || (size >= 18.66 && parseInt(style.fontWeight) >= 700)});
  }
  const out = document.createElement("script");
  out.type = "application/json";
  out.id = "sonde";
  out.textContent = JSON.stringify({width: innerWidth, height: innerHeight, regions, texts});
  document.head.append(out);
})();
</script>
)js";

std::optional<QRgb> CssRgb(const QString& css)
{
    static const QRegularExpression rgb(R"(^rgb\((\d+), (\d+), (\d+)\)$)");
    const QRegularExpressionMatch m = rgb.match(css);
    if (!m.hasMatch()) return std::nullopt;
    return qRgb(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

std::optional<TRole> RoleOf(std::optional<QRgb> colour, const ContrastColours& shown = LightPage)
{
    for (int r = 0; r < RoleCount; ++r)
        if (colour == RgbOf(shown.roles[r])) return TRole(r);
    return std::nullopt;
}

std::optional<ContrastGround> GroundOf(std::optional<QRgb> colour, const ContrastColours& shown = LightPage)
{
    if (colour == RgbOf(shown.buttonGrey)) return ContrastGround::ButtonGrey;
    constexpr std::pair<TRole, ContrastGround> grounds[] = {{roFond, ContrastGround::Fond},
                                                            {roDominante, ContrastGround::Dominante},
                                                            {roTroisieme, ContrastGround::Troisieme}};
    for (const auto& [role, ground] : grounds)
        if (RoleOf(colour, shown) == role) return ground;
    return std::nullopt;
}

std::string Describe(const ContrastPair& p)
{
    constexpr const char* grounds[] = {"fond", "dominante", "3ème couleur", "gris des boutons"};
    return std::string(p.text == roTypo ? "Typo" : "Tonique") + " sur " + grounds[int(p.ground)] +
           (p.size == TextSize::Large ? " (grand)" : " (courant)");
}

std::vector<std::string> Described(std::vector<ContrastPair> pairs)
{
    std::vector<std::string> texts;
    for (const ContrastPair& p : pairs) texts.push_back(Describe(p));
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

struct Rect {
    int left, top, width, height;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

class MockupPageInBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        chromium = QStandardPaths::findExecutable("chromium");
        if (chromium.isEmpty()) chromium = QStandardPaths::findExecutable("chromium-browser");
        if (chromium.isEmpty()) GTEST_SKIP() << "Chromium is not installed (scripts/setup installs it)";
        ASSERT_TRUE(dir.isValid());
    }

    ProgramRun Browse(const QStringList& what, const QString& page, int height = 1000)
    {
        // Root (as on the build machine) needs --no-sandbox; the colour profile is sRGB so that
        // the screenshot holds the page's own bytes.
        QStringList arguments = {"--headless",
                                 "--no-sandbox",
                                 "--disable-gpu",
                                 "--disable-dev-shm-usage",
                                 "--hide-scrollbars",
                                 "--force-device-scale-factor=1",
                                 "--force-color-profile=srgb",
                                 QString("--window-size=1200,%1").arg(height),
                                 "--user-data-dir=" + dir.filePath("profil")};
        return RunProgram(chromium, arguments + scheme + what + QStringList{QUrl::fromLocalFile(page).toString()},
                          dir.path());
    }

    // The page with the probe, as the browser lays it out at the screenshot's size.
    QJsonObject Probed()
    {
        std::string page = PageOf(roles);
        page.insert(page.rfind("</body>"), Probe);
        const ProgramRun run = Browse({"--dump-dom"}, WritePage(dir, "sonde.html", page));
        const QString dom = QString::fromUtf8(run.out);
        const QString start = "id=\"sonde\">";
        const qsizetype from = dom.indexOf(start);
        if (from < 0) {
            ADD_FAILURE() << "no probe in the page's DOM: " << run.err.toStdString();
            return {};
        }
        const qsizetype end = dom.indexOf("</script>", from);
        return QJsonDocument::fromJson(dom.mid(from + start.size(), end - from - start.size()).toUtf8()).object();
    }

    // The page alone, in a window whose inside is as high as the probe's was: a screenshot's
    // window has no frame, the probe's has one.
    QImage Screenshot(int height)
    {
        const QString shot = dir.filePath("page.png");
        const ProgramRun run = Browse({"--screenshot=" + shot}, WritePage(dir, "page.html", PageOf(roles)), height);
        QImage picture(shot);
        EXPECT_FALSE(picture.isNull()) << run.err.toStdString();
        if (qEnvironmentVariableIsSet("QUILLANE_PAGE_SHOT")) picture.save(qEnvironmentVariable("QUILLANE_PAGE_SHOT"));
        return picture.convertToFormat(QImage::Format_RGB32);
    }

    QString chromium;
    QTemporaryDir dir;
    RoleColours roles = Roles;
    QStringList scheme; // the reader's colour scheme, the browser's own (light) unless set
};

// A reader in dark mode, as this browser takes it: the preferred colour scheme pages see.
const QStringList DarkMode = {"--force-dark-mode", "--blink-settings=preferredColorScheme=0"};

Rect RegionOf(const QJsonObject& probe, const char* selector)
{
    const QJsonArray r = probe["regions"].toObject()[selector].toArray();
    return {int(r[0].toDouble()), int(r[1].toDouble()), int(r[2].toDouble()), int(r[3].toDouble())};
}

int Count(const QImage& picture, const Rect& r, QRgb colour)
{
    int count = 0;
    for (int y = std::max(0, r.top); y < std::min(picture.height(), r.bottom()); ++y)
        for (int x = std::max(0, r.left); x < std::min(picture.width(), r.right()); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}

TEST_F(MockupPageInBrowser, EachRegionShowsItsRolesColour)
{
    const QJsonObject probe = Probed();
    ASSERT_FALSE(probe.isEmpty());
    const QImage shot = Screenshot(probe["height"].toInt());
    ASSERT_EQ(probe["width"].toInt(), shot.width());
    ASSERT_EQ(probe["height"].toInt(), shot.height());
    const auto at = [&](const char* selector) { return RegionOf(probe, selector); };
    ASSERT_LE(at("footer").bottom(), shot.height()) << "the page no longer fits the screenshot";

    const Rect firstBox = at("aside section"), secondBox = at("aside section + section"), button = at("nav a");
    struct Sample {
        const char* what;
        int x, y;
        QRgb expected;
    };
    const Sample samples[] = {
        {"title band", at("header").left + 4, at("header").top + 4, RoleRgb(roDominante)},
        {"first side box", firstBox.left + 4, firstBox.top + 4, RoleRgb(roDominante)},
        {"gap between the side boxes", firstBox.left + 4, (firstBox.bottom() + secondBox.top) / 2, RoleRgb(roFond)},
        {"second side box, down to the foot", secondBox.left + 4, shot.height() - 2, RoleRgb(roDominante)},
        {"page", at("main").left + 4, at("main").top + 4, RoleRgb(roFond)},
        {"navigation button", button.right() - 4, button.top + button.height / 2, ToRgb(MockupButtonFace)},
        {"rule under the buttons", at("nav").left + 4, at("nav").bottom() - 1, ToRgb(MockupRuleGreen)},
        {"photograph's frame", at("figure").left + 2, at("figure").top + at("figure").height / 2, RoleRgb(roTroisieme)},
        {"second article's box", at(".encadre").left + 4, at(".encadre").top + 4, RoleRgb(roTroisieme)},
        {"foot", at("footer").left + 4, at("footer").top + 4, RoleRgb(roFond)},
    };
    for (const Sample& s : samples)
        EXPECT_EQ(QColor(shot.pixel(s.x, s.y)).name().toStdString(), QColor(s.expected).name().toStdString())
            << s.what << " at " << s.x << ", " << s.y;

    // Letters and marks: enough pixels of exactly their role's colour in their region.
    struct Ink {
        const char* selector;
        TRole role;
        int atLeast;
    };
    // clang-format off
    const Ink inks[] = {
        {"h1", roTonique, 400},
        {"aside .breve", roTonique, 100},
        {"aside section + section", roTonique, 20}, // the triangle before its heading
        {"nav a", roTypo, 20},
        {".une p", roTypo, 100},
        {".encadre", roTypo, 100},
        {"footer", roTypo, 30},
    };
    // clang-format on
    for (const Ink& ink : inks)
        EXPECT_GE(Count(shot, at(ink.selector), RoleRgb(ink.role)), ink.atLeast) << ink.selector;
    // The bullets: Tonique where it stands out from the buttons' grey, else what stands in for it.
    const TPaletteEntry dots = StructuralColours(Roles).dots;
    EXPECT_GE(Count(shot, button, qRgb(dots.R, dots.G, dots.B)), 20);
}

// On a dark composition the mock-up's dark green and black rules would vanish, and so would
// Tonique dots close to the buttons' grey: what the browser draws stands out 3:1 all the same.
TEST_F(MockupPageInBrowser, ItsStructureStandsOutOnADarkComposition)
{
    roles = {
        0x00503010, // Dominante #103050
        0x00D0C8C0, // Tonique #C0C8D0, 1.1:1 on the buttons' grey
        0x00406020, // 3ème couleur #206040
        0x00F0F0F0, // Typo #F0F0F0
        0x00201810, // Fond #101820
    };
    const QJsonObject probe = Probed();
    ASSERT_FALSE(probe.isEmpty());
    const QImage shot = Screenshot(probe["height"].toInt());
    const auto at = [&](const char* selector) { return RegionOf(probe, selector); };
    const TPaletteEntry fond = EntryFromColourValue(roles[roFond]);
    const auto entry = [](QRgb c) { return TPaletteEntry{qRed(c), qGreen(c), qBlue(c)}; };
    struct Mark {
        const char* what;
        int x, y;
    };
    const Rect button = at("nav a"), second = at(".colonnes article + article");
    const Mark onFond[] = {
        {"rule under the buttons", at("nav").left + 4, at("nav").bottom() - 1},
        {"rule under the first article", at(".une").left + 4, at(".une").bottom() - 1},
        {"rule between the articles", second.left, second.top + second.height / 2},
        {"button's edge", button.left, button.top + button.height / 2},
    };
    for (const Mark& m : onFond) {
        const TPaletteEntry drawn = entry(shot.pixel(m.x, m.y));
        EXPECT_GE(ContrastRatio(drawn, fond), 3) << m.what << ": " << CodeText(drawn);
    }
    const TPaletteEntry dots = StructuralColours(roles).dots;
    EXPECT_GE(ContrastRatio(dots, entry(ToRgb(MockupButtonFace))), 3);
    EXPECT_GE(Count(shot, button, qRgb(dots.R, dots.G, dots.B)), 20);
    // The button's edge stands out from its own grey as well.
    const TPaletteEntry edge = entry(shot.pixel(button.left, button.top + button.height / 2));
    EXPECT_GE(ContrastRatio(edge, entry(ToRgb(MockupButtonFace))), 3) << CodeText(edge);
}

// On a charcoal page no colour stands out 3:1 from both the page and the light grey of the
// buttons: the edge stands out from the page, and the line the browser draws inside it
// from the grey.
TEST_F(MockupPageInBrowser, ButtonsOnACharcoalPageGetALineInsideTheirEdge)
{
    roles = {0x00707070, 0x00A0A0A0, 0x00505050, 0x00E0E0E0, 0x003A3A3A}; // Fond #3A3A3A
    const QJsonObject probe = Probed();
    ASSERT_FALSE(probe.isEmpty());
    const QImage shot = Screenshot(probe["height"].toInt());
    const Rect button = RegionOf(probe, "nav a");
    const auto entry = [](QRgb c) { return TPaletteEntry{qRed(c), qGreen(c), qBlue(c)}; };
    const int y = button.top + button.height / 2;
    const TPaletteEntry edge = entry(shot.pixel(button.left, y)), inside = entry(shot.pixel(button.left + 1, y));
    EXPECT_GE(ContrastRatio(edge, EntryFromColourValue(roles[roFond])), 3) << CodeText(edge);
    EXPECT_GE(ContrastRatio(inside, entry(ToRgb(MockupButtonFace))), 3) << CodeText(inside);
}

// In either scheme, each text is in the colour of the role the report judges it in, on the
// ground the report names: the dark report judges the dark page's own text.
TEST_F(MockupPageInBrowser, ItsTextIsWhatTheContrastReportJudges)
{
    struct Scheme {
        const char* what;
        QStringList arguments;
        ContrastColours shown;
    };
    const Scheme schemes[] = {{"light", {}, LightPage}, {"dark", DarkMode, DarkPage(Roles)}};
    for (const Scheme& s : schemes) {
        SCOPED_TRACE(s.what);
        scheme = s.arguments;
        const QJsonObject probe = Probed();
        ASSERT_FALSE(probe.isEmpty());
        std::vector<ContrastPair> pairs;
        for (const QJsonValue& value : probe["texts"].toArray()) {
            const QJsonObject text = value.toObject();
            const std::optional<TRole> role = RoleOf(CssRgb(text["colour"].toString()), s.shown);
            const std::optional<ContrastGround> ground = GroundOf(CssRgb(text["ground"].toString()), s.shown);
            const bool judged = role && (role == roTypo || role == roTonique) && ground;
            EXPECT_TRUE(judged) << text["text"].toString().toStdString() << ": "
                                << text["colour"].toString().toStdString() << " on "
                                << text["ground"].toString().toStdString();
            if (judged) pairs.push_back({*role, *ground, text["large"].toBool() ? TextSize::Large : TextSize::Normal});
        }
        EXPECT_EQ(Described(pairs), Described(MockupTextPairs(DrawMockupTemplates())));
    }
}

// A reader in dark mode sees the dark variant: each region in its role's dark colour, the
// buttons in the dark grey, and rules, edges and dots that stand out 3:1 on the dark page.
TEST_F(MockupPageInBrowser, InDarkModeEachRegionShowsTheDarkVariant)
{
    scheme = DarkMode;
    const ContrastColours dark = DarkPage(roles);
    const auto darkRgb = [&](TRole role) { return RgbOf(dark.roles[role]); };
    for (int r = 0; r < RoleCount; ++r)
        ASSERT_NE(darkRgb(TRole(r)), RoleRgb(TRole(r))) << "role " << r << " keeps its light colour";
    const QJsonObject probe = Probed();
    ASSERT_FALSE(probe.isEmpty());
    const QImage shot = Screenshot(probe["height"].toInt());
    ASSERT_EQ(probe["height"].toInt(), shot.height());
    const auto at = [&](const char* selector) { return RegionOf(probe, selector); };
    const MockupStructure structure = StructuralColours(dark);
    const auto rgb = [](const TPaletteEntry& e) { return qRgb(e.R, e.G, e.B); };

    const Rect firstBox = at("aside section"), secondBox = at("aside section + section"), button = at("nav a");
    const Rect second = at(".colonnes article + article");
    struct Sample {
        const char* what;
        int x, y;
        QRgb expected;
    };
    const Sample samples[] = {
        {"title band", at("header").left + 4, at("header").top + 4, darkRgb(roDominante)},
        {"first side box", firstBox.left + 4, firstBox.top + 4, darkRgb(roDominante)},
        {"gap between the side boxes", firstBox.left + 4, (firstBox.bottom() + secondBox.top) / 2, darkRgb(roFond)},
        {"page", at("main").left + 4, at("main").top + 4, darkRgb(roFond)},
        {"navigation button", button.right() - 4, button.top + button.height / 2, RgbOf(dark.buttonGrey)},
        {"button's edge", button.left, button.top + button.height / 2, rgb(structure.buttonEdges)},
        {"rule under the buttons", at("nav").left + 4, at("nav").bottom() - 1, rgb(structure.menuRule)},
        {"rule under the first article", at(".une").left + 4, at(".une").bottom() - 1, rgb(structure.rules)},
        {"rule between the articles", second.left, second.top + second.height / 2, rgb(structure.rules)},
        {"photograph's frame", at("figure").left + 2, at("figure").top + at("figure").height / 2, darkRgb(roTroisieme)},
        {"second article's box", at(".encadre").left + 4, at(".encadre").top + 4, darkRgb(roTroisieme)},
        {"foot", at("footer").left + 4, at("footer").top + 4, darkRgb(roFond)},
    };
    for (const Sample& s : samples)
        EXPECT_EQ(QColor(shot.pixel(s.x, s.y)).name().toStdString(), QColor(s.expected).name().toStdString())
            << s.what << " at " << s.x << ", " << s.y;
    const TPaletteEntry fond = EntryFromColourValue(dark.roles[roFond]);
    for (const TPaletteEntry& onFond : {structure.menuRule, structure.rules, structure.buttonEdges})
        EXPECT_GE(ContrastRatio(onFond, fond), 3) << CodeText(onFond);
    EXPECT_GE(ContrastRatio(structure.dots, EntryFromColourValue(dark.buttonGrey)), 3);

    // Letters and dots in their dark colours.
    struct Ink {
        const char* selector;
        QRgb colour;
        int atLeast;
    };
    const Ink inks[] = {
        {"h1", darkRgb(roTonique), 400},    {"aside .breve", darkRgb(roTonique), 100}, {".une p", darkRgb(roTypo), 100},
        {".encadre", darkRgb(roTypo), 100}, {"nav a", rgb(structure.dots), 20},
    };
    for (const Ink& ink : inks) EXPECT_GE(Count(shot, at(ink.selector), ink.colour), ink.atLeast) << ink.selector;
}

} // namespace
