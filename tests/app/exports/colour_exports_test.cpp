// SPDX-License-Identifier: GPL-3.0-or-later
// The palette and the composition exported through the menus of the code grid and
// the preview, to files chosen in the save dialog and to the clipboard, read back.
#include "support/app_fixture.h"
#include "support/save_answers.h"

#include "app/exports/colour_export_menus.h"

#include "app/start/command_line_export.h"
#include "model/colour_exports.h"
#include "model/composition_text.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// name → "#RRGGBB", from a GIMP palette's rows.
std::map<QString, QString> ReadGimpPalette(const QString& text)
{
    std::map<QString, QString> colours;
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), "GIMP Palette");
    static const QRegularExpression row(R"(^\s*(\d+)\s+(\d+)\s+(\d+)\t(.+)$)");
    for (const QString& line : lines.mid(4)) {
        const auto m = row.match(line);
        EXPECT_TRUE(m.hasMatch()) << line.toStdString();
        colours[m.captured(4)] =
            QString::asprintf("#%02X%02X%02X", m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    return colours;
}

// name → "#RRGGBB", from design tokens whose sRGB components agree with their hex fallback: the
// tokens at the top, or those of the group `group` ("sombre"); other groups are passed over.
std::map<QString, QString> ReadTokens(const QByteArray& json, const QString& group = {})
{
    QJsonParseError error;
    QJsonObject tokens = QJsonDocument::fromJson(json, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    if (!group.isEmpty()) tokens = tokens[group].toObject();
    std::map<QString, QString> colours;
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        if (!it.value().toObject().contains("$value")) continue; // a group
        EXPECT_EQ(it.value().toObject()["$type"].toString(), "color");
        const QJsonObject value = it.value().toObject()["$value"].toObject();
        EXPECT_EQ(value["colorSpace"].toString(), "srgb");
        const QJsonArray components = value["components"].toArray();
        const QString hex = value["hex"].toString();
        EXPECT_EQ(hex, hex.toLower());
        EXPECT_EQ(QString::asprintf("#%02X%02X%02X", int(std::lround(components[0].toDouble() * 255)),
                                    int(std::lround(components[1].toDouble() * 255)),
                                    int(std::lround(components[2].toDouble() * 255))),
                  hex.toUpper());
        colours[it.key()] = hex.toUpper();
    }
    return colours;
}

class ColourExports : public SavingTest {
protected:
    void run(QMenu* menu, const char* text)
    {
        if (QAction* action = MenuEntry(menu, QString::fromUtf8(text))) return action->trigger();
        ADD_FAILURE() << "no entry " << text;
    }

    // What the window shows: grid codes and role swatches' colours, by export name.
    std::map<QString, QString> paletteShown()
    {
        std::map<QString, QString> shown;
        for (int k = 0; k < PaletteSize; ++k) shown["palette-" + QString::number(k)] = w().Tcode->cell(k);
        return shown;
    }
    std::map<QString, QString> compositionShown()
    {
        std::map<QString, QString> shown;
        for (const NamedColour& c : CompositionNamedColours(RoleColour))
            shown[QString::fromStdString(c.name)] = QString::fromStdString(CodeText(c.colour));
        return shown;
    }
};

TEST_F(ColourExports, SavedFilesReadBackAsTheColoursShown)
{
    answer = dir.filePath("couleurs");
    run(menus().codeGrid, "Exporter en palette GIMP…");
    EXPECT_EQ(filters, QStringList{"Palettes GIMP (*.gpl)"});
    const QByteArray gpl = Contents(dir.filePath("couleurs.gpl"));
    const QString title = QStringLiteral("Quillane – palette de %1 (teinte %2, saturation %3, luminosité %4)")
                              .arg(w().Tcode->cell(0))
                              .arg(w().Tteinte->position())
                              .arg(w().Tsaturation->position())
                              .arg(w().TLum->position());
    EXPECT_TRUE(QString::fromUtf8(gpl).contains("\nName: " + title + "\n")) << gpl.toStdString();
    EXPECT_EQ(ReadGimpPalette(QString::fromUtf8(gpl)), paletteShown());

    answer = dir.filePath("compo.tokens.json");
    run(menus().preview, "Exporter en jetons de design…");
    EXPECT_EQ(filters, QStringList{"Jetons de design (*.tokens.json)"});
    EXPECT_EQ(ReadTokens(Contents(answer)), compositionShown());
    const std::map<QString, QString> dark = ReadTokens(Contents(answer), "sombre");
    EXPECT_EQ(dark.size(), 5u);
    EXPECT_NE(dark.at("fond"), compositionShown().at("fond")) << "the dark variant's, not the light colour again";

    answer = dir.filePath("compo.CSS");
    run(menus().preview, "Exporter en CSS…");
    EXPECT_EQ(Contents(answer).toStdString(), CssCustomProperties(CompositionNamedColours(RoleColour)));

    answer = dir.filePath("compo");
    run(menus().preview, "Exporter en nuancier Adobe (ASE)…");
    EXPECT_EQ(filters, QStringList{"Nuanciers Adobe Swatch Exchange (*.ase)"});
    EXPECT_EQ(Contents(dir.filePath("compo.ase")).toStdString(),
              AdobeSwatchExchange(CompositionExportTitle(RoleColour), CompositionNamedColours(RoleColour)));
    EXPECT_TRUE(messages.empty());
}

// The composition's design tokens, saved or copied, are the bytes "quillane --export tokens" writes
// of the same composition: each role, its dark colour and its scale. The palette's stay flat.
TEST_F(ColourExports, CompositionTokensAreTheCommandLinesWithScalesAndDarkVariant)
{
    w().SetRoleColour(roDominante, 0x00A06020); // #2060A0
    const QString composition = dir.filePath("compo.cmp");
    QFile file(composition);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(EncodeCompositionFile(RoleColour)));
    file.close();
    int argc = 1;
    char program[] = "quillane";
    char* argv[] = {program, nullptr};
    const QString byCommand = dir.filePath("ligne.tokens.json");
    ASSERT_EQ(RunCommandLineExport("tokens", byCommand, composition, {}, {}, argc, argv), 0);
    const QByteArray expected = Contents(byCommand);
    const QJsonObject tokens = QJsonDocument::fromJson(expected).object();
    EXPECT_TRUE(tokens.contains("sombre") && tokens.contains("nuances")) << expected.toStdString();

    answer = dir.filePath("menu.tokens.json");
    run(menus().preview, "Exporter en jetons de design…");
    EXPECT_EQ(Contents(answer), expected);
    run(menus().preview, "Copier comme jetons de design");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), expected);

    answer = dir.filePath("palette.tokens.json");
    run(menus().codeGrid, "Exporter en jetons de design…");
    EXPECT_EQ(Contents(answer).toStdString(), DesignTokens(PaletteNamedColours(Palette)));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ColourExports, ClipboardEntriesHoldTheSameTexts)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    run(menus().codeGrid, "Copier comme jetons de design");
    EXPECT_EQ(ReadTokens(clipboard->text().toUtf8()), paletteShown());
    run(menus().preview, "Copier comme palette GIMP");
    EXPECT_EQ(ReadGimpPalette(clipboard->text()), compositionShown());
    run(menus().codeGrid, "Copier comme CSS");
    EXPECT_TRUE(clipboard->text().startsWith(":root {\n  --palette-0: " + w().Tcode->cell(0) + ";\n"));
    for (QAction* action : MenuEntries(menus().codeGrid))
        EXPECT_FALSE(action->text().contains("ASE") && action->text().startsWith("Copier")) << "a binary file only";
}

TEST_F(ColourExports, AddedSuffixAsksBeforeReplacingAndFailuresAreShown)
{
    QFile existing(dir.filePath("garde.css"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("ancien");
    existing.close();
    answer = dir.filePath("garde");
    run(menus().preview, "Exporter en CSS…");
    EXPECT_EQ(questions, std::vector<QString>{dir.filePath("garde.css")});
    EXPECT_EQ(Contents(dir.filePath("garde.css")), "ancien") << "refused: left as it was";

    answer = dir.filePath("absent/x.css");
    run(menus().preview, "Exporter en CSS…");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("x.css")) << messages[0].toStdString();

    answer.clear(); // cancelled
    run(menus().codeGrid, "Exporter en CSS…");
    EXPECT_EQ(messages.size(), 1u);
}

} // namespace
