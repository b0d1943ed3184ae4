// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/token_palette.h"

#include "model/colour_spaces.h"
#include "model/css_colour.h"
#include "model/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace {

using Components = std::array<double, 3>;

// The spaces of the format, each to sRGB from its components as the format writes them.
struct TokenSpace {
    std::string_view name;
    // The conversions for hsl and hwb take fractions while the format writes percentages, so the
    // table divides those two components by 100: a saturation of 50 is passed as 0.5. The hue goes
    // through unchanged.
    Srgb (*toSrgb)(const Components& c);
};

// clang-format off
const TokenSpace TokenSpaces[] = {
    {"srgb", [](const Components& c) { return Srgb{c[0], c[1], c[2]}; }},
    {"srgb-linear", [](const Components& c) { return FromLinear({c[0], c[1], c[2]}); }},
    {"hsl", [](const Components& c) { return HslToSrgb({c[0], c[1] / 100, c[2] / 100}); }},
    {"hwb", [](const Components& c) { return HwbToSrgb({c[0], c[1] / 100, c[2] / 100}); }},
    {"lab", [](const Components& c) { return LabToSrgb({c[0], c[1], c[2]}); }},
    {"lch", [](const Components& c) { return LchToSrgb({c[0], c[1], c[2]}); }},
    {"oklab", [](const Components& c) { return OkLabToSrgb({c[0], c[1], c[2]}); }},
    {"oklch", [](const Components& c) { return OkLchToSrgb({c[0], c[1], c[2]}); }},
    {"xyz-d65", [](const Components& c) { return FromLinear(XyzToLinearSrgb({c[0], c[1], c[2]})); }},
    {"xyz-d50", [](const Components& c) { return FromLinear(XyzToLinearSrgb(D50ToD65({c[0], c[1], c[2]}))); }},
};
// clang-format on

std::optional<TPaletteEntry> CssColourBytes(std::string_view text)
{
    const auto colour = FindCssColour(text);
    if (!colour) return std::nullopt;
    return ToBytes(*colour);
}

// A colour value of the format: the object, or a string in a web notation.
std::optional<TPaletteEntry> TokenColour(const JsonValue& value)
{
    if (value.isString()) return CssColourBytes(value.text);
    if (!value.isObject()) return std::nullopt;
    // A readable "hex" wins over the components. One that is missing or unreadable is no failure,
    // and the components are tried next.
    if (const JsonValue* hex = value.member("hex"); hex && hex->isString())
        if (auto colour = CssColourBytes(hex->text)) return colour;
    const JsonValue* space = value.member("colorSpace");
    const JsonValue* components = value.member("components");
    if (!space || !space->isString() || !components || components->kind != JsonValue::Kind::Array ||
        components->items.size() != 3)
        return std::nullopt;
    // Starting from zeros gives "none" its value: the loop accepts the word and leaves the
    // component at 0.
    Components c{};
    for (std::size_t k = 0; k < 3; ++k) {
        const JsonValue& item = components->items[k];
        if (item.kind == JsonValue::Kind::Number) c[k] = item.number;
        else if (!(item.isString() && item.text == "none")) return std::nullopt;
    }
    for (const TokenSpace& s : TokenSpaces)
        if (s.name == space->text) {
            const Srgb colour = s.toSrgb(c);
            // Checked before the gamut mapping and the rounding to bytes, as neither infinity nor
            // NaN has a byte to become.
            if (!std::isfinite(colour.r) || !std::isfinite(colour.g) || !std::isfinite(colour.b)) return std::nullopt;
            return ToBytes(GamutMapToSrgb(colour));
        }
    return std::nullopt;
}

// What one pass over the token tree collects. Colours written out go straight into the palette and
// into `byPath`; aliases are only noted, since their target may stand further down.
// ReadDesignTokens resolves them after the walk, so they come after the other colours in the
// palette.
struct TokenWalk {
    ImportedPalette palette;
    std::map<std::string, TPaletteEntry, std::less<>> byPath;
    std::vector<std::pair<std::string, std::string>> aliases; // path, the alias's target
    bool tooMany = false;

