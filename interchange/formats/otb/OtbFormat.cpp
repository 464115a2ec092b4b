#include "interchange/formats/otb/OtbFormat.h"

#include "interchange/kit/FreeTypeFonts.h"

#include "interchange/kit/FileBytes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string_view>

namespace {

constexpr const char* Target = "an OpenType bitmap font";
// Font units a pixel, so that every metric in units is a whole number of pixels.
constexpr int UnitsPerPixel = 64;

// Big-endian bytes, as every OpenType table holds its numbers.
class TTable {
public:
    std::vector<std::uint8_t> Bytes;

    TTable& U8(int Value) {
        Bytes.push_back(static_cast<std::uint8_t>(Value));
        return *this;
    }
    TTable& U16(int Value) { return U8(Value >> 8).U8(Value); }
    TTable& U32(std::uint32_t Value) {
        return U16(static_cast<int>(Value >> 16)).U16(static_cast<int>(Value & 0xFFFF));
    }
    TTable& Tag(const char* Tag) {
        Bytes.insert(Bytes.end(), Tag, Tag + 4);
        return *this;
    }
    TTable& Append(const std::vector<std::uint8_t>& More) {
        Bytes.insert(Bytes.end(), More.begin(), More.end());
        return *this;
    }
    void PutU32(std::size_t At, std::uint32_t Value) {
        for (int Byte = 0; Byte < 4; ++Byte)
            Bytes[At + Byte] = static_cast<std::uint8_t>(Value >> (24 - 8 * Byte));
    }
    std::size_t Size() const { return Bytes.size(); }
};

// The strike's glyphs: glyph 0 is the empty .notdef, then one a code present.
struct TStrikeGlyph {
    int Code = 0;
    TInkBox Box;
    int Advance = 0;
    // The box's top above the baseline, in rows.
    int Top = 0;
    // The box's rows, each on fresh bytes.
    std::vector<std::uint8_t> Rows;
};

std::vector<TStrikeGlyph> StrikeGlyphs(const Ttipofont1& Font, int Above, const TInkRule& Rule,
                                       int Spacing) {
    std::vector<TStrikeGlyph> Glyphs(1);
    Glyphs[0].Advance = std::max(1, RowsOf(Font) / 2);
    for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code)
        if (const TLetter* Letter = GlyphOfCode(Font, Code)) {
            const TInkBox Box = InkBoxOf(*Letter, Rule);
            Glyphs.push_back({Code, Box, Letter->Width + Spacing, Box.Height ? Above - Box.Top : 0,
                              PackedBoxOf(*Letter, Box, Rule, TRowStart::FreshByte)});
            CheckTargetField(Glyphs.back().Advance, 0, 255, "a glyph's advance", Target);
            CheckTargetField(Glyphs.back().Top, -128, 127, "a glyph's top above the baseline",
                             Target);
            CheckTargetField(Box.Left, -128, 127, "a glyph's left bearing", Target);
        }
    return Glyphs;
}

// EBDT: each glyph's small metrics and its rows; Offsets gets where each starts.
TTable Ebdt(const std::vector<TStrikeGlyph>& Glyphs, std::vector<std::uint32_t>& Offsets) {
    TTable Table;
    std::size_t Size = 4;
    for (const TStrikeGlyph& Glyph : Glyphs)
        Size += 5 + Glyph.Rows.size();
    Table.Bytes.reserve(Size);
    Table.U32(0x00020000);
    for (const TStrikeGlyph& Glyph : Glyphs) {
        Offsets.push_back(static_cast<std::uint32_t>(Table.Size()));
        Table.U8(Glyph.Box.Height).U8(Glyph.Box.Width).U8(Glyph.Box.Left).U8(Glyph.Top);
        Table.U8(Glyph.Advance).Append(Glyph.Rows);
    }
    Offsets.push_back(static_cast<std::uint32_t>(Table.Size()));
    return Table;
}

void LineMetrics(TTable& Table, int Above, int Below, int Widest) {
    Table.U8(Above).U8(-Below).U8(Widest).U8(1).U8(0).U8(0);
    Table.U8(0).U8(0).U8(Above).U8(-Below).U8(0).U8(0);
}

