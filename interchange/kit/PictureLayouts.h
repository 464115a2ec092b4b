#pragma once

// The layouts a picture of glyphs is cut by (PictureGlyphs.h): a grid of cells laid out as a
// sheet (SheetGrid.h), from a first code, each glyph up to its rightmost ink or its whole cell; a
// LÖVE strip, split where its top row has the top left pixel's colour, its codes those of a glyph
// string or one after another; and the cells a Godot image font's .import states. Each gives its
// layout or the reason the picture cannot be cut so, a clause.

#include "interchange/kit/GodotImportFile.h"
#include "interchange/kit/PictureGlyphs.h"
#include "interchange/kit/SheetGrid.h"

#include <variant>

using TLayoutOrReason = std::variant<TPictureLayout, std::string>;

// The grid of cells of Options' --grid that fits a picture of Width x Height pixels within its
// margin; each cell's glyph up to its rightmost ink, or its whole cell with --fixed; an empty cell
// holds none but the space, half the cell wide (rounded up), or the whole cell with --fixed.
// Cells past code 255, which code page 850 has no character for, are glyphs without one.
TSheetGrid GridOfPicture(int Width, int Height, const TImportOptions& Options);
TLayoutOrReason GridLayout(const TRgbaPicture& Picture, const TImportOptions& Options);

// The strip's runs of columns whose top pixel is not the top left pixel's colour, each a glyph of
// its own width; the characters of Glyphs in turn (UTF-8), when given, else codes one after
// another from --first.
TLayoutOrReason StripLayout(const TRgbaPicture& Picture, const TImportOptions& Options,
                            const std::optional<std::string>& Glyphs);

// The cells Import states for a picture of Width x Height pixels, each character's last.
TLayoutOrReason GodotLayout(int Width, int Height, const TGodotImport& Import);

// The character of code Code of a sheet: code page 850's (its symbols for codes 1 to 31).
char32_t CharacterOfSheetCode(int Code);
