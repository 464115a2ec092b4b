// Loads an LVGL binary font as LVGL's own loader does (lv_font_load in 8, lv_binfont_create in 9)
// into the structures of a compiled font, from the converter's description of the binary form, and
// prints each character's cell (LvglCells.h). Tables: head, cmap, loca and glyf, each its size and
// label first; glyph descriptors and pixels are bit streams, most significant bit first.
// Usage: LvglBinDecoder FONT.bin

#include "LvglCells.h"
#include "lvgl.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Holds the whole font file; main fills it before Get, TableAt or TBitReader look at it, and their
// positions all count from its start.
std::string Bytes;

// Multi-byte numbers are little-endian, so the loop starts at the last byte: 34 12 gives 0x1234.
// Reading past the end of the file throws from at().
unsigned Get(std::size_t At, int Size) {
    unsigned Value = 0;
    for (int Index = Size - 1; Index >= 0; --Index)
        Value = Value << 8 | static_cast<unsigned char>(Bytes.at(At + Index));
    return Value;
}

// The narrowing cast restores the sign: 0xFFFE becomes -2.
int GetSigned16(std::size_t At) {
    return static_cast<int16_t>(Get(At, 2));
}

// A table's start, checking its label.
std::size_t TableAt(std::size_t At, const char* Label) {
    // The label follows the four bytes of the table's size.
    if (Bytes.compare(At + 4, 4, Label) != 0) {
        std::printf("expected the table %s at %zu\n", Label, At);
        std::exit(1);
    }
    return At;
}

// Keeps its position in bits, so a field may start and end anywhere within a byte.
class TBitReader {
public:
    explicit TBitReader(std::size_t Start) : Bit(Start * 8) {}
    unsigned Read(int Bits) {
        unsigned Value = 0;
        // Bit 10, for example, is in byte 1 at shift 5. Reading 0 bits gives 0 and moves nothing.
        for (int Index = 0; Index < Bits; ++Index, ++Bit)
            Value =
                Value << 1 | ((static_cast<unsigned char>(Bytes.at(Bit / 8)) >> (7 - Bit % 8)) & 1);
        return Value;
    }
    int ReadSigned(int Bits) {
        const unsigned Value = Read(Bits);
        // Two's complement of the given width: five bits 11110 are 30, less 32 is -2. Testing Bits
        // first avoids a negative shift.
        return Bits > 0 && (Value >> (Bits - 1)) ? static_cast<int>(Value) - (1 << Bits)
                                                 : static_cast<int>(Value);
    }

private:
    std::size_t Bit;
};

} // namespace

