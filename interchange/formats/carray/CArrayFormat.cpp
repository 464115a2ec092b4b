#include "interchange/formats/carray/CArrayFormat.h"

#include "font/FontError.h"
#include "interchange/formats/carray/CArrayPresets.h"
#include "interchange/formats/carray/CArrayTexts.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/TargetGlyphs.h"

#include <algorithm>

namespace {

constexpr const char* Target = "C array";

// Bits into bytes, a pixel's bits together, the first pixel in the top or the bottom of a byte.
class TPixelWriter {
public:
    TPixelWriter(int Bits, bool LsbFirst) : Bits(Bits), LsbFirst(LsbFirst) {}

    void Put(unsigned Value) {
        if (Used % 8 == 0)
            Bytes.push_back(0);
        const int At = static_cast<int>(Used % 8);
        const int Shift = LsbFirst ? At : 8 - Bits - At;
        Bytes.back() = static_cast<std::uint8_t>(Bytes.back() | (Value << Shift));
        Used += Bits;
    }
    // The next pixel starts a fresh byte.
    void Flush() { Used = (Used + 7) / 8 * 8; }
    long long BitsUsed() const { return Used; }

    std::vector<std::uint8_t> Bytes;

private:
    int Bits;
    bool LsbFirst;
    long long Used = 0;
};

struct TChosen {
    TCArrayLayout Layout;
    bool FixedCell;
    int FirstCode;
    int LastCode;
    int MostRows;
    const TCArrayPreset* Preset;
};

TChosen ChosenLayout(const TTargetOptions& Options) {
    if (!Options.Preset.empty()) {
        const TCArrayPreset* Preset = CArrayPresetNamed(Options.Preset);
        if (!Preset)
            throw EFontError("There is no C array preset \"" + Options.Preset + "\".");
        return {Preset->Layout,   Preset->FixedCell, Preset->FirstCode,
                Preset->LastCode, Preset->MostRows,  Preset};
    }
    return {LayoutOf(Options),
            Options.FixedCell,
            Options.FirstCode < 0 ? FirstTargetCode : Options.FirstCode,
            Options.LastCode < 0 ? LastTargetCode : Options.LastCode,
            0,
            nullptr};
}

// A glyph's pixels as the layout scans them, into Out; the cell is Width wide, the letter's own
// pixels at its left.
void PutGlyph(TPixelWriter& Out, const TLetter* Letter, int Width, int Rows, const TInkRule& Rule,
              const TCArrayLayout& Layout) {
    const auto Stored = [&](int Column, int Row) -> unsigned {
        return Letter && Column < Letter->Width ? Rule.Stored(Letter->Code(Column, Row)) : 0;
    };
    if (Layout.Scan == TScan::Rows) {
        for (int Row = 0; Row < Rows; ++Row) {
            for (int Column = 0; Column < Width; ++Column)
                Out.Put(Stored(Column, Row));
            if (Layout.Padding == TPadding::Row)
                Out.Flush();
        }
    } else {
        const int Pages = (Rows + 7) / 8;
        const bool ByPage = Layout.Scan == TScan::Pages;
        for (int Outer = 0; Outer < (ByPage ? Pages : Width); ++Outer)
            for (int Inner = 0; Inner < (ByPage ? Width : Pages); ++Inner) {
                const int Page = ByPage ? Outer : Inner;
                const int Column = ByPage ? Inner : Outer;
                for (int Bit = 0; Bit < 8; ++Bit)
                    Out.Put(Page * 8 + Bit < Rows ? Stored(Column, Page * 8 + Bit) : 0);
            }
    }
    if (Layout.Padding != TPadding::None)
        Out.Flush();
}

std::string ScanText(const TCArrayLayout& Layout, int Bits) {
    const std::string Order = Layout.LsbFirst ? "least" : "most";
    switch (Layout.Scan) {
    case TScan::Rows:
        return "rows left to right, " + std::to_string(Bits) + (Bits == 1 ? " bit" : " bits") +
               " a pixel, the first pixel in the " + Order + " significant bits of a byte, " +
               (Layout.Padding == TPadding::Row     ? "each row on fresh bytes"
                : Layout.Padding == TPadding::Glyph ? "each glyph on fresh bytes"
                                                    : "one stream of bits");
    case TScan::Pages:
        return "pages of 8 rows, a byte a column of each page, its top row in the " + Order +
               " significant bit";
    default:
        return "columns, a byte for each 8 rows of a column, its top row in the " + Order +
               " significant bit";
    }
}

std::string About(const TCArrayGlyphs& Glyphs, const TCArrayLayout& Layout, int Bits) {
    return "a font exported by Tessolvane, codes " + std::to_string(Glyphs.FirstCode) + " to " +
           std::to_string(Glyphs.LastCode) + ", " + std::to_string(Glyphs.Rows) + " rows high" +
           (Glyphs.FixedCell ? ", each in a cell " + std::to_string(Glyphs.Widest) + " wide"
                             : std::string()) +
           "; " + ScanText(Layout, Bits) + ".";
}

TCArrayGlyphs ScannedGlyphs(const Ttipofont1& Font, const TChosen& Chosen, const TInkRule& Rule) {
    TCArrayGlyphs Glyphs;
    Glyphs.FirstCode = Chosen.FirstCode;
    Glyphs.LastCode = Chosen.LastCode;
    Glyphs.Rows = RowsOf(Font);
    Glyphs.FixedCell = Chosen.FixedCell;
    for (int Code = Chosen.FirstCode; Code <= std::min(Chosen.LastCode, LastTargetCode); ++Code)
        if (const TLetter* Letter = GlyphOfCode(Font, Code))
            Glyphs.Widest = std::max(Glyphs.Widest, int{Letter->Width});
    TPixelWriter Pixels(Rule.Bits, Chosen.Layout.LsbFirst);
    for (int Code = Chosen.FirstCode; Code <= Chosen.LastCode; ++Code) {
        const TLetter* Letter = Code <= LastTargetCode ? GlyphOfCode(Font, Code) : nullptr;
        const int Width = Chosen.FixedCell ? Glyphs.Widest : (Letter ? Letter->Width : 0);
        Glyphs.Offsets.push_back(Chosen.Layout.Padding == TPadding::None ? Pixels.BitsUsed()
                                                                         : Pixels.BitsUsed() / 8);
        Glyphs.Widths.push_back(Letter ? Letter->Width : 0);
        PutGlyph(Pixels, Letter, Width, Glyphs.Rows, Rule, Chosen.Layout);
    }
    Glyphs.Bytes = std::move(Pixels.Bytes);
    return Glyphs;
}

std::string CArrayText(const Ttipofont1& Font, const std::string& Name,
                       const TTargetOptions& Options) {
    const TChosen Chosen = ChosenLayout(Options);
    const int Bits = Options.Bits;
    CheckTargetField(Chosen.FirstCode, 0, 255, "the first code", Target);
    CheckTargetField(Chosen.LastCode, Chosen.FirstCode, 255, "the last code", Target);
    if (Chosen.Preset && Chosen.MostRows > 0 && RowsOf(Font) > Chosen.MostRows)
        throw EFontError("The font does not fit the " + Chosen.Preset->Name +
                         " preset: it holds glyphs of 1 to " + std::to_string(Chosen.MostRows) +
                         " rows, and these are " + std::to_string(RowsOf(Font)) +
                         "; a C array of one's own in pages, LSB first (--scan pages --bit-order "
                         "lsb), holds any height.");
    CheckTargetField(RowsOf(Font), 1, TallestGlyph, "the rows", Target);
    if (Bits == 2 && Chosen.Layout.Scan != TScan::Rows)
        throw EFontError("A C array of pages or columns holds 1 bit a pixel; --bits 2 is for "
                         "rows.");
    if (Chosen.Layout.Padding == TPadding::None && Chosen.Layout.Scan != TScan::Rows)
        throw EFontError("Pages and columns are whole bytes; --pad none is for rows.");
    TCArrayGlyphs Glyphs = ScannedGlyphs(Font, Chosen, InkRuleOf(Options, Bits));
    Glyphs.Name = Name;
    Glyphs.About = About(Glyphs, Chosen.Layout, Bits);
    return Chosen.Preset ? Chosen.Preset->Text(Glyphs) : OwnLayoutText(Glyphs, Chosen.Layout);
}

std::optional<std::string> CArrayRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    return RefusalOfCheck([&] { CArrayText(Font, "font", Options); });
}

