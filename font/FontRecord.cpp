/*
 * Builds empty fonts and places glyphs in them, keeping the width table and the widest glyph in
 * step with the slots.
 */
#include "font/FontRecord.h"

#include <algorithm>
#include <utility>

void PlaceInFields(TFontFields& Fields, int Slot, const TLetter& Letter) {
    Fields.Widths[Slot] = Letter.Present ? Letter.Width : 0;
    // The maximum only grows, so putting a narrower glyph in place of the widest one leaves it
    // high.
    Fields.MaxWidth = std::max(Fields.MaxWidth, Letter.Width);
}

void PlaceGlyph(Ttipofont1& Font, int Slot, TLetter Letter) {
    PlaceInFields(Font, Slot, Letter);
    Font.Letters[Slot] = std::move(Letter);
}

TFontFields EmptyFields(int Rows) {
    TFontFields Fields;
    Fields.Height = static_cast<std::uint8_t>(Rows + 1);
    Fields.Loaded = true;
    Fields.GlyphCount = GlyphSlots;
    Fields.NominalSize = 8;
    Fields.CodesPerGlyph = 8;
    return Fields;
}

Ttipofont1 EmptyFont(int Rows) {
    Ttipofont1 Font;
    SetFieldsOf(Font, EmptyFields(Rows));
    return Font;
}
