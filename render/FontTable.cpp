/*
 * The table is laid out in its own coordinates and drawn through a scroll offset. TableLayoutOf
 * fixes one cell size for all slots, and the functions that find a cell, the slot at a point or a
 * glyph's rectangle work from that layout, unscrolled. DrawFontTable takes the scroll off, paints
 * the surround and the grid lines, then hands the cells that reach the clip rectangle to DrawCell.
 * Drawing and hit-testing agree only while both are given the same layout.
 */
#include "render/FontTable.h"

#include "font/SlotCharacter.h"
#include "render/GlyphDrawing.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Padding = 4;
constexpr int TextHeight = 11;
constexpr int LineHeight = 13;
// Room for "127 ~" and "126 0x7E" beside the glyphs.
constexpr int TextWidth = 56;

constexpr TColor SelectedBackground = 0x1E3A5F;
constexpr TColor Caption = 0xC8C8C8;
constexpr TColor EmptyMark = 0x808080;

std::string CodeText(int Slot) {
    if (Slot == 0)
        return "no code";
    char Text[16];
    std::snprintf(Text, sizeof Text, "%d 0x%02X", CodeOfSlot(Slot), CodeOfSlot(Slot));
    return Text;
}

// Counted from the cell's top, grid line included: 1 + 4 + 26 + 4 = 35. DrawCell and TableGlyphOf
// both place the glyph by it.
constexpr int GlyphTop = 1 + Padding + 2 * LineHeight + Padding;

void DrawCell(TCanvas& Canvas, const Ttipofont1& Font, int Slot, const TRect& Cell,
              const TTableLook& Look, const TPalette& Palette, int Zoom) {
    const TRect Inside{Cell.Left + 1, Cell.Top + 1, Cell.Right - 1, Cell.Bottom - 1};
    Canvas.Brush.Color = Look.Selected[Slot] ? SelectedBackground : Palette[0];
    Canvas.FillRect(Inside);
    // Set anew for each cell, since an empty slot leaves the font in EmptyMark's colour.
    Canvas.Font = {TextHeight, false, Caption};
    const int Left = Inside.Left + Padding;
    const std::string Character = Slot == 0 ? "" : SlotCharacter(Slot);
    Canvas.TextOut(Left, Inside.Top + Padding, std::to_string(Slot) + " " + Character);
    Canvas.TextOut(Left, Inside.Top + Padding + LineHeight, CodeText(Slot));
    const TLetter& Letter = Font.Letters[Slot];
    if (Letter.Present) {
        // Its empty pixels show black, as in the editor, on a selected cell too.
        if (Look.Selected[Slot]) {
            // DrawGlyph leaves pixels of code 0 as they are, so the selection's colour would show
            // through without this fill.
            Canvas.Brush.Color = Palette[0];
            Canvas.FillRect({Left, Cell.Top + GlyphTop, Left + Letter.Width * Zoom,
                             Cell.Top + GlyphTop + Letter.Height * Zoom});
        }
        DrawGlyph(Canvas, Letter, Left, Cell.Top + GlyphTop, Palette, Zoom);
    } else {
        Canvas.Font.Color = EmptyMark;
        Canvas.TextOut(Left, Cell.Top + GlyphTop, "empty");
    }
    // Drawn last, over the cell, and two pixels thick so that it stays within the padding. A
    // Current of -1 matches no slot.
    if (Slot == Look.Current) {
        Canvas.Brush.Color = ThemeChosen;
        Canvas.FillRect({Inside.Left, Inside.Top, Inside.Right, Inside.Top + 2});
        Canvas.FillRect({Inside.Left, Inside.Bottom - 2, Inside.Right, Inside.Bottom});
        Canvas.FillRect({Inside.Left, Inside.Top, Inside.Left + 2, Inside.Bottom});
        Canvas.FillRect({Inside.Right - 2, Inside.Top, Inside.Right, Inside.Bottom});
    }
}

} // namespace

