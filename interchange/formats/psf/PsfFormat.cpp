/*
 * Turns Linux console fonts into the program's font and back. On a read, gzip data is inflated,
 * then TPsfReader takes the header into a TPsfLayout, checks that the bitmaps lie within the file,
 * offers glyph numbers with their characters to a TSlotChooser, and unpacks the glyphs chosen for
 * the slots. On a write, LoadablePsf2Bytes has Psf2Bytes build the file in memory and refuses one
 * over the console tools' limit. PsfRefusal and WritePsfFile both go through it, so a refusal
 * given beforehand rests on the same checks as the write.
 */
#include "interchange/formats/psf/PsfFormat.h"

#include "font/FontError.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/FoundGlyphs.h"
#include "interchange/kit/Gunzip.h"
#include "platform/CodePages.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr unsigned char Psf1Magic[] = {0x36, 0x04};
constexpr unsigned char Psf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr int Psf1Has512 = 0x01;
// Either this flag or Psf1HasSequences makes ReadLayout expect a table after the bitmaps.
constexpr int Psf1HasTable = 0x02;
constexpr int Psf1HasSequences = 0x04;
constexpr std::uint32_t Psf2HasTable = 0x01;
// Both the least header size accepted on reading and the size written.
constexpr std::size_t Psf2HeaderSize = 32;
// The count written, whatever the font holds; codes past the last slot get an empty bitmap and an
// empty table entry.
constexpr int Psf2Glyphs = 256;

// What a PSF header says of its glyphs.
struct TPsfLayout {
    // ReadLayout fills these fields by position, so a change of their order must be made there
    // too.
    std::size_t Glyphs = 0;
    std::size_t GlyphBytes = 0;
    int Rows = 0;
    int Width = 0;
    // 4 in PSF1; in PSF2 the size that the header gives for itself.
    std::size_t GlyphsAt = 0;
    bool HasTable = false;
    // Entries are UTF-8 bytes in PSF2 and 16-bit values, low byte first, in PSF1.
    bool Utf8Table = false;
};

// Holds a reference to the file's bytes, so they must outlive the reader. Byte, Word, HasInk and
// GlyphAt do not check their offsets; they rely on the size checks that ReadLayout and Read make
// first.
class TPsfReader {
public:
    TPsfReader(const std::string& Bytes, const std::string& Name) : Bytes(Bytes), Name(Name) {}

    TImported Read(const TImportOptions& Options) {
        const TPsfLayout Layout = ReadLayout();
        // A PSF1 font of 512 glyphs of 16 rows has its table at 4 + 512 x 16 = 8196.
        const std::size_t TableAt = Layout.GlyphsAt + Layout.Glyphs * Layout.GlyphBytes;
        // Covers the bitmaps of all the glyphs at once. A font without a table may end exactly at
        // TableAt.
        if (TableAt > Bytes.size())
            Fail("the file ends before its " +
                 CountOf(static_cast<long long>(Layout.Glyphs), "glyph") + " of " +
                 std::to_string(Layout.GlyphBytes) + " bytes each");
        TSlotChooser Chooser;
        TImportReport Report;
        if (Layout.HasTable) {
            OfferTable(Layout, TableAt, Chooser);
            Report.Mapping = "the font's Unicode table";
        } else {
            // A console font without a table is in the PC's own code page, which draws its
            // symbols at codes 1 to 31.
            for (std::size_t Glyph = 0; Glyph < Layout.Glyphs; ++Glyph)
                Chooser.Offer(Glyph >= 1 && Glyph < 32
                                  ? SymbolOfControlCode(static_cast<int>(Glyph))
                                  : static_cast<char32_t>(Glyph),
                              static_cast<std::uint32_t>(Glyph));
            Report.Mapping = "glyph numbers taken as code page 850's codes, the symbols of codes 1 "
                             "to 31 among them (the font has no Unicode table)";
        }
        // Bitmaps are unpacked only now, for the glyph numbers that the chooser settled on, so the
        // offers above cost no unpacking.
        TFoundGlyphs Glyphs;
        for (int Slot = 0; Slot < GlyphSlots; ++Slot)
            if (const auto& Choice = Chooser.Chosen(Slot))
                Glyphs[Slot] = GlyphAt(Layout, Choice->Glyph);
        Report.Bits = 1;
        Report.PixelSize = Layout.Rows;
        Report.Strikes = {Layout.Rows};
        Report.LeftOut = Chooser.LeftOut();
        Ttipofont1 Font = FontOfFoundGlyphs(Glyphs, Layout.Rows, 0, Options, Report);
        return {std::move(Font), Report};
    }

private:
    [[noreturn]] void Fail(const std::string& Reason) const {
        throw EFontError("Cannot read \"" + Name + "\" as a PSF font: " + Reason + ".");
    }

