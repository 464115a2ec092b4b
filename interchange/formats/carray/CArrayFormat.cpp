/*
 * Turns a font into the text of C arrays. CArrayText is the centre: it settles the layout from a
 * preset or the options, checks it, packs the glyphs into one run of bytes with a width and an
 * offset for each code, and has the preset or the general writer word the result. The refusal
 * check runs that same function and drops its text, so it applies the same rules as a write.
 * SettleCArrayChoices works on the options beforehand and steers them away from combinations
 * CArrayText would reject.
 */
#include "interchange/formats/carray/CArrayFormat.h"

#include "font/FontError.h"
#include "interchange/formats/carray/CArrayPresets.h"
#include "interchange/formats/carray/CArrayTexts.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/TargetGlyphs.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* Target = "C array";

// What the export goes by once presets and defaults are resolved. MostRows is 0 where there is no
// limit, and Preset is null for a layout of the user's own. ChosenLayout fills the fields by
// position, so their order matters.
struct TChosen {
    TCArrayLayout Layout;
    bool FixedCell;
    int FirstCode;
    int LastCode;
    int MostRows;
    const TCArrayPreset* Preset;
};

// A preset replaces the options' layout, cell and range altogether; the bits a pixel and the ink
// rule still come from the options.
TChosen ChosenLayout(const TTargetOptions& Options) {
    if (!Options.Preset.empty()) {
        const TCArrayPreset* Preset = CArrayPresetNamed(Options.Preset);
        if (!Preset)
            throw EFontError("There is no C array preset \"" + Options.Preset + "\".");
        return {Preset->Layout,   Preset->FixedCell, Preset->FirstCode,
                Preset->LastCode, Preset->MostRows,  Preset};
    }
    // A negative code means that none was given, and each end of the range falls back on its own
    // default.
    return {LayoutOf(Options),
            Options.FixedCell,
            Options.FirstCode < 0 ? FirstTargetCode : Options.FirstCode,
            Options.LastCode < 0 ? LastTargetCode : Options.LastCode,
            0,
            nullptr};
}

// A glyph's rows as the layout scans them, into Out, from the top bit of each byte; the cell is
// Width wide, the letter's own pixels at its left and 0 past them.
void PutRows(TBitStream& Out, const TLetter* Letter, int Width, int Rows, const TInkRule& Rule,
             TPadding Padding) {
    // A code without a letter counts as 0 pixels wide, so its whole cell is filled with zeros.
    // Width must not be less than Own, or the difference would turn into a huge count: a letter 5
    // wide in a cell of 8 adds 3 pixels, which is 6 zero bits at 2 bits a pixel.
    const int Own = Letter ? Letter->Width : 0;
    for (int Row = 0; Row < Rows; ++Row) {
        if (Letter)
            Out.AppendStored(Letter->RowCodes(Row), Own, Rule);
        Out.PutZeros(std::size_t(Width - Own) * Rule.Bits);
        if (Padding == TPadding::Row)
            Out.ToFreshByte();
    }
}

// A glyph's bytes of 8 rows, a column of a page each, page after page or column after column;
// the rows past the last and the columns past the letter's own 0.
void PutColumnBytes(TBitStream& Out, const TLetter* Letter, int Width, int Rows,
                    const TInkRule& Rule, const TCArrayLayout& Layout) {
    // Rounds up to whole pages: 14 rows take (14 + 7) / 8 = 2, as do 16.
    const int Pages = (Rows + 7) / 8;
    std::vector<std::uint8_t> Bytes(std::size_t(Pages) * Width, 0);
    // Bytes is laid out page after page, Width bytes each. Row 10 goes to page 1, at bit 2 when
    // the least significant bit is on top and at bit 5 otherwise. Without a letter the loop
    // doesn't run and the bytes stay 0.
    for (int Row = 0; Letter && Row < Rows; ++Row)
        GatherStored(Letter->RowCodes(Row), Letter->Width, Rule,
                     Layout.LsbFirst ? Row % 8 : 7 - Row % 8, Bytes.data() + Row / 8 * Width);
    if (Layout.Scan == TScan::Pages) {
        Out.Append(Bytes.data(), Bytes.size() * 8);
        return;
    }
    // Reorders the pages into columns: with a width of 5 and 2 pages, the byte of column 3 on page
    // 1 moves from 1 * 5 + 3 = 8 to 3 * 2 + 1 = 7.
    std::vector<std::uint8_t> Columns(Bytes.size());
    for (int Column = 0; Column < Width; ++Column)
        for (int Page = 0; Page < Pages; ++Page)
            Columns[std::size_t(Column) * Pages + Page] = Bytes[std::size_t(Page) * Width + Column];
    Out.Append(Columns.data(), Columns.size() * 8);
}

