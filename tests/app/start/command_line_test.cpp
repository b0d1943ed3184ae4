// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Feeds made-up argument lists to ReadCommandLine, PlatformOption and DisplayOption and compares
// what comes back with what is expected. Each list is built by Line, which puts a program path in
// front as a real start does. The flag given to ReadCommandLine picks French (true) or English
// (false) texts. An exit code in the request it returns means that the program has its answer and
// stops: 0 for help and version, 1 for a fault, with the text in the output. No exit code means
// that the start goes on with the request's other fields.
QStringList Line(std::initializer_list<const char*> words)
{
    // The first entry stands for the program and must not be read as a file: Line({}) still holds
    // this one entry, and the composition expected for it is empty.
    QStringList arguments{QStringLiteral("/usr/bin/quillane")};
    for (const char* word : words) arguments << QString::fromUtf8(word);
    return arguments;
}

TEST(CommandLine, HelpAndVersionAnswerAndStop)
{
    struct Case {
        QStringList arguments;
        bool french;
        QStringList shown; // texts the output must hold
    };
    const Case cases[] = {
        {Line({"--version"}), false, {"Quillane 1.0.0\n"}},
        {Line({"-v"}), true, {"Quillane 1.0.0\n"}},
        {Line({"--help"}), false, {"Choose the colours of a web page", "--version", "Show this help", "[file]"}},
        {Line({"-h", "essai.cmp"}),
         true,
         {"Choisir les couleurs d'une page web", "Afficher cette aide", "Afficher la version", "[fichier]",
          "Composition à ouvrir (fichier .cmp, palette", "--import <source>", "--share <source>"}},
    };
    for (const Case& c : cases) {
        const CommandLine request = ReadCommandLine(c.arguments, c.french);
        const std::string line = c.arguments.join(' ').toStdString();
        // An exit code that was never set is not equal to 0, so a request that would carry on into
        // the program fails here too.
        EXPECT_EQ(request.exitCode, 0) << line;
        EXPECT_FALSE(request.toStandardError) << line;
        // The "-h essai.cmp" case names a file as well: help wins and the file is dropped.
        EXPECT_TRUE(request.composition.isEmpty()) << line;
        for (const QString& text : c.shown)
            EXPECT_TRUE(request.output.contains(text)) << line << " lacks " << text.toStdString();
    }
}

TEST(CommandLine, HelpInFrenchIsFrenchToItsSpaces)
{
    // Qt's own words too, with or without its translation installed.
    const QString help = ReadCommandLine(Line({"--help"}), true).output;
    EXPECT_TRUE(help.startsWith("Utilisation\u00a0: ")) << help.toStdString();
    // Section 0 is the text up to the first line break, so the usage line must end right after
    // [fichier].
    EXPECT_TRUE(help.section(u'\n', 0, 0).endsWith(" [options] [fichier]")) << help.toStdString();
    EXPECT_FALSE(help.contains("Usage")) << help.toStdString();
    EXPECT_TRUE(help.contains("\nOptions\u00a0:\n")) << help.toStdString();
    // A no-break space before « ; : » and after «, none broken at a line's end.
    EXPECT_FALSE(help.contains(QRegularExpression(QStringLiteral("[ \\n][;:»]|«[ \\n]|\u00a0\\n"))))
        << help.toStdString();
    // The check above would also pass on a help with no quotation marks at all. This one makes
    // sure that a quoted phrase is there, with its no-break spaces on both sides.
    EXPECT_TRUE(help.contains(QString::fromUtf8("«\u00a0Charger une composition\u00a0»"))) << help.toStdString();
}

