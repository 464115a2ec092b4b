#include "render/GlyphDrawing.h"

#include <algorithm>

void DrawGlyph(TCanvas& Canvas, const TLetter& Letter, int Left, int Top, const TPalette& Palette) {
    // Rows below the surface are not visited.
    const int Rows = std::min<int>(Letter.Height, Canvas.Height() - Top);
    for (int Row = 0; Row < Rows; ++Row)
        Canvas.DrawIndexedRow(Left, Top + Row, Letter.RowCodes(Row), Letter.Width, Palette);
}
