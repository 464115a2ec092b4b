#pragma once

// Changes to the edited font that keep it consistent, made through its edit history: every slot's
// codes number its width times its height, the widths table and the presence agree, every glyph has
// the font's height, and the widest glyph is never wider than MaxWidth, so overview cells never
// overlap and the font saves as it stands.

#include "edit/EditHistory.h"
#include "edit/GlyphShapes.h"

#include <bitset>
#include <functional>
#include <vector>

// Puts Letter into Slot (an absent one empties it), with the widths table and MaxWidth following.
void PutGlyph(TEditHistory& History, const Ttipofont1& Font, int Slot, TLetter Letter);

// Puts into each of Slots, in their order, the glyph Make makes for it, as PutGlyph does.
void PutGlyphs(TEditHistory& History, const Ttipofont1& Font, const std::vector<int>& Slots,
               const std::function<TLetter(int Slot)>& Make);

// Makes the font's glyphs Rows high, rows added or removed at Edge of every glyph.
void SetGlyphHeight(TEditHistory& History, const Ttipofont1& Font, int Rows, TRowEdge Edge);

// Which of another font's glyphs an import copies.
enum class TImportChoice { All, Missing, Picked };

// Where an import puts the rows of another font's glyphs: padded or cut at the bottom or at the
// top when that font is of another height, or moved up or down onto the font's base line (rows
// padded or cut at both ends), whatever the heights. A font's base line lies below the lowest
// inked row of its "H"; a font without one stands on its bottom row.
enum class TImportRows { Bottom, Top, BaseLine };

struct TGlyphImport {
    TImportChoice Choice = TImportChoice::All;
    // The slots copied when Choice is Picked.
    std::bitset<GlyphSlots> Picked;
    TImportRows Rows = TImportRows::Bottom;
};

// The slots of Other that an import copies into Font.
std::bitset<GlyphSlots> SlotsToImport(const Ttipofont1& Font, const Ttipofont1& Other,
                                      const TGlyphImport& Import);

// Copies glyphs of Other into Font, each made the font's height.
void ImportGlyphs(TEditHistory& History, const Ttipofont1& Font, const Ttipofont1& Other,
                  const TGlyphImport& Import);

// True when Font is consistent, as every change here leaves it.
bool Consistent(const Ttipofont1& Font);
