#pragma once

// How a C array holds a font's glyphs for a display library: the three knobs most libraries' own
// layouts come down to (the scan, the order of bits in a byte, where bytes start again), with an
// optional table of widths and of offsets, and the presets of common libraries by name.

#include <optional>
#include <string>
#include <vector>

// Rows left to right, or bytes of 8 rows one above another: page by page (each page's columns
// in turn), or column by column (each column's pages in turn).
enum class TScan { Rows, Pages, Columns };
// Where bytes start again: at each row, at each glyph, or never (one stream of bits).
enum class TPadding { Row, Glyph, None };

struct TCArrayLayout {
    TScan Scan = TScan::Rows;
    // The first pixel in the least significant bits of its byte, else in the most.
    bool LsbFirst = false;
    TPadding Padding = TPadding::Row;
    bool WidthTable = false;
    bool OffsetTable = false;

    bool operator==(const TCArrayLayout&) const = default;
};

struct TCArrayGlyphs;

// A preset: the library's layout, its cell and codes, and the declarations its C names.
struct TCArrayPreset {
    std::string Name;
    std::string Library;
    TCArrayLayout Layout;
    // Every glyph in a cell of the widest glyph's width.
    bool FixedCell = true;
    int FirstCode = 32;
    int LastCode = 126;
    // The most rows the library's loop draws, or 0 for any.
    int MostRows = 0;
    // The glyphs in the library's own declarations.
    std::string (*Text)(const TCArrayGlyphs& Glyphs) = nullptr;
};

const std::vector<TCArrayPreset>& CArrayPresets();
const TCArrayPreset* CArrayPresetNamed(const std::string& Name);
