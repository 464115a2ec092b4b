/*
 * Writes a font as C source for Adafruit GFX: the bitmaps, a glyph table with an entry for each
 * code in the range, and the font structure. Entries works out where each bitmap starts and raises
 * for values the fields cannot hold. GfxRefusal runs it only for those checks, while GfxText also
 * prints its result, so both apply the same limits. The bitmaps must be printed in the order in
 * which Entries added up their sizes.
 */
#include "interchange/formats/gfx/GfxFormat.h"

#include "interchange/kit/FileBytes.h"
#include "interchange/kit/TextBytes.h"

#include <cstdio>

namespace {

constexpr const char* Target = "Adafruit GFX";

// Glyph points into the vector given to Entries, or is null for a code without a glyph, so that
// vector must outlive the table and stay unchanged.
struct TEntry {
    int Offset;
    const TTargetGlyph* Glyph;
    // From the cursor on the baseline to the box's top, down positive.
    int OffsetY;
};

// An entry for every code from the first glyph's to the last's, an absent one with nothing;
// raises for what GFX's fields cannot hold.
std::vector<TEntry> Entries(const std::vector<TTargetGlyph>& Glyphs, int Rows, int BaseLine) {
    std::vector<TEntry> Table;
    int Offset = 0;
    auto Next = Glyphs.begin();
    // Next moves on only when its code is reached, so the glyphs must come in rising order of
    // code. Glyphs for 65 and 67 give three entries, the one for 66 having no glyph and the same
    // offset as 67. The test for an empty list comes before back(), which must not be called on
    // one.
    for (int Code = Glyphs.empty() ? 0 : Glyphs.front().Code;
         !Glyphs.empty() && Code <= Glyphs.back().Code; ++Code) {
        const TTargetGlyph* Glyph = Next != Glyphs.end() && Next->Code == Code ? &*Next++ : nullptr;
        // Rows - BaseLine is the baseline's distance from the top of the cell. With 16 rows and a
        // base line of 4 it is 12, so a box that starts at row 3 gets -9. An empty box gets 0.
        const int OffsetY = Glyph && Glyph->Box.Height > 0 ? Glyph->Box.Top - (Rows - BaseLine) : 0;
        CheckTargetField(Offset, 0, 65535, "a bitmap offset", Target);
        if (Glyph) {
            CheckTargetField(Glyph->Box.Left, -128, 127, "xOffset", Target);
            CheckTargetField(Glyph->Advance, 0, 255, "xAdvance", Target);
            CheckTargetField(OffsetY, -128, 127, "yOffset", Target);
        }
        Table.push_back({Offset, Glyph, OffsetY});
        Offset += Glyph ? static_cast<int>(Glyph->Packed.size()) : 0;
    }
    return Table;
}

} // namespace

