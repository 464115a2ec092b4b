#include "interchange/formats/lvgl/LvglBinFormat.h"

#include "interchange/kit/FileBytes.h"
#include "interchange/kit/TargetGlyphs.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr const char* Target = "LVGL binary";
constexpr int BitsPerPixel = 2;
// The character map is of the sparse kind whose glyph ids run on from its first: its codes are
// listed as offsets from the first, the ids follow their order.
constexpr int SparseTiny = 3;

void Put16(std::string& Bytes, int Value) {
    Bytes += static_cast<char>(Value & 0xFF);
    Bytes += static_cast<char>((Value >> 8) & 0xFF);
}

void Put32(std::string& Bytes, std::uint32_t Value) {
    Put16(Bytes, static_cast<int>(Value & 0xFFFF));
    Put16(Bytes, static_cast<int>(Value >> 16));
}

// Appends a table to Out: its size (itself included), its label, then Body, padded to whole
// words.
void AppendTable(std::string& Out, const char* Label, std::string_view Body) {
    const std::size_t Start = Out.size();
    Put32(Out, 0);
    Out += Label;
    Out += Body;
    Out.resize(Start + (Out.size() - Start + 3) / 4 * 4, '\0');
    const std::uint32_t Size = static_cast<std::uint32_t>(Out.size() - Start);
    for (int Index = 0; Index < 4; ++Index)
        Out[Start + Index] = static_cast<char>((Size >> (8 * Index)) & 0xFF);
}

std::string Table(const char* Label, std::string_view Body) {
    std::string Bytes;
    AppendTable(Bytes, Label, Body);
    return Bytes;
}

int UnsignedBits(int Value) {
    int Bits = 0;
    for (; Value > 0; Value >>= 1)
        ++Bits;
    return Bits;
}

int SignedBits(int Value) {
    return (Value >= 0 ? UnsignedBits(Value) : UnsignedBits(-Value - 1)) + 1;
}

// What the glyph descriptors need: each glyph's box from the baseline (its lower edge up).
struct TBinGlyph {
    const TTargetGlyph* Glyph;
    int Y;
};

struct TLayout {
    int XyBits = 0;
    int WhBits = 0;
    int AdvanceBits = 0;
    bool Monospaced = true;
};

TLayout LayoutOf(const std::vector<TBinGlyph>& Glyphs) {
    TLayout Layout;
    for (const TBinGlyph& Each : Glyphs) {
        Layout.XyBits =
            std::max({Layout.XyBits, SignedBits(Each.Glyph->Box.Left), SignedBits(Each.Y)});
        Layout.WhBits = std::max({Layout.WhBits, UnsignedBits(Each.Glyph->Box.Width),
                                  UnsignedBits(Each.Glyph->Box.Height)});
        Layout.AdvanceBits = std::max(Layout.AdvanceBits, SignedBits(Each.Glyph->Advance));
        Layout.Monospaced &= Each.Glyph->Advance == Glyphs.front().Glyph->Advance;
    }
    return Layout;
}

std::string HeadTable(const std::vector<TBinGlyph>& Glyphs, const TLayout& Layout, int Rows,
                      int BaseLine, bool LongOffsets) {
    int MinY = 0, MaxY = 0;
    for (const TBinGlyph& Each : Glyphs) {
        MinY = std::min(MinY, Each.Y);
        MaxY = std::max(MaxY, Each.Y + Each.Glyph->Box.Height);
    }
    const int Ascent = Rows - BaseLine;
    std::string Body;
    Put32(Body, 1);
    Put16(Body, 3);
    Put16(Body, Rows);
    Put16(Body, Ascent);
    Put16(Body, -BaseLine);
    Put16(Body, Ascent);
    Put16(Body, -BaseLine);
    Put16(Body, 0);
    Put16(Body, MinY);
    Put16(Body, MaxY);
    Put16(Body, Layout.Monospaced && !Glyphs.empty() ? Glyphs.front().Glyph->Advance : 0);
    // Kerning scale 1.0 in 12.4 fixed point.
    Put16(Body, 16);
    Body += static_cast<char>(LongOffsets);
    // Glyph ids in one byte, advances as whole pixels.
    Body += static_cast<char>(Glyphs.size() + 1 > 256);
    Body += '\0';
    Body += static_cast<char>(BitsPerPixel);
    Body += static_cast<char>(Layout.XyBits);
    Body += static_cast<char>(Layout.WhBits);
    Body += static_cast<char>(Layout.Monospaced ? 0 : Layout.AdvanceBits);
    // No compression, no subpixels, a reserved byte; the underline's position and thickness.
    Body += std::string(3, '\0');
    Put16(Body, 0);
    Put16(Body, 0);
    return Table("head", Body);
}

std::string CmapTable(const std::vector<TBinGlyph>& Glyphs) {
    std::string Body;
    Put32(Body, Glyphs.empty() ? 0 : 1);
    if (Glyphs.empty())
        return Table("cmap", Body);
    const int First = Glyphs.front().Glyph->Code;
    const int Last = Glyphs.back().Glyph->Code;
    // The subtable's data follows the table's 12 bytes and its own 16.
    Put32(Body, 12 + 16);
    Put32(Body, static_cast<std::uint32_t>(First));
    Put16(Body, Last - First + 1);
    Put16(Body, 1);
    Put16(Body, static_cast<int>(Glyphs.size()));
    Body += static_cast<char>(SparseTiny);
    Body += '\0';
    for (const TBinGlyph& Each : Glyphs)
        Put16(Body, Each.Glyph->Code - First);
    return Table("cmap", Body);
}

} // namespace

