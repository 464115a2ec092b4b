#include "edit/GlyphTools.h"

#include "platform/Graphics.h"

#include <algorithm>

std::vector<TCell> LineCells(TCell From, TCell To) {
    std::vector<TCell> Cells;
    ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
        Cells.push_back({Column, Row});
    });
    return Cells;
}

std::vector<TCell> RectangleCells(TCell Corner, TCell Opposite) {
    const TCellRect Rect = CellRectBetween(Corner, Opposite);
    if (Rect.Width() <= 2 || Rect.Height() <= 2)
        return FilledRectangleCells(Corner, Opposite);
    std::vector<TCell> Cells;
    for (int Column = Rect.Left; Column < Rect.Right; ++Column)
        Cells.push_back({Column, Rect.Top});
    for (int Row = Rect.Top + 1; Row < Rect.Bottom - 1; ++Row) {
        Cells.push_back({Rect.Left, Row});
        Cells.push_back({Rect.Right - 1, Row});
    }
    for (int Column = Rect.Left; Column < Rect.Right; ++Column)
        Cells.push_back({Column, Rect.Bottom - 1});
    return Cells;
}

std::vector<TCell> FilledRectangleCells(TCell Corner, TCell Opposite) {
    const TCellRect Rect = CellRectBetween(Corner, Opposite);
    std::vector<TCell> Cells;
    Cells.reserve(static_cast<std::size_t>(Rect.Width()) * Rect.Height());
    for (int Row = Rect.Top; Row < Rect.Bottom; ++Row)
        for (int Column = Rect.Left; Column < Rect.Right; ++Column)
            Cells.push_back({Column, Row});
    return Cells;
}

std::vector<TCell> FillCells(const TLetter& Letter, TCell Seed) {
    if (!IsCellOf(Letter, Seed))
        return {};
    const std::uint8_t Code = Letter.Code(Seed.Column, Seed.Row);
    std::vector<bool> Reached(Letter.Data.size(), false);
    const auto Reach = [&](TCell Cell, std::vector<TCell>& Cells) {
        if (!IsCellOf(Letter, Cell) || Letter.Code(Cell.Column, Cell.Row) != Code)
            return;
        const std::size_t Index = static_cast<std::size_t>(Cell.Row) * Letter.Width + Cell.Column;
        if (Reached[Index])
            return;
        Reached[Index] = true;
        Cells.push_back(Cell);
    };
    // The region grows outwards from the cells it holds, each taken in turn, so it needs no stack
    // of its own however large it is.
    std::vector<TCell> Cells;
    Reach(Seed, Cells);
    for (std::size_t Next = 0; Next < Cells.size(); ++Next) {
        const TCell Cell = Cells[Next];
        Reach({Cell.Column - 1, Cell.Row}, Cells);
        Reach({Cell.Column + 1, Cell.Row}, Cells);
        Reach({Cell.Column, Cell.Row - 1}, Cells);
        Reach({Cell.Column, Cell.Row + 1}, Cells);
    }
    return Cells;
}

std::vector<TCell> MirrorImagesOf(TCell Cell, int Width, int Height, TMirror Mirror) {
    std::vector<TCell> Images{Cell};
    const auto Add = [&](TCell Image) {
        if (std::find(Images.begin(), Images.end(), Image) == Images.end())
            Images.push_back(Image);
    };
    const TCell Across{Width - 1 - Cell.Column, Cell.Row};
    const TCell Below{Cell.Column, Height - 1 - Cell.Row};
    if (Mirror.Horizontally)
        Add(Across);
    if (Mirror.Vertically)
        Add(Below);
    if (Mirror.Horizontally && Mirror.Vertically)
        Add({Across.Column, Below.Row});
    return Images;
}