TEST(CommandLine, FaultsAreOneLineOnStandardErrorAndExitOne)
{
    // A known role with a step that is refused (tonique=650) and a role that is refused
    // (bouton=500) give the same message, which ends with the argument as typed. "1.05,1.2,2"
    // rises as it should but holds three ratios where eleven are wanted. --client is refused
    // without --export just as --projet is with --export css.
    const std::pair<QStringList, const char*> cases[] = {
        {Line({"--couleur"}), "quillane\u00a0: Option inconnue «\u00a0couleur\u00a0».\n"},
        {Line({"--from-image"}), "quillane\u00a0: Valeur manquante après «\u00a0--from-image\u00a0».\n"},
        {Line({"a.cmp", "b.cmp"}), "quillane\u00a0: Un seul fichier à la fois\u00a0: a.cmp b.cmp\n"},
        {Line({"--export", "css", "--projet", "Site", "a.cmp"}),
         "quillane\u00a0: --projet et --client ne s'emploient qu'avec --export pdf\n"},
        {Line({"--client", "Atelier", "a.cmp"}),
         "quillane\u00a0: --projet et --client ne s'emploient qu'avec --export pdf\n"},
        {Line({"--pin", "tonique=600", "a.cmp"}),
         "quillane\u00a0: --pin et --scales ne s'emploient qu'avec --export\n"},
        {Line({"--export", "css", "--pin", "tonique=650", "a.cmp"}),
         "quillane\u00a0: --pin attend un rôle et un pas, comme tonique=600 ou tonique=proche\u00a0: tonique=650\n"},
        {Line({"--export", "css", "--pin", "bouton=500", "a.cmp"}),
         "quillane\u00a0: --pin attend un rôle et un pas, comme tonique=600 ou tonique=proche\u00a0: bouton=500\n"},
        {Line({"--export", "css", "--scales", "contrast", "--contrast-targets", "1.05,1.2,2", "a.cmp"}),
         "quillane\u00a0: --contrast-targets attend onze rapports croissants de 1 à 21, comme "
         "1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15\u00a0: 1.05,1.2,2\n"},
        {Line({"--export", "css", "--scales", "hue", "a.cmp"}),
         "quillane\u00a0: --scales attend lightness ou contrast\u00a0: hue\n"},
    };
    for (const auto& [arguments, text] : cases) {
        const CommandLine request = ReadCommandLine(arguments, true);
        EXPECT_EQ(request.exitCode, 1);
        EXPECT_TRUE(request.toStandardError);
        // The whole text is compared, not a part of it, so a usage text added after the message
        // would fail.
        EXPECT_EQ(request.output, QString::fromUtf8(text));
    }
}

TEST(CommandLine, TheClientSheetNamesItsProjectAndClientOnlyWhenTold)
{
    const CommandLine named = ReadCommandLine(Line({"--export", "pdf", "--output", "f.pdf", "--projet",
                                                    "Refonte du site", "--client", "Atelier Dupont", "compo.cmp"}),
                                              true);
    // The output is printed on failure because it then holds the message that tells why the line
    // was refused.
    EXPECT_FALSE(named.exitCode.has_value()) << named.output.toStdString();
    EXPECT_TRUE(named.exporting);
    // The spaces are inside one argument, so the name arrives whole.
    EXPECT_EQ(named.sheetProject, "Refonte du site");
    EXPECT_EQ(named.sheetClient, "Atelier Dupont");
    // The same export without the two names is still accepted, and empty strings tell that none
    // were given.
    const CommandLine unnamed = ReadCommandLine(Line({"--export", "pdf", "--output", "f.pdf", "compo.cmp"}), true);
    EXPECT_FALSE(unnamed.exitCode.has_value()) << unnamed.output.toStdString();
    EXPECT_TRUE(unnamed.sheetProject.isEmpty());
    EXPECT_TRUE(unnamed.sheetClient.isEmpty());
    const QString help = ReadCommandLine(Line({"--help"}), true).output;
    EXPECT_TRUE(help.contains("--projet <nom>")) << help.toStdString();
    EXPECT_TRUE(help.contains("--client <nom>")) << help.toStdString();
}

TEST(CommandLine, PinsAndTheKindOfScaleGoToTheExport)
{
    const CommandLine plain = ReadCommandLine(Line({"--export", "css", "compo.cmp"}), true);
    EXPECT_EQ(plain.scales.kind, ScaleKind::Lightness);
    EXPECT_EQ(plain.scales.pins, ScaleChoice().pins);
    // --pin may be repeated, and each one sets the step of its own role: three roles are pinned
    // here.
    const CommandLine pinned = ReadCommandLine(Line({"--export", "css", "--pin", "tonique=600", "--pin", "fond=proche",
                                                     "--pin", "typo=950", "--scales", "contrast", "compo.cmp"}),
                                               true);
    EXPECT_FALSE(pinned.exitCode.has_value()) << pinned.output.toStdString();
    EXPECT_EQ(pinned.scales.kind, ScaleKind::Contrast);
    // What is kept is the index of the step, not the number typed, hence the conversion of 600
    // before comparing.
    EXPECT_EQ(pinned.scales.pins[roTonique], ScaleStepIndex(600));
    EXPECT_EQ(pinned.scales.pins[roFond], NearestStep);
    EXPECT_EQ(pinned.scales.pins[roTypo], ScaleStepIndex(950));
    // No --pin names this role, so it keeps the default step while the others change.
    EXPECT_EQ(pinned.scales.pins[roDominante], DefaultPinnedStep);
    EXPECT_EQ(pinned.scales.targets, DefaultContrastTargets);
    // Eleven rising ratios, the last of them 21, the upper bound given in the fault message, which
    // is itself accepted.
    const CommandLine targeted = ReadCommandLine(Line({"--export", "css", "--scales", "contrast", "--contrast-targets",
                                                       "1.1,1.2,1.4,2,2.5,3,4.5,7,10,14,21", "compo.cmp"}),
                                                 true);
    EXPECT_FALSE(targeted.exitCode.has_value()) << targeted.output.toStdString();
    EXPECT_EQ(targeted.scales.targets, (ContrastTargets{1.1, 1.2, 1.4, 2, 2.5, 3, 4.5, 7, 10, 14, 21}));
    const QString help = ReadCommandLine(Line({"--help"}), true).output;
    EXPECT_TRUE(help.contains("--pin <rôle=pas>")) << help.toStdString();
    EXPECT_TRUE(help.contains("--scales <sorte>")) << help.toStdString();
}

