#include "interchange/kit/GridPicture.h"

#include "interchange/kit/ExportOptions.h"
#include "interchange/kit/PngBytes.h"

#include <cstring>

namespace {

using TPixel = std::array<std::uint8_t, 4>;

void Fill(std::uint8_t* Rgba, int From, int To, const TPixel& Pixel) {
    for (int X = From; X < To; ++X)
        std::memcpy(Rgba + std::size_t(X) * 4, Pixel.data(), 4);
}

// The glyph of a cell that reaches its row GlyphRow, or nullptr: a cell of no code, of a code
// the font lacks, or the row of a cell past a glyph of no rows.
const TLetter* GlyphOfCell(const Ttipofont1& Font, const TSheetGrid& Grid, int Row, int Column,
                           int GlyphRow) {
    const int Code = Grid.FirstCode + Row * Grid.Columns + Column;
    if (Code > LastTargetCode)
        return nullptr;
    const TLetter& Letter = Font.Letters[SlotOfCode(Code)];
    return Letter.Present && GlyphRow < Letter.Height ? &Letter : nullptr;
}

// Row Y of the picture: the margin and gutter around the cells it crosses, if any.
void FillGridRow(const Ttipofont1& Font, const TSheetGrid& Grid, const TPictureColours& Colours,
                 const TPixel& Gutter, int Y, std::uint8_t* Rgba) {
    const int Width = static_cast<int>(Grid.PictureWidth());
    const int Inside = Y - Grid.Margin;
    const int Row = Inside / (Grid.CellHeight + Grid.Gutter);
    const int CellY = Inside % (Grid.CellHeight + Grid.Gutter);
    if (Inside < 0 || Row >= Grid.Rows || CellY >= Grid.CellHeight) {
        Fill(Rgba, 0, Width, Gutter);
        return;
    }
    Fill(Rgba, 0, Grid.Margin, Gutter);
    for (int Column = 0; Column < Grid.Columns; ++Column) {
        const int Left = Grid.CellLeft(Column);
        const TLetter* Letter = GlyphOfCell(Font, Grid, Row, Column, CellY / Grid.Zoom);
        const std::uint8_t* Codes = Letter ? Letter->RowCodes(CellY / Grid.Zoom) : nullptr;
        const int Inked = Letter ? Letter->Width * Grid.Zoom : 0;
        for (int X = 0; X < Grid.CellWidth; ++X)
            std::memcpy(Rgba + std::size_t(Left + X) * 4,
                        Colours[X < Inked ? Codes[X / Grid.Zoom] & 3 : 0].data(), 4);
        Fill(Rgba, Left + Grid.CellWidth,
             Column + 1 < Grid.Columns ? Grid.CellLeft(Column + 1) : Width, Gutter);
    }
}

} // namespace

std::string GridPictureBytes(const Ttipofont1& Font, const TSheetGrid& Grid,
                             const TPictureColours& Colours, const TPixel& Gutter) {
    return PngBytes(
        static_cast<int>(Grid.PictureWidth()), static_cast<int>(Grid.PictureHeight()),
        [&](int Y, std::uint8_t* Rgba) { FillGridRow(Font, Grid, Colours, Gutter, Y, Rgba); });
}