    // Lowest byte first: the bytes 0x20, 0, 0, 0 give 32.
    std::uint32_t Word(std::size_t At) const {
        return static_cast<std::uint32_t>(Byte(At) | Byte(At + 1) << 8 | Byte(At + 2) << 16 |
                                          std::uint32_t(Byte(At + 3)) << 24);
    }
    // Goes through unsigned char because a plain char may be signed, and 0xB5 would then widen to
    // a huge unsigned value.
    unsigned Byte(std::size_t At) const { return static_cast<unsigned char>(Bytes[At]); }

    bool Starts(const unsigned char* Magic, std::size_t Size) const {
        return Bytes.size() >= Size &&
               std::equal(Magic, Magic + Size, Bytes.begin(), [](unsigned char A, char B) {
                   // Without the cast, 0xB5 would compare as -75 where char is signed, and the
                   // PSF2 magic would not match.
                   return A == static_cast<unsigned char>(B);
               });
    }

    TPsfLayout ReadLayout() const {
        if (Starts(Psf1Magic, sizeof Psf1Magic)) {
            // The magic proves only two bytes, while the mode and the row count are bytes 2 and 3.
            if (Bytes.size() < 4)
                Fail("the file ends inside its header");
            const unsigned Mode = Byte(2);
            const int Rows = static_cast<int>(Byte(3));
            if (Rows == 0)
                Fail("its glyphs have no rows");
            // PSF1 glyphs are 8 pixels wide, one byte a row, so a glyph's byte count equals its
            // rows.
            return {Mode & Psf1Has512 ? 512u : 256u,
                    std::size_t(Rows),
                    Rows,
                    8,
                    4,
                    (Mode & (Psf1HasTable | Psf1HasSequences)) != 0,
                    false};
        }
        if (!Starts(Psf2Magic, sizeof Psf2Magic))
            Fail("it starts with neither PSF1's nor PSF2's magic number");
        // Needed before the Word calls below, the last of which reads bytes 28 to 31.
        if (Bytes.size() < Psf2HeaderSize)
            Fail("the file ends inside its header");
        const std::uint32_t HeaderSize = Word(8);
        const std::uint32_t Count = Word(16);
        const std::uint32_t GlyphBytes = Word(20);
        const std::uint32_t Rows = Word(24);
        const std::uint32_t Width = Word(28);
        // Glyphs start at the stated header size, so a header longer than 32 bytes is accepted and
        // its extra bytes are skipped.
        if (HeaderSize < Psf2HeaderSize || HeaderSize > Bytes.size())
            Fail("its header size of " + std::to_string(HeaderSize) +
                 " bytes is not within the file");
        // Glyphs of no pixels would let a header name billions of them in a few bytes.
        if (Rows == 0 || Width == 0)
            Fail("its glyphs of " + std::to_string(Width) + " x " + std::to_string(Rows) +
                 " pixels have none");
        // The caps are tested first, so Width + 7 cannot wrap and a glyph takes at most 4096 x 512
        // = 2,097,152 bytes. The stated count must then match exactly: 12 x 24 pixels need 2 x 24
        // = 48 bytes.
        if (Rows > 4096 || Width > 4096 ||
            std::uint64_t(GlyphBytes) != std::uint64_t(Rows) * ((Width + 7) / 8))
            Fail("its glyphs of " + std::to_string(Width) + " x " + std::to_string(Rows) +
                 " pixels do not take the " + std::to_string(GlyphBytes) + " bytes it gives");
        return {Count,
                GlyphBytes,
                static_cast<int>(Rows),
                static_cast<int>(Width),
                HeaderSize,
                (Word(12) & Psf2HasTable) != 0,
                true};
    }

