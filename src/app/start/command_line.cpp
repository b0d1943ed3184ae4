// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/command_line.h"

#include "app/files/palette_files.h"
#include "app/start/command_line_export.h"
#include "app/start/identity.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <array>

namespace {

struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// What QGuiApplication and QApplication read off the command line themselves.
// clang-format off
constexpr std::array<ToolkitOption, 19> ToolkitOptions = {{
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true}, {"qwindowicon", true},   {"display", true},
    {"geometry", true},   {"title", true},              {"name", true},          {"session", true},
    {"style", true},      {"stylesheet", true},         {"reverse", false},      {"widgetcount", false},
    {"nograb", false},    {"dograb", false},            {"sync", false},
}};
// clang-format on

// The toolkit option an argument is ("-style", "--style" or "-style=fusion"), or null.
const ToolkitOption* AsToolkitOption(const QString& argument, bool* valueAttached)
{
    if (!argument.startsWith(u'-')) return nullptr;
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    *valueAttached = name.contains(u'=');
    name = name.section(u'=', 0, 0);
    for (const ToolkitOption& option : ToolkitOptions)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

struct Texts {
    const char* description;
    const char* help;
    const char* version;
    const char* fileName;
    const char* fileDescription;
    const char* oneFile;
    const char* fromImage;
    const char* imageName;
    const char* json;
    const char* jsonAlone;
    const char* exportFormat;
    const char* formatName;
    const char* output;
    const char* outputName;
    const char* project;
    const char* client;
    const char* name;
    const char* namesAlone;
    const char* import;
    const char* share;
    const char* sourceName;
    const char* outputAlone;
};

constexpr Texts French = {
    "Choisir les couleurs d'une page web : palette, harmonies et maquette de page.",
    "Afficher cette aide et quitter.",
    "Afficher la version et quitter.",
    "fichier",
    "Composition à ouvrir (fichier .cmp, palette, thème ou code « quillane:… »), comme avec « Charger une "
    "composition ».",
    "Un seul fichier à la fois\u00a0: %1",
    "Écrire la couleur de base et les rôles proposés par une image (PNG, JPEG, WebP, GIF, BMP, SVG), "
    "sans ouvrir de fenêtre.",
    "image",
    "Avec --from-image\u00a0: les écrire en JSON, avec les couleurs de l'image et leurs parts.",
    "--json ne s'emploie qu'avec --from-image",
    "Écrire la composition du fichier dans ce format, sans fenêtre\u00a0: %1.",
    "format",
    "Où écrire l'export (un dossier pour android et ios) ou la composition importée\u00a0; sans cela, la sortie "
    "standard.",
    "chemin",
    "Avec --export pdf\u00a0: le projet nommé sur la fiche client\u00a0; sans cela, une ligne à remplir à la main.",
    "Avec --export pdf\u00a0: le client nommé sur la fiche client\u00a0; sans cela, une ligne à remplir à la main.",
    "nom",
    "--projet et --client ne s'emploient qu'avec --export pdf",
    "Lire une palette, un thème ou un export (fichier, dossier, ou code «\u00a0quillane:…\u00a0») et écrire la "
    "composition qu'il donne en fichier .cmp, sans fenêtre\u00a0; avec --output, dans ce fichier.",
    "Écrire le code de la composition (quillane:1-…) que donne ce fichier ou cette palette, sans fenêtre.",
    "source",
    "--output ne s'emploie qu'avec --export ou --import",
};
constexpr Texts English = {
    "Choose the colours of a web page: palette, harmony schemes and page mock-up.",
    "Show this help and exit.",
    "Show the version and exit.",
    "file",
    "Composition to open (a .cmp file, a palette, a theme or a \"quillane:…\" code), as \"Charger une "
    "composition\" does.",
    "One file at a time: %1",
    "Print the base colour and the roles a picture (PNG, JPEG, WebP, GIF, BMP, SVG) proposes, "
    "without opening a window.",
    "picture",
    "With --from-image: print them as JSON, with the picture's colours and their shares.",
    "--json goes only with --from-image",
    "Write the file's composition in this format, without a window: %1.",
    "format",
    "Where to write the export (a folder for android and ios) or the imported composition; without it, standard "
    "output.",
    "path",
    "With --export pdf: the project the client sheet names; without it, a line to fill in by hand.",
    "With --export pdf: the client the client sheet names; without it, a line to fill in by hand.",
    "name",
    "--projet and --client go only with --export pdf",
    "Read a palette, a theme or an export (a file, a folder or a \"quillane:…\" code) and write the composition "
    "it gives as a .cmp file, without a window; with --output, into that file.",
    "Print the code of the composition (quillane:1-…) this file or palette gives, without a window.",
    "source",
    "--output goes only with --export or --import",
};

} // namespace

QStringList WithoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        bool valueAttached = false;
        const ToolkitOption* option = at > 0 ? AsToolkitOption(arguments[at], &valueAttached) : nullptr;
        if (!option) kept << arguments[at];
        else if (option->takesValue && !valueAttached) ++at;
    }
    return kept;
}

namespace {

// The value of Qt's option `name` ("-platform xcb", "--platform=xcb"), or nothing.
QString ToolkitOptionValue(const QStringList& arguments, QLatin1String name)
{
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        bool valueAttached = false;
        const ToolkitOption* option = AsToolkitOption(arguments[at], &valueAttached);
        if (!option || QLatin1String(option->name) != name) continue;
        if (valueAttached) return arguments[at].section(u'=', 1);
        return arguments.value(at + 1);
    }
    return {};
}

} // namespace

