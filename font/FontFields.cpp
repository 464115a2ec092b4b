/*
 * Copies a font's fields, without its glyphs, out and back.
 */
#include "font/FontFile.h"

TFontFields FieldsOf(const Ttipofont1& Font) {
    // The list is positional, so it must keep the order in which TFontFields declares its members.
    return {Font.Height,      Font.MaxWidth,      Font.Widths,     Font.Offsets,
            Font.NominalSize, Font.CodesPerGlyph, Font.GlyphCount, Font.Loaded};
}

void SetFieldsOf(Ttipofont1& Font, const TFontFields& Fields) {
    Font.Height = Fields.Height;
    Font.MaxWidth = Fields.MaxWidth;
    Font.Widths = Fields.Widths;
    Font.Offsets = Fields.Offsets;
    Font.NominalSize = Fields.NominalSize;
    Font.CodesPerGlyph = Fields.CodesPerGlyph;
    Font.GlyphCount = Fields.GlyphCount;
    Font.Loaded = Fields.Loaded;
}