// EBLC: one strike, one index subtable of format 1 over every glyph, images of format 1.
TTable Eblc(const std::vector<TStrikeGlyph>& Glyphs, const std::vector<std::uint32_t>& Offsets,
            int Rows, int Above, int Below, int Bits) {
    int Widest = 0;
    for (const TStrikeGlyph& Glyph : Glyphs)
        Widest = std::max(Widest, Glyph.Advance);
    const int Last = static_cast<int>(Glyphs.size()) - 1;
    const std::uint32_t ArrayOffset = 8 + 48;
    const std::uint32_t SubtableSize = 8 + 4 * static_cast<std::uint32_t>(Offsets.size());
    TTable Table;
    Table.U32(0x00020000).U32(1);
    Table.U32(ArrayOffset).U32(8 + SubtableSize).U32(1).U32(0);
    LineMetrics(Table, Above, Below, Widest);
    LineMetrics(Table, Above, Below, Widest);
    Table.U16(0).U16(Last).U8(Rows).U8(Rows).U8(Bits).U8(1);
    Table.U16(0).U16(Last).U32(8);
    Table.U16(1).U16(1).U32(0);
    for (const std::uint32_t Offset : Offsets)
        Table.U32(Offset);
    return Table;
}

// The largest power of two not above Count, and its logarithm: the binary search fields of the
// table directory and of a format 4 character map.
std::pair<int, int> SearchPower(int Count) {
    int Power = 1;
    int Log = 0;
    while (Power * 2 <= Count) {
        Power *= 2;
        ++Log;
    }
    return {Power, Log};
}

// cmap: a format 4 subtable for Windows Unicode, one segment a code, then the closing one.
TTable Cmap(const std::vector<TStrikeGlyph>& Glyphs) {
    const int Segments = static_cast<int>(Glyphs.size());
    const auto [Power, Log] = SearchPower(Segments);
    TTable Table;
    Table.U16(0).U16(1).U16(3).U16(1).U32(12);
    Table.U16(4).U16(16 + 8 * Segments).U16(0);
    Table.U16(Segments * 2).U16(Power * 2).U16(Log).U16(Segments * 2 - Power * 2);
    for (std::size_t Glyph = 1; Glyph < Glyphs.size(); ++Glyph)
        Table.U16(Glyphs[Glyph].Code);
    Table.U16(0xFFFF).U16(0);
    for (std::size_t Glyph = 1; Glyph < Glyphs.size(); ++Glyph)
        Table.U16(Glyphs[Glyph].Code);
    Table.U16(0xFFFF);
    for (std::size_t Glyph = 1; Glyph < Glyphs.size(); ++Glyph)
        Table.U16((static_cast<int>(Glyph) - Glyphs[Glyph].Code) & 0xFFFF);
    Table.U16(1);
    for (int Segment = 0; Segment < Segments; ++Segment)
        Table.U16(0);
    return Table;
}

std::string PostScriptFamily(const std::string& Family);

TTable Name(const std::string& Family, const std::string& Version) {
    const std::map<int, std::string> Names = {
        {1, Family}, {2, "Regular"}, {3, "Tessolvane: " + Family},
        {4, Family}, {5, Version},   {6, PostScriptFamily(Family)}};
    TTable Strings;
    TTable Table;
    Table.U16(0).U16(static_cast<int>(Names.size())).U16(6 + 12 * static_cast<int>(Names.size()));
    for (const auto& [Id, Text] : Names) {
        Table.U16(3).U16(1).U16(0x409).U16(Id).U16(static_cast<int>(Text.size() * 2));
        Table.U16(static_cast<int>(Strings.Size()));
        // The name is made of the characters of a file name that ASCII has; others become "_".
        for (const char Character : Text)
            Strings.U16(static_cast<unsigned char>(Character) < 0x80 ? Character : '_');
    }
    return Table.Append(Strings.Bytes);
}

std::string PostScriptFamily(const std::string& Family) {
    std::string Name;
    for (const char Character : Family)
        if (Character > 32 && Character < 127 &&
            std::string_view("[](){}<>/%").find(Character) == std::string_view::npos)
            Name += Character;
    return Name.empty() ? "Tessolvane" : Name.substr(0, 63);
}

