#pragma once

// Which glyph of a font of any kind goes to each of the 128 slots. A glyph's character (Unicode,
// as the font's own encoding gives it) is taken to code page 850, and code c goes to slot c + 1
// for codes 0 to 126. Codes 1 to 31 are code page 850's symbols (smiling face to down-pointing
// triangle), taken from those characters when the font has them and from the control characters
// of the same codes when it has only those; U+007F, the one code below 128 no slot holds, goes to
// slot 0, as FF_1's BDF places slot 0's glyph. Every other glyph is counted as left out.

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

class TSlotChooser {
public:
    // The glyph chosen for a slot: its place in the font (a reader's own number) and character.
    struct TChoice {
        std::uint32_t Glyph = 0;
        char32_t Character = 0;
        int Rank = 0;
    };

    // Offers the font's glyph of Character; the first glyph of the best character for a slot
    // stays.
    void Offer(char32_t Character, std::uint32_t Glyph);
    // Counts a glyph that has no character, and one whose code the font's encoding does not say.
    void OfferUncoded() { ++Uncoded; }

    const std::optional<TChoice>& Chosen(int Slot) const { return Choices[Slot]; }
    // What was not chosen, a sentence each.
    std::vector<std::string> LeftOut() const;

private:
    std::array<std::optional<TChoice>, GlyphSlots> Choices;
    long long PastCodes = 0;
    char32_t LowestPast = 0;
    char32_t HighestPast = 0;
    long long Uncoded = 0;
    long long Repeated = 0;
};

// "U+00A0".
std::string CharacterName(char32_t Character);
// "1,234 glyphs".
std::string CountOf(long long Count, const std::string& Noun);