    // Each glyph's characters, up to the end of its entry; a sequence of characters (from a
    // start-of-sequence mark on) is one glyph for several, which no slot takes.
    void OfferTable(const TPsfLayout& Layout, std::size_t At, TSlotChooser& Chooser) const {
        const unsigned End = Layout.Utf8Table ? 0xFF : 0xFFFF;
        const unsigned Sequence = Layout.Utf8Table ? 0xFE : 0xFFFE;
        // At runs on from one entry to the next, since entries differ in length and nothing gives
        // their offsets. In PSF2 the bytes 0x41 0xC3 0x84 0xFF offer U+0041 and U+00C4 for one
        // glyph and end its entry.
        for (std::size_t Glyph = 0; Glyph < Layout.Glyphs; ++Glyph) {
            bool InSequence = false;
            // An entry that holds only sequences leaves this false, so its glyph counts as uncoded
            // if it has ink.
            bool Coded = false;
            for (;;) {
                if (At >= Bytes.size())
                    Fail("its Unicode table ends inside the entry of glyph " +
                         std::to_string(Glyph));
                unsigned Value = 0;
                if (Layout.Utf8Table) {
                    Value = Byte(At);
                    if (Value == End || Value == Sequence) {
                        ++At;
                    } else {
                        // The lead byte alone gives the length, so the character can be cut out
                        // before it is decoded: 0xC3 means 2 bytes.
                        const std::size_t Length = Utf8Length(Value);
                        const std::u32string Character = Utf32Of(Bytes.substr(At, Length));
                        At += Length;
                        Value = Character.empty() ? 0xFFFD : Character.front();
                    }
                } else {
                    // A lone last byte cannot make a 16-bit value.
                    if (At + 2 > Bytes.size())
                        Fail("its Unicode table ends inside the entry of glyph " +
                             std::to_string(Glyph));
                    Value = Byte(At) | Byte(At + 1) << 8;
                    At += 2;
                }
                if (Value == End)
                    break;
                if (Value == Sequence) {
                    // Stays set until the entry ends: what follows the mark is still read, to move
                    // At on, but is not offered.
                    InSequence = true;
                } else if (!InSequence) {
                    Chooser.Offer(static_cast<char32_t>(Value), static_cast<std::uint32_t>(Glyph));
                    Coded = true;
                }
            }
            // A console font pads its glyphs to 256 or 512 with empty ones, which are no loss.
            if (!Coded && HasInk(Layout, Glyph))
                Chooser.OfferUncoded();
        }
    }

    // One nonzero byte is enough, so the glyph need not be unpacked.
    bool HasInk(const TPsfLayout& Layout, std::size_t Glyph) const {
        const auto Start =
            Bytes.begin() + static_cast<long>(Layout.GlyphsAt + Glyph * Layout.GlyphBytes);
        return std::any_of(Start, Start + static_cast<long>(Layout.GlyphBytes),
                           [](char Byte) { return Byte != 0; });
    }

    static std::size_t Utf8Length(unsigned Lead) {
        return Lead < 0xC0 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
    }

