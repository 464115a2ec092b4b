#include "interchange/formats/sheet/SheetFormat.h"

#include "interchange/kit/FileBytes.h"
#include "interchange/kit/GridPicture.h"
#include "interchange/kit/PngBytes.h"
#include "interchange/kit/TargetGlyphs.h"

namespace {

// The margin and the gutter: a dark blue that none of the font's four colours is.
constexpr std::array<std::uint8_t, 4> GutterColour = {0x40, 0x40, 0x80, 0xFF};

TSheetGrid GridOf(const Ttipofont1& Font, const TTargetOptions& Options) {
    return SheetGridOf(Font, Options.Columns, Options.SheetFirstCode, Options.Zoom, Options.Gutter,
                       Options.Margin);
}

void CheckSheet(const Ttipofont1& Font, const TTargetOptions& Options) {
    const TSheetGrid Grid = GridOf(Font, Options);
    CheckPictureSize(Grid.PictureWidth(), Grid.PictureHeight(), "a PNG sheet");
}

std::optional<std::string> SheetRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    return RefusalOfCheck([&] { CheckSheet(Font, Options); });
}

void WriteSheetFile(const std::string& FileName, const Ttipofont1& Font,
                    const TTargetOptions& Options) {
    CheckSheet(Font, Options);
    ReplaceWithBytes(FileName, GridPictureBytes(Font, GridOf(Font, Options), FontsOwnColours(false),
                                                GutterColour));
}

} // namespace

const TFileFormat& SheetFileFormat() {
    static const TFileFormat Format{
        .Name = "sheet",
        .Kind = "PNG sheet",
        .Caption = "PNG sheet of glyphs",
        .Extensions = {".png"},
        .Use = TFormatUse::Target,
        .Options = {ColumnsOption(), FirstOption(), GutterOption(), MarginOption(), ZoomOption()},
        .Defaults = {{GutterOption(), 0}},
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
        .Refusal = SheetRefusal,
        .Write = WriteSheetFile};
    return Format;
}
