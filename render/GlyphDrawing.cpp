/*
 * Draws a glyph row by row, widening each row of codes once and drawing it Scale times; at Scale 1
 * the glyph's own codes are used without a copy.
 */
#include "render/GlyphDrawing.h"

#include <algorithm>
#include <vector>

void DrawGlyph(TCanvas& Canvas, const TLetter& Letter, int Left, int Top, const TPalette& Palette,
               int Scale) {
    // Rows below the surface are not visited.
    const int Rows = std::min<int>(Letter.Height, (Canvas.Height() - Top + Scale - 1) / Scale);
    std::vector<std::uint8_t> Wide(Scale == 1 ? 0 : std::size_t(Letter.Width) * Scale);
    // Rows was rounded up to keep a partly visible row: 5 pixels left at Scale 4 give 2.
    for (int Row = 0; Row < Rows; ++Row) {
        const std::uint8_t* Codes = Letter.RowCodes(Row);
        if (Scale != 1) {
            for (int Column = 0; Column < Letter.Width; ++Column)
                std::fill_n(Wide.begin() + Column * Scale, Scale, Codes[Column]);
            Codes = Wide.data();
        }
        for (int Line = 0; Line < Scale; ++Line)
            Canvas.DrawIndexedRow(Left, Top + Row * Scale + Line, Codes, Letter.Width * Scale,
                                  Palette);
    }
}