std::string GfxText(const Ttipofont1& Font, const std::string& Name, int BaseLine,
                    const TInkRule& Rule, int Spacing) {
    const std::vector<TTargetGlyph> Glyphs = TargetGlyphsOf(Font, Rule, Spacing);
    const int Rows = RowsOf(Font);
    const std::vector<TEntry> Table = Entries(Glyphs, Rows, BaseLine);
    TTextBytes Out;
    // Each glyph's bitmap as text, and its line in the table of glyphs.
    std::size_t Size = 4096;
    for (const TTargetGlyph& Glyph : Glyphs)
        Size += TTextBytes::HexBytesLength(Glyph.Packed.size()) + 128;
    Out.Reserve(Size);
    Out << "// " << Name
        << ": an Adafruit GFX font exported by Tessolvane, 1 bit a pixel, codes 32 to 126.\n"
           "// Include <Adafruit_GFX.h> first, then this file; display.setFont(&"
        << Name << ");\n\n"
        << "const uint8_t " << Name << "Bitmaps[] PROGMEM = {\n";
    // Nothing is written between the glyphs, so each bitmap starts at the offset its entry holds.
    for (const TTargetGlyph& Glyph : Glyphs)
        Out.HexBytes(Glyph.Packed);
    // An array of no bytes is not C; a font of empty glyphs still needs one.
    if (Table.empty() ||
        Table.back().Offset + (Table.back().Glyph ? Table.back().Glyph->Packed.size() : 0) == 0)
        Out << "    0x00\n";
    Out << "};\n\nconst GFXglyph " << Name << "Glyphs[] PROGMEM = {\n";
    // The entry at Index belongs to the first code plus Index. The first entry's Glyph is never
    // null, because the table starts at the first glyph's own code.
    for (std::size_t Index = 0; Index < Table.size(); ++Index) {
        const TEntry& Entry = Table[Index];
        const TTargetGlyph* Glyph = Entry.Glyph;
        char Line[96];
        std::snprintf(Line, sizeof Line, "    {%6d, %3d, %3d, %3d, %4d, %4d}, // 0x%02X ",
                      Entry.Offset, Glyph ? Glyph->Box.Width : 0, Glyph ? Glyph->Box.Height : 0,
                      Glyph ? Glyph->Advance : 0, Glyph ? Glyph->Box.Left : 0, Entry.OffsetY,
                      static_cast<unsigned>(Table.front().Glyph->Code + Index));
        Out << Line << QuotedCharacter(Table.front().Glyph->Code + static_cast<int>(Index))
            << (Glyph ? "" : " (empty slot)") << "\n";
    }
    if (Table.empty())
        Out << "    {0, 0, 0, 0, 0, 0}, // no glyphs\n";
    // Without glyphs both ends are the same code, which matches the single entry of zeros written
    // above.
    const int First = Glyphs.empty() ? FirstTargetCode : Glyphs.front().Code;
    const int Last = Glyphs.empty() ? FirstTargetCode : Glyphs.back().Code;
    char Codes[48];
    std::snprintf(Codes, sizeof Codes, "0x%02X, 0x%02X, %d", First, Last, Rows);
    Out << "};\n\nconst GFXfont " << Name << " PROGMEM = {(uint8_t *)" << Name
        << "Bitmaps, (GFXglyph *)" << Name << "Glyphs, " << Codes << "};\n";
    return std::move(Out.Bytes);
}

namespace {

// Builds the table and drops it: only an error raised on the way matters. The ink rule, spacing
// and base line are taken as WriteGfxFile takes them, so the answer holds for the file it would
// write.
std::optional<std::string> GfxRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    return RefusalOfCheck([&] {
        Entries(TargetGlyphsOf(Font, InkRuleOf(Options, 1), Options.Spacing), RowsOf(Font),
                BaseLineOf(Font, Options));
    });
}

void WriteGfxFile(const std::string& FileName, const Ttipofont1& Font,
                  const TTargetOptions& Options) {
    // The base line and the whole text are worked out before ReplaceWithBytes is called, so a font
    // that fails a check raises before the file is touched.
    const int BaseLine = BaseLineOf(Font, Options);
    ReplaceWithBytes(FileName, GfxText(Font, TargetNameOf(FileName, Options), BaseLine,
                                       InkRuleOf(Options, 1), Options.Spacing));
}

} // namespace

const TFileFormat& GfxFileFormat() {
    static const TFileFormat Format{
        .Name = "gfx",
        .Kind = "Adafruit GFX",
        .Caption = "Adafruit GFX header",
        .Extensions = {".h"},
        .Use = TFormatUse::Target,
        .Bits = {1},
        .Options = {NameOption(), BaseLineOption(), SpacingOption(), InkOption()},
        .WriteHelp = "OUT.h (--format gfx): the C header of an Adafruit GFX font at 1 bit a pixel; "
                     "GFX's fields hold 64 KiB of bitmaps.",
        .Refusal = GfxRefusal,
        .Write = WriteGfxFile};
    return Format;
}
