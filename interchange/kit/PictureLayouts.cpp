/*
 * Turns a picture into a list of cells for GlyphsOfPicture, each with its rectangle, character and
 * advance, without sampling a glyph itself. GridLayout works its cells out from the sizes
 * GridOfPicture gives, StripLayout finds them by scanning the top row of pixels, and GodotLayout
 * collects those CutAsGodot hands to its callback. A grid or a Godot import that cannot be cut
 * comes back as a clause of text in place of the layout. Characters or inked cells that no slot
 * can take are noted in the layout's Chooser.
 */
#include "interchange/kit/PictureLayouts.h"

#include "platform/CodePages.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

namespace {

// The last code of code page 850; a sheet's cells past it hold no character.
constexpr int LastSheetCode = 255;
// Code page 850 draws a house at code 127, where Unicode has its control character.
constexpr char32_t House = 0x2302;

std::string SizeText(int Width, int Height) {
    return std::to_string(Width) + " x " + std::to_string(Height);
}

// The bound has to be tested before the call: CharacterOfSheetCode narrows the code to a byte, so
// 256 would wrap to 0 and pass for a character.
std::optional<char32_t> CharacterOfCode(int Code) {
    if (Code > LastSheetCode)
        return std::nullopt;
    return CharacterOfSheetCode(Code);
}

} // namespace

char32_t CharacterOfSheetCode(int Code) {
    // Codes up to 126 go through the slot table, so that a sheet's character leads back to the
    // slot of its code; the codes from 128 on come from the code page alone.
    if (Code <= 126)
        return CharacterOfSlot(SlotOfCode(Code));
    return Code == 127 ? House : OemCharToUnicode(static_cast<std::uint8_t>(Code));
}

TSheetGrid GridOfPicture(int Width, int Height, const TImportOptions& Options) {
    TSheetGrid Grid{.CellWidth = Options.GridWidth,
                    .CellHeight = Options.GridHeight,
                    .Zoom = Options.Zoom,
                    .Gutter = Options.Gutter,
                    .Margin = Options.Margin,
                    .FirstCode = Options.FirstCode};
    // N cells take N * Cell + (N - 1) * Gutter between the margins, so one gutter added to the
    // side lets every cell count as Cell + Gutter. With a side of 33, a margin of 1, cells of 7
    // and a gutter of 1, (33 - 2 + 1) / 8 gives 4, and 4 * 7 + 3 + 2 is 33 again. Margins wider
    // than the picture give 0, not a negative count.
    const auto Fitting = [&](int Side, int Cell) {
        return std::max(0, (Side - 2 * Options.Margin + Options.Gutter) / (Cell + Options.Gutter));
    };
    // A cell size of 0 counts as 1 here, which keeps the divisor from being 0 when there is no
    // gutter either.
    Grid.Columns = Fitting(Width, std::max(Grid.CellWidth, 1));
    Grid.Rows = Fitting(Height, std::max(Grid.CellHeight, 1));
    return Grid;
}

TLayoutOrReason GridLayout(const TRgbaPicture& Picture, const TImportOptions& Options) {
    const int Zoom = Options.Zoom;
    // Zoom is a divisor here and must not be 0. Cells of 16 x 12 pass at a zoom of 4, as 4 x 3
    // font pixels, and are refused at 3, since 16 leaves a remainder of 1.
    if (Options.GridWidth % Zoom != 0 || Options.GridHeight % Zoom != 0)
        return "its cells of " + SizeText(Options.GridWidth, Options.GridHeight) +
               " pixels are not whole font pixels at a zoom of " + std::to_string(Zoom) +
               " (each side a multiple of " + std::to_string(Zoom) + ")";
    const TSheetGrid Grid = GridOfPicture(Picture.Width, Picture.Height, Options);
    if (Grid.Columns == 0 || Grid.Rows == 0)
        return "not one cell of " + SizeText(Grid.CellWidth, Grid.CellHeight) +
               " pixels fits its " + SizeText(Picture.Width, Picture.Height) + " pixels" +
               (Options.Margin > 0 ? " within a margin of " + std::to_string(Options.Margin)
                                   : std::string());
    TPictureLayout Layout;
    const int Width = Grid.GlyphWidth();
    // The ascent is the same height as each cell's Top below, so a cell stands wholly above the
    // base line and Descent stays 0.
    Layout.Ascent = Grid.GlyphHeight();
    for (int Row = 0; Row < Grid.Rows; ++Row)
        for (int Column = 0; Column < Grid.Columns; ++Column) {
            // From code 32 with 16 columns, the cell in row 2, column 1 (both from 0) is 32 + 2 *
            // 16 + 1 = 65, an A.
            const int Code = Grid.FirstCode + Row * Grid.Columns + Column;
            // Only the space may be an empty glyph; the other empty cells get -1 and so leave no
            // glyph. A proportional space in a cell 7 wide is (7 + 1) / 2 = 4 wide.
            const int SpaceWidth = Options.Fixed ? Width : (Width + 1) / 2;
            TPictureCell Cell{.X = Grid.CellLeft(Column),
                              .Y = Grid.CellTop(Row),
                              .Width = Grid.CellWidth,
                              .Height = Grid.CellHeight,
                              .Zoom = Zoom,
                              .Character = CharacterOfCode(Code),
                              .Advance = Width,
                              .ToInk = !Options.Fixed,
                              .EmptyAdvance = Code == ' ' ? SpaceWidth : -1,
                              .Top = Grid.GlyphHeight()};
            // A cell of no character is only counted, when it holds ink.
            if (Cell.Character)
                Layout.Cells.push_back(Cell);
            else if (CellHasInk(Picture, Cell, Options.LevelBounds))
                Layout.Chooser.OfferUncoded();
        }
    Layout.Mapping = "a grid of " + SizeText(Grid.Columns, Grid.Rows) + " cells of " +
                     SizeText(Grid.CellWidth, Grid.CellHeight) + " pixels" +
                     (Zoom > 1 ? " (" + std::to_string(Zoom) + " a font pixel)" : std::string()) +
                     ", from code " + std::to_string(Grid.FirstCode) +
                     " left to right and top to bottom, code c to slot c + 1";
    return Layout;
}

