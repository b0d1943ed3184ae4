// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/command_line_export.h"

#include "app/files/composition_files.h"
#include "app/files/palette_files.h"
#include "app/exports/developer_exports.h"
#include "model/base_colour.h"
#include "model/colour_exports.h"
#include "model/dark_variant.h"
#include "model/developer_formats.h"
#include "model/mockup_page.h"
#include "pictures/client_sheet.h"
#include "pictures/mockup_contrast.h"
#include "pictures/mockup_templates.h"

#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Writes one composition in a named export format and returns the process exit code. A single
// table ties each format name to a kind, which decides whether an output path is required and how
// the result is saved; the lists of names come from the same table. The export checks the request,
// reads the role colours, renders everything in memory, reports unreached contrast steps and only
// then writes, so a fault found earlier leaves no output behind. Rendered output is a list of
// files even when there is just one, which lets folder formats share the path.
enum class Kind { Text, Binary, Folder };

struct Format {
    const char* name;
    Kind kind;
};

// The order here is the order in which users see the names listed. A new entry also needs its own
// branch in Render, whose last line renders any unmatched name as the client sheet, and a place in
// ScaledFormats if it uses the scales.
constexpr Format Formats[] = {
    {"css", Kind::Text},   {"tailwind", Kind::Text}, {"scss", Kind::Text}, {"android", Kind::Folder},
    {"ios", Kind::Folder}, {"tokens", Kind::Text},   {"gpl", Kind::Text},  {"ase", Kind::Binary},
    {"html", Kind::Text},  {"pdf", Kind::Binary},
};

// The result is the failure exit code, so a caller can return the call itself; ReadInput ignores
// it because it answers with an empty optional.
int Fault(const QString& line)
{
    std::fputs(("quillane : " + line + u'\n').toUtf8().constData(), stderr);
    return 1;
}

// The mockup templates supply the pairs of text and background roles that the dark variant is
// worked out with, so a change to the templates can change the dark colours of the exports.
ContrastColours DarkOf(const RoleColours& roles) { return DarkVariant(roles, MockupTextPairs(DrawMockupTemplates())); }

// The client sheet of a composition file, which holds no base colour: the palette is that of
// the base colour nearest the dominante, as when the dominante is dropped on the window.
QByteArray ClientSheetOf(const RoleColours& roles, const QString& project, const QString& client, int& argc,
                         char* argv[])
{
    // Its text is set in fonts, which need a GUI application, here one without a screen.
    // Its warnings (no runtime folder, no screen) would only stand in the way of the one line
    // a fault prints.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // This comes before the application is constructed because its start-up can already emit
    // messages. The handler is process-wide and is not put back afterwards.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg || type == QtCriticalMsg) std::fputs((text + u'\n').toUtf8().constData(), stderr);
    });
    // Qt keeps the reference to argc, which is why it is passed by reference all the way from
    // main. The object must live until the PDF bytes are made, and no other application object may
    // exist at the same time.
    const QGuiApplication application(argc, argv);
    const BaseColour base = NearestBaseColour(EntryFromColourValue(roles[roDominante]), 0);
    ClientSheet sheet;
    sheet.project = project.simplified();
    sheet.client = client.simplified();
    sheet.date = QDate::currentDate();
    sheet.hue = base.hue;
    sheet.saturation = base.saturation;
    sheet.luminosity = base.luminosity;
    for (int k = 0; k < PaletteSize; ++k)
        sheet.palette[k] = PaletteEntryAt(base.hue, base.saturation, base.luminosity, k);
    sheet.roleColours = roles;
    sheet.templates = DrawMockupTemplates();
    QString paper;
    // The first variable that is not empty wins: with LC_ALL unset, LC_PAPER=en_US.UTF-8 and
    // LANG=fr_FR.UTF-8, the page size follows en_US. The system locale serves only when all three
    // are empty.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"})
        if (paper.isEmpty()) paper = qEnvironmentVariable(variable);
    return ClientSheetPdf(sheet, ClientSheetPageSize(paper.isEmpty() ? QLocale::system() : QLocale(paper)));
}

std::vector<FolderFile> Render(const QString& format, const RoleColours& roles, const QString& project,
                               const QString& client, const ScaleChoice& scales, int& argc, char* argv[])
{
    // Being a lambda, this works out the dark variant and the shades only in the branches that
    // call it; gpl, ase, html and pdf never do.
    const auto ShadesOf = [&](const RoleColours& light) { return CompositionShades(light, DarkOf(light), scales); };
    // The file name stays empty because a lone file is written from its text alone, to the path
    // the user gave or to standard output.
    const auto one = [](std::string text) { return std::vector<FolderFile>{{std::string(), std::move(text)}}; };
    if (format == u"css") return one(CssLightDark(ShadesOf(roles)));
    if (format == u"tailwind") return one(TailwindTheme(ShadesOf(roles)));
    if (format == u"scss") return one(SassPartial(ShadesOf(roles)));
    if (format == u"android") return AndroidResources(ShadesOf(roles));
    if (format == u"ios") return AssetCatalog(ShadesOf(roles));
    if (format == u"tokens") return one(DesignTokensWithShades(ShadesOf(roles)));
    if (format == u"gpl") return one(GimpPalette(CompositionExportTitle(roles), CompositionNamedColours(roles)));
    if (format == u"ase")
        return one(AdobeSwatchExchange(CompositionExportTitle(roles), CompositionNamedColours(roles)));
    if (format == u"html") return one(MockupPage(roles, DarkOf(roles)));
    return one(ClientSheetOf(roles, project, client, argc, argv).toStdString());
}

