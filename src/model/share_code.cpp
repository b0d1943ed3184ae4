// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/share_code.h"

#include "model/composition_text.h"
#include "model/harmony.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace {

// Packs a base colour, five role colours and a harmony into a short text that can be copied by
// hand, and finds and reads such texts. Encoding lays the fields into Bits one after another and
// draws them out six bits to a character; decoding fills Bits by characters and takes the fields
// in the same order. The version and a check character are tested before any field is unpacked.
// FindShareCode only marks out a candidate, which DecodeShareCode must still judge.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int Radix = 64;
constexpr std::size_t PayloadLength = 28;
// The fields fill this exactly: 9 + 7 + 7 for the base, 5 × 24 for the roles, 4 for the harmony
// and 21 reserved make 168 bits, or 21 whole bytes.
constexpr std::size_t PayloadBits = PayloadLength * 6;

// Characters outside the alphabet give -1. With 256 entries, any char cast to unsigned char is a
// valid index.
constexpr std::array<std::int8_t, 256> MakeDigitValues()
{
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) v = -1;
    for (std::size_t k = 0; k < Alphabet.size(); ++k) values[static_cast<unsigned char>(Alphabet[k])] = std::int8_t(k);
    return values;
}
constexpr std::array<std::int8_t, 256> DigitValues = MakeDigitValues();

int DigitValue(char c) { return DigitValues[static_cast<unsigned char>(c)]; }

// The fields of version 1, in their order in the bits.
struct Field {
    int bits;
    int limit; // the largest value allowed
};
constexpr int RoleBits = 24;
constexpr int ReservedBits = 21;
// The bits can hold more than the limits allow (9 bits reach 511, a hue stops at 359), so the
// decoder has to compare.
constexpr Field Hue{9, 359}, Level{7, 100}, Harmony{4, HarmonySchemeCount};

// The 168 bits of the payload, high first, as 21 bytes.
class Bits {
public:
    // Moves `at`, which take() shares: one object is either written or read in sequence. Bits are
    // only ORed in and the length isn't checked, so the counts must not add up to more than 168.
    void put(std::uint32_t value, int count)
    {
        for (int k = count - 1; k >= 0; --k, ++at)
            if (value >> k & 1) bytes[at / 8] |= std::uint8_t(0x80 >> at % 8);
    }
    std::uint32_t take(int count)
    {
        std::uint32_t value = 0;
        for (int k = 0; k < count; ++k, ++at) value = value << 1 | (bytes[at / 8] >> (7 - at % 8) & 1);
        return value;
    }
    int sixBits(std::size_t index) const
    {
        int value = 0;
        for (std::size_t k = index * 6; k < index * 6 + 6; ++k) value = value << 1 | (bytes[k / 8] >> (7 - k % 8) & 1);
        return value;
    }
    // Leaves `at` alone, so take() starts at the first bit after the payload is filled in. It sets
    // bits but never clears them: an index can be filled only once.
    void setSixBits(std::size_t index, int value)
    {
        for (std::size_t k = 0; k < 6; ++k)
            if (value >> (5 - k) & 1) bytes[(index * 6 + k) / 8] |= std::uint8_t(0x80 >> (index * 6 + k) % 8);
    }

private:
    std::array<std::uint8_t, PayloadBits / 8> bytes{};
    std::size_t at = 0;
};

// Luhn mod N: every other value from the right doubled, its two base-64 digits summed. With
// N even, doubling still maps the 64 values onto themselves, so any single change shows.
int CheckValue(int version, std::string_view payload)
{
    // The payload must hold only characters of the alphabet, since a -1 would enter the sum; the
    // decoder tests them first.
    int sum = 0;
    bool doubled = true;
    const auto add = [&](int value) {
        int addend = doubled ? value * 2 : value;
        // A value of 40 doubles to 80, which is 1 and 16 in base 64 and so adds 17; 63 doubles to
        // 126 and adds 1 + 62 = 63.
        addend = addend / Radix + addend % Radix;
        sum += addend;
        doubled = !doubled;
    };
    for (std::size_t k = payload.size(); k-- > 0;) add(DigitValue(payload[k]));
    add(version % Radix);
    // The outer remainder turns 64 into 0 when the sum is already a multiple of 64; the result
    // must index the alphabet.
    return (Radix - sum % Radix) % Radix;
}

