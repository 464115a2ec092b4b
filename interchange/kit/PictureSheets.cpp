/*
 * Cuts a decoded PNG sheet into a font, and works out the options a user could start from.
 * CutSheet settles on one layout from the options or the files beside the picture, rejects options
 * that layout does not take, builds it and passes it to GlyphsOfPicture. SheetOptionsToStart goes
 * the other way and derives options from those files, the picture's size or its separator lines.
 * Both take a picture already read, by ReadPngPicture for one, and use the file name to find the
 * files beside it. What cannot be cut ends in Refuse, which throws.
 */
#include "interchange/kit/PictureSheets.h"

#include "font/FontError.h"
#include "interchange/kit/FileBytes.h"
#include "platform/FileStream.h"

#include <cstring>
#include <filesystem>

namespace {

// What cannot be cut, as the sentence of a refusal.
[[noreturn]] void Refuse(const std::string& FileName, const std::string& Reason) {
    // Reason is a clause without its full stop, which is added here.
    throw EFontError("Cannot cut \"" + ExpandFileName(FileName) + "\" into glyphs: " + Reason +
                     ".");
}

// No file gives none, but an empty file gives an empty string, which still counts as a glyph
// string and leaves the strip's cells without characters.
std::optional<std::string> FirstLineOf(const std::string& FileName) {
    if (!std::filesystem::is_regular_file(FileName))
        return std::nullopt;
    std::string Line = WholeFile(FileName);
    Line = Line.substr(0, Line.find('\n'));
    // A file with CRLF line ends leaves its carriage return after the cut at the line feed; it
    // would otherwise count as one more character.
    if (Line.ends_with('\r'))
        Line.pop_back();
    return Line;
}

// An option given that the layout does not take: its flag.
std::optional<std::string> NotTaken(TSheetLayout Kind, bool GlyphString,
                                    const TImportOptions& Options) {
    // An option counts as given when it differs from its default, so a flag that states the
    // default value passes unnoticed.
    const TImportOptions Defaults;
    if (Kind != TSheetLayout::Grid) {
        if (Options.Fixed)
            return "--fixed is for a grid (--grid WxH)";
        if (Options.Gutter != Defaults.Gutter)
            return "--gutter is for a grid (--grid WxH)";
        if (Options.Margin != Defaults.Margin)
            return "--margin is for a grid (--grid WxH)";
    }
    if (Kind == TSheetLayout::Godot && Options.Zoom != Defaults.Zoom)
        return "--zoom is for a grid or a strip; the Godot image font's .import states the cells";
    // CutSheet looks for a glyph string for a strip only, so GlyphString tells the two cases of
    // the message apart.
    if ((Kind == TSheetLayout::Godot || GlyphString) && Options.FirstCode != Defaults.FirstCode)
        return std::string("--first is for a grid, or a strip without its glyph string; ") +
               (GlyphString ? "the glyph string beside it gives the codes"
                            : "the Godot image font's .import gives the codes");
    return std::nullopt;
}

// Made is taken by value so that its layout can be moved out. Refuse never returns, so the variant
// holds a layout by the last line.
TPictureLayout LayoutOrRefuse(const std::string& FileName, TLayoutOrReason Made) {
    if (auto* Reason = std::get_if<std::string>(&Made))
        Refuse(FileName, *Reason);
    return std::get<TPictureLayout>(std::move(Made));
}

} // namespace

TRgbaPicture ReadPngPicture(const std::string& FileName) {
    TRgbaPicture Picture;
    if (const auto Reason = DecodePng(WholeFile(FileName), Picture))
        throw EFontError("Cannot read \"" + ExpandFileName(FileName) +
                         "\" as a PNG picture: " + *Reason + ".");
    return Picture;
}

std::string GodotImportFileOf(const std::string& FileName) {
    return FileName + ".import";
}

std::string GlyphStringFileOf(const std::string& FileName) {
    // The extension is replaced here but kept for the Godot file: sheet.png has sheet.txt and
    // sheet.png.import beside it.
    return std::filesystem::path(FileName).replace_extension(".txt").string();
}