// The composition a .cmp file holds, or the one any other source gives as "Ouvrir" reads
// it (a palette, a theme, a folder, a code); nothing once the fault is printed.
std::optional<RoleColours> ReadInput(const QString& composition)
{
    // A share code is tested for as well, so text recognised as one is read as a code even if it
    // also passes the extension test.
    if (!HasCompositionExtension(composition) || IsShareCodeText(composition)) {
        const CompositionSource source = ReadCompositionSource(composition, 180);
        // Only the roles are kept; the client sheet therefore looks for a base colour again,
        // whatever the source was.
        if (source.composition) return source.composition->roles;
        Fault(source.fault);
        return std::nullopt;
    }
    const FilePrefix read = ReadFilePrefix(composition, CompositionFileReadLimit);
    if (read.error) {
        // The error text can hold line breaks, which are joined with " : " so that the fault stays
        // on one line.
        Fault(QString(*read.error).replace(u'\n', QStringLiteral(" : ")));
        return std::nullopt;
    }
    const std::optional<RoleColours> roles =
        DecodeCompositionFile(std::string_view(read.bytes.constData(), std::size_t(read.bytes.size())));
    if (!roles) Fault(NotACompositionText() + QStringLiteral(" : ") + composition);
    return roles;
}

} // namespace

QStringList CommandLineExportFormats()
{
    QStringList names;
    for (const Format& f : Formats) names << QLatin1String(f.name);
    return names;
}

QStringList CommandLineFormatsNeedingOutput(bool foldersOnly)
{
    QStringList names;
    // In table order this gives android, ios, ase, pdf, or just android, ios when foldersOnly is
    // set.
    for (const Format& f : Formats)
        if (f.kind == Kind::Folder || (f.kind == Kind::Binary && !foldersOnly)) names << QLatin1String(f.name);
    return names;
}

int RunCommandLineExport(const QString& format, const QString& output, const QString& composition,
                         const QString& project, const QString& client, const ScaleChoice& scales, int& argc,
                         char* argv[])
{
    // Stays null when no name matches. The comparison is case-sensitive, so "CSS" is refused.
    const Format* chosen = nullptr;
    for (const Format& f : Formats)
        if (format == QLatin1String(f.name)) chosen = &f;
    if (!chosen)
        return Fault(QStringLiteral("format d'export inconnu « %1 » (formats : %2)")
                         .arg(format, CommandLineExportFormats().join(QStringLiteral(", "))));
    if (chosen->kind != Kind::Text && output.isEmpty())
        return Fault(
            chosen->kind == Kind::Folder
                ? QStringLiteral("le format %1 écrit un dossier : nommez-le avec --output").arg(format)
                : QStringLiteral("le format %1 n'est pas du texte : nommez le fichier avec --output").arg(format));
    if (composition.isEmpty()) return Fault(QStringLiteral("nommez la composition à exporter (fichier .cmp)"));

    const std::optional<RoleColours> roles = ReadInput(composition);
    if (!roles) return 1;

    const std::vector<FolderFile> files = Render(format, *roles, project, client, scales, argc, argv);
    // A contrast no colour of a role's line reaches is said, never passed over in silence.
    constexpr std::string_view ScaledFormats[] = {"css", "tailwind", "scss", "android", "ios", "tokens"};
    // These lines go to standard error, keeping them out of an export piped from standard output,
    // and they leave the exit code unchanged.
    if (std::find(std::begin(ScaledFormats), std::end(ScaledFormats), format.toStdString()) !=
        std::end(ScaledFormats)) {
        const std::string report = UnreachedContrastReport(*roles, DarkOf(*roles), scales);
        for (const QString& line : QString::fromStdString(report).split(u'\n', Qt::SkipEmptyParts))
            std::fputs(("quillane : " + line + u'\n').toUtf8().constData(), stderr);
    }
    // Only text formats get here without an output path, the others having been refused above, so
    // the list holds exactly one file.
    if (output.isEmpty()) {
        std::fwrite(files.front().text.data(), 1, files.front().text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : Fault(QStringLiteral("la sortie standard refuse l'écriture"));
    }
    if (chosen->kind != Kind::Folder) {
        if (const auto error = SaveFileAtomically(output, QByteArray::fromStdString(files.front().text)))
            return Fault(QString(*error).replace(u'\n', QStringLiteral(" : ")));
        return 0;
    }
    if (const auto error = WriteFolderFiles(output, files))
        return Fault(QString(*error).replace(u'\n', QStringLiteral(" : ")));
    return 0;
}
