#include "render/GlyphGrid.h"

#include "font/GlyphInk.h"
#include "render/CellMarks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor BaselineColor = 0x3399FF;
constexpr TColor XHeightColor = 0x33CC66;
constexpr TColor BoundsColor = 0xFF9900;
// Red is seen on black, grey, silver and white alike.
constexpr TColor CursorColor = 0xFF3030;
constexpr TColor MirrorColor = 0xE040FB;
// A reference's levels, by code, faint beside the glyph's own and brighter as they are.
constexpr TColor ReferenceColors[4] = {0, 0x3C5A80, 0x22324A, 0x2E4464};

// The digits 1 to 3 on a grid of 3 x 5 dots, a row of dots a string.
constexpr const char* Digits[4][5] = {
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"},
};

// Rounds down, where integer division rounds towards zero: -1 with a size of 16 gives -1, not 0.
int Floor(int Position, int Size) {
    return static_cast<int>(std::floor(static_cast<double>(Position) / Size));
}

// The picture's rectangle in the canvas's pixels.
TRect Shifted(const TRect& Rect, int ScrollX, int ScrollY) {
    return {Rect.Left - ScrollX, Rect.Top - ScrollY, Rect.Right - ScrollX, Rect.Bottom - ScrollY};
}

void Fill(TCanvas& Canvas, const TRect& Rect, TColor Color) {
    Canvas.Brush.Color = Color;
    Canvas.FillRect(Rect);
}

// A frame Width pixels thick just inside Rect.
void Frame(TCanvas& Canvas, const TRect& Rect, int Width, TColor Color) {
    Fill(Canvas, {Rect.Left, Rect.Top, Rect.Right, Rect.Top + Width}, Color);
    Fill(Canvas, {Rect.Left, Rect.Bottom - Width, Rect.Right, Rect.Bottom}, Color);
    Fill(Canvas, {Rect.Left, Rect.Top, Rect.Left + Width, Rect.Bottom}, Color);
    Fill(Canvas, {Rect.Right - Width, Rect.Top, Rect.Right, Rect.Bottom}, Color);
}

// A code's digit in the middle of its cell, dark on the light levels and light on the others.
void DrawDigit(TCanvas& Canvas, std::uint8_t Code, const TRect& Cell) {
    // An eighth of the cell's width, at least one pixel: a cell 15 wide has dots of 1 and a digit
    // of 3 x 5, one 64 wide has dots of 8 and a digit of 24 x 40.
    const int Dot = std::max((Cell.Right - Cell.Left) / 8, 1);
    const int Left = (Cell.Left + Cell.Right - 3 * Dot) / 2;
    const int Top = (Cell.Top + Cell.Bottom - 5 * Dot) / 2;
    const TColor Ink = BrightnessOfCode[Code] >= 2 ? clBlack : clWhite;
    for (int Row = 0; Row < 5; ++Row)
        for (int Column = 0; Column < 3; ++Column)
            if (Digits[Code][Row][Column] == '#')
                Fill(Canvas,
                     {Left + Column * Dot, Top + Row * Dot, Left + (Column + 1) * Dot,
                      Top + (Row + 1) * Dot},
                     Ink);
}

// The code of the reference under a cell of the glyph; 0 where it has none.
std::uint8_t ReferenceCode(const TGridLook& Look, int Column, int Row) {
    if (Look.Reference == nullptr)
        return 0;
    const TCell At{Column - Look.ReferenceAt.Column, Row - Look.ReferenceAt.Row};
    return IsCellOf(*Look.Reference, At) ? Look.Reference->Code(At.Column, At.Row) & 3 : 0;
}

std::optional<int> InkedRow(const TLetter& Letter, bool Lowest) {
    const TRect Bounds = InkBounds(Letter);
    if (Bounds.Left == Bounds.Right)
        return std::nullopt;
    // Bottom is one past the last inked row.
    return Lowest ? Bounds.Bottom - 1 : Bounds.Top;
}

} // namespace

TCell CellAt(int X, int Y, int CellWidth, int CellHeight) {
    return {Floor(X, CellWidth), Floor(Y, CellHeight)};
}

// From 10, between 8 and 12, a step in gives 12 and a step out gives 8. Steps past either end stop
// at the smallest or largest zoom.
int SteppedZoom(int Zoom, int Steps) {
    const auto At = std::lower_bound(GridZooms.begin(), GridZooms.end(), Zoom);
    int Index = static_cast<int>(At - GridZooms.begin());
    // A zoom between two steps stands just below the larger: a step in reaches the larger one.
    if (Steps > 0 && At != GridZooms.end() && *At != Zoom)
        --Steps;
    Index = std::clamp(Index + Steps, 0, static_cast<int>(GridZooms.size()) - 1);
    return GridZooms[Index];
}

int FittingZoom(int Width, int Height, int ViewWidth, int ViewHeight) {
    // The zooms rise, so the last one that fits is the largest. A glyph of 8 x 12 in a view of 200
    // x 200 gets 16: 12 rows take 193 pixels there and 289 at 24.
    int Best = GridZooms.front();
    for (const int Zoom : GridZooms)
        if (GridSpan(Width, Zoom) <= ViewWidth && GridSpan(Height, Zoom) <= ViewHeight)
            Best = Zoom;
    return Best;
}

