/*
 * Saves a font as an FF_1 file, and packs pixel rows into its two-bit form. SaveFont builds the
 * bytes in memory, refusing a font the format cannot hold, then hands them to ReplaceFile with a
 * check that loads the written file through LoadFont and compares the glyphs. Each present slot is
 * packed, and repeats are found by their packed bytes, not by comparing records.
 */
#include "font/FontError.h"
#include "font/FontFile.h"
#include "platform/SafeWrite.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The header names bitmaps with 16-bit offsets.
constexpr std::int64_t OffsetLimit = 65536;

// A glyph's rows as the file holds them.
using TPackedGlyph = std::vector<std::uint8_t>;

[[noreturn]] void Refuse(const std::string& FileName, const std::string& Reason) {
    throw EFontError("Cannot save font \"" + ExpandFileName(FileName) + "\". " + Reason);
}

// A glyph's rows packed, every row on fresh bytes.
TPackedGlyph PackGlyph(const TLetter& Letter) {
    const std::int64_t RowBytes = RowBytesOf(Letter.Width);
    TPackedGlyph Bitmap(static_cast<std::size_t>(RowBytes * Letter.Height));
    for (int Row = 0; Row < Letter.Height; ++Row)
        PackRow(Letter.RowCodes(Row), Letter.Width, Bitmap.data() + Row * RowBytes);
    return Bitmap;
}

// The file's one glyph height, which every present glyph must have.
std::uint8_t SharedHeight(const Ttipofont1& Font, const std::string& FileName) {
    // Takes the height from the record, not from the first glyph, so a font with no glyphs still
    // gets one.
    const auto Height = static_cast<std::uint8_t>(RowsOf(Font));
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if (!Letter.Present)
            continue;
        if (Letter.Height != Height)
            Refuse(FileName, "Slot " + std::to_string(Slot) + " is " +
                                 std::to_string(Letter.Height) +
                                 " rows high, but the font's glyphs are " + std::to_string(Height) +
                                 "; an FF_1 font has one height for all its glyphs.");
        if (Letter.Width == 0)
            Refuse(FileName, "Slot " + std::to_string(Slot) +
                                 " holds a glyph 0 pixels wide, which an FF_1 file cannot tell "
                                 "from an empty slot.");
    }
    return Height;
}

// The whole file: the header, then each distinct bitmap once; identical bitmaps share an offset.
std::vector<std::uint8_t> FontBytes(const Ttipofont1& Font, const std::string& FileName) {
    std::vector<std::uint8_t> Bytes(HeaderSize, 0);
    Bytes[0] = SharedHeight(Font, FileName);
    Bytes[1] = Font.MaxWidth;
    std::map<TPackedGlyph, std::int64_t> Placed;
    std::int64_t Over = 0;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if (!Letter.Present)
            continue;
        // Raises the record's own maximum where a glyph is wider, so the header never names less
        // than its widths table holds.
        Bytes[1] = std::max(Bytes[1], Letter.Width);
        Bytes[2 + Slot] = Letter.Width;
        TPackedGlyph Bitmap = PackGlyph(Letter);
        auto Found = Placed.find(Bitmap);
        if (Found == Placed.end()) {
            // The bitmap will start where the bytes end now, so its offset is taken before it is
            // appended.
            Found = Placed.emplace(Bitmap, static_cast<std::int64_t>(Bytes.size())).first;
            Bytes.insert(Bytes.end(), Bitmap.begin(), Bitmap.end());
        }
        const std::int64_t Offset = Found->second;
        // Stays 0 while offsets are at most 65535; a start at 65536 gives 1.
        Over = std::max(Over, Offset - (OffsetLimit - 1));
        Bytes[2 + GlyphSlots + 2 * Slot] = static_cast<std::uint8_t>(Offset & 0xFF);
        Bytes[3 + GlyphSlots + 2 * Slot] = static_cast<std::uint8_t>((Offset >> 8) & 0xFF);
    }
    if (Over > 0)
        Refuse(FileName, "Its bitmaps do not fit: the last would start " + std::to_string(Over) +
                             " bytes past offset 65,535, the last offset an FF_1 header can name.");
    return Bytes;
}

// Two absent slots match whatever they hold, since the file keeps only a width of 0 for them. The
// fields are left out: MaxWidth may rightly differ after FontBytes raised it.
bool SameGlyphs(const Ttipofont1& Written, const Ttipofont1& Font) {
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& A = Written.Letters[Slot];
        const TLetter& B = Font.Letters[Slot];
        if (A.Present != B.Present || (A.Present && A != B))
            return false;
    }
    return true;
}

} // namespace

// Packs four codes to a byte, the first in the top two bits: 1, 2, 3, 0, 1 becomes 0x6C, 0x40.
// Bytes needs room for RowBytesOf(Width).
void PackRow(const std::uint8_t* Codes, int Width, std::uint8_t* Bytes) {
    // The loop only sets bits, so old ones must go first. It also leaves the spare bits of the
    // last byte 0, without which equal glyphs could miss each other in Placed.
    std::fill_n(Bytes, RowBytesOf(Width), 0);
    for (int Column = 0; Column < Width; ++Column)
        Bytes[Column / 4] |=
            static_cast<std::uint8_t>((Codes[Column] & 3) << (6 - 2 * (Column % 4)));
}

void SaveFont(const std::string& FileName, const Ttipofont1& Font) {
    const std::vector<std::uint8_t> Bytes = FontBytes(Font, FileName);
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font", [&](const std::string& Written) {
        // Loads into a fresh record, so the comparison sees only what the file holds.
        Ttipofont1 ReadBack;
        LoadFont(Written, ReadBack);
        if (!SameGlyphs(ReadBack, Font))
            Refuse(FileName, "The written file did not read back as the same glyphs.");
    });
}
