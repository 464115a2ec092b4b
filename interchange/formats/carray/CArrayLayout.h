#pragma once

// How a C array holds a font's glyphs for a display library: the three knobs most libraries' own
// layouts come down to (the scan, the order of bits in a byte, where bytes start again), with an
// optional table of widths and of offsets.

struct TTargetOptions;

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

// The layout Options give, their knobs' choices in the order of the enumerations.
TCArrayLayout LayoutOf(const TTargetOptions& Options);