    // Gives one level, 0 or 1, for each pixel, row by row. The leftmost pixel is the highest bit
    // of its byte: in a glyph 10 wide a row takes 2 bytes, and column 9 is byte 1 shifted right by
    // 7 - 1 = 6.
    TFoundGlyph GlyphAt(const TPsfLayout& Layout, std::uint32_t Glyph) const {
        TFoundGlyph Found{Layout.Width, 0, Layout.Rows, Layout.Width, Layout.Rows, 1, {}};
        Found.Levels.resize(std::size_t(Layout.Width) * Layout.Rows);
        const std::size_t RowBytes = (std::size_t(Layout.Width) + 7) / 8;
        const std::size_t Start = Layout.GlyphsAt + Glyph * Layout.GlyphBytes;
        for (int Row = 0; Row < Layout.Rows; ++Row)
            for (int Column = 0; Column < Layout.Width; ++Column)
                Found.Levels[std::size_t(Row) * Layout.Width + Column] =
                    (Byte(Start + Row * RowBytes + Column / 8) >> (7 - Column % 8)) & 1;
        return Found;
    }

    const std::string& Bytes;
    std::string Name;
};

// Puts the lowest byte first, the order in which TPsfReader::Word reads.
void PutWord(std::string& Bytes, std::uint32_t Value) {
    for (int Shift = 0; Shift < 32; Shift += 8)
        Bytes += static_cast<char>((Value >> Shift) & 0xFF);
}

TImported ReadPsfFile(const std::string& FileName, const TImportOptions& Options) {
    const std::string Bytes = WholeFile(FileName);
    // Gzip is told by the data here, whereas a write goes by the file's name. The chosen string
    // lives until ReadPsf returns, which the reader's reference needs.
    return ReadPsf(IsGzip(Bytes) ? Gunzipped(Bytes, FileName) : Bytes, FileName, Options);
}

// kbd's setfont and psfxtable read at most this much of a console font, and refuse a longer
// file ("Font is too big").
constexpr std::size_t LargestConsoleFont = 65536;

// The PSF2 file of Font, refused when the console's tools would not load it.
std::string LoadablePsf2Bytes(const Ttipofont1& Font, const TTargetOptions& Options) {
    std::string Bytes = Psf2Bytes(Font, InkRuleOf(Options, 1));
    // Glyphs of 255 bytes are already too large: 32 + 256 x 255 + 256 end marks = 65,568 bytes,
    // before a single character in the table.
    if (Bytes.size() > LargestConsoleFont)
        throw EFontError("The font does not fit PSF: the file would be " +
                         CountOf(static_cast<long long>(Bytes.size()), "byte") +
                         ", and the console's setfont and psfxtable (kbd) load at most " +
                         CountOf(static_cast<long long>(LargestConsoleFont), "byte") +
                         "; glyphs of fewer rows, or narrower (8 pixels a byte of a row), fit.");
    return Bytes;
}

std::optional<std::string> PsfRefusal(const Ttipofont1& Font, const TTargetOptions& Options) {
    // Builds the whole file and drops it, since the size is known only once the table is made.
    return RefusalOfCheck([&] { LoadablePsf2Bytes(Font, Options); });
}

void WritePsfFile(const std::string& FileName, const Ttipofont1& Font,
                  const TTargetOptions& Options) {
    // Built before the target is touched, so a font refused here leaves an existing file as it
    // was.
    const std::string Bytes = LoadablePsf2Bytes(Font, Options);
    // setfont inflates a font whose name ends in .gz, and refuses one that is not compressed.
    ReplaceWithBytes(FileName, NamesGzip(FileName) ? Gzipped(Bytes) : Bytes);
}

} // namespace

TImported ReadPsf(const std::string& Bytes, const std::string& Name,
                  const TImportOptions& Options) {
    return TPsfReader(Bytes, Name).Read(Options);
}

