#pragma once

// Godot 4's image font importer (editor/import/resource_importer_imagefont.cpp, importer
// "font_data_image") as its source states its rules, written for the tests, since Godot does not
// run here: the options of a PNG's .import file, the cell and the glyph's size from the picture's
// size, the columns, the rows and the margins, each character range read by the importer's own
// parser, step by step, its quirks and all, and each glyph's advance, offset and place on the
// picture. A glyph is drawn with its top left corner at the pen plus its offset, the pen on the
// base line, which lies Ascent below the top of the line.

#include <map>
#include <string>
#include <vector>

// One entry of character_ranges as the parser reads it.
struct TGodotRangeRead {
    std::vector<int> List;
    int Start = -1;
    int End = -1;
    int Advance = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};

TGodotRangeRead ParseGodotRangeEntry(const std::string& Entry);

struct TGodotGlyphRead {
    int Advance = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    int Width = 0;
    int Height = 0;
    // The rectangle's top left corner on the picture.
    int U = 0;
    int V = 0;
};

struct TGodotFontRead {
    std::string Importer;
    std::string Type;
    std::vector<std::string> Ranges;
    int FixedSize = 0;
    // As the importer sets them: the option where it is above 0, else half the glyph's height.
    double Ascent = 0;
    double Descent = 0;
    std::map<int, TGodotGlyphRead> Glyphs;
    // The importer's error, when it refuses the file.
    std::string Error;
};

// The font the importer makes of a picture of Width x Height pixels with the .import file's Text.
TGodotFontRead ReadGodotImageFont(const std::string& Text, int Width, int Height);
