/*
 * Carries out whole-glyph edits through the edit history, so that glyphs and the header fields
 * describing them change together. Each edit adjusts a copy of the font's fields, passes the new
 * glyphs to SetLetter and then the copy to SetFields. Font must be the font History edits, as it
 * is read while the history writes to it. Nothing here closes the step, so the caller's EndStep
 * settles what one undo takes back.
 */
#include "edit/FontChanges.h"

#include "font/GlyphInk.h"

#include <algorithm>

void PutGlyph(TEditHistory& History, const Ttipofont1& Font, int Slot, TLetter Letter) {
    TFontFields Fields = FieldsOf(Font);
    // Must come before Letter is moved into the history.
    PlaceInFields(Fields, Slot, Letter);
    History.SetLetter(Slot, std::move(Letter));
    History.SetFields(Fields);
}

void PutGlyphs(TEditHistory& History, const Ttipofont1& Font, const std::vector<int>& Slots,
               const std::function<TLetter(int Slot)>& Make) {
    // Each glyph is in the font before Make runs for the next slot, so a Make that reads the font
    // sees the earlier ones.
    for (const int Slot : Slots)
        PutGlyph(History, Font, Slot, Make(Slot));
}

void SetGlyphHeight(TEditHistory& History, const Ttipofont1& Font, int Rows, TRowEdge Edge) {
    TFontFields Fields = FieldsOf(Font);
    // The field holds one more than the rows: 16 rows store 17, and more than 254 would not fit
    // the byte.
    Fields.Height = static_cast<std::uint8_t>(Rows + 1);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Font.Letters[Slot].Present)
            History.SetLetter(Slot, WithHeight(Font.Letters[Slot], Rows, Edge));
    History.SetFields(Fields);
}

std::bitset<GlyphSlots> SlotsToImport(const Ttipofont1& Font, const Ttipofont1& Other,
                                      const TGlyphImport& Import) {
    std::bitset<GlyphSlots> Slots;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        // Holds for picked slots too, so an import never empties a slot.
        if (!Other.Letters[Slot].Present)
            continue;
        switch (Import.Choice) {
        case TImportChoice::All:
            Slots[Slot] = true;
            break;
        case TImportChoice::Missing:
            Slots[Slot] = !Font.Letters[Slot].Present;
            break;
        case TImportChoice::Picked:
            Slots[Slot] = Import.Picked[Slot];
            break;
        }
    }
    return Slots;
}

namespace {

// The glyph of another font as an import puts it into a font of Rows rows, whose base line has
// BaseLine rows below it; OtherBaseLine is the other font's.
TLetter ImportedRows(const TLetter& Letter, int Rows, TImportRows Placing, int BaseLine,
                     int OtherBaseLine) {
    switch (Placing) {
    case TImportRows::Bottom:
        break;
    case TImportRows::Top:
        return WithHeight(Letter, Rows, TRowEdge::Top);
    // From 16 rows with 4 below the base line to 20 with 5 below, the start is 12 - 15 = -3, so
    // row 11 lands on row 14.
    case TImportRows::BaseLine:
        // The row above the other font's base line comes to stand on this one's.
        return WithRowsFrom(Letter, Rows, (Letter.Height - OtherBaseLine) - (Rows - BaseLine));
    }
    return WithHeight(Letter, Rows, TRowEdge::Bottom);
}

} // namespace

void ImportGlyphs(TEditHistory& History, const Ttipofont1& Font, const Ttipofont1& Other,
                  const TGlyphImport& Import) {
    const std::bitset<GlyphSlots> Slots = SlotsToImport(Font, Other, Import);
    const int Rows = RowsOf(Font);
    // Measured before the loop, because SetLetter changes Font at once and an imported "H" could
    // move the base line for later slots.
    const int BaseLine = RowsBelowBaseLine(Font).value_or(0);
    const int OtherBaseLine = RowsBelowBaseLine(Other).value_or(0);
    TFontFields Fields = FieldsOf(Font);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        if (!Slots[Slot])
            continue;
        TLetter Letter =
            ImportedRows(Other.Letters[Slot], Rows, Import.Rows, BaseLine, OtherBaseLine);
        PlaceInFields(Fields, Slot, Letter);
        History.SetLetter(Slot, std::move(Letter));
    }
    History.SetFields(Fields);
}

bool Consistent(const Ttipofont1& Font) {
    const int Rows = RowsOf(Font);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        // A present glyph of width 0 fails here, while MaxWidth may exceed the widest glyph.
        if (Letter.Data.size() != std::size_t{Letter.Width} * Letter.Height ||
            Letter.Present != (Font.Widths[Slot] != 0) ||
            Font.Widths[Slot] != (Letter.Present ? Letter.Width : 0) ||
            Letter.Width > Font.MaxWidth)
            return false;
        if (Letter.Present ? Letter.Height != Rows : Letter.Height != 0)
            return false;
        if (std::any_of(Letter.Data.begin(), Letter.Data.end(),
                        [](std::uint8_t Code) { return Code > 3; }))
            return false;
    }
    return true;
}
