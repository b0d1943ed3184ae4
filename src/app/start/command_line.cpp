// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/command_line.h"

#include "app/files/palette_files.h"
#include "app/start/command_line_export.h"
#include "app/start/identity.h"
#include "model/colour_notations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <QUrl>

#include <array>
#include <optional>

namespace {

// Turns the program's arguments into a CommandLine request, or into a text and an exit code when
// help, the version or a fault ends the run. Qt's own options are dropped first;
// QCommandLineParser then reads the rest, with words from the French or the English table.
// ReadCommandLine checks the combinations in a fixed order and stops at the first fault. Holding
// the clipboard, picking, importing or sharing, and reading a picture each return early; what
// remains is a composition to open or export. The platform and display options are read
// separately, from the full arguments.
struct ToolkitOption {
    const char* name;
    // True when the next argument is the option's value, unless the value is attached with "=".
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
    // Leaves `valueAttached` as it was, so callers set it to false beforehand.
    if (!argument.startsWith(u'-')) return nullptr;
    // Drops one dash or two, so that "-style" and "--style" both become "style".
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    *valueAttached = name.contains(u'=');
    // Keeps what comes before the first "=": "style=fusion" is looked up as "style".
    name = name.section(u'=', 0, 0);
    for (const ToolkitOption& option : ToolkitOptions)
        if (name == QLatin1String(option.name)) return &option;
    // An option of the program's own, such as "--export", ends here and is left to the parser.
    return nullptr;
}

// The words of one language. French and English fill it by position, so a field added, removed or
// moved here needs the same change at the same place in both tables; as all fields are strings,
// the compiler would not notice a swap.
struct Texts {
    const char* description;
    const char* help;
    const char* version;
    const char* fileName;
    const char* fileDescription;
    // %1 takes the files given, joined by spaces.
    const char* oneFile;
    const char* fromImage;
    const char* imageName;
    const char* json;
    const char* jsonAlone;
    // %1 takes the list of export formats.
    const char* exportFormat;
    // Names the value of both --export and --format in the help.
    const char* formatName;
    // %1 takes the formats that need --output, %2 those listed for a folder.
    const char* output;
    const char* outputName;
    const char* project;
    const char* client;
    // Names the value of both --projet and --client.
    const char* name;
    // The error for --projet or --client when the export is not pdf.
    const char* namesAlone;
    const char* pin;
    const char* pinValue;
    const char* scales;
    const char* scalesValue;
    const char* badPin;
    const char* badScales;
    // The error for --pin, --scales or --contrast-targets without --export.
    const char* scalesAlone;
    const char* targets;
    const char* targetsValue;
    const char* badTargets;
    const char* lastOfList; // between the last two names of a list
    const char* pick;
    // %1 takes the keywords of the colour notations.
    const char* pickFormat;
    const char* formatAlone;
    // %1 takes the format typed, %2 the ones accepted.
    const char* unknownFormat;
    const char* pickNoFile;
    const char* import;
    const char* share;
    // Names the value of both --import and --share.
    const char* sourceName;
    const char* outputAlone;
};

// The strings are in the order of the fields of Texts. A no-break space is written as an escape so
// that it can be told from a plain one; HeldTogether looks for that character.
constexpr Texts French = {
    "Choisir les couleurs d'une page web\u00a0: palette, harmonies et maquette de page.",
    "Afficher cette aide et quitter.",
    "Afficher la version et quitter.",
    "fichier",
    "Composition à ouvrir (fichier .cmp, palette, thème ou code «\u00a0quillane:…\u00a0»), comme avec «\u00a0Charger "
    "une composition\u00a0».",
    "Un seul fichier à la fois\u00a0: %1",
    "Écrire la couleur de base et les rôles proposés par une image (PNG, JPEG, WebP, GIF, BMP, SVG), "
    "sans ouvrir de fenêtre.",
    "image",
    "Avec --from-image\u00a0: les écrire en JSON, avec les couleurs de l'image et leurs parts.",
    "--json ne s'emploie qu'avec --from-image",
    "Écrire la composition du fichier dans ce format, sans fenêtre\u00a0: %1.",
    "format",
    "Où écrire l'export, exigé pour %1 (un dossier pour %2), ou la composition importée\u00a0; sans cela, la "
    "sortie standard.",
    "chemin",
    "Avec --export pdf\u00a0: le projet nommé sur la fiche client\u00a0; sans cela, une ligne à remplir à la main.",
    "Avec --export pdf\u00a0: le client nommé sur la fiche client\u00a0; sans cela, une ligne à remplir à la main.",
    "nom",
    "--projet et --client ne s'emploient qu'avec --export pdf",
    "Avec --export : mettre la couleur du rôle sur ce pas de sa nuance (50 … 950, ou « proche », le pas le "
    "plus proche de sa clarté) ; 500 sans cela. Une fois par rôle : fond, dominante, tonique, troisieme, typo.",
    "rôle=pas",
    "Avec --export : des nuances par clarté (« lightness », sans cela) ou par contraste avec le fond "
    "(« contrast »).",
    "sorte",
    "--pin attend un rôle et un pas, comme tonique=600 ou tonique=proche : %1",
    "--scales attend lightness ou contrast : %1",
    "--pin et --scales ne s'emploient qu'avec --export",
    "Avec --scales contrast\u00a0: les rapports de contraste des pas 50 à 950, onze nombres croissants de 1 à 21 "
    "séparés par des virgules\u00a0; 1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15 sans cela.",
    "rapports",
    "--contrast-targets attend onze rapports croissants de 1 à 21, comme 1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15\u00a0: "
    "%1",
    " et ",
    "Prélever une couleur à l'écran, sans fenêtre\u00a0: la loupe suit le pointeur, un clic, Entrée ou Espace "
    "écrit son code sur la sortie standard et le copie dans le presse-papiers\u00a0; Échap ou le clic droit "
    "abandonne (code de sortie 1).",
    "Avec --pick\u00a0: la notation du code écrit, %1 (hex sans cela).",
    "--format ne s'emploie qu'avec --pick",
    "Format inconnu\u00a0: %1 (formats\u00a0: %2)",
    "--pick n'ouvre pas de fichier\u00a0: %1",
    "Lire une palette, un thème ou un export (fichier, dossier, ou code «\u00a0quillane:…\u00a0») et écrire la "
    "composition qu'il donne en fichier .cmp, sans fenêtre\u00a0; avec --output, dans ce fichier.",
    "Écrire le code de la composition (quillane:1-…) que donne ce fichier ou cette palette, sans fenêtre.",
    "source",
    "--output ne s'emploie qu'avec --export ou --import",
};
// The same order as French, with the same %1 and %2 in each entry, since the code fills both
// tables alike.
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
    "Where to write the export, required for %1 (a folder for %2), or the imported composition; without it, "
    "standard output.",
    "path",
    "With --export pdf: the project the client sheet names; without it, a line to fill in by hand.",
    "With --export pdf: the client the client sheet names; without it, a line to fill in by hand.",
    "name",
    "--projet and --client go only with --export pdf",
    "With --export: put the role's colour on this step of its scale (50 … 950, or \"proche\", the step nearest "
    "its lightness); 500 without it. Once per role: fond, dominante, tonique, troisieme, typo.",
    "role=step",
    "With --export: scales by lightness (\"lightness\", without it) or by contrast with the fond (\"contrast\").",
    "kind",
    "--pin takes a role and a step, such as tonique=600 or tonique=proche: %1",
    "--scales takes lightness or contrast: %1",
    "--pin and --scales go only with --export",
    "With --scales contrast: the contrast ratios of steps 50 to 950, eleven rising numbers from 1 to 21 separated "
    "by commas; 1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15 without it.",
    "ratios",
    "--contrast-targets takes eleven rising ratios from 1 to 21, such as 1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15: %1",
    " and ",
    "Pick a colour from the screen, without a window: the magnifier follows the pointer; a click, Return or Space "
    "prints its code on standard output and copies it to the clipboard; Escape or a right click gives up (exit "
    "code 1).",
    "With --pick: the notation of the code printed, %1 (hex without it).",
    "--format goes only with --pick",
    "Unknown format: %1 (formats: %2)",
    "--pick opens no file: %1",
    "Read a palette, a theme or an export (a file, a folder or a \"quillane:…\" code) and write the composition "
    "it gives as a .cmp file, without a window; with --output, into that file.",
    "Print the code of the composition (quillane:1-…) this file or palette gives, without a window.",
    "source",
    "--output goes only with --export or --import",
};

