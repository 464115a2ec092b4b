#pragma once

// Which glyph of a font of any kind goes to each of the 128 slots. A glyph's character (Unicode,
// as the font's own encoding gives it) is taken to code page 850, and code c goes to slot c + 1
// for codes 0 to 126. Slots 2 to 32 hold code page 850's symbols of codes 1 to 31 (smiling face
// to down-pointing triangle), which only a font whose encoding gives those symbols fills: codes 1
// to 31 of an ISO 8859 or ISO 10646 font are control characters, and what X11's fonts draw there
// is the DEC special graphics, which code page 850 has none of below code 127. U+007F, the one
// code below 128 no slot holds, goes to slot 0, as FF_1's BDF places slot 0's glyph. Every other
// glyph is counted as left out, with the reason.

#include "font/FontRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the mapping reads for the user.
extern const char* const SlotMappingText;

// The slot of a character, or -1 when none holds it.
int SlotOfGlyphCharacter(char32_t Character);

// The character each slot stands for: code page 850's character of its code (its symbol for codes
// 1 to 31), U+007F for slot 0.
char32_t CharacterOfSlot(int Slot);

// Code page 850's symbol drawn for a control code 1 to 31, where an IBM PC code page has it.
char32_t SymbolOfControlCode(int Code);

// The DEC special graphics character X11's fonts draw at a code 1 to 31, as xterm draws them.
char32_t LineDrawingOfCode(int Code);

class TSlotChooser {
public:
    // The glyph chosen for a slot: its place in the font (a reader's own number) and character.
    struct TChoice {
        std::uint32_t Glyph = 0;
        char32_t Character = 0;
    };

    // Offers the font's glyph of Character; the first glyph offered for a slot stays.
    void Offer(char32_t Character, std::uint32_t Glyph);
    // Offers the glyph an X11 font holds at a code 1 to 31: the DEC special graphics character it
    // draws there.
    void OfferLineDrawing(int Code, std::uint32_t Glyph);
    // Counts a glyph that has no character, and one whose code the font's encoding does not say.
    void OfferUncoded() { ++Uncoded; }

    const std::optional<TChoice>& Chosen(int Slot) const { return Choices[Slot]; }
    // What was not chosen, a sentence each that says why.
    std::vector<std::string> LeftOut() const;

private:
    // Characters left out for one reason, with the lowest and highest of them.
    struct TRange {
        long long Count = 0;
        char32_t Lowest = 0;
        char32_t Highest = 0;

        void Add(char32_t Character);
    };

    std::array<std::optional<TChoice>, GlyphSlots> Choices;
    TRange Past;
    TRange Controls;
    std::u32string LineDrawing;
    long long Uncoded = 0;
    long long Repeated = 0;
};

// "U+00A0".
std::string CharacterName(char32_t Character);
// A slot's character as a sentence may show it: the character itself, or its U+ name where it is
// a control character, which a terminal would not show: "A (slot 66)", "U+007F (slot 0)".
std::string SlotName(int Slot);
// "1,234 glyphs".
std::string CountOf(long long Count, const std::string& Noun);