// The Export dialog's choices as a C array settles them: a preset fixes its layout, cell and
// codes, and bytes of 8 rows hold 1 bit a pixel and start again at a glyph at least.
void SettleCArrayChoices(TTargetOptions& Options, std::vector<const TExportOption*>& Fixed) {
    if (const TCArrayPreset* Preset = CArrayPresetNamed(Options.Preset)) {
        Options.Scan = static_cast<int>(Preset->Layout.Scan);
        Options.LsbFirst = Preset->Layout.LsbFirst;
        Options.Pad = static_cast<int>(Preset->Layout.Padding);
        Options.WidthTable = Preset->Layout.WidthTable;
        Options.OffsetTable = Preset->Layout.OffsetTable;
        Options.FixedCell = Preset->FixedCell;
        Options.FirstCode = Preset->FirstCode;
        Options.LastCode = Preset->LastCode;
        Fixed.insert(Fixed.end(), {ScanOption(), BitOrderOption(), PadOption(), TablesOption(),
                                   CellOption(), RangeOption()});
    } else if (LayoutOf(Options).Scan != TScan::Rows &&
               LayoutOf(Options).Padding == TPadding::None) {
        Options.Pad = static_cast<int>(TPadding::Glyph);
    }
    if (LayoutOf(Options).Scan != TScan::Rows) {
        Options.Bits = 1;
        Fixed.push_back(BitsOption());
    }
}