// Each pixel's bits turned end for end within its byte: rows packed from the top bit become rows
// packed from the least significant one.
std::array<std::uint8_t, 256> LsbFirstOf(int Bits) {
    std::array<std::uint8_t, 256> Turned{};
    for (unsigned Byte = 0; Byte < 256; ++Byte)
        for (int At = 0; At < 8; At += Bits) {
            // Takes the pixel At bits from the top and puts it At bits from the bottom, its own
            // bits in their old order. At 2 bits 0xE4 holds the pixels 3, 2, 1, 0 and becomes
            // 0x1B; at 1 bit 0x80 becomes 0x01.
            const unsigned Value = (Byte >> (8 - Bits - At)) & ((1u << Bits) - 1);
            Turned[Byte] = static_cast<std::uint8_t>(Turned[Byte] | Value << At);
        }
    return Turned;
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

// Widths and Offsets get one entry for each code of the range, with or without a letter, so a
// code's entry is found at Code - FirstCode.
TCArrayGlyphs ScannedGlyphs(const Ttipofont1& Font, const TChosen& Chosen, const TInkRule& Rule) {
    TCArrayGlyphs Glyphs;
    Glyphs.FirstCode = Chosen.FirstCode;
    Glyphs.LastCode = Chosen.LastCode;
    Glyphs.Rows = RowsOf(Font);
    Glyphs.FixedCell = Chosen.FixedCell;
    // The widest letter has to be known before the first glyph is packed, because a fixed cell
    // takes its width from it.
    for (int Code = Chosen.FirstCode; Code <= std::min(Chosen.LastCode, LastTargetCode); ++Code)
        if (const TLetter* Letter = GlyphOfCode(Font, Code))
            Glyphs.Widest = std::max(Glyphs.Widest, int{Letter->Width});
    TBitStream Pixels;
    const TCArrayLayout& Layout = Chosen.Layout;
    for (int Code = Chosen.FirstCode; Code <= Chosen.LastCode; ++Code) {
        // The range may run past the last code the font is asked for; such codes are blank in a
        // fixed cell and take no pixels otherwise.
        const TLetter* Letter = Code <= LastTargetCode ? GlyphOfCode(Font, Code) : nullptr;
        const int Width = Chosen.FixedCell ? Glyphs.Widest : (Letter ? Letter->Width : 0);
        // Taken before the glyph is packed, so it marks where the glyph starts, in bits for an
        // unbroken stream and in bytes otherwise. The division is exact because each padded glyph
        // ends on a whole byte: after a first glyph of 5 by 7 pixels at 1 bit, padded by glyph,
        // the second starts at byte 5, and unpadded at bit 35.
        Glyphs.Offsets.push_back(static_cast<long long>(
            Layout.Padding == TPadding::None ? Pixels.BitsUsed() : Pixels.BitsUsed() / 8));
        // The letter's own width, even in a fixed cell.
        Glyphs.Widths.push_back(Letter ? Letter->Width : 0);
        if (Layout.Scan == TScan::Rows)
            PutRows(Pixels, Letter, Width, Glyphs.Rows, Rule, Layout.Padding);
        else
            PutColumnBytes(Pixels, Letter, Width, Glyphs.Rows, Rule, Layout);
        if (Layout.Padding != TPadding::None)
            Pixels.ToFreshByte();
    }
    Glyphs.Bytes = std::move(Pixels.Bytes);
    // Rows are packed from the top bit and turned here in one go. PutColumnBytes has already
    // placed its bits by LsbFirst, so turning pages or columns as well would undo that.
    if (Layout.LsbFirst && Layout.Scan == TScan::Rows) {
        const std::array<std::uint8_t, 256> Turned = LsbFirstOf(Rule.Bits);
        for (std::uint8_t& Byte : Glyphs.Bytes)
            Byte = Turned[Byte];
    }
    return Glyphs;
}

std::string CArrayText(const Ttipofont1& Font, const std::string& Name,
                       const TTargetOptions& Options) {
    const TChosen Chosen = ChosenLayout(Options);
    const int Bits = Options.Bits;
    // The checks come before any packing. The first code is checked first because it is the lower
    // bound for the last one.
    CheckTargetField(Chosen.FirstCode, 0, 255, "the first code", Target);
    CheckTargetField(Chosen.LastCode, Chosen.FirstCode, 255, "the last code", Target);
    // Tested ahead of the general limit on rows, so that the message names the preset and a way
    // round it.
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
    // Has to follow the scan, since the description gives the cell's width from Widest.
    Glyphs.About = About(Glyphs, Chosen.Layout, Bits);
    return Chosen.Preset ? Chosen.Preset->Text(Glyphs) : OwnLayoutText(Glyphs, Chosen.Layout);
}

std::optional<std::string> CArrayRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    // The name only fills the argument, as the text is thrown away.
    return RefusalOfCheck([&] { CArrayText(Font, "font", Options); });
}

// The Export dialog's choices as a C array settles them: a preset fixes its layout, cell and
// codes, and bytes of 8 rows hold 1 bit a pixel and start again at a glyph at least.
void SettleCArrayChoices(TTargetOptions& Options, std::vector<const TExportOption*>& Fixed) {
    // Fixed collects the options the user can no longer choose; here the preset's values are
    // copied into Options as well, so that they show what will be written.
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
        // Padding isn't added to Fixed, because starting again at each row remains a valid choice.
        Options.Pad = static_cast<int>(TPadding::Glyph);
    }
    // Reads the layout anew, after a preset may have changed the scan, so that a preset of pages
    // or columns is held to 1 bit too.
    if (LayoutOf(Options).Scan != TScan::Rows) {
        Options.Bits = 1;
        Fixed.push_back(BitsOption());
    }
}

void WriteCArrayFile(const std::string& FileName, const Ttipofont1& Font,
                     const TTargetOptions& Options) {
    // The text is complete before the file is touched, so a font or choice that is refused leaves
    // an existing file as it was.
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
