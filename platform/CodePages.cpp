/*
 * Converts single characters between two fixed 256-entry pages and Unicode, and whole texts
 * between UTF-8 and UTF-32. The pages map codes to characters; the tables between them are worked
 * out at compile time by searching one page for each character of the other, so a conversion at
 * run time is one lookup. Other character sets are read through iconv into a table of the same
 * shape. A missing character is -1 inside the tables, and each caller-facing function either
 * passes that on or puts a question mark.
 */
#include "platform/CodePages.h"

#include <array>
#include <cstring>
#include <iconv.h>

namespace {

constexpr std::uint8_t NoEquivalent = '?';

using TPage = std::array<char32_t, 256>;

// A page whose codes below 128 are ASCII, from the characters of its codes 128 to 255.
constexpr TPage AsciiAnd(const std::array<char32_t, 128>& High) {
    TPage Page{};
    for (unsigned Code = 0; Code < 256; ++Code)
        Page[Code] = Code < 128 ? Code : High[Code - 128];
    return Page;
}

// The two pages as Windows and the C library's converters have them (the tests compare every code
// with the converters). The five codes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90 and
// 0x9D) stand for the Unicode character of the same value, as on Windows.
// clang-format off
constexpr TPage Ansi = AsciiAnd({
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
});

constexpr TPage Oem = AsciiAnd({
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
});
// clang-format on

// The code of a character in a page, or -1 where the page has none.
constexpr int CodeIn(const TPage& Page, char32_t Character) {
    // The lowest code wins if a character stands in a page twice.
    for (unsigned Code = 0; Code < 256; ++Code)
        if (Page[Code] == Character)
            return static_cast<int>(Code);
    return -1;
}

// Each code's character in the other page, -1 where it has none.
constexpr std::array<int, 256> Between(const TPage& From, const TPage& To) {
    std::array<int, 256> Table{};
    for (unsigned Code = 0; Code < 256; ++Code)
        Table[Code] = CodeIn(To, From[Code]);
    return Table;
}

// For example, Ansi 0xE9 is U+00E9, which Oem has at 0x82, so entry 0xE9 is 0x82. Ansi 0x80 is
// U+20AC, which Oem lacks, so entry 0x80 is -1.
constexpr std::array<int, 256> AnsiToOem = Between(Ansi, Oem);
constexpr std::array<int, 256> OemToAnsi = Between(Oem, Ansi);

} // namespace

// One byte gives one byte, so Destination needs room for the length of Source and its closing
// zero. Source and Destination may be the same buffer, as each byte is read before its place is
// written.
void CharToOemA(const char* Source, char* Destination) {
    for (; *Source != '\0'; ++Source, ++Destination) {
        // The cast matters where char is signed: 0xE9 would otherwise be a negative number and not
        // a code.
        const int Oem = OemCodeOfAnsi(static_cast<std::uint8_t>(*Source));
        *Destination = static_cast<char>(Oem < 0 ? NoEquivalent : Oem);
    }
    *Destination = '\0';
}

// Gives -1 where there is no equivalent, so that a caller can tell this from a real question mark;
// CharToOemA makes the substitution itself.
int OemCodeOfAnsi(std::uint8_t Code) {
    return AnsiToOem[Code];
}

std::uint8_t OemToAnsiChar(std::uint8_t Code) {
    // Oem 0xB0 is U+2591, which Ansi lacks, so it comes out as a question mark.
    const int Code1252 = OemToAnsi[Code];
    return static_cast<std::uint8_t>(Code1252 < 0 ? NoEquivalent : Code1252);
}

char32_t AnsiCharToUnicode(std::uint8_t Code) {
    return Ansi[Code];
}

char32_t OemCharToUnicode(std::uint8_t Code) {
    return Oem[Code];
}

