#pragma once

// A PNG sheet of glyphs read: its picture, the layout its options state (a grid, a LÖVE strip)
// or, with none, the file beside it that states one (a Godot image font's NAME.png.import), and
// the font cut from it by that layout (PictureLayouts.h).

#include "interchange/kit/PictureLayouts.h"

#include <string>

// The picture of a PNG file. Raises EFOpenError when it cannot be opened, and EFontError naming
// the file and the reason when it holds no PNG picture that can be read.
TRgbaPicture ReadPngPicture(const std::string& FileName);

// The files beside a sheet: the options of Godot's image font importer, and a LÖVE strip's glyph
// string (its first line).
std::string GodotImportFileOf(const std::string& FileName);
std::string GlyphStringFileOf(const std::string& FileName);

enum class TSheetLayout { Grid, Strip, Godot };

struct TSheetCut {
    TSheetLayout Kind = TSheetLayout::Grid;
    TPictureLayout Layout;
    TImported Imported;
};

// Picture, read from FileName, cut as Options say: by their grid, as a strip, or with neither as
// the Godot importer's file beside it states. Raises EFontError, naming the file and the reason,
// when there is no layout, when it does not fit the picture, and for an option the layout does
// not take.
TSheetCut CutSheet(const std::string& FileName, const TRgbaPicture& Picture,
                   const TImportOptions& Options);

// The options a user starts from in the window: none of a layout where a Godot importer's file
// lies beside the picture, a strip where a glyph string does, else a grid: the one its margin and
// gutters show, lines across the whole picture in the colour of its top left pixel, where 16
// columns and 6 rows (8 where the picture's height takes 8 and not 6) do not divide the whole
// picture, else those; from code 0 when it has a cell for every code to 126, at the largest zoom
// its cells are squares of.
TImportOptions SheetOptionsToStart(const std::string& FileName, const TRgbaPicture& Picture);
