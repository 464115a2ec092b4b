/*
 * Makes changed copies of a glyph whose pixel codes lie row by row in one vector. Resizing and
 * shifting both go through Moved, which copies a window of the source into a blank glyph, so their
 * callers only choose where that window starts. Half turns and mirrors rearrange a full copy,
 * while quarter turns fill a new glyph with width and height swapped.
 */
#include "edit/GlyphShapes.h"

#include <algorithm>

namespace {

// A glyph of the size given whose pixel (Column, Row) is Source's pixel (Column + FromX,
// Row + FromY), or empty where Source has none.
TLetter Moved(const TLetter& Source, int Width, int Height, int FromX, int FromY) {
    TLetter Letter = NewGlyph(Width, Height);
    for (int Row = 0; Row < Height; ++Row)
        for (int Column = 0; Column < Width; ++Column) {
            // The loop walks the target's pixels, not the source's. With FromX = -1, target column
            // 0 looks for source column -1, finds none and keeps the 0 from NewGlyph.
            const int X = Column + FromX;
            const int Y = Row + FromY;
            if (X >= 0 && X < Source.Width && Y >= 0 && Y < Source.Height)
                Letter.Code(Column, Row) = Source.Code(X, Y);
        }
    return Letter;
}

} // namespace

TLetter NewGlyph(int Width, int Height) {
    // Width and Height must lie in 0 to 255: they are stored as bytes, while the vector is sized
    // from the full ints.
    return {std::vector<std::uint8_t>(std::size_t(Width) * Height, 0),
            static_cast<std::uint8_t>(Width), static_cast<std::uint8_t>(Height), true};
}

TLetter Cleared(const TLetter& Letter) {
    return NewGlyph(Letter.Width, Letter.Height);
}

TLetter WithWidth(const TLetter& Letter, int Width) {
    return Moved(Letter, Width, Letter.Height, 0, 0);
}

TLetter WithHeight(const TLetter& Letter, int Rows, TRowEdge Edge) {
    // At the top, a height of 10 made 12 starts at row -2, giving two empty rows; made 8, it
    // starts at row 2 and drops rows 0 and 1.
    return WithRowsFrom(Letter, Rows, Edge == TRowEdge::Top ? Letter.Height - Rows : 0);
}

TLetter WithRowsFrom(const TLetter& Letter, int Rows, int FromRow) {
    return Moved(Letter, Letter.Width, Rows, 0, FromRow);
}

TLetter Shifted(const TLetter& Letter, int DeltaX, int DeltaY) {
    // Negated because Moved takes where a pixel comes from: with DeltaX = 1, column 3 reads column
    // 2.
    return Moved(Letter, Letter.Width, Letter.Height, -DeltaX, -DeltaY);
}

TLetter FlippedHorizontally(const TLetter& Letter) {
    TLetter Flipped = Letter;
    for (int Row = 0; Row < Letter.Height; ++Row)
        std::reverse(Flipped.RowCodes(Row), Flipped.RowCodes(Row) + Letter.Width);
    return Flipped;
}

TLetter TurnedClockwise(const TLetter& Letter) {
    TLetter Turned = NewGlyph(Letter.Height, Letter.Width);
    // The top row becomes the right column: in a glyph 3 wide and 2 high, (0, 0) goes to (1, 0)
    // and (2, 0) to (1, 2).
    for (int Row = 0; Row < Letter.Height; ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            Turned.Code(Letter.Height - 1 - Row, Column) = Letter.Code(Column, Row);
    return Turned;
}

TLetter TurnedCounterClockwise(const TLetter& Letter) {
    TLetter Turned = NewGlyph(Letter.Height, Letter.Width);
    // The top row becomes the left column, read upwards: in a 3 x 2 glyph, (0, 0) goes to (0, 2).
    for (int Row = 0; Row < Letter.Height; ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            Turned.Code(Row, Letter.Width - 1 - Column) = Letter.Code(Column, Row);
    return Turned;
}

TLetter TurnedHalfway(const TLetter& Letter) {
    TLetter Turned = Letter;
    // Reversing the whole vector reverses the rows and the pixels within them at once, so (Column,
    // Row) lands on (Width - 1 - Column, Height - 1 - Row).
    std::reverse(Turned.Data.begin(), Turned.Data.end());
    return Turned;
}

TLetter FlippedVertically(const TLetter& Letter) {
    TLetter Flipped = Letter;
    // Rows are read from Letter, not from Flipped, whose upper rows are already overwritten by the
    // time the lower ones are filled.
    for (int Row = 0; Row < Letter.Height; ++Row)
        std::copy_n(Letter.RowCodes(Letter.Height - 1 - Row), Letter.Width, Flipped.RowCodes(Row));
    return Flipped;
}