// The parser's own words in French, with the no-break spaces French puts before a colon and
// inside « »; Qt's translation, where installed, has neither, and its errors are not all
// there. Installed over it while a French command line is read.
struct FrenchWord {
    // Compared with the parser's source text character for character, punctuation and %1 included;
    // an entry that differs is never used.
    const char* english;
    const char* french;
};
constexpr FrenchWord ParserWords[] = {
    {"Usage: %1", "Utilisation\u00a0: %1"},
    {"Options:", "Options\u00a0:"},
    {"Arguments:", "Arguments\u00a0:"},
    {"Unknown option '%1'.", "Option inconnue «\u00a0%1\u00a0»."},
    {"Unknown options: %1.", "Options inconnues\u00a0: %1."},
    {"Missing value after '%1'.", "Valeur manquante après «\u00a0%1\u00a0»."},
    {"Unexpected value after '%1'.", "Valeur inattendue après «\u00a0%1\u00a0»."},
};

// Answers the parser's requests for words from ParserWords while the object lives: the constructor
// installs it and the destructor removes it. Qt asks the translator installed last first, so these
// words come before those of a translation installed earlier. It needs an application object to be
// installed in.
class ParserFrench : public QTranslator {
public:
    ParserFrench() { QCoreApplication::installTranslator(this); }
    ~ParserFrench() override { QCoreApplication::removeTranslator(this); }
    // A translator that has loaded no file reports itself empty; this one has its words in the
    // table, so it says otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string means "not known here", and Qt goes on to the next translator; texts of
        // other contexts are thus left alone.
        if (qstrcmp(context, "QCommandLineParser") != 0) return {};
        for (const FrenchWord& word : ParserWords)
            if (qstrcmp(source, word.english) == 0) return QString::fromUtf8(word.french);
        // A phrase of the parser missing from the table falls through to Qt's own translation, or
        // stays in English.
        return {};
    }
};

