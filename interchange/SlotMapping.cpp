/*
 * Decides which glyph of a font fills each slot when several characters compete for it. A reader
 * offers its glyphs one by one to TSlotChooser, which asks PlaceOf for the slot and rank of each
 * character and keeps the best so far. Glyphs passed over are only counted, so LeftOut gives its
 * full account once all have been offered. CharacterOfSlot goes the other way, from slot to
 * character.
 */
#include "interchange/SlotMapping.h"

#include <cstdio>

namespace {

// Code page 850's symbols for codes 1 to 31, where its control characters are drawn.
constexpr std::array<char32_t, 32> SymbolOfCode = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr char32_t Delete = 0x7F;
constexpr int LastCode = GlyphSlots - 2;

// A symbol ranks above the control character of its code.
constexpr int SymbolRank = 2;
constexpr int ControlRank = 1;

struct TPlace {
    int Slot = -1;
    int Rank = 0;
};

// A default place, with slot -1, means that no slot holds the character. The rank matters only
// where two characters share a slot: U+0003 and U+2665 both go to slot 4, with ranks 1 and 2.
TPlace PlaceOf(char32_t Character) {
    if (Character == Delete)
        return {0, SymbolRank};
    if (Character <= static_cast<char32_t>(LastCode))
        return {SlotOfCode(static_cast<int>(Character)),
                Character >= 1 && Character < SymbolOfCode.size() ? ControlRank : SymbolRank};
    // Starts at 1 because entry 0 only fills the table's first place.
    for (int Code = 1; Code < static_cast<int>(SymbolOfCode.size()); ++Code)
        if (SymbolOfCode[Code] == Character)
            return {SlotOfCode(Code), SymbolRank};
    return {};
}

} // namespace

const char* const SlotMappingText =
    "Each glyph's character goes through code page 850: code c to slot c + 1 for codes 0 to 126, "
    "the symbols of codes 1 to 31 from their own characters (\u263A to \u25BC), U+007F to slot 0.";

int SlotOfGlyphCharacter(char32_t Character) {
    return PlaceOf(Character).Slot;
}

// The result leads back to the same slot through SlotOfGlyphCharacter. The reverse does not hold
// for control characters: U+0003 goes to slot 4, which gives U+2665.
char32_t CharacterOfSlot(int Slot) {
    // Slot 0 has no code of its own, so it is answered before CodeOfSlot is asked.
    if (Slot == 0)
        return Delete;
    const int Code = CodeOfSlot(Slot);
    return Code >= 1 && Code < static_cast<int>(SymbolOfCode.size()) ? SymbolOfCode[Code]
                                                                     : char32_t(Code);
}

void TSlotChooser::Offer(char32_t Character, std::uint32_t Glyph) {
    const TPlace Place = PlaceOf(Character);
    if (Place.Slot < 0) {
        // The first such character sets the lower bound, since the initial 0 would win every
        // comparison; PastCodes must therefore be raised afterwards.
        LowestPast = PastCodes == 0 ? Character : std::min(LowestPast, Character);
        HighestPast = std::max(HighestPast, Character);
        ++PastCodes;
        return;
    }
    std::optional<TChoice>& Choice = Choices[Place.Slot];
    // On equal ranks the earlier glyph stays, so the order of offers decides between duplicates.
    if (Choice && Choice->Rank >= Place.Rank) {
        ++Repeated;
        return;
    }
    // The glyph being replaced is now the one left out, so each contest adds one to the count
    // whichever glyph wins.
    if (Choice)
        ++Repeated;
    Choice = TChoice{Glyph, Character, Place.Rank};
}

std::vector<std::string> TSlotChooser::LeftOut() const {
    std::vector<std::string> Sentences;
    if (PastCodes > 0)
        Sentences.push_back(CountOf(PastCodes, "glyph") + " of characters past code 126 (" +
                            CharacterName(LowestPast) + " to " + CharacterName(HighestPast) + ")");
    if (Uncoded > 0)
        Sentences.push_back(CountOf(Uncoded, "glyph") + " without a character");
    if (Repeated > 0)
        Sentences.push_back(CountOf(Repeated, "glyph") +
                            " for a slot another glyph holds (a control character beside its "
                            "symbol, or a character given twice)");
    return Sentences;
}

// Pads to four digits and lets longer values grow: U+00A0, but U+1F600.
std::string CharacterName(char32_t Character) {
    char Name[16];
    std::snprintf(Name, sizeof Name, "U+%04X", static_cast<unsigned>(Character));
    return Name;
}

std::string CountOf(long long Count, const std::string& Noun) {
    const std::string Digits = std::to_string(Count);
    std::string Grouped;
    for (std::size_t Index = 0; Index < Digits.size(); ++Index) {
        // A comma goes wherever a multiple of three digits remains, except at the front: 1234567
        // becomes 1,234,567 and 123 stays as it is.
        if (Index > 0 && (Digits.size() - Index) % 3 == 0)
            Grouped += ',';
        Grouped += Digits[Index];
    }
    return Grouped + " " + Noun + (Count == 1 ? "" : "s");
}
