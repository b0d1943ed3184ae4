// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette_roles.h"

#include "model/colour_spaces.h"
#include "model/contrast.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Turns an imported list of named colours into a full set of roles, with a base colour and the
// contrast of typo on fond. Each name is folded to a plain spelling and looked up in a table. When
// at least one role stays unnamed, the colours are weighed like a picture's and ProposeRoles fills
// the roles, after which the named colours are written over the proposal. A palette that carries
// shared settings skips both steps and takes its roles from them.
struct RoleName {
    std::string_view name; // lower case, without accents, hyphens or blanks
    TRole role;
};

// clang-format off
constexpr std::array<RoleName, 18> RoleNames = {{
    {"fond", roFond}, {"fonddepage", roFond}, {"background", roFond}, {"bg", roFond},
    {"dominante", roDominante}, {"primary", roDominante}, {"primaire", roDominante},
    {"tonique", roTonique}, {"accent", roTonique},
    {"troisieme", roTroisieme}, {"troisiemecouleur", roTroisieme}, {"3ecouleur", roTroisieme},
    {"secondary", roTroisieme}, {"secondaire", roTroisieme},
    {"typo", roTypo}, {"typographie", roTypo}, {"text", roTypo}, {"foreground", roTypo},
}};
// clang-format on

// The name as the table spells it: lower case, "è" and "é" as "e", no '-', '_' or blank;
// the prefixes of style sheets dropped.
std::string Folded(std::string_view name)
{
    // Each prefix is tried once, in this order, on the raw name, before the loop below drops the
    // hyphens that "--" is made of.
    for (std::string_view prefix : {"--", "$", "@"})
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    std::string folded;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char c = name[at];
        // Each of these letters is two bytes in UTF-8, so the extra step on `at` skips the second
        // one.
        if (name.substr(at, 2) == "\xC3\xA8" || name.substr(at, 2) == "\xC3\xA9") {
            folded += 'e';
            ++at;
        } else if (c >= 'A' && c <= 'Z') {
            folded += char(c - 'A' + 'a');
        } else if (c != '-' && c != '_' && c != ' ') {
            folded += c;
        }
    }
    // The size test keeps a name that is nothing but the prefix: "color-background" ends as
    // "background", while "color" stays "color".
    for (std::string_view prefix : {"color", "colour", "couleur"})
        if (folded.size() > prefix.size() && folded.starts_with(prefix)) return folded.substr(prefix.size());
    return folded;
}

OkLab LabOf(const TPaletteEntry& colour) { return SrgbToOkLab(FromBytes(colour)); }

TPaletteEntry NearestOf(const std::vector<ImportedColour>& colours, const TPaletteEntry& target)
{
    // `colours` must not be empty, since the result of the search is dereferenced unchecked. On a
    // tie the earliest colour wins.
    const OkLab want = LabOf(target);
    const auto nearest =
        std::ranges::min_element(colours, {}, [&](const ImportedColour& c) { return DeltaEOk(LabOf(c.colour), want); });
    return nearest->colour;
}

PictureColours PaletteColours(const std::vector<ImportedColour>& colours)
{
    std::vector<PicturePixel> pixels;
    pixels.reserve(colours.size());
    for (const ImportedColour& c : colours) pixels.push_back({c.colour, 1});
    // The count includes duplicates. On this path a colour listed twice weighs double, while the
    // path below keeps it once.
    if (colours.size() > PictureColourCount) return QuantisePicture(pixels);
    // A small palette as it is written: its first colours weigh most where shares tie.
    PictureColours result;
    std::vector<TPaletteEntry> seen;
    for (const ImportedColour& c : colours)
        if (std::ranges::find(seen, c.colour) == seen.end()) seen.push_back(c.colour);
    for (const TPaletteEntry& colour : seen) {
        // Four distinct colours get 0.25 each, so their order in the palette is what ranks them.
        result.colours.push_back({colour, 1.0 / double(seen.size())});
        if (SrgbToOkLch(FromBytes(colour)).c > GreyChroma) result.grey = false;
    }
    return result;
}

} // namespace

std::optional<TRole> RoleOfName(std::string_view name)
{
    if (name.find('.') != std::string_view::npos || name.find('/') != std::string_view::npos) return std::nullopt;
    const std::string folded = Folded(name);
    for (const RoleName& r : RoleNames)
        if (folded == r.name) return r.role;
    return std::nullopt;
}

ImportedComposition CompositionOfPalette(const ImportedPalette& palette, int greyHue)
{
    ImportedComposition result;
    result.colours = PaletteColours(palette.colours);
    // The shared roles are taken as they are, `proposed` stays false and the colours' names are
    // not consulted.
    if (palette.shared) {
        result.base = palette.shared->base;
        result.roles = palette.shared->roles;
        result.harmony = palette.shared->harmony;
        result.typoOnFond =
            ContrastRatio(EntryFromColourValue(result.roles[roTypo]), EntryFromColourValue(result.roles[roFond]));
        return result;
    }
    std::array<std::optional<unsigned>, RoleCount> named;
    // The check on `named` lets the first colour of a role stand when a later one bears the same
    // role.
    for (const ImportedColour& c : palette.colours)
        if (const auto role = RoleOfName(c.name); role && !named[*role]) named[*role] = ColourValue(c.colour);
    result.proposed = std::ranges::any_of(named, [](const auto& n) { return !n.has_value(); });
    // An empty palette must not get past this test, because NearestOf needs at least one colour.
    if (result.proposed && !palette.colours.empty()) {
        const RoleProposal proposal = ProposeRoles(result.colours, greyHue);
        result.roles = proposal.roles;
        // Fond and typo keep the proposed values, which ProposeRoles may have moved lighter and
        // darker to reach its contrast; going back to palette colours could undo that. Two roles
        // may land on the same palette colour.
        for (TRole role : {roDominante, roTonique, roTroisieme})
            result.roles[role] = ColourValue(NearestOf(palette.colours, EntryFromColourValue(proposal.roles[role])));
    }
    // This must follow the proposal, which fills every role and would otherwise replace the named
    // colours.
    for (int role = 0; role < RoleCount; ++role)
        if (named[role]) result.roles[role] = *named[role];
    // Measured afresh on the final roles, since a named fond or typo may have replaced the one the
    // proposal measured.
    result.typoOnFond =
        ContrastRatio(EntryFromColourValue(result.roles[roTypo]), EntryFromColourValue(result.roles[roFond]));
    // The dominante has to be settled by now, as the base is derived from it when the palette
    // carries none.
    result.base =
        palette.base ? *palette.base : NearestBaseColour(EntryFromColourValue(result.roles[roDominante]), greyHue);
    return result;
}
