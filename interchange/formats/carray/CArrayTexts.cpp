/*
 * Turns glyphs already scanned into bytes into C source, with one function for each way of
 * declaring them. Each function fills a TTextBytes, starting with the same comment line, and moves
 * the finished text out. ThingPulseText splits the bytes by glyph, drops blank glyphs and works
 * out offsets of its own; the others write the bytes in the order they come. So the scan order and
 * padding must already suit the chosen declarations, because nothing here converts them. The
 * functions share no state.
 */
#include "interchange/formats/carray/CArrayTexts.h"

#include "interchange/kit/TargetGlyphs.h"
#include "interchange/kit/TextBytes.h"

#include <algorithm>

namespace {

constexpr const char* Target = "C array";

// Writes twelve numbers a line and ends the last line even when it is short: 14 numbers give a
// line of 12 and a line of 2. The comma after the last number is allowed in a C initializer.
void WriteNumbers(TTextBytes& Out, const std::vector<long long>& Numbers) {
    for (std::size_t Index = 0; Index < Numbers.size(); ++Index)
        Out << (Index % 12 == 0 ? "    " : " ") << Numbers[Index] << ","
            << (Index % 12 == 11 || Index + 1 == Numbers.size() ? "\n" : "");
}

// The glyph bytes, at least one, since C has no empty arrays.
std::vector<std::uint8_t> NotEmpty(std::vector<std::uint8_t> Bytes) {
    if (Bytes.empty())
        Bytes.push_back(0);
    return Bytes;
}

// About goes inside a C block comment, so it must not hold the characters that close one.
std::string Opening(const TCArrayGlyphs& Glyphs) {
    return "/* " + Glyphs.Name + ": " + Glyphs.About + " */\n";
}

// Where glyph Index's bytes start and how many there are.
std::pair<long long, long long> BytesOfGlyph(const TCArrayGlyphs& Glyphs, std::size_t Index) {
    // A glyph ends where the next one starts, and the last ends with the data. Offsets of 0, 5 and
    // 8 over 12 bytes give sizes 5, 3 and 4. This needs rising offsets counted in bytes, not the
    // bits of a layout without padding.
    const long long End = Index + 1 < Glyphs.Offsets.size()
                              ? Glyphs.Offsets[Index + 1]
                              : static_cast<long long>(Glyphs.Bytes.size());
    return {Glyphs.Offsets[Index], End - Glyphs.Offsets[Index]};
}

} // namespace

std::string WaveshareText(const TCArrayGlyphs& Glyphs) {
    TTextBytes Out;
    Out << Opening(Glyphs) << "#include \"fonts.h\"\n\nconst uint8_t " << Glyphs.Name
        << "_Table[] = {\n";
    Out.HexBytes(NotEmpty(Glyphs.Bytes));
    Out << "};\n\nsFONT " << Glyphs.Name << " = {" << Glyphs.Name << "_Table, " << Glyphs.Widest
        << ", " << Glyphs.Rows << "};\n";
    // A member is not moved implicitly on return, so without std::move the whole text would be
    // copied.
    return std::move(Out.Bytes);
}

std::string GlcdText(const TCArrayGlyphs& Glyphs) {
    TTextBytes Out;
    Out << Opening(Glyphs) << "#define " << Glyphs.Name << "_WIDTH " << Glyphs.Widest
        << "\n\nconst unsigned char " << Glyphs.Name << "[] = {\n";
    Out.HexBytes(NotEmpty(Glyphs.Bytes));
    Out << "};\n";
    return std::move(Out.Bytes);
}

