#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The system's two single-byte code pages: ANSI is Windows-1252, OEM is code page 850.

// Converts a zero-terminated ANSI string to OEM; Source and Destination may be the same buffer.
// A character with no OEM equivalent becomes '?', the system's default character: the window's
// character box, whose OEM conversion this is, so never holds one.
void CharToOemA(const char* Source, char* Destination);

// The OEM code of one ANSI character, or -1 where the OEM page has none: the one answer every
// conversion from ANSI to OEM takes, CharToOemA's included. Whatever sets text in a font without
// the character box (the text preview, ff1 render) marks a character that has none as missing,
// as every export leaves it out.
int OemCodeOfAnsi(std::uint8_t Code);

// The ANSI code of one OEM character ('?' where none).
std::uint8_t OemToAnsiChar(std::uint8_t Code);

// The Unicode character a code stands for; a code a page leaves undefined keeps its own value.
char32_t AnsiCharToUnicode(std::uint8_t Code);
char32_t OemCharToUnicode(std::uint8_t Code);

// The Unicode character of each code of a single-byte character set named as the C library's
// converters name it ("ISO8859-5", "KOI8-R", "CP1251"), or nothing when they know no such set.
std::optional<std::array<char32_t, 256>> CharsetToUnicode(const std::string& Name);

// The ANSI code of a Unicode character, or -1 when the ANSI page has none.
int UnicodeToAnsiChar(char32_t Character);

// One Unicode character as UTF-8.
std::string Utf8Of(char32_t Character);

// The Unicode characters of a UTF-8 text; a malformed byte stands for itself.
std::u32string Utf32Of(const std::string& Text);
