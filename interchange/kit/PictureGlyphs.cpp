#include "interchange/kit/PictureGlyphs.h"

#include "interchange/kit/FoundGlyphs.h"
#include "interchange/kit/PictureColours.h"

#include <algorithm>

namespace {

// Calls Visit(Column, Row, Pixel) for each font pixel of the cell inside the picture, with the
// picture's pixel at the middle of its square, until Visit returns false.
template <typename TVisit>
void ForEachFontPixel(const TRgbaPicture& Picture, const TPictureCell& Cell, TVisit&& Visit) {
    // The columns whose middle pixel, Middle + Column * Zoom, lies inside the picture, found once.
    const long long Zoom = Cell.Zoom;
    const long long Columns = Cell.Width / Zoom;
    const long long Middle = Cell.X + Zoom / 2;
    const long long Inside = Picture.Width - Middle;
    const int First =
        static_cast<int>(std::clamp(Middle < 0 ? (Zoom - 1 - Middle) / Zoom : 0LL, 0LL, Columns));
    const int End =
        static_cast<int>(std::clamp(Inside > 0 ? (Inside - 1) / Zoom + 1 : 0LL, 0LL, Columns));
    for (int Row = 0; Row < Cell.Height / Cell.Zoom; ++Row) {
        const long long Y = Cell.Y + static_cast<long long>(Row) * Cell.Zoom + Cell.Zoom / 2;
        if (Y < 0 || Y >= Picture.Height || First >= End)
            continue;
        const std::uint8_t* Start =
            Picture.Pixel(static_cast<int>(Middle + First * Zoom), static_cast<int>(Y));
        for (int Column = First; Column < End; ++Column)
            if (!Visit(Column, Row, Start + (Column - First) * 4 * Zoom))
                return;
    }
}

// The levels of a cell's font pixels, by brightness (0 to 3), row by row.
struct TCellLevels {
    int Columns = 0;
    int Rows = 0;
    std::vector<std::uint8_t> Levels;
    // The columns up to the rightmost one with ink; 0 for none.
    int Inked = 0;
};

TCellLevels LevelsOf(const TRgbaPicture& Picture, const TPictureCell& Cell,
                     const std::array<int, 3>& Bounds) {
    TCellLevels Read{Cell.Width / Cell.Zoom, Cell.Height / Cell.Zoom, {}, 0};
    Read.Levels.assign(std::size_t(Read.Columns) * Read.Rows, 0);
    ForEachFontPixel(Picture, Cell, [&](int Column, int Row, const std::uint8_t* Pixel) {
        const std::uint8_t Level = BrightnessOfCode[CodeOfPixel(Pixel, Bounds)];
        Read.Levels[std::size_t(Row) * Read.Columns + Column] = Level;
        if (Level != 0)
            Read.Inked = std::max(Read.Inked, Column + 1);
        return true;
    });
    return Read;
}

// The glyph a cell holds, or none for an empty cell that holds none.
std::optional<TFoundGlyph> GlyphOfCell(const TRgbaPicture& Picture, const TPictureCell& Cell,
                                       const std::array<int, 3>& Bounds) {
    const TCellLevels Read = LevelsOf(Picture, Cell, Bounds);
    if (Read.Inked == 0 && Cell.EmptyAdvance < 0)
        return std::nullopt;
    TFoundGlyph Glyph;
    Glyph.Advance = Read.Inked == 0 ? Cell.EmptyAdvance : Cell.ToInk ? Read.Inked : Cell.Advance;
    Glyph.Left = Cell.Left;
    Glyph.Top = Cell.Top;
    // The bitmap ends at its ink, so that columns past it never widen the glyph past its advance.
    Glyph.Width = Read.Inked;
    Glyph.Rows = Read.Rows;
    Glyph.MaxLevel = 3;
    Glyph.Levels.reserve(std::size_t(Glyph.Width) * Glyph.Rows);
    for (int Row = 0; Row < Read.Rows; ++Row)
        for (int Column = 0; Column < Read.Inked; ++Column)
            Glyph.Levels.push_back(Read.Levels[std::size_t(Row) * Read.Columns + Column]);
    return Glyph;
}

} // namespace

bool CellHasInk(const TRgbaPicture& Picture, const TPictureCell& Cell,
                const std::array<int, 3>& Bounds) {
    bool Inked = false;
    ForEachFontPixel(Picture, Cell, [&](int, int, const std::uint8_t* Pixel) {
        Inked = CodeOfPixel(Pixel, Bounds) != 0;
        return !Inked;
    });
    return Inked;
}

TImported GlyphsOfPicture(const TRgbaPicture& Picture, const TPictureLayout& Layout,
                          const TImportOptions& Options) {
    // Whether a cell holds a glyph decides its offer; only the cells chosen for a slot are read
    // whole, so that the cells left out (past code 126) cost no more than finding their ink.
    TSlotChooser Chooser = Layout.Chooser;
    for (std::size_t Index = 0; Index < Layout.Cells.size(); ++Index) {
        const TPictureCell& Cell = Layout.Cells[Index];
        if (Cell.EmptyAdvance < 0 && !CellHasInk(Picture, Cell, Options.LevelBounds))
            continue;
        if (Cell.Character)
            Chooser.Offer(*Cell.Character, static_cast<std::uint32_t>(Index));
        else
            Chooser.OfferUncoded();
    }
    TFoundGlyphs Glyphs;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (const auto& Choice = Chooser.Chosen(Slot);
            Choice && Choice->Glyph < Layout.Cells.size())
            Glyphs[Slot] = GlyphOfCell(Picture, Layout.Cells[Choice->Glyph], Options.LevelBounds);
    TImportReport Report;
    Report.Mapping = Layout.Mapping;
    Report.Bits = 8;
    Report.LeftOut = Chooser.LeftOut();
    // The levels are brightnesses already, which the bounds of the nearest level keep as they are.
    TImportOptions Levels = Options;
    Levels.LevelBounds = NearestLevelBounds;
    Ttipofont1 Font = FontOfFoundGlyphs(Glyphs, Layout.Ascent, Layout.Descent, Levels, Report);
    return {std::move(Font), Report};
}