    void add(const std::string& path, const TPaletteEntry& colour)
    {
        if (palette.colours.size() == PaletteColourCap) {
            // The flag stands in for a return value: `walk` tests it before each member, so the
            // recursion unwinds without visiting the rest, and ReadDesignTokens turns it into the
            // error.
            tooMany = true;
            return;
        }
        // If two tokens end up with the same path, the first stays the target for aliases though
        // both are in the palette. While aliases are resolved `colour` refers to an entry of this
        // same map, which is sound because inserting into a std::map moves no entry.
        byPath.emplace(path, colour);
        palette.colours.push_back({path, colour});
    }

    void walk(const JsonValue& group, const std::string& path, std::string_view inheritedType)
    {
        // The nearest $type wins: a group's own replaces the inherited one and goes down to its
        // members. It is a view into the parsed JSON, which must outlive the walk.
        std::string_view type = inheritedType;
        if (const JsonValue* t = group.member("$type"); t && t->isString()) type = t->text;
        const JsonValue* value = group.member("$value");
        if (!value) value = group.member("value");
        // The root has an empty path and so no name to give a colour; a value there is ignored and
        // its members are walked all the same.
        if (value && !path.empty()) {
            // A token with no type at all is still tried, and is passed over if its value is no
            // colour. One with another type is left out even when its value would read as a
            // colour.
            if (!type.empty() && type != "color") return;
            if (value->isString() && value->text.size() > 2 && value->text.front() == '{' && value->text.back() == '}')
                aliases.emplace_back(path, value->text.substr(1, value->text.size() - 2));
            else if (const auto colour = TokenColour(*value)) add(path, *colour);
            // A token is a leaf: whatever else it holds is not searched for more tokens.
            return;
        }
        for (const auto& [name, member] : group.members) {
            if (tooMany) return;
            // Names starting with '$' are the format's own properties, not tokens or groups.
            if (name.empty() || name.front() == '$' || !member.isObject()) continue;
            // Builds the dotted form in which aliases name their target: color, then brand, then
            // 500 gives "color.brand.500", which "{color.brand.500}" matches once its braces are
            // cut off.
            std::string child = path;
            if (!child.empty()) child += '.';
            child += name;
            walk(member, child, type);
        }
    }
};

} // namespace

bool LooksLikeJson(std::string_view text)
{
    // Only the first character is looked at; whether the text parses is left to ReadDesignTokens.
    // A '[' is not accepted, as the reader needs an object at the root.
    const std::string_view trimmed = TrimmedText(WithoutByteOrderMark(text));
    return trimmed.starts_with('{');
}

PaletteRead ReadDesignTokens(std::string_view text)
{
    const auto json = ParseJson(WithoutByteOrderMark(text));
    if (!json || !json->isObject()) return DamagedPalette("fichier JSON mal formé");
    TokenWalk walk;
    walk.walk(*json, {}, {});
    if (walk.tooMany) return TooManyColours();
    // An alias takes its target's colour; an alias of an alias is followed as far as it was
    // resolved in the order written, which is all the format asks of a writer.
    for (const auto& [path, target] : walk.aliases)
        if (const auto found = walk.byPath.find(target); found != walk.byPath.end()) walk.add(path, found->second);
    // A second test is needed because resolving aliases adds colours too. Once the palette is full
    // `add` keeps nothing more, so testing after the loop is enough.
    if (walk.tooMany) return TooManyColours();
    return Finished(std::move(walk.palette));
}

namespace {

// A catalog's component: "0xFF", "255" (0..255) or "1.000" (0..1).
std::optional<double> CatalogComponent(const JsonValue* value)
{
    if (!value) return std::nullopt;
    // A number up to 1 is a fraction and a larger one is out of 255: 0.5 stays 0.5, 128 becomes
    // about 0.502. Text goes by its form instead, so the number 1 is full strength while the
    // string "1" is 1/255.
    if (value->kind == JsonValue::Kind::Number)
        return std::clamp(value->number <= 1 ? value->number : value->number / 255, 0.0, 1.0);
    if (!value->isString()) return std::nullopt;
    const std::string& t = value->text;
    int whole = 0;
    if (t.starts_with("0x") || t.starts_with("0X")) {
        const auto [end, error] = std::from_chars(t.data() + 2, t.data() + t.size(), whole, 16);
        if (error != std::errc() || end != t.data() + t.size() || whole > 255) return std::nullopt;
        return whole / 255.0;
    }
    // The point alone tells a fraction from a whole number: "1.000" is full strength, and without
    // it the text must be a whole number from 0 to 255.
    if (t.find('.') != std::string::npos) {
        double fraction = 0;
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), fraction);
        if (error != std::errc() || end != t.data() + t.size() || !std::isfinite(fraction)) return std::nullopt;
        return std::clamp(fraction, 0.0, 1.0);
    }
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), whole);
    if (error != std::errc() || end != t.data() + t.size() || whole < 0 || whole > 255) return std::nullopt;
    return whole / 255.0;
}