// The parser wraps its help at any space, the no-break one too: until the help is written,
// a word joiner, which is no space, stands in for it.
constexpr char16_t NoBreakSpace = u'\u00a0', WordJoiner = u'\u2060';
// The help's way out, in ReadCommandLine, must turn the joiners back into no-break spaces, or they
// would reach the terminal.
QString HeldTogether(const char* text) { return QString::fromUtf8(text).replace(NoBreakSpace, WordJoiner); }

} // namespace

// Keeps the program's name and its own arguments, in order: "quillane -style fusion a.cmp" becomes
// "quillane a.cmp", and so does "quillane -style=fusion a.cmp".
QStringList WithoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        bool valueAttached = false;
        // Argument 0 is the program's name and is kept whatever it looks like.
        const ToolkitOption* option = at > 0 ? AsToolkitOption(arguments[at], &valueAttached) : nullptr;
        // Skips the option's value along with it; without this, "fusion" would be taken for a file
        // to open. A value missing at the end of the line just ends the loop.
        if (!option) kept << arguments[at];
        else if (option->takesValue && !valueAttached) ++at;
    }
    return kept;
}

namespace {

// The value of Qt's option `name` ("-platform xcb", "--platform=xcb"), or nothing.
QString ToolkitOptionValue(const QStringList& arguments, QLatin1String name)
{
    // The first occurrence decides; later ones are not read.
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        bool valueAttached = false;
        const ToolkitOption* option = AsToolkitOption(arguments[at], &valueAttached);
        if (!option || QLatin1String(option->name) != name) continue;
        // Takes everything after the first "=", so a value may itself contain one: "-platform=a=b"
        // gives "a=b".
        if (valueAttached) return arguments[at].section(u'=', 1);
        // Gives an empty string when the option is the last argument.
        return arguments.value(at + 1);
    }
    return {};
}

} // namespace