TSheetCut CutSheet(const std::string& FileName, const TRgbaPicture& Picture,
                   const TImportOptions& Options) {
    if (Options.GridWidth > 0 && Options.Strip)
        Refuse(FileName, "--grid and --strip are two layouts; give one of them");
    TSheetCut Cut;
    std::optional<std::string> GlyphString;
    // A grid width above 0 is what marks a grid as asked for. Either layout option goes before a
    // Godot file beside the picture, which is looked for only when neither is given.
    if (Options.GridWidth > 0) {
        Cut.Kind = TSheetLayout::Grid;
    } else if (Options.Strip) {
        Cut.Kind = TSheetLayout::Strip;
        GlyphString = FirstLineOf(GlyphStringFileOf(FileName));
    } else if (std::filesystem::is_regular_file(GodotImportFileOf(FileName))) {
        Cut.Kind = TSheetLayout::Godot;
    } else {
        Refuse(FileName,
               "give the size of its cells (--grid WxH, in pixels) or --strip for a LÖVE "
               "strip; no Godot image font's " +
                   std::filesystem::path(GodotImportFileOf(FileName)).filename().string() +
                   " lies beside it to give its layout");
    }
    // Tested before a layout is built, so the user hears of the flag that does not belong and not
    // of some later failure.
    if (const auto Flag = NotTaken(Cut.Kind, GlyphString.has_value(), Options))
        Refuse(FileName, *Flag);
    switch (Cut.Kind) {
    case TSheetLayout::Grid:
        Cut.Layout = LayoutOrRefuse(FileName, GridLayout(Picture, Options));
        break;
    case TSheetLayout::Strip:
        Cut.Layout = LayoutOrRefuse(FileName, StripLayout(Picture, Options, GlyphString));
        break;
    case TSheetLayout::Godot: {
        const std::string ImportFile = GodotImportFileOf(FileName);
        const TGodotImportRead Read = ReadGodotImport(WholeFile(ImportFile));
        if (!Read.Import)
            Refuse(FileName, "its " + std::filesystem::path(ImportFile).filename().string() +
                                 " states no layout: " + Read.Reason);
        Cut.Layout =
            LayoutOrRefuse(FileName, GodotLayout(Picture.Width, Picture.Height, *Read.Import));
        break;
    }
    }
    // Every case above has either filled Cut.Layout or thrown, so the layout is complete here; it
    // stays in the result beside the font.
    Cut.Imported = GlyphsOfPicture(Picture, Cut.Layout, Options);
    return Cut;
}

namespace {

// How one side of a picture is cut, as its lines of the separators' colour show it: a margin,
// then cells of one size apart by gutters of one size, then the margin again.
struct TSideCut {
    int Margin = 0;
    int Cell = 0;
    int Gutter = 0;
};

// Joins equal neighbouring lines into runs, then checks that they read margin, cell, gutter, cell
// and so on to an equal margin. Lines of S C C C S S C C C S, S being a separator, become runs of
// 1, 3, 2, 3, 1: a margin of 1, cells of 3 and a gutter of 2.
std::optional<TSideCut> SideCutOf(const std::vector<bool>& Separator) {
    // The runs of lines alike: (separator?, length).
    std::vector<std::pair<bool, int>> Runs;
    for (const bool Line : Separator) {
        if (Runs.empty() || Runs.back().first != Line)
            Runs.push_back({Line, 0});
        ++Runs.back().second;
    }
    // The least accepted is one cell between two margins; a sheet whose cells touch its edges
    // shows no cut.
    if (Runs.size() < 3 || !Runs.front().first || !Runs.back().first ||
        Runs.front().second != Runs.back().second)
        return std::nullopt;
    // Runs alternate and the first is a separator, so Runs[1] is the first cell, the measure for
    // all the others.
    TSideCut Cut{Runs.front().second, Runs[1].second, 0};
    for (std::size_t Index = 1; Index + 1 < Runs.size(); ++Index) {
        const int Length = Runs[Index].second;
        // A run is never 0 long, so a Gutter of 0 means none has been met yet: the first one sets
        // the size and later ones must match it.
        if (Runs[Index].first ? (Cut.Gutter != 0 && Length != Cut.Gutter) : Length != Cut.Cell)
            return std::nullopt;
        if (Runs[Index].first)
            Cut.Gutter = Length;
    }
    return Cut;
}

// The grid a sheet's margin and gutters show, in the colour of its top left pixel: every line of
// that colour across the whole picture is a separator.
std::optional<std::pair<TSideCut, TSideCut>> SeparatedGrid(const TRgbaPicture& Picture) {
    const std::uint8_t* Colour = Picture.Pixel(0, 0);
    std::vector<bool> Columns(std::size_t(Picture.Width), true);
    std::vector<bool> Rows(std::size_t(Picture.Height), true);
    // Every line starts as a separator, and one pixel of another colour rules out both its column
    // and its row. Glyphs may therefore use the separators' colour, so long as each line through a
    // cell meets another colour somewhere.
    for (int Y = 0; Y < Picture.Height; ++Y)
        for (int X = 0; X < Picture.Width; ++X)
            if (std::memcmp(Picture.Pixel(X, Y), Colour, 4) != 0)
                Columns[std::size_t(X)] = Rows[std::size_t(Y)] = false;
    const auto Across = SideCutOf(Columns);
    const auto Down = SideCutOf(Rows);
    // The options hold one margin and one gutter for both directions, so the two sides must agree.
    // A side with a single cell has a gutter of 0 and agrees only with another such side.
    if (!Across || !Down || Across->Margin != Down->Margin || Across->Gutter != Down->Gutter)
        return std::nullopt;
    return std::pair{*Across, *Down};
}

// The largest zoom, up to 8, at which each cell is whole squares of one colour.
int ZoomOfCells(const TRgbaPicture& Picture, const TSheetGrid& Grid) {
    // Tried from the largest down, so the first zoom that fits is the answer; a zoom that does not
    // divide the cell is passed over.
    for (int Zoom = 8; Zoom > 1; --Zoom) {
        if (Grid.CellWidth % Zoom != 0 || Grid.CellHeight % Zoom != 0)
            continue;
        bool Square = true;
        for (int Row = 0; Row < Grid.Rows && Square; ++Row)
            for (int Column = 0; Column < Grid.Columns && Square; ++Column)
                for (int Y = 0; Y < Grid.CellHeight && Square; ++Y)
                    for (int X = 0; X < Grid.CellWidth && Square; ++X) {
                        // Each pixel is compared with the top left one of its square, counted from
                        // the cell's own corner so that margins and gutters do not shift the
                        // squares. At a zoom of 4, X = 6 is compared with 6 / 4 * 4 = 4.
                        const int Left = Grid.CellLeft(Column), Top = Grid.CellTop(Row);
                        Square = std::memcmp(
                                     Picture.Pixel(Left + X, Top + Y),
                                     Picture.Pixel(Left + X / Zoom * Zoom, Top + Y / Zoom * Zoom),
                                     4) == 0;
                    }
        if (Square)
            return Zoom;
    }
    return 1;
}

} // namespace