// Folds only the characters it compares. The text keeps its case, which the payload needs because
// "A" and "a" are different digits.
bool StartsWithSchemeAnyCase(std::string_view text)
{
    if (text.size() < ShareCodeScheme.size()) return false;
    for (std::size_t k = 0; k < ShareCodeScheme.size(); ++k) {
        char c = text[k];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != ShareCodeScheme[k]) return false;
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

std::string EncodeShareCode(const SharedComposition& composition)
{
    Bits bits;
    bits.put(std::uint32_t(composition.base.hue), Hue.bits);
    bits.put(std::uint32_t(composition.base.saturation), Level.bits);
    bits.put(std::uint32_t(composition.base.luminosity), Level.bits);
    for (TRole role : CompositionRoleOrder) {
        const unsigned c = composition.roles[role];
        // Red moves from the lowest byte to the highest, as in #RRGGBB: 0x00FFFFC3 is stored as
        // 0xC3FFFF.
        bits.put((c & 0xFF) << 16 | (c >> 8 & 0xFF) << 8 | (c >> 16 & 0xFF), RoleBits);
    }
    // Shifted by one because the field has no sign: a harmony of -1 is stored as 0.
    bits.put(std::uint32_t(composition.harmony + 1), Harmony.bits);
    std::string payload;
    // The reserved bits were never put and stay zero, so the last three payload characters are
    // "A".
    for (std::size_t k = 0; k < PayloadLength; ++k) payload += Alphabet[std::size_t(bits.sixBits(k))];
    return std::string(ShareCodeScheme) + std::to_string(ShareCodeVersion) + '-' + payload +
           Alphabet[std::size_t(CheckValue(ShareCodeVersion, payload))];
}

ShareCodeRead DecodeShareCode(std::string_view text)
{
    text = Trimmed(text);
    if (!StartsWithSchemeAnyCase(text)) return {};
    text.remove_prefix(ShareCodeScheme.size());
    if (text.starts_with("//")) text.remove_prefix(2);
    // The version: decimal figures before the first '-'.
    const std::size_t dash = text.find('-');
    // At most four figures are let through, so the version can't overflow an int.
    if (dash == 0 || dash == std::string_view::npos || dash > 4) return {};
    int version = 0;
    for (char c : text.substr(0, dash)) {
        if (c < '0' || c > '9') return {};
        version = version * 10 + (c - '0');
    }
    if (version != ShareCodeVersion)
        return {std::nullopt, version > ShareCodeVersion ? ShareCodeFault::LaterVersion : ShareCodeFault::NotACode};
    text.remove_prefix(dash + 1);
    // Done before the length and the check, so a foreign character isn't reported as a mistyped
    // code.
    for (char c : text)
        if (DigitValue(c) < 0) return {};
    if (text.size() != PayloadLength + 1) return {std::nullopt, ShareCodeFault::Mistyped};
    const std::string_view payload = text.substr(0, PayloadLength);
    if (DigitValue(text.back()) != CheckValue(version, payload)) return {std::nullopt, ShareCodeFault::Mistyped};

    Bits bits;
    for (std::size_t k = 0; k < PayloadLength; ++k) bits.setSixBits(k, DigitValue(payload[k]));
    SharedComposition composition;
    const auto field = [&](const Field& f, int& into) {
        into = int(bits.take(f.bits));
        return into <= f.limit;
    };
    int harmony = 0;
    // The first field out of range stops the later reads, which leaves the roles below misaligned;
    // that does no harm, as inRange stays false and the composition is dropped.
    bool inRange = field(Hue, composition.base.hue) && field(Level, composition.base.saturation) &&
                   field(Level, composition.base.luminosity);
    for (TRole role : CompositionRoleOrder) {
        const std::uint32_t rgb = bits.take(RoleBits);
        composition.roles[role] = (rgb >> 16 & 0xFF) | (rgb >> 8 & 0xFF) << 8 | (rgb & 0xFF) << 16;
    }
    // Reserved bits that aren't zero refuse the code, so this version can't silently ignore
    // something stored there.
    inRange = inRange && field(Harmony, harmony) && bits.take(ReservedBits) == 0;
    // A code whose check passes but whose fields cannot be is no typo: it was never written.
    if (!inRange) return {};
    composition.harmony = harmony - 1;
    // The fault has no meaning beside a composition; callers must look at the composition first.
    return {composition, ShareCodeFault::NotACode};
}

std::optional<std::string_view> FindShareCode(std::string_view text)
{
    for (std::size_t at = 0; at + ShareCodeScheme.size() <= text.size(); ++at) {
        if (!StartsWithSchemeAnyCase(text.substr(at))) continue;
        // A letter, figure or hyphen just before means the scheme is the tail of a longer word.
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '-')) continue;
        std::size_t end = at + ShareCodeScheme.size();
        while (end < text.size() && (DigitValue(text[end]) >= 0 || text[end] == '/')) ++end;
        // The run stopped at the first character outside the alphabet other than "/", so a full
        // stop or bracket after the code is left out. The view points into the caller's text.
        return text.substr(at, end - at);
    }
    return std::nullopt;
}

std::string ShareCodeFaultText(ShareCodeFault fault)
{
    switch (fault) {
    case ShareCodeFault::LaterVersion: return "Ce code de composition vient d'une version plus récente de Quillane.";
    case ShareCodeFault::Mistyped:
        return "Ce code de composition est mal recopié\u00a0: un caractère au moins est faux.";
    case ShareCodeFault::NotACode: break;
    }
    return "Ce texte n'est pas un code de composition de Quillane.";
}
