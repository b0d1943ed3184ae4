// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/swatch_file_readers.h"

#include "model/colour_spaces.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The next line of `text` from `at` (without its CR LF or LF), moving `at` past it.
std::string_view NextLine(std::string_view text, std::size_t& at)
{
    // Without a further LF the line runs to the end of the text, and `at` lands one past the size.
    // Callers must therefore test `at` against the size before asking for another line, since
    // substr throws beyond it.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    at = end + 1;
    return line;
}

// One whole number 0..255 at the start of `line`, after blanks; moves the line past it.
std::optional<int> Component(std::string_view& line)
{
    // A line of blanks only becomes empty here, and from_chars then reports an error, so a missing
    // number is refused like a wrong one.
    line = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    int value = -1;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || value < 0 || value > 255) return std::nullopt;
    line.remove_prefix(std::size_t(end - line.data()));
    // The number must end at a blank or at the end of the line: "12.5" stops at the '.' and is
    // refused rather than read as 12.
    if (!line.empty() && line.front() != ' ' && line.front() != '\t') return std::nullopt;
    return value;
}

// A cursor over big-endian bytes that never reads past the end.
class BigEndian {
public:
    explicit BigEndian(std::string_view bytes) : bytes(bytes) {}
    // The subtraction cannot wrap as long as `at` stays within the bytes. The reading methods do
    // not check for themselves, so call this first for the whole count about to be read.
    bool has(std::size_t count) const { return bytes.size() - at >= count; }
    std::uint16_t u16()
    {
        // Going through unsigned char keeps a byte such as 0xC0 from being sign-extended and
        // spoiling the high bits.
        const auto b = [&](std::size_t k) { return std::uint16_t(static_cast<unsigned char>(bytes[at + k])); };
        const std::uint16_t value = std::uint16_t(b(0) << 8 | b(1));
        at += 2;
        return value;
    }
    std::uint32_t u32()
    {
        // The high half is read in a statement of its own because the operands of | have no fixed
        // order of evaluation, and each u16 moves the cursor.
        const std::uint32_t high = u16();
        return high << 16 | u16();
    }
    std::string_view take(std::size_t count)
    {
        const std::string_view part = bytes.substr(at, count);
        at += count;
        return part;
    }
    bool atEnd() const { return at == bytes.size(); }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

// Writes one code point as one to four bytes, the first carrying the length and the others six
// bits each. U+00E9 takes the second branch: 0xE9 >> 6 is 3, giving C3, and the low six bits 0x29
// give A9.
void PutUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | point >> 6);
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | point >> 12);
        out += char(0x80 | (point >> 6 & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | point >> 18);
        out += char(0x80 | (point >> 12 & 0x3F));
        out += char(0x80 | (point >> 6 & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

// A block's name: its length in UTF-16 units with the closing zero, then the units. Lone
// surrogates become U+FFFD; the closing zero and anything after it is dropped.
std::optional<std::string> AseName(BigEndian& block)
{
    if (!block.has(2)) return std::nullopt;
    const std::size_t units = block.u16();
    if (!block.has(units * 2)) return std::nullopt;
    std::string name;
    bool ended = false;
    for (std::size_t k = 0; k < units; ++k) {
        char32_t unit = block.u16();
        if (unit == 0) ended = true;
        // Units after the closing zero are still read, so the cursor ends just past the name,
        // where a colour entry has its model tag.
        if (ended) continue;
        if (unit >= 0xD800 && unit < 0xDC00 && k + 1 < units) {
            const char32_t low = block.u16();
            ++k;
            // Each half of a pair carries ten bits: D83C DFA8 gives 0x10000 + (0x3C << 10) +
            // 0x3A8, which is U+1F3A8.
            if (low >= 0xDC00 && low < 0xE000) unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            else unit = 0xFFFD, ended = low == 0;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            unit = 0xFFFD;
        }
        PutUtf8(name, unit);
    }
    return name;
}

std::optional<double> AseFloat(BigEndian& block)
{
    if (!block.has(4)) return std::nullopt;
    const float value = std::bit_cast<float>(block.u32());
    // Infinities and NaN are refused here, since a NaN has no place in the ordering std::clamp
    // relies on.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double Unit(double v) { return std::clamp(v, 0.0, 1.0); }

// How one colour model is read: its four-character tag, padded with a blank where shorter, the
// number of floats that follow it, and the conversion. `toSrgb` may read only the first
// `components` values.
struct AseModel {
    std::string_view tag;
    int components;
    Srgb (*toSrgb)(const double* v);
};

// clang-format off
constexpr AseModel AseModels[] = {
    {"RGB ", 3, [](const double* v) { return Srgb{Unit(v[0]), Unit(v[1]), Unit(v[2])}; }},
    {"CMYK", 4, [](const double* v) {
        // What black leaves of the light. With C 0, M 0.5, Y 1 and K 0.2 it is 0.8, so the colour
        // is 0.8, 0.4, 0.
        const double k = 1 - Unit(v[3]);
        return Srgb{(1 - Unit(v[0])) * k, (1 - Unit(v[1])) * k, (1 - Unit(v[2])) * k}; }},
    {"LAB ", 3, [](const double* v) { return GamutMapToSrgb(LabToSrgb(Lab{Unit(v[0]) * 100, v[1], v[2]})); }},
    {"Gray", 1, [](const double* v) { return Srgb{Unit(v[0]), Unit(v[0]), Unit(v[0])}; }},
};
// clang-format on

constexpr std::uint16_t GroupStart = 0xC001, ColourEntry = 0x0001;

} // namespace

bool LooksLikeGimpPalette(std::string_view bytes) { return WithoutByteOrderMark(bytes).starts_with("GIMP Palette"); }

PaletteRead ReadGimpPalette(std::string_view bytes)
{
    const std::string_view text = WithoutByteOrderMark(bytes);
    std::size_t at = 0;
    // Stricter than LooksLikeGimpPalette, which accepts anything after the same words: here they
    // must be the whole first line.
    if (TrimmedText(NextLine(text, at)) != "GIMP Palette") return DamagedPalette("fichier .gpl sans son en-tête");
    ImportedPalette palette;
    while (at < text.size()) {
        std::string_view line = NextLine(text, at);
        const std::string_view trimmed = TrimmedText(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        if (trimmed.starts_with("Name:")) {
            palette.base = BaseColourInTitle(trimmed);
            continue;
        }
        if (trimmed.starts_with("Columns:")) continue;
        TPaletteEntry colour;
        // Component eats the line from the left, so after three turns only the name remains: "255
        // 128 0 Orange" leaves "Orange" once trimmed, and a row without a name leaves an empty
        // one.
        for (int* component : {&colour.R, &colour.G, &colour.B}) {
            const auto value = Component(line);
            if (!value) return DamagedPalette("ligne de fichier .gpl qui n'est pas «\u00a0rouge vert bleu nom\u00a0»");
            *component = *value;
        }
        if (palette.colours.size() == PaletteColourCap) return TooManyColours();
        palette.colours.push_back({std::string(TrimmedText(line)), colour});
    }
    return Finished(std::move(palette));
}

bool LooksLikeSwatchExchange(std::string_view bytes) { return bytes.starts_with("ASEF"); }

PaletteRead ReadSwatchExchange(std::string_view bytes)
{
    BigEndian file(bytes);
    // The twelve bytes are the tag (4), two version numbers (2 each) and the block count (4), so
    // this one test covers the reads down to the count.
    if (!file.has(12) || file.take(4) != "ASEF") return DamagedPalette("fichier .ase sans son en-tête");
    if (file.u16() != 1) return DamagedPalette("version de fichier .ase inconnue");
    file.u16();
    const std::uint32_t count = file.u32();
    ImportedPalette palette;
    // The loop ends at the announced count or at the end of the file, whichever comes first; a
    // count that is too large is no fault by itself.
    for (std::uint32_t k = 0; k < count && !file.atEnd(); ++k) {
        if (!file.has(6)) return DamagedPalette("fichier .ase tronqué");
        const std::uint16_t type = file.u16();
        const std::uint32_t length = file.u32();
        if (!file.has(length)) return DamagedPalette("fichier .ase tronqué");
        // The file's cursor is already past the block, and the block gets a cursor limited to its
        // own bytes. A name length that is wrong cannot reach into the next block, and bytes left
        // unread do no harm.
        BigEndian block(file.take(length));
        if (type == GroupStart) {
            const auto name = AseName(block);
            if (!name) return DamagedPalette("nom de groupe abîmé dans le fichier .ase");
            // The first group whose name holds a base colour decides; later groups no longer
            // change it.
            if (!palette.base) palette.base = BaseColourInTitle(*name);
        } else if (type == ColourEntry) {
            auto name = AseName(block);
            if (!name || !block.has(4)) return DamagedPalette("couleur abîmée dans le fichier .ase");
            const std::string_view tag = block.take(4);
            const AseModel* model = nullptr;
            for (const AseModel& m : AseModels)
                if (m.tag == tag) model = &m;
            if (!model) return DamagedPalette("modèle de couleur inconnu dans le fichier .ase");
            // Four is the largest component count in AseModels; a model with more would need a
            // longer array.
            double values[4] = {};
            for (int c = 0; c < model->components; ++c) {
                const auto value = AseFloat(block);
                if (!value) return DamagedPalette("couleur abîmée dans le fichier .ase");
                values[c] = *value;
            }
            if (palette.colours.size() == PaletteColourCap) return TooManyColours();
            palette.colours.push_back({std::move(*name), ToBytes(model->toSrgb(values))});
        }
        // A group's end and blocks of other types are skipped whole, as their length allows.
    }
    return Finished(std::move(palette));
}