// Any other single-byte set comes from the C library's converters. A code the set leaves undefined
// stands for the Unicode character of the same value, as the system's own pages have it; a set the
// converters do not know gives nothing.
std::optional<std::array<char32_t, 256>> CharsetToUnicode(const std::string& Name) {
    std::array<char32_t, 256> Table{};
    // Naming the byte order keeps iconv from writing a byte order mark first, which would fill the
    // four bytes of Out in place of the character.
    iconv_t Converter = iconv_open("UTF-32LE", Name.c_str());
    if (Converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    for (unsigned Code = 0; Code < 256; ++Code) {
        char In = static_cast<char>(Code);
        std::uint8_t Out[4] = {};
        char* InPointer = &In;
        char* OutPointer = reinterpret_cast<char*>(Out);
        std::size_t InLeft = 1;
        std::size_t OutLeft = sizeof Out;
        // Returns the converter to its starting state, so that a code that failed or left a shift
        // behind cannot affect the next one.
        iconv(Converter, nullptr, nullptr, nullptr, nullptr);
        // Only 0 counts: iconv gives -1 for a code that is invalid or merely begins a longer
        // sequence, and a positive number for an inexact conversion. All of these fall back to the
        // code's own value.
        const bool Converted = iconv(Converter, &InPointer, &InLeft, &OutPointer, &OutLeft) == 0;
        // The bytes are put together lowest first, as UTF-32LE has them, so the result does not
        // depend on the machine's byte order.
        Table[Code] = Converted ? char32_t(Out[0] | Out[1] << 8 | Out[2] << 16 | Out[3] << 24)
                                : char32_t(Code);
    }
    iconv_close(Converter);
    return Table;
}

// Searches the page from its start and gives -1 for a character it lacks; 0 is a real answer, for
// the zero character.
int UnicodeToAnsiChar(char32_t Character) {
    return CodeIn(Ansi, Character);
}

std::string Utf8Of(char32_t Character) {
    std::string Bytes;
    // The limits are what 7, 11 and 16 bits can hold, for one, two and three bytes. The first
    // byte's high bits tell the length, and each later byte carries six bits under the mark 0x80.
    if (Character < 0x80) {
        Bytes += static_cast<char>(Character);
    } else if (Character < 0x800) {
        Bytes += static_cast<char>(0xC0 | Character >> 6);
        Bytes += static_cast<char>(0x80 | (Character & 0x3F));
    } else if (Character < 0x10000) {
        // U+20AC gives 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
        Bytes += static_cast<char>(0xE0 | Character >> 12);
        Bytes += static_cast<char>(0x80 | (Character >> 6 & 0x3F));
        Bytes += static_cast<char>(0x80 | (Character & 0x3F));
    } else {
        Bytes += static_cast<char>(0xF0 | Character >> 18);
        Bytes += static_cast<char>(0x80 | (Character >> 12 & 0x3F));
        Bytes += static_cast<char>(0x80 | (Character >> 6 & 0x3F));
        Bytes += static_cast<char>(0x80 | (Character & 0x3F));
    }
    return Bytes;
}

// Never fails: a byte that does not start a complete sequence becomes the character of its own
// value, and reading goes on at the very next byte. So E9 74 gives U+00E9 and then U+0074.
std::u32string Utf32Of(const std::string& Text) {
    std::u32string Characters;
    for (std::size_t Index = 0; Index < Text.size();) {
        const auto Lead = static_cast<std::uint8_t>(Text[Index]);
        // The length comes from the lead byte's high bits: 110 for two bytes, 1110 for three,
        // 11110 for four. A continuation byte in this place gets 0, which makes it invalid.
        const int Length = Lead < 0x80       ? 1
                           : Lead >> 5 == 6  ? 2
                           : Lead >> 4 == 14 ? 3
                           : Lead >> 3 == 30 ? 4
                                             : 0;
        // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        char32_t Character = Length == 1 ? Lead : Lead & (0x7F >> Length);
        // Tested before the loop, so that a sequence cut off by the end of the text is never read
        // past it.
        bool Valid = Length > 0 && Index + Length <= Text.size();
        for (int Next = 1; Valid && Next < Length; ++Next) {
            const auto Byte = static_cast<std::uint8_t>(Text[Index + Next]);
            Valid = Byte >> 6 == 2;
            // For E2 82 AC the value grows from 2 to 0x82 and then to 0x20AC.
            Character = Character << 6 | (Byte & 0x3F);
        }
        Characters.push_back(Valid ? Character : Lead);
        Index += Valid ? Length : 1;
    }
    return Characters;
}
