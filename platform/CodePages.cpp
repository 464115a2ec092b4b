#include "platform/CodePages.h"

#include <array>
#include <cstring>
#include <iconv.h>
#include <unordered_map>

namespace {

constexpr std::uint8_t NoEquivalent = '?';

// Each page's 256 codes as Unicode, read from the C library's converters. A code the page leaves
// undefined stands for the Unicode character of the same value, as on Windows; a page the
// converters do not know gives nothing.
std::optional<std::array<char32_t, 256>> PageToUnicodeIfKnown(const char* PageName) {
    std::array<char32_t, 256> Table{};
    iconv_t Converter = iconv_open("UTF-32LE", PageName);
    if (Converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    for (unsigned Code = 0; Code < 256; ++Code) {
        char In = static_cast<char>(Code);
        std::uint8_t Out[4] = {};
        char* InPointer = &In;
        char* OutPointer = reinterpret_cast<char*>(Out);
        std::size_t InLeft = 1;
        std::size_t OutLeft = sizeof Out;
        iconv(Converter, nullptr, nullptr, nullptr, nullptr);
        const bool Converted = iconv(Converter, &InPointer, &InLeft, &OutPointer, &OutLeft) == 0;
        Table[Code] = Converted ? char32_t(Out[0] | Out[1] << 8 | Out[2] << 16 | Out[3] << 24)
                                : char32_t(Code);
    }
    iconv_close(Converter);
    return Table;
}

// The system's own pages, which every C library's converters know; identity if one did not.
std::array<char32_t, 256> PageToUnicode(const char* PageName) {
    if (const auto Table = PageToUnicodeIfKnown(PageName))
        return *Table;
    std::array<char32_t, 256> Identity{};
    for (unsigned Code = 0; Code < 256; ++Code)
        Identity[Code] = Code;
    return Identity;
}

struct TCodePages {
    std::array<char32_t, 256> Ansi = PageToUnicode("CP1252");
    std::array<char32_t, 256> Oem = PageToUnicode("IBM850");
    std::unordered_map<char32_t, std::uint8_t> AnsiOf = Inverse(Ansi);
    std::unordered_map<char32_t, std::uint8_t> OemOf = Inverse(Oem);
    std::array<int, 256> AnsiToOem = Between(Ansi, OemOf);
    std::array<int, 256> OemToAnsi = Between(Oem, AnsiOf);

    static std::unordered_map<char32_t, std::uint8_t>
    Inverse(const std::array<char32_t, 256>& Page) {
        std::unordered_map<char32_t, std::uint8_t> Map;
        for (unsigned Code = 0; Code < 256; ++Code)
            Map.emplace(Page[Code], static_cast<std::uint8_t>(Code));
        return Map;
    }

    // Each code's character in the other page, -1 where it has none.
    static std::array<int, 256>
    Between(const std::array<char32_t, 256>& From,
            const std::unordered_map<char32_t, std::uint8_t>& ToCodeOf) {
        std::array<int, 256> Table{};
        for (unsigned Code = 0; Code < 256; ++Code) {
            const auto Found = ToCodeOf.find(From[Code]);
            Table[Code] = Found == ToCodeOf.end() ? -1 : Found->second;
        }
        return Table;
    }
};

const TCodePages& CodePages() {
    static const TCodePages Pages;
    return Pages;
}

} // namespace

void CharToOemA(const char* Source, char* Destination) {
    for (; *Source != '\0'; ++Source, ++Destination) {
        const int Oem = OemCodeOfAnsi(static_cast<std::uint8_t>(*Source));
        *Destination = static_cast<char>(Oem < 0 ? NoEquivalent : Oem);
    }
    *Destination = '\0';
}

int OemCodeOfAnsi(std::uint8_t Code) {
    return CodePages().AnsiToOem[Code];
}

std::uint8_t OemToAnsiChar(std::uint8_t Code) {
    const int Ansi = CodePages().OemToAnsi[Code];
    return static_cast<std::uint8_t>(Ansi < 0 ? NoEquivalent : Ansi);
}

char32_t AnsiCharToUnicode(std::uint8_t Code) {
    return CodePages().Ansi[Code];
}

char32_t OemCharToUnicode(std::uint8_t Code) {
    return CodePages().Oem[Code];
}

std::optional<std::array<char32_t, 256>> CharsetToUnicode(const std::string& Name) {
    return PageToUnicodeIfKnown(Name.c_str());
}

int UnicodeToAnsiChar(char32_t Character) {
    const auto& AnsiOf = CodePages().AnsiOf;
    const auto Found = AnsiOf.find(Character);
    return Found == AnsiOf.end() ? -1 : Found->second;
}

std::string Utf8Of(char32_t Character) {
    std::string Bytes;
    if (Character < 0x80) {
        Bytes += static_cast<char>(Character);
    } else if (Character < 0x800) {
        Bytes += static_cast<char>(0xC0 | Character >> 6);
        Bytes += static_cast<char>(0x80 | (Character & 0x3F));
    } else if (Character < 0x10000) {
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

std::u32string Utf32Of(const std::string& Text) {
    std::u32string Characters;
    for (std::size_t Index = 0; Index < Text.size();) {
        const auto Lead = static_cast<std::uint8_t>(Text[Index]);
        const int Length = Lead < 0x80       ? 1
                           : Lead >> 5 == 6  ? 2
                           : Lead >> 4 == 14 ? 3
                           : Lead >> 3 == 30 ? 4
                                             : 0;
        char32_t Character = Length == 1 ? Lead : Lead & (0x7F >> Length);
        bool Valid = Length > 0 && Index + Length <= Text.size();
        for (int Next = 1; Valid && Next < Length; ++Next) {
            const auto Byte = static_cast<std::uint8_t>(Text[Index + Next]);
            Valid = Byte >> 6 == 2;
            Character = Character << 6 | (Byte & 0x3F);
        }
        Characters.push_back(Valid ? Character : Lead);
        Index += Valid ? Length : 1;
    }
    return Characters;
}
