/*
 * Builds a loaded font of 128 absent glyphs, its Height one above Rows.
 */
#include "font/FontFile.h"

Ttipofont1 EmptyFont(int Rows) {
    Ttipofont1 Font;
    Font.Height = static_cast<std::uint8_t>(Rows + 1);
    Font.Loaded = true;
    Font.GlyphCount = GlyphSlots;
    Font.NominalSize = 8;
    Font.CodesPerGlyph = 8;
    return Font;
}