void WriteCArrayFile(const std::string& FileName, const Ttipofont1& Font,
                     const TTargetOptions& Options) {
    ReplaceWithBytes(FileName, CArrayText(Font, TargetNameOf(FileName, Options), Options));
}

} // namespace

const TFileFormat& CArrayFileFormat() {
    static const TFileFormat Format{
        .Name = "c",
        .Kind = "C array",
        .Caption = "C arrays for a display library",
        .Extensions = {".inc"},
        .Use = TFormatUse::Target,
        .Bits = {1, 2},
        .Options = {NameOption(), BitsOption(), InkOption(), CellOption(), PresetOption(),
                    ScanOption(), BitOrderOption(), PadOption(), RangeOption(), TablesOption()},
        .Presets = CArrayPresetChoices(),
        .WriteHelp = "OUT.inc (--format c): C arrays for any display library, named NAME: the "
                     "glyphs of codes --range FIRST-LAST (32-126 by default) as --scan rows, pages "
                     "or columns (bytes of 8 rows), --bit-order msb or lsb first, --pad row, "
                     "glyph or none, with --width-table, --offset-table and --cell as asked, at 1 "
                     "bit by the ink rule or, scanning rows, 2 by brightness; or --preset "
                     "waveshare (Waveshare e-paper's sFONT: rows, MSB first, rows padded, one "
                     "cell), glcd (the classic GLCD and SSD1306 font: a byte a column, LSB at "
                     "the top, codes 0 to 255 in one cell of at most 8 rows), thingpulse "
                     "(ThingPulse's OLED font: a table of offset, size and width for each code, "
                     "each glyph its columns of bytes, LSB at the top) or zephyr-cfb (Zephyr's "
                     "character frame buffer font: FONT_ENTRY_DEFINE of one cell, its rows in "
                     "whole bytes, columns of bytes, LSB at the top).",
        .Refusal = CArrayRefusal,
        .Settle = SettleCArrayChoices,
        .Write = WriteCArrayFile};
    return Format;
}
