#pragma once

// Effects a font designer applies to many glyphs at once: embolden, outline, shadow, soften into
// grey, one bit and tabular digits. Each acts on the glyphs of the slots it is given, and every
// rule reads the glyph as it was before the effect, so no cell sees another cell's new level. Ink
// is any level but empty; brightness goes empty, grey, silver, white.
//
// A glyph outside the slots keeps its cells and its width but takes the rows the font gains,
// empty; empty slots and glyphs of width 0 pass unchanged. An effect that would make a glyph wider
// than 255 columns, or the font taller than 254 rows, is refused whole and nothing changes.

#include "edit/EditHistory.h"
#include "font/FontRecord.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

enum class TEffectKind { Embolden, Outline, Shadow, Soften, OneBit, TabularDigits };

// The most a shadow falls right or down.
constexpr int LongestShadow = 8;

struct TEffect {
    TEffectKind Kind = TEffectKind::Embolden;
    // Embolden: each glyph keeps its width, and what passes its right edge is dropped.
    bool KeepWidths = false;
    // The code that outline, shadow and soften put into the cells they fill: grey.
    std::uint8_t Level = 2;
    // Outline: the neighbours through which a cell touches ink, 8 (the corners too) or 4.
    int Neighbours = 8;
    // Outline: the ink inside the outline is emptied.
    bool Hollow = false;
    // Shadow: how far right and down it falls, 0 to LongestShadow each.
    int DeltaX = 1;
    int DeltaY = 1;
    // One bit: the brightness levels (empty, grey, silver, white) that become white.
    std::array<bool, 4> Ink = {false, false, true, true};
};

// What an effect adds: columns left and right of each glyph it acts on, rows at the top and the
// bottom of the font. Tabular digits widen each digit by its own amount, and are not counted here.
struct TEffectGrowth {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};
TEffectGrowth GrowthOf(const TEffect& Effect);

// The rows the font's glyphs have once the effect is applied.
int RowsWithEffect(const Ttipofont1& Font, const TEffect& Effect);

// The slots whose glyphs the effect changes: those of Slots holding a glyph at least a pixel wide,
// and for tabular digits only the digits 0 to 9 among them.
std::bitset<GlyphSlots> SlotsActedOn(const Ttipofont1& Font, const TEffect& Effect,
                                     const std::bitset<GlyphSlots>& Slots);

// Why the effect cannot be applied to Slots of Font, in a sentence that names the slot (or the
// rows) and the limit; nothing when it can.
std::optional<std::string> EffectRefusal(const Ttipofont1& Font, const TEffect& Effect,
                                         const std::bitset<GlyphSlots>& Slots);

// What Slot holds once the effect is applied to Slots, for any slot of a font the effect does not
// refuse.
TLetter SlotWithEffect(const Ttipofont1& Font, const TEffect& Effect,
                       const std::bitset<GlyphSlots>& Slots, int Slot);

// The font with the effect applied to Slots; raises EFontError with the refusal, before anything
// is made.
Ttipofont1 FontWithEffect(const Ttipofont1& Font, const TEffect& Effect,
                          const std::bitset<GlyphSlots>& Slots);

// Applies the effect to Slots of Font, which History edits, as changes of its open step: every
// glyph that changes and the font's fields. Raises EFontError with the refusal before anything
// changes.
void ApplyEffect(TEditHistory& History, const Ttipofont1& Font, const TEffect& Effect,
                 const std::bitset<GlyphSlots>& Slots);
