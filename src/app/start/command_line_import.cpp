// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/command_line_import.h"

#include "app/files/composition_files.h"
#include "app/files/palette_files.h"
#include "model/composition_text.h"
#include "model/share_code.h"

#include <cstdio>

namespace {

// Turns a palette, theme, folder or code into a composition, then writes it as a composition file
// or prints it as a share code. Both commands refuse an empty source, read it through the same
// reader and stop with exit code 1 if that gives no composition.
int Fault(const QString& line)
{
    std::fputs(("quillane : " + line + u'\n').toUtf8().constData(), stderr);
    return 1;
}

// A grey palette's base colour starts from the hue a new window shows.
constexpr int StartHue = 180;

int WriteOut(const std::string& bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // Output is buffered, so the flush brings out a late write failure while the exit code can
    // still report it.
    return std::fflush(stdout) == 0 ? 0 : Fault(QStringLiteral("la sortie standard refuse l'écriture"));
}

} // namespace

int RunCommandLineImport(const QString& source, const QString& output)
{
    if (source.isEmpty()) return Fault(QStringLiteral("nommez la palette à importer (fichier, dossier ou code)"));
    const CompositionSource read = ReadCompositionSource(source, StartHue);
    if (!read.composition) return Fault(read.fault);
    const std::string bytes = EncodeCompositionFile(read.composition->roles);
    if (output.isEmpty()) return WriteOut(bytes);
    if (const auto error = SaveFileAtomically(output, QByteArray::fromStdString(bytes)))
        return Fault(QString(*error).replace(u'\n', QStringLiteral(" : ")));
    return 0;
}

int RunCommandLineShare(const QString& source)
{
    if (source.isEmpty()) return Fault(QStringLiteral("nommez la composition à partager (fichier .cmp)"));
    const CompositionSource read = ReadCompositionSource(source, StartHue);
    if (!read.composition) return Fault(read.fault);
    const ImportedComposition& c = *read.composition;
    // Unlike the composition file, which is encoded from the roles alone, the code also carries
    // the base colour and the harmony.
    return WriteOut(EncodeShareCode({c.base, c.roles, c.harmony}) + '\n');
}