TLayoutOrReason StripLayout(const TRgbaPicture& Picture, const TImportOptions& Options,
                            const std::optional<std::string>& Glyphs) {
    // Decoded to whole characters first, so that the index of a run picks a character and not a
    // byte of its UTF-8.
    const std::u32string Characters = Glyphs ? Utf32Of(*Glyphs) : std::u32string();
    // Colours are compared as all four bytes of a pixel, so two pixels that differ only in alpha
    // are different colours. The picture must have at least one pixel.
    const std::uint8_t* Spacer = Picture.Pixel(0, 0);
    TPictureLayout Layout;
    Layout.Ascent = Picture.Height / Options.Zoom;
    for (int X = 0; X < Picture.Width;) {
        if (std::memcmp(Picture.Pixel(X, 0), Spacer, 4) == 0) {
            ++X;
            continue;
        }
        const int Start = X;
        // The width test closes a run that reaches the right edge with no spacer after it. In a
        // top row of S a a a S S b b, S being the spacer, the runs are X = 1, 3 wide, and X = 6, 2
        // wide.
        while (X < Picture.Width && std::memcmp(Picture.Pixel(X, 0), Spacer, 4) != 0)
            ++X;
        // Taken before the push, the number of cells so far is this run's place in the strip, from
        // 0.
        const std::size_t Index = Layout.Cells.size();
        std::optional<char32_t> Character;
        if (Glyphs) {
            // Runs past the end of the glyph string stay in the layout as cells without a
            // character.
            if (Index < Characters.size())
                Character = Characters[Index];
        } else {
            Character = CharacterOfCode(Options.FirstCode + static_cast<int>(Index));
        }
        // Columns short of a whole font pixel do not count: a run of 7 at a zoom of 2 advances by
        // 3. The same width serves as EmptyAdvance, so a run without ink is still a glyph.
        const int Width = (X - Start) / Options.Zoom;
        Layout.Cells.push_back({.X = Start,
                                .Width = X - Start,
                                .Height = Picture.Height,
                                .Zoom = Options.Zoom,
                                .Character = Character,
                                .Advance = Width,
                                .EmptyAdvance = Width,
                                .Top = Layout.Ascent});
    }
    Layout.Mapping = "a LÖVE strip of " +
                     CountOf(static_cast<long long>(Layout.Cells.size()), "glyph") +
                     (Glyphs ? ", their characters those of its glyph string"
                             : ", from code " + std::to_string(Options.FirstCode) +
                                   " left to right, code c to slot c + 1");
    return Layout;
}

TLayoutOrReason GodotLayout(int Width, int Height, const TGodotImport& Import) {
    TPictureLayout Layout;
    // A character given twice keeps its last glyph, and the map's order puts the cells in order of
    // character.
    std::map<char32_t, TGodotGlyph> Kept;
    const auto Refusal = CutAsGodot(Import, Width, Height, [&](const TGodotGlyph& Glyph) {
        if (SlotOfGlyphCharacter(Glyph.Character) >= 0)
            Kept[Glyph.Character] = Glyph;
        else
            Layout.Chooser.Offer(Glyph.Character, std::numeric_limits<std::uint32_t>::max());
    });
    // The refusal is known only after the callback may have run, so what it has gathered by then
    // is dropped with the layout.
    if (Refusal)
        return "Godot's importer would refuse it: " + *Refusal;
    // An advance or an offset past the largest picture's side reaches no pixel of the font's
    // glyphs but past what FF_1 holds, and is taken as that far.
    const auto Reach = [](int Value) {
        // Bounding the value first also makes the negation of OffsetY below safe from overflow at
        // the smallest int.
        return std::clamp(Value, -LargestPictureSide, LargestPictureSide);
    };
    // Offsets count downwards and Top counts upwards, hence the sign: an OffsetY of -7 puts the
    // corner 7 rows above the base line. A negative advance becomes 0, which also keeps
    // EmptyAdvance from reading as -1, so an empty cell still holds a glyph.
    for (const auto& [Character, Glyph] : Kept)
        Layout.Cells.push_back({.X = Glyph.X,
                                .Y = Glyph.Y,
                                .Width = Glyph.Width,
                                .Height = Glyph.Height,
                                .Character = Character,
                                .Advance = std::max(Reach(Glyph.Advance), 0),
                                .EmptyAdvance = std::max(Reach(Glyph.Advance), 0),
                                .Left = Reach(Glyph.OffsetX),
                                .Top = -Reach(Glyph.OffsetY)});
    // Godot takes half the glyph's height for an ascent or descent of 0; the font holds its
    // glyphs' own rows then.
    Layout.Ascent = std::max(Import.Ascent, 0);
    Layout.Descent = std::max(Import.Descent, 0);
    Layout.Mapping = "the character ranges of its Godot image font's .import, each character to "
                     "its slot through code page 850";
    return Layout;
}
