/*
 * Checks the conversions between Windows-1252, code page 850 and Unicode. A table takes single
 * characters through every direction, and a loop compares all 256 codes of both pages with the C
 * library's converters. The remaining tests fix what each function gives for a character the other
 * side lacks, which is "?" from some and -1 from others, and how strings are converted.
 */
#include "platform/CodePages.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

struct TCodeCase {
    const char* Name;
    std::uint8_t Ansi;
    std::uint8_t Oem;
    char32_t Character;
};

// Windows-1252 to code page 850, and the character both codes stand for.
const TCodeCase CodeCases[] = {
    {"CapitalA", 65, 65, U'A'},
    {"Ampersand", 38, 38, U'&'},
    {"Tilde", 126, 126, U'~'},
    {"SmallEAcute", 0xE9, 130, U'\u00E9'},
    {"CapitalCCedilla", 0xC7, 128, U'\u00C7'},
    {"NoBreakSpace", 0xA0, 255, U'\u00A0'},
    {"SmallYDiaeresis", 0xFF, 152, U'\u00FF'},
    {"PoundSign", 0xA3, 156, U'\u00A3'},
};

class CodePageCase : public ::testing::TestWithParam<TCodeCase> {};

// Each case must agree in all directions: ANSI 0xE9 gives OEM 130, 130 gives 0xE9 back, and both
// give U+00E9. The code 255 shows why the pages must not be mixed up: it is "ÿ" in ANSI but the
// no-break space in OEM.
TEST_P(CodePageCase, ConvertsBetweenThePages) {
    const TCodeCase& Case = GetParam();
    EXPECT_EQ(OemCodeOfAnsi(Case.Ansi), Case.Oem);
    EXPECT_EQ(OemToAnsiChar(Case.Oem), Case.Ansi);
    EXPECT_EQ(AnsiCharToUnicode(Case.Ansi), Case.Character);
    EXPECT_EQ(OemCharToUnicode(Case.Oem), Case.Character);
    EXPECT_EQ(UnicodeToAnsiChar(Case.Character), Case.Ansi);
}

INSTANTIATE_TEST_SUITE_P(Characters, CodePageCase, ::testing::ValuesIn(CodeCases), CaseName);

TEST(CodePages, CharactersWithoutAnOemEquivalentBecomeQuestionMarks) {
    for (const std::uint8_t Ansi : {0x80 /* euro */, 0x8C /* OE */, 0x99 /* trade mark */, 0x81}) {
        const char Text[2] = {static_cast<char>(Ansi), '\0'};
        // Room for one converted byte and the terminator, as a character stays one byte long.
        char Converted[2] = {};
        CharToOemA(Text, Converted);
        EXPECT_EQ(Converted[0], '?') << int(Ansi);
        EXPECT_EQ(OemCodeOfAnsi(Ansi), -1) << int(Ansi);
    }
}

// Where CharToOemA writes '?' for "none", OemCodeOfAnsi says -1, and a real '?' stays itself.
TEST(CodePages, OemCodeOfAnsiTellsNoneFromAQuestionMark) {
    EXPECT_EQ(OemCodeOfAnsi(0x80), -1);
    EXPECT_EQ(OemCodeOfAnsi('?'), '?');
    EXPECT_EQ(OemCodeOfAnsi('A'), 'A');
    EXPECT_EQ(OemCodeOfAnsi(0xE9), 0x82);
}

TEST(CodePages, OemGraphicsHaveTheirOwnCharacters) {
    EXPECT_EQ(OemCharToUnicode(0xB0), U'\u2591');
    EXPECT_EQ(OemCharToUnicode(0xC9), U'\u2554');
    // A shade block exists only in the OEM page, so the way to ANSI ends in "?" and cannot be
    // reversed.
    EXPECT_EQ(OemToAnsiChar(0xB0), '?');
}

// The system's two pages are those of the C library's converters, code for code.
TEST(CodePages, EveryCodeIsTheCharacterTheConvertersGive) {
    const auto Ansi = CharsetToUnicode("CP1252");
    const auto Oem = CharsetToUnicode("IBM850");
    // Stops the test before either table is dereferenced if the C library lacks a converter.
    ASSERT_TRUE(Ansi && Oem);
    // The counter is wider than a byte, as a std::uint8_t would wrap from 255 to 0 and the loop
    // would not end.
    for (unsigned Code = 0; Code < 256; ++Code) {
        EXPECT_EQ(AnsiCharToUnicode(static_cast<std::uint8_t>(Code)), (*Ansi)[Code]) << Code;
        EXPECT_EQ(OemCharToUnicode(static_cast<std::uint8_t>(Code)), (*Oem)[Code]) << Code;
    }
}

TEST(CodePages, UndefinedAnsiCodesKeepTheirValue) {
    EXPECT_EQ(AnsiCharToUnicode(0x81), U'\u0081');
    EXPECT_EQ(UnicodeToAnsiChar(U'\u0081'), 0x81);
    // A character outside the page gives -1, which no ANSI code can be mistaken for.
    EXPECT_EQ(UnicodeToAnsiChar(U'\u4E2D'), -1);
}

TEST(CodePages, CharToOemAConvertsAStringInPlace) {
    char Buffer[] = "A\xE9\x80z";
    // Source and destination may be the same because each byte becomes one byte: 0xE9 turns into
    // 0x82, 0x80 into "?", and the letters stay.
    CharToOemA(Buffer, Buffer);
    EXPECT_EQ(std::string(Buffer), std::string("A\x82?z"));
}

TEST(CodePages, CharToOemAConvertsIntoAnotherBuffer) {
    const char Source[] = "\xC7";
    // Filled with "x" so that a missing terminator would show as extra characters in the string
    // read back.
    char Destination[4] = {'x', 'x', 'x', 'x'};
    CharToOemA(Source, Destination);
    EXPECT_EQ(std::string(Destination), std::string("\x80"));
}

} // namespace