// Lays out the header, 256 bitmaps of equal size, then the table. Only Rule's Ink is used; the
// first field is set to 1 here. With 8 x 16 glyphs the bitmaps begin at 32 and the table at 32 +
// 256 x 16 = 4128.
std::string Psf2Bytes(const Ttipofont1& Font, const TInkRule& Rule) {
    const int Rows = RowsOf(Font);
    if (Font.GlyphCount == 0 || Rows == 0)
        throw EFontError("A PSF font needs glyphs of at least one row.");
    // Starts at 1, so that a row takes at least one byte; letters not present do not widen the
    // cell.
    int Width = 1;
    for (const TLetter& Letter : Font.Letters)
        Width = std::max(Width, Letter.Present ? int{Letter.Width} : 0);
    const std::size_t RowBytes = (std::size_t(Width) + 7) / 8;
    std::string Bytes(reinterpret_cast<const char*>(Psf2Magic), sizeof Psf2Magic);
    // The order is fixed by the format and matches ReadLayout: after the magic come the version,
    // then the header size at offset 8, flags at 12, count at 16, bytes a glyph at 20, rows at 24
    // and width at 28.
    for (const std::uint32_t Value :
         {0u, std::uint32_t(Psf2HeaderSize), Psf2HasTable, std::uint32_t(Psf2Glyphs),
          std::uint32_t(RowBytes * Rows), std::uint32_t(Rows), std::uint32_t(Width)})
        PutWord(Bytes, Value);
    // Every glyph's rows of ink on fresh bytes, the glyphs of no code empty.
    const TInkRule Ink{1, Rule.Ink};
    const std::size_t GlyphsAt = Bytes.size();
    Bytes.resize(GlyphsAt + RowBytes * Rows * Psf2Glyphs, '\0');
    // Kept apart until the bitmaps are done, so that its growth cannot move the bytes Bitmap
    // points into.
    std::string Table;
    for (int Glyph = 0; Glyph < Psf2Glyphs; ++Glyph) {
        // The loop also passes codes beyond the last slot, so Held tests the code before Slot is
        // used as an index.
        const int Slot = SlotOfCode(Glyph);
        const bool Held = Glyph <= CodeOfSlot(GlyphSlots - 1) && Font.Letters[Slot].Present;
        if (Held) {
            const TLetter& Letter = Font.Letters[Slot];
            auto* Bitmap =
                reinterpret_cast<std::uint8_t*>(Bytes.data() + GlyphsAt + Glyph * RowBytes * Rows);
            for (int Row = 0; Row < Rows; ++Row)
                PackStored(Letter.RowCodes(Row), Letter.Width, Ink, Bitmap + Row * RowBytes);
            // Code 0 stands for no character.
            if (Glyph > 0)
                Table += Utf8Of(CharacterOfSlot(Slot));
        }
        // Empty glyphs need their end mark too, or later entries would belong to the wrong glyphs.
        // Glyph 65, if present, gives 0x41 0xFF; glyph 0 gives 0xFF alone.
        Table += '\xFF';
    }
    return Bytes + Table;
}

const TFileFormat& PsfFileFormat() {
    static const TFileFormat Format{
        .Name = "psf",
        .Kind = "PSF",
        .Caption = "Linux console font",
        .Extensions = {".psf", ".psf.gz", ".psfu", ".psfu.gz"},
        .Use = TFormatUse::Target,
        .Bits = {1},
        .FirstCode = 0,
        .Options = {InkOption()},
        .ReadOptions = {InkLevelOption()},
        .ReadHelp = "IN.psf, IN.psf.gz: a Linux console font, PSF1 or PSF2, plain or compressed; "
                    "its Unicode table gives each glyph's character, or without one a glyph's "
                    "number is its code.",
        .WriteHelp = "OUT.psf, OUT.psf.gz (--format psf): a PSF2 console font that setfont "
                     "loads, compressed with gzip when its name ends in .gz: 256 glyphs "
                     "at the widest glyph's width, glyph c the glyph of code c (codes 0 to 126, "
                     "the rest empty), at one bit a pixel by the ink rule, with a Unicode table "
                     "of code page 850's characters, the symbols of codes 1 to 31 among them. "
                     "kbd's setfont and psfxtable load a file of at most 65,536 bytes, which "
                     "glyphs of up to 254 bytes hold (rows times bytes a row, 8 pixels a byte); "
                     "a larger font is refused, and nothing is written.",
        .DeviceWidth = 8,
        .DeviceWidthWhy = "the console's VGA text mode takes 8",
        .Read = ReadPsfFile,
        .Refusal = PsfRefusal,
        .Write = WritePsfFile};
    return Format;
}
