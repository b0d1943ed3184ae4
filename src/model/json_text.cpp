// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/json_text.h"

#include "model/hex_digits.h"

#include <charconv>
#include <cmath>

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    std::optional<JsonValue> document()
    {
        JsonValue value;
        if (!parse(value, 0)) return std::nullopt;
        skipBlanks();
        if (at != text.size()) return std::nullopt;
        return value;
    }

private:
    std::string_view text;
    std::size_t at = 0;

    void skipBlanks()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }
    bool literal(std::string_view word)
    {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    bool parse(JsonValue& value, int depth)
    {
        if (depth > JsonDepthCap) return false;
        skipBlanks();
        if (at >= text.size()) return false;
        switch (text[at]) {
        case '{': return object(value, depth);
        case '[': return array(value, depth);
        case '"': value.kind = JsonValue::Kind::String; return string(value.text);
        case 't':
            value.kind = JsonValue::Kind::Boolean;
            value.boolean = true;
            return literal("true");
        case 'f': value.kind = JsonValue::Kind::Boolean; return literal("false");
        case 'n': return literal("null");
        default: value.kind = JsonValue::Kind::Number; return number(value.number);
        }
    }

    bool object(JsonValue& value, int depth)
    {
        value.kind = JsonValue::Kind::Object;
        ++at;
        skipBlanks();
        if (literal("}")) return true;
        for (;;) {
            skipBlanks();
            std::string name;
            if (at >= text.size() || text[at] != '"' || !string(name)) return false;
            skipBlanks();
            if (!literal(":")) return false;
            value.members.push_back({std::move(name), {}});
            if (!parse(value.members.back().value, depth + 1)) return false;
            skipBlanks();
            if (literal("}")) return true;
            if (!literal(",")) return false;
        }
    }

    bool array(JsonValue& value, int depth)
    {
        value.kind = JsonValue::Kind::Array;
        ++at;
        skipBlanks();
        if (literal("]")) return true;
        for (;;) {
            value.items.emplace_back();
            if (!parse(value.items.back(), depth + 1)) return false;
            skipBlanks();
            if (literal("]")) return true;
            if (!literal(",")) return false;
        }
    }

    bool number(double& value)
    {
        // JSON's grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const std::size_t start = at;
        const auto digits = [&] {
            const std::size_t from = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            return at > from;
        };
        if (at < text.size() && text[at] == '-') ++at;
        if (at < text.size() && text[at] == '0') ++at;
        else if (!digits()) return false;
        if (at < text.size() && text[at] == '.' && (++at, !digits())) return false;
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            if (!digits()) return false;
        }
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + at, value);
        return error == std::errc() && end == text.data() + at && std::isfinite(value);
    }

    bool hex4(char32_t& unit)
    {
        if (text.size() - at < 4) return false;
        unit = 0;
        for (int k = 0; k < 4; ++k) {
            const int digit = HexDigitValue(text[at++]);
            if (digit < 0) return false;
            unit = unit << 4 | char32_t(digit);
        }
        return true;
    }

    static void putUtf8(std::string& out, char32_t point)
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

    bool string(std::string& out)
    {
        ++at; // the opening quote
        while (at < text.size()) {
            const char c = text[at++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= text.size()) return false;
            const char escaped = text[at++];
            constexpr std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
            if (const std::size_t k = from.find(escaped); k != std::string_view::npos) {
                out += to[k];
                continue;
            }
            if (escaped != 'u') return false;
            char32_t unit = 0;
            if (!hex4(unit)) return false;
            if (unit >= 0xD800 && unit < 0xDC00 && text.substr(at, 2) == "\\u") {
                at += 2;
                char32_t low = 0;
                if (!hex4(low)) return false;
                unit = low >= 0xDC00 && low < 0xE000 ? 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
            } else if (unit >= 0xD800 && unit < 0xE000) {
                unit = 0xFFFD;
            }
            putUtf8(out, unit);
        }
        return false;
    }
};

} // namespace

const JsonValue* JsonValue::member(std::string_view name) const
{
    for (const auto& [key, value] : members)
        if (key == name) return &value;
    return nullptr;
}

std::optional<JsonValue> ParseJson(std::string_view text) { return Parser(text).document(); }
