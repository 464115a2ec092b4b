/*
 * Writes a font as a PNG grid of its glyphs and cuts such pictures back into a font. For a write,
 * the target options become a TSheetGrid, the picture's size is checked, and the grid is drawn and
 * put in the file; SheetRefusal runs the same check without drawing. A read decodes the PNG and
 * leaves the cutting, by grid, strip or neighbouring file, to CutSheet. The grid is worked out
 * afresh at each step from the same font and options, so no state is kept between them.
 */
#include "interchange/formats/sheet/SheetFormat.h"

#include "interchange/kit/FileBytes.h"
#include "interchange/kit/GridPicture.h"
#include "interchange/kit/PictureSheets.h"
#include "interchange/kit/PngBytes.h"
#include "interchange/kit/TargetGlyphs.h"

namespace {

// The margin and the gutter: a dark blue that none of the font's four colours is.
constexpr std::array<std::uint8_t, 4> GutterColour = {0x40, 0x40, 0x80, 0xFF};

// The one place where options become a grid, so the size that is checked and the picture that is
// drawn cannot differ. By the default layout, codes 32 to 126 are 95 cells, which fill 5 rows of
// 16 columns and 15 cells of a sixth.
TSheetGrid GridOf(const Ttipofont1& Font, const TTargetOptions& Options) {
    return SheetGridOf(Font, Options.Columns, Options.SheetFirstCode, Options.Zoom, Options.Gutter,
                       Options.Margin);
}

void CheckSheet(const Ttipofont1& Font, const TTargetOptions& Options) {
    const TSheetGrid Grid = GridOf(Font, Options);
    // The size is that of the finished picture, not of the font: zoom multiplies it, so options
    // alone can make a small font too large for a sheet.
    CheckPictureSize(Grid.PictureWidth(), Grid.PictureHeight(), "a PNG sheet");
}

std::optional<std::string> SheetRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    // Needs only the grid's measures, so asking for a refusal draws no picture.
    return RefusalOfCheck([&] { CheckSheet(Font, Options); });
}

void WriteSheetFile(const std::string& FileName, const Ttipofont1& Font,
                    const TTargetOptions& Options) {
    // Repeated here because a caller may write without having asked for a refusal; it comes before
    // the drawing and before the file is replaced.
    CheckSheet(Font, Options);
    ReplaceWithBytes(FileName, GridPictureBytes(Font, GridOf(Font, Options), FontsOwnColours(false),
                                                GutterColour));
}

TImported ReadSheetFile(const std::string& FileName, const TImportOptions& Options) {
    // The file's name goes along with the picture, as the layout may stand in a file beside it.
    // Only the imported font and its report are kept from the result.
    return CutSheet(FileName, ReadPngPicture(FileName), Options).Imported;
}

} // namespace

const TFileFormat& SheetFileFormat() {
    // Built on the first call and kept for the rest of the program, so the reference returned
    // stays valid.
    static const TFileFormat Format{
        .Name = "sheet",
        .Kind = "PNG sheet",
        .Caption = "PNG sheet of glyphs",
        .Extensions = {".png"},
        .Use = TFormatUse::Target,
        .Options = {ColumnsOption(), FirstOption(), GutterOption(), MarginOption(), ZoomOption()},
        .Defaults = {{GutterOption(), 0}},
        .ReadOptions = {LevelsOption(), GridOption(), GridGutterOption(), GridMarginOption(),
                        GridZoomOption(), GridFirstOption(), FixedOption(), StripOption()},
        .ReadHelp =
            "IN.png: a PNG sheet of glyphs, of any kind (a palette, grey, 16 bits, a transparent "
            "colour): with --grid WxH a grid of cells of W x H picture pixels, each font pixel "
            "--zoom Z x Z of them (1 to 8; 1 by default), --margin M pixels around the grid and "
            "--gutter G between its cells (none by default), taken left to right and top to "
            "bottom from code --first CODE (32 by default), each glyph up to its rightmost inked "
            "column, or its whole cell with --fixed; an empty cell is no glyph, but the space, "
            "which comes in half the cell wide, rounded up (the whole cell with --fixed). With "
            "--strip a LÖVE strip, split where its top row has the top left pixel's colour, its "
            "glyphs at their own widths, their characters those of the first line of IN.txt "
            "beside it, or without one codes one after another from --first CODE. With neither, "
            "the layout that a Godot image font's IN.png.import beside it states, each glyph its "
            "own advance and offsets. The font's own four colours (black, white, grey 808080, "
            "silver C0C0C0) and transparent pixels are their levels exactly; any other pixel goes "
            "by its luminance (0.299 R + 0.587 G + 0.114 B) times its alpha, as --levels G,S,W "
            "says.",
        .WriteHelp =
            "OUT.png (--format sheet): a PNG sheet of the glyphs, for a specimen and for the "
            "tools that cut grids: a grid of --columns N columns (16 by default) of cells of the "
            "widest glyph shown by the glyphs' height, for codes --first CODE (32 by default; 0 "
            "shows code page 850's symbols of codes 1 to 31 too) to 126, left to right and top to "
            "bottom, each font pixel --zoom Z x Z picture pixels (1 to 8; 1 by default), with "
            "--margin M picture pixels (0 to 64; none by default) around the grid and --gutter N "
            "between its cells, neither zoomed. The glyphs are in the font's own colours on "
            "opaque black, as the editor's overview shows them, the margin and the gutter dark "
            "blue (404080), a colour no glyph has.",
        .Read = ReadSheetFile,
        .Refusal = SheetRefusal,
        .Write = WriteSheetFile};
    return Format;
}
