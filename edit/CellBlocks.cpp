/*
 * Copies, empties and pastes rectangles of a glyph's cells, each function returning a new glyph
 * and leaving its arguments untouched, so the results can be chained.
 */
#include "edit/CellBlocks.h"

#include "edit/GlyphShapes.h"

TLetter CellsIn(const TLetter& Letter, const TCellRect& Area) {
    TLetter Block = NewGlyph(Area.Width(), Area.Height());
    // Area may reach past the glyph: only the shared cells are copied, at their place in Area.
    // With Area.Left at -2, glyph column 0 lands in block column 2.
    const TCellRect Inside = Intersection(Area, CellsOfGlyph(Letter));
    for (int Row = Inside.Top; Row < Inside.Bottom; ++Row)
        for (int Column = Inside.Left; Column < Inside.Right; ++Column)
            Block.Code(Column - Area.Left, Row - Area.Top) = Letter.Code(Column, Row);
    return Block;
}

TLetter WithCellsEmptied(const TLetter& Letter, const TCellRect& Area) {
    TLetter Emptied = Letter;
    const TCellRect Inside = Intersection(Area, CellsOfGlyph(Letter));
    for (int Row = Inside.Top; Row < Inside.Bottom; ++Row)
        for (int Column = Inside.Left; Column < Inside.Right; ++Column)
            Emptied.Code(Column, Row) = 0;
    return Emptied;
}

TPutDown PutDown(const TLetter& Under, const TLetter& Block, TCell At) {
    TPutDown Result{Under, 0};
    for (int Row = 0; Row < Block.Height; ++Row)
        for (int Column = 0; Column < Block.Width; ++Column) {
            const std::uint8_t Code = Block.Code(Column, Row);
            // Empty cells let Under show through and don't count as dropped, even outside it.
            if (Code == 0)
                continue;
            // At may be negative: with At.Column -1, block column 1 lands in column 0.
            const TCell Cell{At.Column + Column, At.Row + Row};
            if (IsCellOf(Under, Cell))
                Result.Glyph.Code(Cell.Column, Cell.Row) = Code;
            else
                ++Result.Dropped;
        }
    return Result;
}
