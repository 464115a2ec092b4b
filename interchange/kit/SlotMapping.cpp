/*
 * Turns characters into slots and back through one table of symbols, and decides which glyph of a
 * font fills each slot. A reader offers its glyphs one by one to TSlotChooser, which asks
 * SlotOfGlyphCharacter for the slot and either records the choice or counts the glyph under a
 * reason. Once all are offered, LeftOut turns those counts into sentences, using the naming and
 * counting helpers at the end. The order of offers matters, since an earlier glyph keeps its slot.
 */
#include "interchange/kit/SlotMapping.h"

#include "platform/CodePages.h"

#include <algorithm>
#include <cstdio>

namespace {

// Code page 850's symbols for codes 1 to 31, where its control characters are drawn.
constexpr std::array<char32_t, 32> SymbolOfCode = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// The DEC special graphics that X11's fonts hold at codes 1 to 31 for xterm's line drawing.
constexpr std::array<char32_t, 32> LineDrawingAt = {
    0,      0x25C6, 0x2592, 0x2409, 0x240C, 0x240D, 0x240A, 0x00B0, 0x00B1, 0x2424, 0x240B,
    0x2518, 0x2510, 0x250C, 0x2514, 0x253C, 0x23BA, 0x23BB, 0x2500, 0x23BC, 0x23BD, 0x251C,
    0x2524, 0x2534, 0x252C, 0x2502, 0x2264, 0x2265, 0x03C0, 0x2260, 0x00A3, 0x00B7};

constexpr char32_t Delete = 0x7F;
// Slot 0 is set aside for U+007F, so the 128 slots leave room for codes 0 to 126.
constexpr int LastCode = GlyphSlots - 2;

bool IsControl(char32_t Character) {
    return Character < 0x20 || Character == Delete;
}

} // namespace

const char* const SlotMappingText =
    "Each glyph's character goes through code page 850: code c to slot c + 1 for codes 0 to 126, "
    "U+007F to slot 0. Slots 2 to 32 hold code page 850's symbols (\u263A to \u25BC), from those "
    "characters, or from codes 1 to 31 of a font whose encoding is an IBM PC code page; codes 1 "
    "to 31 of an ISO 8859 or ISO 10646 font are control characters, and the DEC special graphics "
    "X11's fonts draw there are not in code page 850 below code 127, so both are left out.";

// The tests run from special to general: U+007F, then the control characters, then the codes that
// are their own characters, and last a search of the symbols.
int SlotOfGlyphCharacter(char32_t Character) {
    if (Character == Delete)
        return 0;
    // Refused here because the next test would accept them, and a control character would land in
    // the slot of a symbol. U+0000 is let through and goes to slot 1.
    if (Character >= 1 && Character < SymbolOfCode.size())
        return -1;
    if (Character <= static_cast<char32_t>(LastCode))
        return SlotOfCode(static_cast<int>(Character));
    // The search skips entry 0, which is no symbol. An entry's index is its code, so U+263A, found
    // at index 1, goes to slot 2.
    const auto Symbol = std::find(SymbolOfCode.begin() + 1, SymbolOfCode.end(), Character);
    return Symbol == SymbolOfCode.end()
               ? -1
               : SlotOfCode(static_cast<int>(Symbol - SymbolOfCode.begin()));
}

// The inverse of SlotOfGlyphCharacter: slot 2 has code 1 and gives U+263A, which maps back to slot
// 2.
char32_t CharacterOfSlot(int Slot) {
    if (Slot == 0)
        return Delete;
    const int Code = CodeOfSlot(Slot);
    return Code >= 1 && Code < static_cast<int>(SymbolOfCode.size()) ? SymbolOfCode[Code]
                                                                     : char32_t(Code);
}

// The mask keeps the index inside the table for any Code, but a code outside 1 to 31 wraps round
// to an unrelated entry: 33 reads entry 1.
char32_t SymbolOfControlCode(int Code) {
    return SymbolOfCode[static_cast<std::size_t>(Code) & 31];
}

char32_t LineDrawingOfCode(int Code) {
    return LineDrawingAt[static_cast<std::size_t>(Code) & 31];
}