std::string LvglBinBytes(const Ttipofont1& Font, int BaseLine, int Spacing) {
    const int Rows = RowsOf(Font);
    const std::vector<TTargetGlyph> Targets = TargetGlyphsOf(Font, TInkRule{}, Spacing);
    std::vector<TBinGlyph> Glyphs;
    for (const TTargetGlyph& Glyph : Targets)
        Glyphs.push_back({&Glyph, Glyph.Box.Height > 0
                                      ? Rows - BaseLine - Glyph.Box.Top - Glyph.Box.Height
                                      : 0});
    CheckTargetField(Rows, 1, 65535, "the line height", Target);
    // LVGL loads each glyph's descriptor into the fields of a compiled font.
    for (const TBinGlyph& Each : Glyphs) {
        CheckTargetField(Each.Glyph->Box.Left, -128, 127, "ofs_x", Target);
        CheckTargetField(Each.Glyph->Advance, 0, 255, "adv_w in pixels", Target);
        CheckTargetField(Each.Y, -128, 127, "ofs_y", Target);
    }
    const TLayout Layout = LayoutOf(Glyphs);
    // Glyph 0 is reserved: no glyph, no data. Each glyph's fields, then its box's pixels as the
    // target glyph packs them, row after row with no padding, in bits from the most significant,
    // as the converter's bit stream writes; each glyph from a fresh byte, in one stream.
    TBitStream Glyf;
    std::size_t Size = 0;
    for (const TTargetGlyph& Glyph : Targets)
        Size += Glyph.Packed.size() + 8;
    Glyf.Reserve(Size);
    // The glyphs' data follows the glyf table's size and label.
    constexpr std::uint32_t GlyfData = 8;
    std::vector<std::uint32_t> Offsets = {GlyfData};
    for (const TBinGlyph& Each : Glyphs) {
        const TTargetGlyph& Glyph = *Each.Glyph;
        Offsets.push_back(GlyfData + static_cast<std::uint32_t>(Glyf.Bytes.size()));
        if (!Layout.Monospaced)
            Glyf.Put(static_cast<std::uint32_t>(Glyph.Advance), Layout.AdvanceBits);
        Glyf.Put(static_cast<std::uint32_t>(Glyph.Box.Left), Layout.XyBits);
        Glyf.Put(static_cast<std::uint32_t>(Each.Y), Layout.XyBits);
        Glyf.Put(static_cast<std::uint32_t>(Glyph.Box.Width), Layout.WhBits);
        Glyf.Put(static_cast<std::uint32_t>(Glyph.Box.Height), Layout.WhBits);
        Glyf.Append(Glyph.Packed.data(),
                    std::size_t(Glyph.Box.Width) * Glyph.Box.Height * BitsPerPixel);
        Glyf.ToFreshByte();
    }
    const bool LongOffsets = GlyfData + Glyf.Bytes.size() > 65535;
    std::string Loca;
    Put32(Loca, static_cast<std::uint32_t>(Offsets.size()));
    for (const std::uint32_t Each : Offsets)
        LongOffsets ? Put32(Loca, Each) : Put16(Loca, static_cast<int>(Each));
    std::string Out = HeadTable(Glyphs, Layout, Rows, BaseLine, LongOffsets) + CmapTable(Glyphs) +
                      Table("loca", Loca);
    Out.reserve(Out.size() + GlyfData + Glyf.Bytes.size() + 3);
    AppendTable(Out, "glyf", BytesOf(Glyf.Bytes));
    return Out;
}

namespace {

std::optional<std::string> LvglBinRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    return RefusalOfCheck([&] { LvglBinBytes(Font, BaseLineOf(Font, Options), Options.Spacing); });
}

void WriteLvglBinFile(const std::string& FileName, const Ttipofont1& Font,
                      const TTargetOptions& Options) {
    ReplaceWithBytes(FileName, LvglBinBytes(Font, BaseLineOf(Font, Options), Options.Spacing));
}

} // namespace

const TFileFormat& LvglBinFileFormat() {
    static const TFileFormat Format{
        .Name = "lvgl-bin",
        .Kind = "LVGL binary",
        .Caption = "LVGL binary font",
        .Extensions = {".bin"},
        .Use = TFormatUse::Target,
        .Options = {BaseLineOption(), SpacingOption()},
        .WriteHelp = "OUT.bin (--format lvgl-bin): an LVGL binary font, which LVGL 8's "
                     "lv_font_load and LVGL 9's lv_binfont_create load at run time from a file "
                     "(an SD card, MicroPython, CircuitPython): 2 bits a pixel by brightness, "
                     "uncompressed, one character map.",
        .Refusal = LvglBinRefusal,
        .Write = WriteLvglBinFile};
    return Format;
}