int main(int Count, char** Arguments) {
    if (Count != 2)
        return 2;
    std::ifstream In(Arguments[1], std::ios::binary);
    Bytes.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());

    // Offsets within a table count from its size field. The tables lie back to back, each found by
    // adding the previous one's size to its start.
    const std::size_t Head = TableAt(0, "head");
    const int Ascent = static_cast<int>(Get(Head + 16, 2));
    const int Descent = GetSigned16(Head + 18);
    const unsigned DefaultAdvance = Get(Head + 30, 2);
    const bool LongOffsets = Get(Head + 34, 1) != 0;
    const bool FractionalAdvance = Get(Head + 36, 1) != 0;
    const int Bpp = static_cast<int>(Get(Head + 37, 1));
    const int XyBits = static_cast<int>(Get(Head + 38, 1));
    const int WhBits = static_cast<int>(Get(Head + 39, 1));
    const int AdvanceBits = static_cast<int>(Get(Head + 40, 1));
    // The glyph loop below copies pixels bit by bit, which only works on uncompressed data.
    if (Get(Head + 41, 1) != 0) {
        std::printf("a compressed font, which this reader does not read\n");
        return 1;
    }

    const std::size_t Cmap = TableAt(Head + Get(Head, 4), "cmap");
    const unsigned Subtables = Get(Cmap + 8, 4);
    // Lists and Ids own the arrays that the entries of Maps point into, so they must outlive the
    // printing. All three get their final size here.
    static std::vector<lv_font_fmt_txt_cmap_t> Maps(Subtables);
    static std::vector<std::vector<uint16_t>> Lists(Subtables);
    static std::vector<std::vector<uint8_t>> Ids(Subtables);
    for (unsigned Index = 0; Index < Subtables; ++Index) {
        // Subtable headers are 16 bytes each from byte 12 on, so number 2 starts at 44. Their data
        // offsets count from the start of the table.
        const std::size_t Sub = Cmap + 12 + 16 * Index;
        const std::size_t Data = Cmap + Get(Sub, 4);
        lv_font_fmt_txt_cmap_t& Map = Maps[Index];
        Map.range_start = Get(Sub + 4, 4);
        Map.range_length = static_cast<uint16_t>(Get(Sub + 8, 2));
        Map.glyph_id_start = static_cast<uint16_t>(Get(Sub + 10, 2));
        const unsigned Entries = Get(Sub + 12, 2);
        Map.type = static_cast<lv_font_fmt_txt_cmap_type_t>(Get(Sub + 14, 1));
        if (Map.type == LV_FONT_FMT_TXT_CMAP_SPARSE_TINY ||
            Map.type == LV_FONT_FMT_TXT_CMAP_SPARSE_FULL) {
            for (unsigned Entry = 0; Entry < Entries; ++Entry)
                Lists[Index].push_back(static_cast<uint16_t>(Get(Data + 2 * Entry, 2)));
            // Taken only after the last push_back, since growing the vector may move its storage.
            Map.unicode_list = Lists[Index].data();
            Map.list_length = static_cast<uint16_t>(Entries);
        } else if (Map.type == LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL) {
            for (unsigned Entry = 0; Entry < Entries; ++Entry)
                Ids[Index].push_back(static_cast<uint8_t>(Get(Data + Entry, 1)));
            Map.glyph_id_ofs_list = Ids[Index].data();
        }
    }

    const std::size_t Loca = TableAt(Cmap + Get(Cmap, 4), "loca");
    const unsigned Glyphs = Get(Loca + 8, 4);
    const std::size_t Glyf = TableAt(Loca + Get(Loca, 4), "glyf");
    static std::vector<lv_font_fmt_txt_glyph_dsc_t> Descriptors(Glyphs);
    static std::vector<uint8_t> Bitmap;
    // Glyph 0 is not read; its descriptor stays zeroed.
    for (unsigned Id = 1; Id < Glyphs; ++Id) {
        // Offsets count from the start of glyf and take four or two bytes, as head says.
        const std::size_t Offset =
            LongOffsets ? Get(Loca + 12 + 4 * Id, 4) : Get(Loca + 12 + 2 * Id, 2);
        TBitReader Bits(Glyf + Offset);
        lv_font_fmt_txt_glyph_dsc_t& Glyph = Descriptors[Id];
        // With no advance bits in the stream, every glyph shares the default from head, and the
        // first bits are already the x offset.
        const unsigned Advance = AdvanceBits == 0 ? DefaultAdvance : Bits.Read(AdvanceBits);
        // adv_w counts sixteenths of a pixel, so a whole advance of 8 is stored as 128.
        Glyph.adv_w = FractionalAdvance ? Advance : Advance * 16;
        // The calls must keep this order, as each read starts where the last one ended; the pixels
        // follow the height directly, without alignment.
        Glyph.ofs_x = static_cast<int8_t>(Bits.ReadSigned(XyBits));
        Glyph.ofs_y = static_cast<int8_t>(Bits.ReadSigned(XyBits));
        Glyph.box_w = static_cast<uint8_t>(Bits.Read(WhBits));
        Glyph.box_h = static_cast<uint8_t>(Bits.Read(WhBits));
        // The pixels start on a fresh byte of the bitmap, as compiled fonts hold them.
        Glyph.bitmap_index = static_cast<uint32_t>(Bitmap.size());
        int Used = 0;
        // Rows run on without padding, and only a new glyph starts a new byte. Three pixels of 4
        // bits fill 12 bits, so the second byte keeps four zero bits at its end.
        for (int Pixel = 0; Pixel < Glyph.box_w * Glyph.box_h; ++Pixel)
            for (int Bit = Bpp - 1; Bit >= 0; --Bit, ++Used) {
                if (Used % 8 == 0)
                    Bitmap.push_back(0);
                if (Bits.Read(1) != 0)
                    Bitmap.back() = static_cast<uint8_t>(Bitmap.back() | (0x80 >> (Used % 8)));
            }
    }

    // Filled only now because Bitmap grew through the whole loop, and an earlier data() pointer
    // could be stale.
    static lv_font_fmt_txt_dsc_t Dsc{};
    Dsc.glyph_bitmap = Bitmap.data();
    Dsc.glyph_dsc = Descriptors.data();
    Dsc.cmaps = Maps.data();
    Dsc.cmap_num = static_cast<uint16_t>(Subtables);
    Dsc.bpp = static_cast<uint16_t>(Bpp);
    lv_font_t Font{};
    // Descent is negative below the baseline: 12 and -3 give a line of 15 with the baseline 3
    // above its bottom. The function pointers stay null, as PrintFont works from the structures
    // alone.
    Font.line_height = Ascent - Descent;
    Font.base_line = -Descent;
    Font.dsc = &Dsc;
    PrintFont(Font);
    return 0;
}