TTableLayout TableLayoutOf(const Ttipofont1& Font, int Zoom) {
    // The clamped zoom also goes into the layout, and it keeps the division by Zoom below from
    // meeting zero.
    Zoom = std::clamp(Zoom, SmallestTableZoom, LargestTableZoom);
    int Widest = Font.MaxWidth;
    // A glyph wider than the font's MaxWidth still widens the cells.
    for (const TLetter& Letter : Font.Letters)
        Widest = std::max<int>(Widest, Letter.Width);
    // At zoom 2, glyphs 10 wide need 20 pixels, so the text's 56 decide and a cell is 65 wide;
    // glyphs 40 wide need 80 and make it 89.
    const int Glyph = std::max(Widest * Zoom, TextWidth);
    // The last term keeps room for the word "empty" under low glyphs, in whole glyph rows: 6 at
    // zoom 2.
    const int Rows = std::max({RowsOf(Font), 1, LineHeight / Zoom});
    return {Zoom, 1 + 2 * Padding + Glyph, 1 + 3 * Padding + 2 * LineHeight + Rows * Zoom};
}

TRect TableCellOf(const TTableLayout& Layout, int Slot) {
    const int Left = Slot % TableColumns * Layout.CellWidth;
    const int Top = Slot / TableColumns * Layout.CellHeight;
    // The extra pixel takes in the next cell's grid line, so neighbours overlap by one: with cells
    // of 65 x 71, slot 17 is {65, 71, 131, 143}.
    return {Left, Top, Left + Layout.CellWidth + 1, Top + Layout.CellHeight + 1};
}

int TableSlotAt(const TTableLayout& Layout, int X, int Y) {
    // Negative points are turned away first, as division rounds towards zero and would put -1 in
    // column 0. The line that closes the table on the right or bottom belongs to no slot.
    if (X < 0 || Y < 0 || X >= TableColumns * Layout.CellWidth ||
        Y >= TableRows * Layout.CellHeight)
        return -1;
    return Y / Layout.CellHeight * TableColumns + X / Layout.CellWidth;
}

TRect TableGlyphOf(const TTableLayout& Layout, int Slot, const TLetter& Letter) {
    const TRect Cell = TableCellOf(Layout, Slot);
    const int Left = Cell.Left + 1 + Padding;
    const int Top = Cell.Top + GlyphTop;
    return {Left, Top, Left + Letter.Width * Layout.Zoom, Top + Letter.Height * Layout.Zoom};
}

void DrawFontTable(TCanvas& Canvas, int ScrollX, int ScrollY, const Ttipofont1& Font,
                   const TTableLayout& Layout, const TTableLook& Look, const TPalette& Palette) {
    // Each pixel is filled once: past the table, its grid lines, and the cells inside them.
    const int Right = Layout.Width() - ScrollX;
    const int Bottom = Layout.Height() - ScrollY;
    Canvas.Brush.Color = ThemeBackground;
    Canvas.FillRect({std::max(Right, 0), 0, Canvas.Width(), Canvas.Height()});
    // Stops at the table's right edge, as the fill before it already covers the corner.
    Canvas.FillRect({0, std::max(Bottom, 0), std::max(Right, 0), Canvas.Height()});
    Canvas.Brush.Color = ThemeGridLine;
    // One line more than there are columns, to close the right edge.
    for (int Column = 0; Column <= TableColumns; ++Column) {
        const int X = Column * Layout.CellWidth - ScrollX;
        Canvas.FillRect({X, -ScrollY, X + 1, Bottom});
    }
    for (int Row = 0; Row <= TableRows; ++Row) {
        const int Y = Row * Layout.CellHeight - ScrollY;
        Canvas.FillRect({-ScrollX, Y, Right, Y + 1});
    }
    const TRect Clip = Canvas.ClipRect();
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TRect Cell = TableCellOf(Layout, Slot);
        const TRect Shown{Cell.Left - ScrollX, Cell.Top - ScrollY, Cell.Right - ScrollX,
                          Cell.Bottom - ScrollY};
        // Right and Bottom lie just outside a rectangle, so a cell that only touches the clip's
        // edge is skipped.
        if (Shown.Right <= Clip.Left || Shown.Left >= Clip.Right || Shown.Bottom <= Clip.Top ||
            Shown.Top >= Clip.Bottom)
            continue;
        DrawCell(Canvas, Font, Slot, Shown, Look, Palette, Layout.Zoom);
    }
}
