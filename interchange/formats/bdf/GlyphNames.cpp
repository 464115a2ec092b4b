/*
 * Turns a character's Unicode value into the name a font editor knows its glyph by. Printable
 * ASCII is looked up by position, the symbols by a search for their value, and whatever neither
 * table holds gets a name spelled from its hexadecimal value, so a caller gets a name for any
 * input. The tables are constants and the function keeps no state, so calls may come in any order.
 */
#include "interchange/formats/bdf/GlyphNames.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

// Codes 32 to 126.
constexpr std::array<const char*, 95> AsciiNames = {"space",       "exclam",
                                                    "quotedbl",    "numbersign",
                                                    "dollar",      "percent",
                                                    "ampersand",   "quotesingle",
                                                    "parenleft",   "parenright",
                                                    "asterisk",    "plus",
                                                    "comma",       "hyphen",
                                                    "period",      "slash",
                                                    "zero",        "one",
                                                    "two",         "three",
                                                    "four",        "five",
                                                    "six",         "seven",
                                                    "eight",       "nine",
                                                    "colon",       "semicolon",
                                                    "less",        "equal",
                                                    "greater",     "question",
                                                    "at",          "A",
                                                    "B",           "C",
                                                    "D",           "E",
                                                    "F",           "G",
                                                    "H",           "I",
                                                    "J",           "K",
                                                    "L",           "M",
                                                    "N",           "O",
                                                    "P",           "Q",
                                                    "R",           "S",
                                                    "T",           "U",
                                                    "V",           "W",
                                                    "X",           "Y",
                                                    "Z",           "bracketleft",
                                                    "backslash",   "bracketright",
                                                    "asciicircum", "underscore",
                                                    "grave",       "a",
                                                    "b",           "c",
                                                    "d",           "e",
                                                    "f",           "g",
                                                    "h",           "i",
                                                    "j",           "k",
                                                    "l",           "m",
                                                    "n",           "o",
                                                    "p",           "q",
                                                    "r",           "s",
                                                    "t",           "u",
                                                    "v",           "w",
                                                    "x",           "y",
                                                    "z",           "braceleft",
                                                    "bar",         "braceright",
                                                    "asciitilde"};

// Code page 850's symbols of codes 1 to 31.
constexpr std::pair<char32_t, const char*> SymbolNames[] = {
    {0x263A, "smileface"},   {0x263B, "invsmileface"},   {0x2665, "heart"},
    {0x2666, "diamond"},     {0x2663, "club"},           {0x2660, "spade"},
    {0x2022, "bullet"},      {0x25D8, "invbullet"},      {0x25CB, "circle"},
    {0x25D9, "invcircle"},   {0x2642, "male"},           {0x2640, "female"},
    {0x266A, "musicalnote"}, {0x266B, "musicalnotedbl"}, {0x263C, "sun"},
    {0x25BA, "triagrt"},     {0x25C4, "triaglf"},        {0x2195, "arrowupdn"},
    {0x203C, "exclamdbl"},   {0x00B6, "paragraph"},      {0x00A7, "section"},
    {0x25AC, "filledrect"},  {0x21A8, "arrowupdnbse"},   {0x2191, "arrowup"},
    {0x2193, "arrowdown"},   {0x2192, "arrowright"},     {0x2190, "arrowleft"},
    {0x221F, "orthogonal"},  {0x2194, "arrowboth"},      {0x25B2, "triagup"},
    {0x25BC, "triagdn"}};

} // namespace

// Expects the Unicode value and not the slot a glyph sits in: 0x263A gives smileface, while 1, the
// code page 850 slot of the same picture, matches neither table and gives uni0001.
std::string GlyphNameOf(char32_t Character) {
    // The bounds keep the index within the 95 entries: 32 gives index 0, space, 65 gives 33, A,
    // and 126 gives 94, asciitilde. The table has to stay in code order without gaps, since an
    // entry added or dropped would shift the names after it.
    if (Character >= 32 && Character <= 126)
        return AsciiNames[Character - 32];
    // The entries are compared one by one, so their order doesn't matter as long as no value
    // occurs twice. None of them lies between 32 and 126, so the test above hides no entry.
    for (const auto& [Symbol, Name] : SymbolNames)
        if (Symbol == Character)
            return Name;
    char Name[16];
    // %04X pads to at least four digits but cuts nothing off: 0xE9 becomes uni00E9 and 0x1F600
    // becomes uni1F600. A 32-bit value has at most eight digits, so the longest name takes 3 + 8
    // characters and the closing zero, 12 of the 16 bytes.
    std::snprintf(Name, sizeof Name, "uni%04X", static_cast<unsigned>(Character));
    // The returned string copies the characters, so it outlives the local array.
    return Name;
}