TImportOptions SheetOptionsToStart(const std::string& FileName, const TRgbaPicture& Picture) {
    TImportOptions Options;
    const std::string ImportFile = GodotImportFileOf(FileName);
    // The Godot file must also state a layout to count; one that does not is passed over, and the
    // search goes on as if it were not there.
    if (std::filesystem::is_regular_file(ImportFile) &&
        ReadGodotImport(WholeFile(ImportFile)).Import)
        return Options;
    if (std::filesystem::is_regular_file(GlyphStringFileOf(FileName))) {
        Options.Strip = true;
        return Options;
    }
    // A grid of 16 columns over the whole picture, of the 6 rows of codes 32 to 126, or of the 8
    // of codes 0 to 126; where those do not divide the picture, the grid its separators show.
    const int Rows = Picture.Height % 8 == 0 && Picture.Height % 6 != 0 ? 8 : 6;
    // Pictures under 16 pixels wide still get cells of 1, since a width of 0 would mean no grid to
    // CutSheet.
    Options.GridWidth = std::max(Picture.Width / 16, 1);
    Options.GridHeight = std::max(Picture.Height / Rows, 1);
    // The separators are searched for only when the plain division leaves a remainder. A sheet of
    // 16 x 6 cells of 8 with margin and gutters of 1 is 145 x 55 pixels; 145 % 16 is 1, so its
    // lines are looked at.
    const auto Separated = Picture.Width % 16 == 0 && Picture.Height % Rows == 0
                               ? std::nullopt
                               : SeparatedGrid(Picture);
    if (Separated) {
        Options.GridWidth = Separated->first.Cell;
        Options.GridHeight = Separated->second.Cell;
        Options.Margin = Separated->first.Margin;
        Options.Gutter = Separated->first.Gutter;
    }
    // Made once the cell, margin and gutter are settled, since both the first code and the zoom
    // are taken from it. 16 x 8 = 128 cells cover the 127 codes from 0 to 126, while 16 x 6 = 96
    // do not and keep the default first code.
    const TSheetGrid Grid = GridOfPicture(Picture.Width, Picture.Height, Options);
    // A grid of every code a slot holds from code 0 starts there.
    if (Grid.Columns * Grid.Rows >= 127)
        Options.FirstCode = 0;
    Options.Zoom = ZoomOfCells(Picture, Grid);
    return Options;
}