QString PlatformOption(const QStringList& arguments)
{
    return ToolkitOptionValue(arguments, QLatin1String("platform"));
}

QString DisplayOption(const QStringList& arguments) { return ToolkitOptionValue(arguments, QLatin1String("display")); }

bool UserSpeaksFrench()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("fr"));
}

CommandLine ReadCommandLine(const QStringList& arguments, bool french)
{
    const Texts& texts = french ? French : English;
    QCommandLineParser parser;
    // -platform and the like are Qt's; -h and -v are ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(texts.description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString::fromUtf8(texts.help));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QString::fromUtf8(texts.version));
    const QCommandLineOption fromImage(QStringLiteral("from-image"), QString::fromUtf8(texts.fromImage),
                                       QString::fromUtf8(texts.imageName));
    const QCommandLineOption json(QStringLiteral("json"), QString::fromUtf8(texts.json));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(fromImage);
    parser.addOption(json);
    const QCommandLineOption exportFormat(
        QStringLiteral("export"),
        QString::fromUtf8(texts.exportFormat).arg(CommandLineExportFormats().join(QStringLiteral(", "))),
        QString::fromUtf8(texts.formatName));
    const QCommandLineOption output(QStringLiteral("output"), QString::fromUtf8(texts.output),
                                    QString::fromUtf8(texts.outputName));
    const QCommandLineOption project(QStringLiteral("projet"), QString::fromUtf8(texts.project),
                                     QString::fromUtf8(texts.name));
    const QCommandLineOption client(QStringLiteral("client"), QString::fromUtf8(texts.client),
                                    QString::fromUtf8(texts.name));
    const QCommandLineOption import(QStringLiteral("import"), QString::fromUtf8(texts.import),
                                    QString::fromUtf8(texts.sourceName));
    const QCommandLineOption share(QStringLiteral("share"), QString::fromUtf8(texts.share),
                                   QString::fromUtf8(texts.sourceName));
    parser.addOption(exportFormat);
    parser.addOption(import);
    parser.addOption(share);
    parser.addOption(output);
    parser.addOption(project);
    parser.addOption(client);
    parser.addPositionalArgument(QString::fromUtf8(texts.fileName), QString::fromUtf8(texts.fileDescription),
                                 QStringLiteral("[%1]").arg(QString::fromUtf8(texts.fileName)));

    const QString program = QFileInfo(arguments.value(0, QStringLiteral("quillane"))).fileName();
    // French puts a no-break space before a colon.
    const QString separator = french ? QStringLiteral("\u00A0: ") : QStringLiteral(": ");
    CommandLine request;
    const auto stop = [&](int code, const QString& text, bool toStandardError) {
        request.exitCode = code;
        request.output = text;
        request.toStandardError = toStandardError;
        return request;
    };
    if (!parser.parse(WithoutToolkitOptions(arguments)))
        return stop(1, program + separator + parser.errorText() + u'\n', true);
    if (parser.isSet(help)) return stop(0, parser.helpText(), false);
    if (parser.isSet(version))
        return stop(0, QStringLiteral("%1 %2\n").arg(QLatin1String(AppName), QLatin1String(AppVersion)), false);
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(json) && !parser.isSet(fromImage))
        return stop(1, program + separator + QString::fromUtf8(texts.jsonAlone) + u'\n', true);
    if ((parser.isSet(project) || parser.isSet(client)) && parser.value(exportFormat) != u"pdf")
        return stop(1, program + separator + QString::fromUtf8(texts.namesAlone) + u'\n', true);
    if (parser.isSet(output) && !parser.isSet(exportFormat) && !parser.isSet(import))
        return stop(1, program + separator + QString::fromUtf8(texts.outputAlone) + u'\n', true);
    if (parser.isSet(import) || parser.isSet(share)) {
        if (!files.isEmpty())
            return stop(1, program + separator + QString::fromUtf8(texts.oneFile).arg(files.join(u' ')) + u'\n', true);
        request.importing = parser.isSet(import);
        request.importSource = parser.value(import);
        request.sharing = !request.importing;
        request.shareSource = parser.value(share);
        request.exportOutput = parser.value(output);
        return request;
    }
    if (parser.isSet(fromImage)) {
        request.fromImage = parser.value(fromImage);
        request.json = parser.isSet(json);
        if (!files.isEmpty())
            return stop(1, program + separator + QString::fromUtf8(texts.oneFile).arg(files.join(u' ')) + u'\n', true);
        return request;
    }
    if (files.size() > 1)
        return stop(1, program + separator + QString::fromUtf8(texts.oneFile).arg(files.join(u' ')) + u'\n', true);
    if (!files.isEmpty() && IsShareCodeText(files.first())) {
        // A composition's code, as a link hands it over: no file behind it.
        request.composition = files.first().trimmed();
    } else if (!files.isEmpty()) {
        // A file manager may hand over a URL; the name is made absolute before anything moves.
        const QUrl url(files.first());
        const QString path = url.isLocalFile() ? url.toLocalFile() : files.first();
        request.composition = QFileInfo(path).absoluteFilePath();
    }
    if (parser.isSet(exportFormat)) {
        request.exporting = true;
        request.exportFormat = parser.value(exportFormat);
        request.exportOutput = parser.value(output);
        request.sheetProject = parser.value(project);
        request.sheetClient = parser.value(client);
    }
    return request;
}