// ThingPulse's OLED fonts are one byte array: the widest glyph, the rows, the first code and the
// count of codes; then for each code its data's offset (high byte first, 0xFFFF for nothing to
// draw), its size and its width; then the data, a glyph's columns one after another.
std::string ThingPulseText(const TCArrayGlyphs& Glyphs) {
    // Both ends count: codes 32 to 126 make 95. The count is written as one byte, so codes 0 to
    // 255, which make 256, are refused.
    const int Count = Glyphs.LastCode - Glyphs.FirstCode + 1;
    CheckTargetField(Count, 1, 255, "the count of codes", Target);
    CheckTargetField(Glyphs.Widest, 1, 255, "the widest glyph", Target);
    std::vector<std::uint8_t> Jumps, Data;
    for (std::size_t Index = 0; Index < Glyphs.Offsets.size(); ++Index) {
        const auto [Start, Size] = BytesOfGlyph(Glyphs, Index);
        const auto First = Glyphs.Bytes.begin() + Start;
        // A glyph of no bytes counts as blank too, since all_of holds for an empty range.
        const bool Blank = std::all_of(First, First + Size, [](std::uint8_t B) { return B == 0; });
        // The offset counts from the start of Data, which leaves blank glyphs out, so it can
        // differ from the glyph's offset in Glyphs.Bytes. A blank glyph followed by glyphs of 5
        // and 7 bytes gives 0xFFFF, 0 and 5.
        const long long Offset = Blank ? 0xFFFF : static_cast<long long>(Data.size());
        if (!Blank) {
            CheckTargetField(static_cast<int>(Size), 1, 255, "the bytes of a glyph", Target);
            // The limit stops one short of 0xFFFF, which marks a blank glyph.
            CheckTargetField(static_cast<int>(Offset), 0, 0xFFFE, "the offset of a glyph", Target);
            Data.insert(Data.end(), First, First + Size);
        }
        // The casts keep the low eight bits: offset 300 is written as 1 and 44. A blank glyph has
        // size 0 but keeps its width, so a space still has its advance.
        Jumps.insert(Jumps.end(),
                     {static_cast<std::uint8_t>(Offset >> 8), static_cast<std::uint8_t>(Offset),
                      static_cast<std::uint8_t>(Blank ? 0 : Size),
                      static_cast<std::uint8_t>(Glyphs.Widths[Index])});
    }
    TTextBytes Out;
    Out << Opening(Glyphs) << "#include <stdint.h>\n\n#ifndef PROGMEM\n#define PROGMEM\n#endif\n\n"
        << "const uint8_t " << Glyphs.Name << "[] PROGMEM = {\n";
    Out.HexBytes({static_cast<std::uint8_t>(Glyphs.Widest), static_cast<std::uint8_t>(Glyphs.Rows),
                  static_cast<std::uint8_t>(Glyphs.FirstCode), static_cast<std::uint8_t>(Count)});
    Out << "    /* offset high, offset low, size, width of each code */\n";
    Out.HexBytes(Jumps);
    // Data is empty when all glyphs are blank. The header bytes and the table already keep the
    // array from being empty, so NotEmpty is not needed here.
    if (!Data.empty()) {
        Out << "    /* the glyphs */\n";
        Out.HexBytes(Data);
    }
    Out << "};\n";
    return std::move(Out.Bytes);
}

// Zephyr's character frame buffer takes a cell whose height is whole bytes; its last character is
// the last one the data holds, as the frame buffer reads it.
std::string ZephyrCfbText(const TCArrayGlyphs& Glyphs) {
    // Rounds up to a multiple of 8: 13 rows become 16, and 16 stay 16. No rows give 0, which the
    // check refuses, and 248 is the largest such multiple that fits in a byte.
    const int Height = (Glyphs.Rows + 7) / 8 * 8;
    CheckTargetField(Height, 8, 248, "the rows in whole bytes", Target);
    CheckTargetField(Glyphs.Widest, 1, 255, "the widest glyph", Target);
    TTextBytes Out;
    Out << Opening(Glyphs) << "#include <zephyr/display/cfb.h>\n\nstatic const uint8_t "
        << Glyphs.Name << "_glyphs[] = {\n";
    Out.HexBytes(NotEmpty(Glyphs.Bytes));
    Out << "};\n\nFONT_ENTRY_DEFINE(" << Glyphs.Name << ", " << Glyphs.Widest << ", " << Height
        << ", CFB_FONT_MONO_VPACKED, " << Glyphs.Name << "_glyphs, " << Glyphs.FirstCode << ", "
        << Glyphs.LastCode << ");\n";
    return std::move(Out.Bytes);
}

std::string OwnLayoutText(const TCArrayGlyphs& Glyphs, const TCArrayLayout& Layout) {
    const std::string& Name = Glyphs.Name;
    TTextBytes Out;
    Out << Opening(Glyphs) << "#include <stdint.h>\n\nenum { " << Name
        << "_first = " << Glyphs.FirstCode << ", " << Name << "_last = " << Glyphs.LastCode << ", "
        << Name << "_height = " << Glyphs.Rows;
    if (Glyphs.FixedCell)
        Out << ", " << Name << "_cell_width = " << Glyphs.Widest;
    Out << " };\n\nconst uint8_t " << Name << "_bitmaps[] = {\n";
    Out.HexBytes(NotEmpty(Glyphs.Bytes));
    Out << "};\n";
    if (Layout.WidthTable) {
        Out << "\nconst uint8_t " << Name << "_widths[] = {\n";
        WriteNumbers(Out, Glyphs.Widths);
        Out << "};\n";
    }
    // The unit is written into the comment because glyphs without padding can start in the middle
    // of a byte, so a reader of the array must know whether to count bits or bytes.
    if (Layout.OffsetTable) {
        Out << "\n/* Where each glyph starts in " << Name << "_bitmaps, in "
            << (Layout.Padding == TPadding::None ? "bits" : "bytes") << ". */\nconst uint32_t "
            << Name << "_offsets[] = {\n";
        WriteNumbers(Out, Glyphs.Offsets);
        Out << "};\n";
    }
    return std::move(Out.Bytes);
}
