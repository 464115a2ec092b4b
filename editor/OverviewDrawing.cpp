/*
 * Lays a font's slots out as a grid and paints them onto a canvas. DrawOverview takes the pitches
 * from OverviewGrid, walks the slots left to right and hands each present glyph to DrawGlyph; an
 * empty slot still takes up its cell, and the walk stops below the canvas.
 */
#include "editor/OverviewDrawing.h"

#include <algorithm>

const std::array<TColor, 4> CodeColors = {clBlack, clWhite, clGray, clSilver};

TOverviewGrid OverviewGrid(const Ttipofont1& Font, int BoxWidth) {
    const int PitchX = Font.MaxWidth + 1;
    return {PitchX, Font.Height + 1, std::max(BoxWidth / PitchX, 1)};
}

void DrawGlyph(TCanvas& Canvas, const TLetter& Letter, int Left, int Top) {
    // Rows below the surface are not visited.
    const int Rows = std::min<int>(Letter.Height, Canvas.Height() - Top);
    for (int Row = 0; Row < Rows; ++Row)
        Canvas.DrawIndexedRow(Left, Top + Row, Letter.Data.data() + Row * Letter.Width,
                              Letter.Width, CodeColors);
}

void DrawOverview(TCanvas& Canvas, const Ttipofont1& Font, int BoxWidth) {
    Canvas.Brush.Color = clBlack;
    Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
    if (Font.GlyphCount == 0)
        return;
    const TOverviewGrid Grid = OverviewGrid(Font, BoxWidth);
    int X = 0;
    int Y = 0;
    for (int Slot = 0; Slot < Font.GlyphCount && Y < Canvas.Height(); ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if (Letter.Present)
            DrawGlyph(Canvas, Letter, X, Y);
        X += Grid.PitchX;
        // Breaks where PerRow does: with a pitch of 10 and a box of 100, the tenth glyph starts at
        // 90 and the next one wraps.
        if (X + Grid.PitchX > BoxWidth) {
            Y += Grid.PitchY;
            X = 0;
        }
    }
}
