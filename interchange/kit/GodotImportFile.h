#pragma once

// The file beside the picture of a Godot 4 image font (NAME.png.import), which tells Godot's image
// font importer (font_data_image) how to cut the picture: written by the Godot export, and read by
// the sheets' import to cut a picture the same way. Its cells, advances and offsets follow the
// importer's own rules: a cell is the picture less its margins over the columns and rows, a glyph
// the cell less its character margins; each entry of the character ranges takes the next cells,
// left to right and top to bottom, and a code given again takes its last cell.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TGodotImport {
    int Columns = 1;
    int Rows = 1;
    // Left, top, right and bottom, as Godot's Rect2i holds them (position, then size).
    std::array<int, 4> ImageMargin = {};
    std::array<int, 4> CharacterMargin = {};
    // Used by Godot only above 0; else half the glyph's height.
    int Ascent = 0;
    int Descent = 0;
    std::vector<std::string> Ranges;
};

// One entry of the character ranges, with an explicit end, since Godot's parser misreads a lone
// number followed by offsets: "0x41-0x41 -3 0 1" for code 65, advanced by 3 less than the glyph's
// width and offset by 0 across and 1 down.
std::string GodotRange(int First, int Last, int Advance, int OffsetX, int OffsetY);

// The whole file, as Godot reads it (it fills in the rest on import).
std::string GodotImportText(const TGodotImport& Import);

// The importer's options in Text; the reason it holds none, a clause, when it names another
// importer or no columns, rows or ranges.
struct TGodotImportRead {
    std::optional<TGodotImport> Import;
    std::string Reason;
};
TGodotImportRead ReadGodotImport(const std::string& Text);

// A glyph of the picture as the importer cuts it: its character, the rectangle it takes from the
// picture, how far it advances, and the offset of the rectangle's top left corner from the pen on
// the base line.
struct TGodotGlyph {
    char32_t Character = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Advance = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};

// Visits the glyphs a picture of Width x Height pixels holds as Import cuts it, in the order the
// ranges give them, a character given again as often as it is (the importer keeps its last); the
// reason the importer would refuse it, a clause, when it would (a margin too large for the
// picture, a range of more characters than cells left), after the glyphs before.
std::optional<std::string> CutAsGodot(const TGodotImport& Import, int Width, int Height,
                                      const std::function<void(const TGodotGlyph&)>& Visit);
