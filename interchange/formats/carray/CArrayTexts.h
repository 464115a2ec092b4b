#pragma once

// The C text of a font's glyphs as a C array holds them: the declarations of a library's own font
// structure for a preset, or plain arrays and the font's measures for a layout of one's own.

#include "interchange/formats/carray/CArrayLayout.h"

#include <cstdint>
#include <string>
#include <vector>

// The glyphs of codes FirstCode to LastCode scanned into bytes, with where each starts and how
// wide it is (0 for a code without a glyph).
struct TCArrayGlyphs {
    std::string Name;
    // A comment that says what the arrays hold, the first line of the text.
    std::string About;
    int FirstCode = 0;
    int LastCode = 0;
    int Rows = 0;
    int Widest = 1;
    bool FixedCell = false;
    std::vector<std::uint8_t> Bytes;
    std::vector<long long> Widths;
    // Where each glyph starts: in bytes, or in bits for a layout with no padding.
    std::vector<long long> Offsets;
};

std::string WaveshareText(const TCArrayGlyphs& Glyphs);
std::string GlcdText(const TCArrayGlyphs& Glyphs);
// Raises EFontError, with the field and its range, for a font its byte-wide fields cannot hold.
std::string ThingPulseText(const TCArrayGlyphs& Glyphs);
std::string ZephyrCfbText(const TCArrayGlyphs& Glyphs);
std::string OwnLayoutText(const TCArrayGlyphs& Glyphs, const TCArrayLayout& Layout);