// The sum of the bytes as big-endian 32-bit words, the last filled out with zeros: whole words
// four bytes at a time, the few bytes after them one at a time.
std::uint32_t Checksum(const std::vector<std::uint8_t>& Bytes) {
    std::uint32_t Sum = 0;
    const std::size_t Whole = Bytes.size() / 4 * 4;
    for (std::size_t At = 0; At < Whole; At += 4)
        Sum += std::uint32_t{Bytes[At]} << 24 | std::uint32_t{Bytes[At + 1]} << 16 |
               std::uint32_t{Bytes[At + 2]} << 8 | std::uint32_t{Bytes[At + 3]};
    for (std::size_t At = Whole; At < Bytes.size(); ++At)
        Sum += std::uint32_t{Bytes[At]} << (24 - 8 * (At - Whole));
    return Sum;
}

// The table directory and the tables, each on four bytes, sorted by tag; the head table's
// checksum adjustment set last.
std::vector<std::uint8_t> Assemble(const std::map<std::string, TTable>& Tables) {
    const int Count = static_cast<int>(Tables.size());
    const auto [Power, Log] = SearchPower(Count);
    TTable File;
    File.U32(0x00010000).U16(Count).U16(Power * 16).U16(Log).U16(Count * 16 - Power * 16);
    std::uint32_t Offset = 12 + 16 * static_cast<std::uint32_t>(Count);
    std::size_t HeadAt = 0;
    // Each table starts on a word and is filled out to one with zeros, so the file's sum is the
    // directory's and the tables' sums added.
    std::uint32_t Sum = 0;
    for (const auto& [Tag, Table] : Tables) {
        const std::uint32_t TableSum = Checksum(Table.Bytes);
        Sum += TableSum;
        File.Tag(Tag.c_str()).U32(TableSum).U32(Offset);
        File.U32(static_cast<std::uint32_t>(Table.Size()));
        if (Tag == "head")
            HeadAt = Offset;
        Offset += static_cast<std::uint32_t>((Table.Size() + 3) / 4 * 4);
    }
    Sum += Checksum(File.Bytes);
    File.Bytes.reserve(Offset);
    for (const auto& [Tag, Table] : Tables) {
        File.Append(Table.Bytes);
        File.Bytes.resize((File.Size() + 3) / 4 * 4, 0);
    }
    File.PutU32(HeadAt + 8, 0xB1B0AFBA - Sum);
    return std::move(File.Bytes);
}

} // namespace

std::vector<std::uint8_t> OtbBytes(const Ttipofont1& Font, const std::string& Family, int BaseLine,
                                   const TInkRule& Rule, int Spacing) {
    const int Rows = RowsOf(Font);
    // A strike of no rows is a font FreeType refuses to open.
    CheckTargetField(Rows, 1, TallestGlyph, "the glyph height", Target);
    const int Above = Rows - BaseLine;
    CheckTargetField(Above, 0, 127, "the rows above the baseline", Target);
    CheckTargetField(BaseLine, 0, 128, "the rows below the baseline", Target);
    const std::vector<TStrikeGlyph> Glyphs = StrikeGlyphs(Font, Above, Rule, Spacing);
    const int Count = static_cast<int>(Glyphs.size());
    const int Em = std::max(Rows, 1) * UnitsPerPixel;
    int Widest = 0;
    bool Fixed = true;
    for (const TStrikeGlyph& Glyph : Glyphs) {
        Widest = std::max(Widest, Glyph.Advance);
        Fixed = Fixed && (Glyph.Advance == Glyphs.back().Advance || &Glyph == &Glyphs[0]);
    }
    std::vector<std::uint32_t> Offsets;
    std::map<std::string, TTable> Tables;
    Tables["EBDT"] = Ebdt(Glyphs, Offsets);
    Tables["EBLC"] = Eblc(Glyphs, Offsets, Rows, Above, BaseLine, Rule.Bits);
    Tables["cmap"] = Cmap(Glyphs);
    Tables["head"]
        .U32(0x00010000)
        .U32(0x00010000)
        .U32(0)
        .U32(0x5F0F3CF5)
        .U16(0x000B)
        .U16(Em)
        .U32(0)
        .U32(0)
        .U32(0)
        .U32(0)
        .U16(0)
        .U16((-BaseLine * UnitsPerPixel) & 0xFFFF)
        .U16(Widest * UnitsPerPixel)
        .U16(Above * UnitsPerPixel)
        .U16(0)
        .U16(std::max(Rows, 1))
        .U16(2)
        .U16(0)
        .U16(0);
    Tables["hhea"]
        .U32(0x00010000)
        .U16(Above * UnitsPerPixel)
        .U16((-BaseLine * UnitsPerPixel) & 0xFFFF)
        .U16(0)
        .U16(Widest * UnitsPerPixel)
        .U16(0)
        .U16(0)
        .U16(Widest * UnitsPerPixel)
        .U16(1)
        .U16(0)
        .U16(0)
        .U32(0)
        .U32(0)
        .U16(0)
        .U16(Count);
    for (const TStrikeGlyph& Glyph : Glyphs)
        Tables["hmtx"].U16(Glyph.Advance * UnitsPerPixel).U16(Glyph.Box.Left * UnitsPerPixel);
    Tables["maxp"].U32(0x00010000).U16(Count);
    for (int Field = 0; Field < 13; ++Field)
        Tables["maxp"].U16(0);
    TTable& Os2 = Tables["OS/2"];
    Os2.U16(4).U16(Widest * UnitsPerPixel / 2).U16(400).U16(5).U16(0);
    // Sub- and superscript sizes and offsets, then the strikeout's size and place, and no class.
    for (int Field = 0; Field < 8; ++Field)
        Os2.U16(Em / 4);
    Os2.U16(UnitsPerPixel).U16(Above * UnitsPerPixel / 3).U16(0);
    for (int Panose = 0; Panose < 10; ++Panose)
        Os2.U8(0);
    Os2.U32(1).U32(0).U32(0).U32(0).Tag("NONE").U16(0x0040);
    Os2.U16(Count > 1 ? Glyphs[1].Code : 32).U16(Count > 1 ? Glyphs.back().Code : 32);
    Os2.U16(Above * UnitsPerPixel).U16((-BaseLine * UnitsPerPixel) & 0xFFFF).U16(0);
    Os2.U16(Above * UnitsPerPixel).U16(BaseLine * UnitsPerPixel).U32(1).U32(0);
    Os2.U16(0).U16(0).U16(0).U16(32).U16(1);
    Tables["name"] = Name(Family.empty() ? "Tessolvane" : Family, "Version 1.0");
    Tables["post"].U32(0x00030000).U32(0).U16((-BaseLine * UnitsPerPixel / 2) & 0xFFFF);
    Tables["post"].U16(UnitsPerPixel).U32(Fixed ? 1 : 0).U32(0).U32(0).U32(0).U32(0);
    return Assemble(Tables);
}