void TSlotChooser::TRange::Add(char32_t Character) {
    // The first character must replace the initial 0, which would otherwise stay the lowest for
    // good. Highest needs no such case, as 0 is below every character.
    Lowest = Count == 0 ? Character : std::min(Lowest, Character);
    Highest = std::max(Highest, Character);
    ++Count;
}

void TSlotChooser::Offer(char32_t Character, std::uint32_t Glyph) {
    const int Slot = SlotOfGlyphCharacter(Character);
    // No slot means either a control character 1 to 31 or something past code 126 that is not a
    // symbol, so comparing with the table's size tells the two apart.
    if (Slot < 0) {
        (Character < SymbolOfCode.size() ? Controls : Past).Add(Character);
        return;
    }
    // Only a filled slot counts as a repeat, so a glyph is either chosen or counted once, never
    // both.
    if (Choices[Slot]) {
        ++Repeated;
        return;
    }
    Choices[Slot] = TChoice{Glyph, Character};
}

// Characters without a slot are kept in a string of their own instead of going through Offer,
// which would count them in Past and lose them in a range. LeftOut can then show each one.
void TSlotChooser::OfferLineDrawing(int Code, std::uint32_t Glyph) {
    const char32_t Character = LineDrawingOfCode(Code);
    if (SlotOfGlyphCharacter(Character) >= 0)
        Offer(Character, Glyph);
    else
        LineDrawing += Character;
}

// A reason that counted nothing adds no sentence, so an empty result means that every glyph
// offered was chosen.
std::vector<std::string> TSlotChooser::LeftOut() const {
    std::vector<std::string> Sentences;
    if (Past.Count > 0)
        Sentences.push_back(CountOf(Past.Count, "glyph") + " of characters past code 126 (" +
                            CharacterName(Past.Lowest) + " to " + CharacterName(Past.Highest) +
                            ")");
    if (!LineDrawing.empty()) {
        std::string Shown;
        for (const char32_t Character : LineDrawing)
            Shown += (Shown.empty() ? "" : " ") + Utf8Of(Character);
        Sentences.push_back(CountOf(static_cast<long long>(LineDrawing.size()), "glyph") +
                            " of the DEC special graphics X11's fonts draw at codes 1 to 31 (" +
                            Shown + "), which code page 850 has none of below code 127");
    }
    if (Controls.Count > 0)
        Sentences.push_back(CountOf(Controls.Count, "glyph") + " of control characters (" +
                            CharacterName(Controls.Lowest) + " to " +
                            CharacterName(Controls.Highest) +
                            "), which in the font's encoding are not the symbols slots 2 to 32 "
                            "hold (code page 850's \u263A to \u25BC)");
    if (Uncoded > 0)
        Sentences.push_back(CountOf(Uncoded, "glyph") + " without a character");
    if (Repeated > 0)
        Sentences.push_back(CountOf(Repeated, "glyph") +
                            " for a slot another glyph holds (a character given twice)");
    return Sentences;
}

std::string CharacterName(char32_t Character) {
    // Room for the longest name: "U+", eight hexadecimal digits and the closing zero take 11
    // bytes.
    char Name[16];
    std::snprintf(Name, sizeof Name, "U+%04X", static_cast<unsigned>(Character));
    return Name;
}

std::string SlotName(int Slot) {
    const char32_t Character = CharacterOfSlot(Slot);
    return (IsControl(Character) ? CharacterName(Character) : Utf8Of(Character)) + " (slot " +
           std::to_string(Slot) + ")";
}

std::string CountOf(long long Count, const std::string& Noun) {
    const std::string Digits = std::to_string(Count);
    std::string Grouped;
    for (std::size_t Index = 0; Index < Digits.size(); ++Index) {
        // A comma goes before a digit when the digits left, itself included, make whole groups of
        // three: in 1234 that is at index 1, with three left. Index 0 is excepted so that 123 does
        // not start with a comma. Count must not be negative, since a minus sign would be taken
        // for a digit.
        if (Index > 0 && (Digits.size() - Index) % 3 == 0)
            Grouped += ',';
        Grouped += Digits[Index];
    }
    return Grouped + " " + Noun + (Count == 1 ? "" : "s");
}
