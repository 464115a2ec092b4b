#include "interchange/formats/godot/GodotFormat.h"

#include "interchange/kit/FileBytes.h"
#include "interchange/kit/GodotImportFile.h"
#include "interchange/kit/GridPicture.h"
#include "interchange/kit/PngBytes.h"
#include "interchange/kit/TargetGlyphs.h"

namespace {

TSheetGrid GridOf(const Ttipofont1& Font, const TTargetOptions& Options) {
    return SheetGridOf(Font, Options.Columns, FirstTargetCode, 1, 0, 0);
}

// The character ranges: a run of codes the font has that advance alike is one entry. A code the
// font lacks leaves its cell empty and out of the ranges; since the importer takes the cells one
// after another, each such cell is taken by an entry of the next code there is, which that code's
// own entry then gives its cell again (the importer keeps a code's last cell).
std::vector<std::string> RangesOf(const Ttipofont1& Font, const TTargetOptions& Options,
                                  int CellWidth, int OffsetY) {
    std::vector<std::string> Ranges;
    int Skipped = 0;
    int First = -1, Last = -1, Advance = 0;
    const auto Close = [&] {
        if (First >= 0)
            Ranges.push_back(GodotRange(First, Last, Advance, 0, OffsetY));
        First = -1;
    };
    for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code) {
        const TLetter* Letter = GlyphOfCode(Font, Code);
        if (!Letter) {
            Close();
            ++Skipped;
            continue;
        }
        const int Adjust = Letter->Width + Options.Spacing - CellWidth;
        for (; Skipped > 0; --Skipped)
            Ranges.push_back(GodotRange(Code, Code, Adjust, 0, OffsetY));
        if (First >= 0 && Adjust != Advance)
            Close();
        if (First < 0) {
            First = Code;
            Advance = Adjust;
        }
        Last = Code;
    }
    Close();
    return Ranges;
}

TGodotImport ImportOf(const Ttipofont1& Font, const TTargetOptions& Options,
                      const TSheetGrid& Grid) {
    const int Rows = RowsOf(Font);
    const int Descent = BaseLineOf(Font, Options);
    const int Ascent = Rows - Descent;
    // Godot places a glyph's top half its height (made whole toward zero) above the base line and
    // then moves it by the range's offset, which puts it Ascent rows above.
    const int OffsetY = Grid.GlyphHeight() / 2 - Ascent;
    return {.Columns = Grid.Columns,
            .Rows = Grid.Rows,
            .Ascent = Ascent,
            .Descent = Descent,
            .Ranges = RangesOf(Font, Options, Grid.GlyphWidth(), OffsetY)};
}

void CheckGodot(const Ttipofont1& Font, const TTargetOptions& Options) {
    const TSheetGrid Grid = GridOf(Font, Options);
    CheckPictureSize(Grid.PictureWidth(), Grid.PictureHeight(), "a Godot image font");
    BaseLineOf(Font, Options);
}

std::optional<std::string> GodotRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    return RefusalOfCheck([&] { CheckGodot(Font, Options); });
}

void WriteGodotFiles(const std::string& FileName, const Ttipofont1& Font,
                     const TTargetOptions& Options) {
    CheckGodot(Font, Options);
    const TSheetGrid Grid = GridOf(Font, Options);
    const std::string Picture = GridPictureBytes(
        Font, Grid, Options.OwnColours ? FontsOwnColours(true) : WhiteByBrightness(), {0, 0, 0, 0});
    const std::string Import = GodotImportText(ImportOf(Font, Options, Grid));
    // The importer's file takes its place only once the picture is written and read back, and the
    // picture its place last, as a BMFont's page.
    ReplaceWithBytes(FileName, Picture, [&] { ReplaceWithBytes(FileName + ".import", Import); });
}

} // namespace

const TFileFormat& GodotFileFormat() {
    static const TFileFormat Format{
        .Name = "godot",
        .Kind = "Godot image font",
        .Caption = "Godot image font (PNG and its .import)",
        .Extensions = {".png"},
        .Use = TFormatUse::Target,
        .Options = {BaseLineOption(), SpacingOption(), ColoursOption(), ColumnsOption()},
        .Note = "Godot must draw it with the Nearest texture filter (the project's default canvas "
                "texture filter, or the node's), or the pixels blur.",
        .WriteHelp =
            "OUT.png (--format godot): a Godot 4 image font, the picture and OUT.png.import "
            "beside it, which names Godot's importer font_data_image and sets its columns, rows, "
            "margins, ascent, descent and character ranges, so that the font comes in with no "
            "setting changed: a grid of --columns N columns (16 by default) of cells of the "
            "widest glyph by the glyphs' height, without margins, for codes 32 to 126 left to "
            "right and top to bottom, a code the font lacks leaving its cell empty; each glyph "
            "advances by its own width and stands on the base line. Its pixels are white with "
            "alpha 0, 85, 170 and 255 by brightness, or with --colours font the font's own "
            "colours, opaque; empty pixels are transparent. Godot must draw it with the Nearest "
            "texture filter (Project Settings > Rendering > Textures > Canvas Textures > Default "
            "Texture Filter, or the node's Texture Filter), or the pixels blur.",
        .Refusal = GodotRefusal,
        .Write = WriteGodotFiles};
    return Format;
}
