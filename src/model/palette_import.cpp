// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette_import.h"

#include "model/android_palette.h"
#include "model/colour_exports.h"
#include "model/composition_text.h"
#include "model/style_sheet_palette.h"
#include "model/swatch_file_readers.h"
#include "model/text_palette.h"

#include <algorithm>

namespace {

// Text never holds NUL nor most other control bytes; a file that does is no palette of ours.
bool LooksBinary(std::string_view bytes)
{
    // Only the first 4096 bytes are looked at, or fewer in a shorter file.
    return std::ranges::any_of(bytes.substr(0, 4096), [](char c) {
        // Where char is signed, the bytes of an accented letter are negative and would pass for
        // control bytes without this cast.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f';
    });
}

PaletteRead CompositionFile(const RoleColours& roles)
{
    ImportedPalette palette;
    for (const NamedColour& c : CompositionNamedColours(roles)) palette.colours.push_back({c.name, c.colour});
    return Finished(std::move(palette));
}

} // namespace

PaletteRead ReadPaletteBytes(std::string_view bytes)
{
    if (bytes.size() > PaletteFileCap) return TooLargePalette();
    // This test stands before LooksBinary because a swatch exchange file is itself binary and
    // would be refused there.
    if (LooksLikeSwatchExchange(bytes)) return ReadSwatchExchange(bytes);
    if (bytes.starts_with(CompositionFileHeader)) {
        if (const auto roles = DecodeCompositionFile(bytes)) return CompositionFile(*roles);
        // A file with the header that does not decode stops here; otherwise the text reader at the
        // end could take stray colours from it.
        return DamagedPalette("fichier de composition abîmé");
    }
    if (LooksBinary(bytes)) return DamagedPalette("fichier binaire qui n'est pas une palette connue");
    if (LooksLikeGimpPalette(bytes)) return ReadGimpPalette(bytes);
    if (LooksLikeJson(bytes)) {
        PaletteRead tokens = ReadDesignTokens(bytes);
        // A colour set's Contents.json names no colour but its folder.
        if (!tokens.palette && tokens.fault == NoColourText()) {
            // The bytes alone carry no folder name, so a fixed one is given. If this reader finds
            // nothing either, the token reader's fault is the one returned.
            PaletteRead set = ReadColourSet("couleur", bytes);
            if (set.palette) return set;
        }
        return tokens;
    }
    if (LooksLikeAndroidResources(bytes)) return ReadAndroidColours(bytes);
    if (LooksLikeStyleSheet(bytes)) {
        PaletteRead sheet = ReadStyleSheetPalette(bytes);
        // A sheet that yields no palette falls through to the text reader, whereas the JSON and
        // Android branches are final.
        if (sheet.palette) return sheet;
    }
    return ReadTextPalette(bytes);
}

PaletteRead ReadPaletteFolder(const std::vector<PaletteFolderFile>& files)
{
    // Every file counts towards the cap, even those no reader will open.
    std::size_t total = 0;
    for (const PaletteFolderFile& file : files) total += file.bytes.size();
    if (total > PaletteFileCap) return TooLargePalette();
    if (std::ranges::any_of(files, [](const PaletteFolderFile& f) { return IsColourSetPath(f.path); }))
        return ReadAssetCatalog(files);
    // The outer loop sets the preference: "values/colors.xml" is sought in all the files before a
    // bare "colors.xml". That second pass would also match "res/values-night/colors.xml", hence
    // the last test.
    for (std::string_view wanted : {"values/colors.xml", "colors.xml"})
        for (const PaletteFolderFile& file : files)
            if (file.path == wanted || file.path.ends_with("/" + std::string(wanted)))
                if (!file.path.ends_with("values-night/colors.xml")) return ReadAndroidColours(file.bytes);
    return {std::nullopt, NoColourText()};
}