int GridSpan(int Cells, int Zoom) {
    return Cells * Zoom + 1;
}

// A glyph without ink gives no row, and DrawGlyphGrid then leaves out that guide.
TGuideRows GuideRowsOf(const Ttipofont1& Font) {
    const TLetter& H = Font.Letters[SlotOfCode('H')];
    const TLetter& X = Font.Letters[SlotOfCode('x')];
    return {InkedRow(H, true), InkedRow(X, false)};
}

TRect InkBounds(const TLetter& Letter) {
    const TInkBox Box = InkBoxOf(Letter, [](std::uint8_t Code) { return Code != 0; });
    return Box.Width == 0 ? TRect{}
                          : TRect{Box.Left, Box.Top, Box.Left + Box.Width, Box.Top + Box.Height};
}

void DrawGlyphGrid(TCanvas& Canvas, int ScrollX, int ScrollY, const TLetter& Letter,
                   const TGridLook& Look, const TPalette& Palette) {
    const int Zoom = Look.Zoom;
    const TRect Picture = Shifted(
        {0, 0, GridSpan(Letter.Width, Zoom), GridSpan(Letter.Height, Zoom)}, ScrollX, ScrollY);
    Fill(Canvas, {0, 0, Canvas.Width(), Canvas.Height()}, ThemeBackground);
    Fill(Canvas, Picture, Look.Grid ? ThemeGridLine : Palette[0]);
    // Only the cells the clip rectangle reaches are drawn.
    const TRect Clip = Canvas.ClipRect();
    const int Inset = Look.Grid ? 1 : 0;
    const int FirstColumn = std::max(Floor(Clip.Left + ScrollX, Zoom), 0);
    const int LastColumn = std::min(Floor(Clip.Right - 1 + ScrollX, Zoom), Letter.Width - 1);
    const int FirstRow = std::max(Floor(Clip.Top + ScrollY, Zoom), 0);
    const int LastRow = std::min(Floor(Clip.Bottom - 1 + ScrollY, Zoom), Letter.Height - 1);
    for (int Row = FirstRow; Row <= LastRow; ++Row)
        for (int Column = FirstColumn; Column <= LastColumn; ++Column) {
            const std::uint8_t Code = Letter.Code(Column, Row) & 3;
            const TRect Cell{Picture.Left + Column * Zoom + Inset, Picture.Top + Row * Zoom + Inset,
                             Picture.Left + (Column + 1) * Zoom, Picture.Top + (Row + 1) * Zoom};
            const std::uint8_t Under = Code == 0 ? ReferenceCode(Look, Column, Row) : 0;
            Fill(Canvas, Cell, Under != 0 ? ReferenceColors[Under] : Palette[Code]);
            if (Look.LevelDigits && Zoom >= DigitZoom && Code != 0)
                DrawDigit(Canvas, Code, Cell);
        }
    if (Look.Guides) {
        // The inked bounds first, so that the font's lines stay whole over them.
        const TRect Ink = InkBounds(Letter);
        if (Ink.Left < Ink.Right)
            Frame(Canvas,
                  {Picture.Left + Ink.Left * Zoom, Picture.Top + Ink.Top * Zoom,
                   Picture.Left + Ink.Right * Zoom + 1, Picture.Top + Ink.Bottom * Zoom + 1},
                  1, BoundsColor);
        const auto Line = [&](int Row, TColor Color) {
            const int Y = Picture.Top + Row * Zoom;
            Fill(Canvas, {Picture.Left, Y - 1, Picture.Right, Y + 1}, Color);
        };
        if (Look.GuideRows.Baseline)
            Line(*Look.GuideRows.Baseline + 1, BaselineColor);
        if (Look.GuideRows.XHeight)
            Line(*Look.GuideRows.XHeight, XHeightColor);
    }
    // The middle lines lie on the grid line between two columns of an even glyph, and down the
    // middle of the middle column of an odd one.
    if (Look.MiddleColumn) {
        const int X = Picture.Left + Letter.Width * Zoom / 2;
        Fill(Canvas, {X - 1, Picture.Top, X + 1, Picture.Bottom}, MirrorColor);
    }
    if (Look.MiddleRow) {
        const int Y = Picture.Top + Letter.Height * Zoom / 2;
        Fill(Canvas, {Picture.Left, Y - 1, Picture.Right, Y + 1}, MirrorColor);
    }
    if (Look.Selection) {
        const TCellRect Cells = Intersection(*Look.Selection, CellsOfGlyph(Letter));
        if (!Cells.Empty())
            DrawSelectionFrame(Canvas,
                               {Picture.Left + Cells.Left * Zoom, Picture.Top + Cells.Top * Zoom,
                                Picture.Left + Cells.Right * Zoom + 1,
                                Picture.Top + Cells.Bottom * Zoom + 1});
    }
    if (Look.Cursor && IsCellOf(Letter, *Look.Cursor)) {
        const int Left = Picture.Left + Look.Cursor->Column * Zoom;
        const int Top = Picture.Top + Look.Cursor->Row * Zoom;
        Frame(Canvas, {Left, Top, Left + Zoom + 1, Top + Zoom + 1}, Zoom >= 4 ? 2 : 1, CursorColor);
    }
}
