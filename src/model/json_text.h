// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A JSON text read into a tree, for the palette files written in JSON (design tokens, asset
// catalogs). Strict JSON (RFC 8259), nested at most JsonDepthCap deep so that no file can
// exhaust the stack; members keep their order, and a name given twice keeps both.

constexpr int JsonDepthCap = 64;

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text; // a string's value, UTF-8
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;

    // The first member named `name` of an object, or null.
    const JsonValue* member(std::string_view name) const;
    bool isString() const { return kind == Kind::String; }
    bool isObject() const { return kind == Kind::Object; }
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// The tree of `text`, or nothing when it is not JSON (or nests too deep).
std::optional<JsonValue> ParseJson(std::string_view text);
