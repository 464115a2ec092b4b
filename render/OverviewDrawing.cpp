/*
 * Lays out a font's glyphs in rows that fill a box of a given width, finds the slot at a point,
 * and draws them all. Drawing steps along by itself but must break rows where OverviewGrid does.
 */
#include "render/OverviewDrawing.h"

#include "render/GlyphDrawing.h"

#include <algorithm>

TOverviewGrid OverviewGrid(const Ttipofont1& Font, int BoxWidth) {
    const int PitchX = Font.MaxWidth + 1;
    // At least one glyph a row, so that a narrow box never leads to a division by zero.
    return {PitchX, Font.Height + 1, std::max(BoxWidth / PitchX, 1)};
}

TRect OverviewCellOf(const Ttipofont1& Font, int BoxWidth, int Slot) {
    const TOverviewGrid Grid = OverviewGrid(Font, BoxWidth);
    const int Left = Slot % Grid.PerRow * Grid.PitchX;
    const int Top = Slot / Grid.PerRow * Grid.PitchY;
    return {Left, Top, Left + Grid.PitchX, Top + Grid.PitchY};
}

int OverviewSlotAt(const Ttipofont1& Font, int BoxWidth, int X, int Y) {
    const TOverviewGrid Grid = OverviewGrid(Font, BoxWidth);
    const int Column = X / Grid.PitchX;
    // X below 0 needs its own test, as -5 / 11 is column 0.
    if (X < 0 || Y < 0 || Column >= Grid.PerRow)
        return -1;
    const int Slot = Column + (Y / Grid.PitchY) * Grid.PerRow;
    return Slot < Font.GlyphCount ? Slot : -1;
}

void DrawOverview(TCanvas& Canvas, const Ttipofont1& Font, int BoxWidth, const TPalette& Palette) {
    Canvas.Brush.Color = Palette[0];
    Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
    if (Font.GlyphCount == 0)
        return;
    const TOverviewGrid Grid = OverviewGrid(Font, BoxWidth);
    int X = 0;
    int Y = 0;
    for (int Slot = 0; Slot < Font.GlyphCount && Y < Canvas.Height(); ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if (Letter.Present)
            DrawGlyph(Canvas, Letter, X, Y, Palette);
        X += Grid.PitchX;
        // Agrees with PerRow: pitch 11 in a box of 100 breaks after 9 glyphs, at X 99.
        if (X + Grid.PitchX > BoxWidth) {
            Y += Grid.PitchY;
            X = 0;
        }
    }
}