TEST(CommandLine, TheFileToOpenIsMadeAbsoluteAndQtsOptionsAreLeftToQt)
{
    // A relative name is completed with the current folder, so the expected paths are built from
    // it.
    const QString here = QDir::currentPath();
    // In "-platform offscreen essai.cmp" the word after -platform is its value: taken for a file,
    // it would make two files, which is a fault. A file URL becomes a plain path with %20 turned
    // into a space. After "--" a name may begin with a dash.
    const std::pair<QStringList, QString> cases[] = {
        {Line({}), QString()},
        {Line({"essai.cmp"}), here + "/essai.cmp"},
        {Line({"/srv/partage/essai.cmp"}), "/srv/partage/essai.cmp"},
        {Line({"file:///srv/partage/mon%20essai.cmp"}), "/srv/partage/mon essai.cmp"},
        {Line({"-platform", "offscreen", "essai.cmp", "-style=fusion", "--reverse"}), here + "/essai.cmp"},
        {Line({"-style", "fusion"}), QString()},
        // A value given with "=" is part of the option: the next argument is still the file.
        {Line({"-style=fusion", "essai.cmp"}), here + "/essai.cmp"},
        {Line({"--platform=offscreen", "essai.cmp"}), here + "/essai.cmp"},
        {Line({"-reverse", "essai.cmp"}), here + "/essai.cmp"},
        {Line({"--", "-essai.cmp"}), here + "/-essai.cmp"},
        // A composition's code, as a link hands it over, is no file: it stays as it is.
        {Line({"quillane:1-WmTJ____h____gABh_-GAAAAAAAAw"}), "quillane:1-WmTJ____h____gABh_-GAAAAAAAAw"},
        {Line({"QUILLANE:1-abc"}), "QUILLANE:1-abc"},
    };
    for (const auto& [arguments, opened] : cases) {
        const CommandLine request = ReadCommandLine(arguments, false);
        // An option of Qt's must pass without a fault, unlike an unknown one such as --couleur,
        // which ends with exit code 1.
        EXPECT_FALSE(request.exitCode.has_value()) << arguments.join(' ').toStdString() << request.output.toStdString();
        EXPECT_EQ(request.composition, opened) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, PlatformOptionIsFoundInEveryForm)
{
    // One dash or two, with the value as the next argument or after "=", give the same answer, and
    // an option that is absent gives an empty string.
    EXPECT_EQ(PlatformOption(Line({"-platform", "xcb"})), "xcb");
    EXPECT_EQ(PlatformOption(Line({"--platform=offscreen", "a.cmp"})), "offscreen");
    EXPECT_EQ(PlatformOption(Line({"a.cmp"})), "");
    // -display names an X display, which does as well as DISPLAY.
    EXPECT_EQ(DisplayOption(Line({"-display", ":1", "a.cmp"})), ":1");
    EXPECT_EQ(DisplayOption(Line({"--display=:2"})), ":2");
    EXPECT_EQ(DisplayOption(Line({"-platform", "xcb"})), "");
}

TEST(CommandLine, ImportAndShareNameTheirSourceAndOutputGoesOnlyWithAWrite)
{
    const CommandLine imported = ReadCommandLine(Line({"--import", "marque.gpl", "--output", "marque.cmp"}), false);
    EXPECT_FALSE(imported.exitCode.has_value());
    EXPECT_TRUE(imported.importing);
    // The source stays as it was typed, where a composition to open is made absolute.
    EXPECT_EQ(imported.importSource, "marque.gpl");
    // --output fills the same field for an import as for an export.
    EXPECT_EQ(imported.exportOutput, "marque.cmp");
    const CommandLine shared = ReadCommandLine(Line({"--share", "essai.cmp"}), false);
    EXPECT_TRUE(shared.sharing);
    EXPECT_EQ(shared.shareSource, "essai.cmp");
    // A file that is only opened writes nothing, so --output has no use here and is refused.
    const CommandLine alone = ReadCommandLine(Line({"--output", "x.cmp", "essai.cmp"}), true);
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_EQ(alone.output, QStringLiteral("quillane\u00a0: --output ne s'emploie qu'avec --export ou --import\n"));
    // --import takes one value, so b.gpl is left over beside it and the line is refused.
    EXPECT_EQ(ReadCommandLine(Line({"--import", "a.gpl", "b.gpl"}), false).exitCode, 1);
}

} // namespace
