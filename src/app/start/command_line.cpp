// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/command_line.h"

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
};

constexpr Texts French = {
    "Choisir les couleurs d'une page web : palette, harmonies et maquette de page.",
    "Afficher cette aide et quitter.",
    "Afficher la version et quitter.",
    "fichier",
    "Composition à ouvrir (fichier .cmp), comme avec « Charger une composition ».",
    "Un seul fichier à la fois : %1",
};
constexpr Texts English = {
    "Choose the colours of a web page: palette, harmony schemes and page mock-up.",
    "Show this help and exit.",
    "Show the version and exit.",
    "file",
    "Composition to open (a .cmp file), as \"Charger une composition\" does.",
    "One file at a time: %1",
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

QString PlatformOption(const QStringList& arguments)
{
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        bool valueAttached = false;
        const ToolkitOption* option = AsToolkitOption(arguments[at], &valueAttached);
        if (!option || QLatin1String(option->name) != QLatin1String("platform")) continue;
        if (valueAttached) return arguments[at].section(u'=', 1);
        return arguments.value(at + 1);
    }
    return {};
}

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
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QString::fromUtf8(texts.fileName), QString::fromUtf8(texts.fileDescription),
                                 QStringLiteral("[%1]").arg(QString::fromUtf8(texts.fileName)));

    const QString program = QFileInfo(arguments.value(0, QStringLiteral("quillane"))).fileName();
    CommandLine request;
    const auto stop = [&](int code, const QString& text, bool toStandardError) {
        request.exitCode = code;
        request.output = text;
        request.toStandardError = toStandardError;
        return request;
    };
    if (!parser.parse(WithoutToolkitOptions(arguments)))
        return stop(1, program + QStringLiteral(": ") + parser.errorText() + u'\n', true);
    if (parser.isSet(help)) return stop(0, parser.helpText(), false);
    if (parser.isSet(version))
        return stop(0, QStringLiteral("%1 %2\n").arg(QLatin1String(AppName), QLatin1String(AppVersion)), false);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return stop(1, program + QStringLiteral(": ") + QString::fromUtf8(texts.oneFile).arg(files.join(u' ')) + u'\n',
                    true);
    if (!files.isEmpty()) {
        // A file manager may hand over a URL; the name is made absolute before anything moves.
        const QUrl url(files.first());
        const QString path = url.isLocalFile() ? url.toLocalFile() : files.first();
        request.composition = QFileInfo(path).absoluteFilePath();
    }
    return request;
}