std::optional<TPaletteEntry> CatalogColour(const JsonValue& entry)
{
    const JsonValue* colour = entry.member("color");
    const JsonValue* components = colour ? colour->member("components") : nullptr;
    if (!components || !components->isObject()) return std::nullopt;
    // Grey colours carry a single "white" component, used for all three channels. Only when it is
    // missing or unreadable are red, green and blue looked for, and then all three are required.
    if (const auto white = CatalogComponent(components->member("white"))) return ToBytes({*white, *white, *white});
    const auto r = CatalogComponent(components->member("red")), g = CatalogComponent(components->member("green")),
               b = CatalogComponent(components->member("blue"));
    if (!r || !g || !b) return std::nullopt;
    return ToBytes({*r, *g, *b});
}

} // namespace

PaletteRead ReadColourSet(std::string_view name, std::string_view text)
{
    const auto json = ParseJson(WithoutByteOrderMark(text));
    const JsonValue* colours = json ? json->member("colors") : nullptr;
    if (!colours || colours->kind != JsonValue::Kind::Array)
        return DamagedPalette("jeu de couleurs .colorset mal formé");
    ImportedPalette palette;
    // The universal colour is the one without appearances; the first one else.
    const JsonValue* chosen = nullptr;
    for (const JsonValue& entry : colours->items)
        if (entry.isObject() && !entry.member("appearances") && entry.member("color")) {
            chosen = &entry;
            break;
        }
    // With no entry free of appearances the first one stands in. An empty list leaves nothing
    // chosen, which is not reported as damage here: the palette goes to Finished without a colour.
    if (!chosen && !colours->items.empty()) chosen = &colours->items.front();
    if (chosen) {
        const auto colour = CatalogColour(*chosen);
        if (!colour) return DamagedPalette("couleur illisible dans un jeu .colorset");
        palette.colours.push_back({std::string(name), *colour});
    }
    return Finished(std::move(palette));
}

bool IsColourSetPath(std::string_view path)
{
    constexpr std::string_view ending = ".colorset/Contents.json";
    // The path must be longer than the ending, so that something is left of it once
    // ReadAssetCatalog cuts the ending off.
    return path.size() > ending.size() && path.ends_with(ending);
}

PaletteRead ReadAssetCatalog(const std::vector<PaletteFolderFile>& files)
{
    ImportedPalette palette;
    for (const PaletteFolderFile& file : files) {
        if (!IsColourSetPath(file.path)) continue;
        std::string_view folder = file.path;
        folder.remove_suffix(std::string_view(".colorset/Contents.json").size());
        // "Assets.xcassets/Brand", left once the ending is cut, gives "Brand". Without a slash
        // find_last_of returns npos, and adding 1 wraps to 0, so the whole text is the name.
        const std::string_view name = folder.substr(folder.find_last_of('/') + 1);
        PaletteRead set = ReadColourSet(name, file.bytes);
        if (!set.palette) {
            // A set that merely holds no colour is passed over, while any other fault ends the
            // reading of the whole catalog and is returned as it is. The two are told apart by the
            // text of the fault, so it must stay the one NoColourText gives.
            if (set.fault == NoColourText()) continue;
            return set;
        }
        if (palette.colours.size() == PaletteColourCap) return TooManyColours();
        // ReadColourSet adds at most one colour, so the first is all there is to take from a set.
        palette.colours.push_back(set.palette->colours.front());
    }
    return Finished(std::move(palette));
}