QString PlatformOption(const QStringList& arguments)
{
    // Needs the arguments as they were given: WithoutToolkitOptions would have removed the option.
    return ToolkitOptionValue(arguments, QLatin1String("platform"));
}

QString DisplayOption(const QStringList& arguments) { return ToolkitOptionValue(arguments, QLatin1String("display")); }

bool UserSpeaksFrench()
{
    const QStringList languages = QLocale::system().uiLanguages();
    // Only the preferred language counts: "fr" or "fr-CA" first in the list gives true, French in
    // second place does not. An empty list gives false.
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("fr"));
}

// Fills a request from the arguments, `french` choosing the language of the help and errors. It
// prints nothing and opens nothing: texts are returned in the request with the exit code and the
// stream they are meant for. The order of the checks decides which message a line with several
// faults gets.
CommandLine ReadCommandLine(const QStringList& arguments, bool french)
{
    const Texts& texts = french ? French : English;
    // "a, b and c"
    const auto listed = [&texts](QStringList names) {
        // The list must have at least one name, as takeLast() does not accept an empty one. A
        // single name is returned alone, without the joining word.
        const QString last = names.takeLast();
        return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QString::fromUtf8(texts.lastOfList) + last;
    };
    // Lives until the function returns, so that errorText() and helpText(), called after the
    // parsing, find the French words too.
    std::optional<ParserFrench> parserFrench;
    // A translator can be installed only in an existing application; without one the parser's own
    // words stay in English, while the texts of the table are French all the same.
    if (french && QCoreApplication::instance()) parserFrench.emplace();
    QCommandLineParser parser;
    // -platform and the like are Qt's; -h and -v are ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Texts bound for the help go through HeldTogether; error messages do not, as the parser does
    // not wrap them.
    parser.setApplicationDescription(HeldTogether(texts.description));
    // An ordinary option, like the version's below: nothing happens for it until the isSet()
    // checks after parsing.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, HeldTogether(texts.help));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, HeldTogether(texts.version));
    const QCommandLineOption fromImage(QStringLiteral("from-image"), HeldTogether(texts.fromImage),
                                       QString::fromUtf8(texts.imageName));
    const QCommandLineOption json(QStringLiteral("json"), HeldTogether(texts.json));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(fromImage);
    parser.addOption(json);
    const QCommandLineOption exportFormat(
        QStringLiteral("export"),
        HeldTogether(texts.exportFormat).arg(CommandLineExportFormats().join(QStringLiteral(", "))),
        QString::fromUtf8(texts.formatName));
    const QCommandLineOption output(
        QStringLiteral("output"),
        HeldTogether(texts.output)
            .arg(listed(CommandLineFormatsNeedingOutput()), listed(CommandLineFormatsNeedingOutput(true))),
        QString::fromUtf8(texts.outputName));
    const QCommandLineOption project(QStringLiteral("projet"), HeldTogether(texts.project),
                                     QString::fromUtf8(texts.name));
    const QCommandLineOption client(QStringLiteral("client"), HeldTogether(texts.client),
                                    QString::fromUtf8(texts.name));
    const QCommandLineOption pin(QStringLiteral("pin"), HeldTogether(texts.pin), QString::fromUtf8(texts.pinValue));
    const QCommandLineOption scales(QStringLiteral("scales"), HeldTogether(texts.scales),
                                    QString::fromUtf8(texts.scalesValue));
    const QCommandLineOption import(QStringLiteral("import"), HeldTogether(texts.import),
                                    QString::fromUtf8(texts.sourceName));
    const QCommandLineOption share(QStringLiteral("share"), HeldTogether(texts.share),
                                   QString::fromUtf8(texts.sourceName));
    parser.addOption(exportFormat);
    parser.addOption(import);
    parser.addOption(share);
    parser.addOption(output);
    const QCommandLineOption targets(QStringLiteral("contrast-targets"), HeldTogether(texts.targets),
                                     QString::fromUtf8(texts.targetsValue));
    parser.addOption(pin);
    parser.addOption(scales);
    parser.addOption(targets);
    parser.addOption(project);
    parser.addOption(client);
    QStringList keywords;
    // The same list serves the help of --format and the error for an unknown one, so both follow
    // the table of notations.
    for (const ColourNotation& notation : ColourNotations) keywords << QLatin1String(notation.keyword);
    const QString formats = keywords.join(QStringLiteral(", "));
    const QCommandLineOption pick(QStringLiteral("pick"), HeldTogether(texts.pick));
    const QCommandLineOption pickFormat(QStringLiteral("format"), HeldTogether(texts.pickFormat).arg(formats),
                                        QString::fromUtf8(texts.formatName));
    QCommandLineOption holdClipboard(QStringLiteral("hold-clipboard"), QString(), QStringLiteral("code"));
    // Parsed like the others but not listed in the help, hence its empty description and the lack
    // of an entry in Texts.
    holdClipboard.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(pick);
    parser.addOption(pickFormat);
    parser.addOption(holdClipboard);
    // The brackets show in the usage line that the file may be left out.
    parser.addPositionalArgument(QString::fromUtf8(texts.fileName), HeldTogether(texts.fileDescription),
                                 QStringLiteral("[%1]").arg(QString::fromUtf8(texts.fileName)));

    // Messages begin with the program's name without its folder: "/usr/bin/quillane" gives
    // "quillane". The default serves an empty argument list.
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("quillane"))).fileName();
    // French puts a no-break space before a colon.
    const QString separator = french ? QStringLiteral("\u00A0: ") : QStringLiteral(": ");
    CommandLine request;
    // Ends the reading with a code and a text. It returns a copy of the shared `request`, so
    // fields filled before the fault are still set in it.
    const auto stop = [&](int code, const QString& text, bool toStandardError) {
        request.exitCode = code;
        request.output = text;
        request.toStandardError = toStandardError;
        return request;
    };
    // Unlike process(), parse() neither prints nor exits on a fault; it returns false and leaves
    // the message in errorText().
    if (!parser.parse(WithoutToolkitOptions(arguments)))
        return stop(1, program + separator + parser.errorText() + u'\n', true);
    // Help and version come before the checks of combinations, so "--json --help" shows the help
    // rather than the error about --json.
    if (parser.isSet(help)) return stop(0, parser.helpText().replace(WordJoiner, NoBreakSpace), false);
    if (parser.isSet(version))
        return stop(0, QStringLiteral("%1 %2\n").arg(QLatin1String(AppName), QLatin1String(AppVersion)), false);
    const QStringList files = parser.positionalArguments();
    // Returns before the other options and the files are looked at, with the value exactly as
    // given.
    if (parser.isSet(holdClipboard)) {
        request.clipboardToHold = parser.value(holdClipboard);
        return request;
    }
    if (parser.isSet(pickFormat) && !parser.isSet(pick))
        return stop(1, program + separator + QString::fromUtf8(texts.formatAlone) + u'\n', true);
    if (parser.isSet(pick)) {
        // Without --format, the default that a new CommandLine holds is used, and it goes through
        // the same check as a typed one.
        const QString format = parser.isSet(pickFormat) ? parser.value(pickFormat) : request.pickFormat;
        if (!NotationNamed(format.toStdString()))
            return stop(1, program + separator + QString::fromUtf8(texts.unknownFormat).arg(format, formats) + u'\n',
                        true);
        // A pick has no use for a file, so a stray name is reported instead of being ignored.
        if (!files.isEmpty())
            return stop(1, program + separator + QString::fromUtf8(texts.pickNoFile).arg(files.join(u' ')) + u'\n',
                        true);
        request.pick = true;
        request.pickFormat = format;
        return request;
    }
    if (parser.isSet(json) && !parser.isSet(fromImage))
        return stop(1, program + separator + QString::fromUtf8(texts.jsonAlone) + u'\n', true);
    // value() is empty when --export is absent, so this one comparison covers both a missing
    // export and one in another format.
    if ((parser.isSet(project) || parser.isSet(client)) && parser.value(exportFormat) != u"pdf")
        return stop(1, program + separator + QString::fromUtf8(texts.namesAlone) + u'\n', true);
    if ((parser.isSet(pin) || parser.isSet(scales) || parser.isSet(targets)) && !parser.isSet(exportFormat))
        return stop(1, program + separator + QString::fromUtf8(texts.scalesAlone) + u'\n', true);
    // --pin may be repeated, once per role; for a role given twice the last step stands, so "--pin
    // tonique=600 --pin tonique=700" leaves 700.
    for (const QString& text : parser.values(pin)) {
        const std::optional<RolePin> read = ReadRolePin(text.toStdString());
        // One unreadable pin refuses the whole command line, and the message quotes that pin
        // alone.
        if (!read) return stop(1, program + separator + QString::fromUtf8(texts.badPin).arg(text) + u'\n', true);
        request.scales.pins[read->role] = read->step;
    }
    if (parser.isSet(scales)) {
        const QString kind = parser.value(scales);
        // Compared exactly, capitals included: "Contrast" is refused.
        if (kind != u"lightness" && kind != u"contrast")
            return stop(1, program + separator + QString::fromUtf8(texts.badScales).arg(kind) + u'\n', true);
        // The check above leaves two words possible, so anything but "contrast" is "lightness"
        // here.
        request.scales.kind = kind == u"contrast" ? ScaleKind::Contrast : ScaleKind::Lightness;
    }
    if (parser.isSet(targets)) {
        // Read whatever --scales says; without the option, the targets a new CommandLine holds
        // stay in place.
        const std::optional<ContrastTargets> read = ReadContrastTargets(parser.value(targets).toStdString());
        if (!read)
            return stop(1, program + separator + QString::fromUtf8(texts.badTargets).arg(parser.value(targets)) + u'\n',
                        true);
        request.scales.targets = *read;
    }
    // Comes after the returns for the clipboard and the pick, so it is not applied to them.
    if (parser.isSet(output) && !parser.isSet(exportFormat) && !parser.isSet(import))
        return stop(1, program + separator + QString::fromUtf8(texts.outputAlone) + u'\n', true);
    if (parser.isSet(import) || parser.isSet(share)) {
        // The source is the option's own value, so a file beside it would be a second one.
        if (!files.isEmpty())
            return stop(1, program + separator + QString::fromUtf8(texts.oneFile).arg(files.join(u' ')) + u'\n', true);
        request.importing = parser.isSet(import);
        request.importSource = parser.value(import);
        // When both options are given, --import wins and sharing stays false, though both sources
        // are filled in.
        request.sharing = !request.importing;
        request.shareSource = parser.value(share);
        request.exportOutput = parser.value(output);
        return request;
    }
    // A picture is the whole request: a composition beside it is refused, and the export settings
    // below are not reached.
    if (parser.isSet(fromImage)) {
        request.fromImage = parser.value(fromImage);
        request.json = parser.isSet(json);
        if (!files.isEmpty())
            return stop(1, program + separator + QString::fromUtf8(texts.oneFile).arg(files.join(u' ')) + u'\n', true);
        return request;
    }
    // Any mode that takes no file of its own has returned by now; this limit is for opening and
    // exporting.
    if (files.size() > 1)
        return stop(1, program + separator + QString::fromUtf8(texts.oneFile).arg(files.join(u' ')) + u'\n', true);
    // Tested before the path handling, which would otherwise take the code for a relative name and
    // put the current folder in front of it.
    if (!files.isEmpty() && IsShareCodeText(files.first())) {
        // A composition's code, as a link hands it over: no file behind it.
        request.composition = files.first().trimmed();
    } else if (!files.isEmpty()) {
        // A file manager may hand over a URL; the name is made absolute before anything moves.
        const QUrl url(files.first());
        const QString path = url.isLocalFile() ? url.toLocalFile() : files.first();
        request.composition = QFileInfo(path).absoluteFilePath();
    }
    // Not an early return like the other modes: the composition found above is what gets exported.
    // The format is passed on as typed, and options left out give empty strings.
    if (parser.isSet(exportFormat)) {
        request.exporting = true;
        request.exportFormat = parser.value(exportFormat);
        request.exportOutput = parser.value(output);
        request.sheetProject = parser.value(project);
        request.sheetClient = parser.value(client);
    }
    // With no option at all this is a plain start, with a composition to open if a file or a code
    // was given.
    return request;
}