namespace {

std::optional<std::string> OtbRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    return RefusalOfCheck([&] {
        OtbBytes(Font, "font", BaseLineOf(Font, Options), InkRuleOf(Options, Options.Bits),
                 Options.Spacing);
    });
}

void WriteOtbFile(const std::string& FileName, const Ttipofont1& Font,
                  const TTargetOptions& Options) {
    // An OpenType family is the file's name as it stands: a name, not a C identifier.
    const std::vector<std::uint8_t> Bytes =
        OtbBytes(Font, std::filesystem::path(FileName).stem().string(), BaseLineOf(Font, Options),
                 InkRuleOf(Options, Options.Bits), Options.Spacing);
    ReplaceWithBytes(FileName, BytesOf(Bytes));
}

} // namespace

const TFileFormat& OtbFileFormat() {
    static const TFileFormat Format{
        .Name = "otb",
        .Kind = "OpenType bitmap",
        .Caption = "OpenType bitmap font",
        .Extensions = {".otb"},
        .Use = TFormatUse::Target,
        .Bits = {2, 1},
        .Options = {BaseLineOption(), SpacingOption(), BitsOption(), InkOption()},
        .ReadOptions = {SizeOption(), LevelsOption(), InkLevelOption()},
        .ReadHelp = "IN.otb: the bitmap strikes of an OpenType font (EBLC and EBDT), read by "
                    "FreeType; --size N takes the strike of N pixels (the smallest by default), "
                    "and its character map gives each glyph's character.",
        .WriteHelp = "OUT.otb (--format otb): an OpenType font of embedded bitmaps only, the form "
                     "in which GTK and Pango applications take bitmap fonts: one strike as high as "
                     "the glyphs, at 2 bits a pixel by brightness, or with --bits 1 at one bit by "
                     "the ink rule, named after OUT (its family). Copied to ~/.local/share/fonts, "
                     "fc-list lists it. The strike holds 1 to 254 rows, at most 127 of them above "
                     "the baseline.",
        .Read = ReadWithFreeType,
        .Refusal = OtbRefusal,
        .Write = WriteOtbFile};
    return Format;
}
