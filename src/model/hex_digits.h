// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hexadecimal digits of every colour code Quillane reads or writes.

// Which letters count as digits: composition files know only upper-case ones.
enum class HexLetters { UpperCase, EitherCase };

// The value of a hexadecimal digit, 0 to 15, or -1 for any other character.
constexpr int HexDigitValue(char c, HexLetters letters = HexLetters::EitherCase)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (letters == HexLetters::EitherCase && c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The upper-case digit of a value 0 to 15.
constexpr char UpperHexDigit(int value) { return "0123456789ABCDEF"[value & 0xF]; }
