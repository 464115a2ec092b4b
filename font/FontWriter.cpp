/*
 * Turns a font into the bytes of an FF_1 file and puts them in place of the target. SaveFont first
 * finds which slots repeat an earlier glyph, then builds the whole file in memory, where a font
 * that does not fit is refused before ReplaceFile is called. ReplaceFile gets the bytes together
 * with a check that reads the written file back through HoldsGlyphs, using the same table of
 * repeats. FitsFf1 runs the same building step and drops the bytes, so both apply the same limits.
 */
#include "font/FontWriter.h"

#include "font/BitPacking.h"
#include "font/FontBytes.h"
#include "font/FontError.h"
#include "font/ReadBack.h"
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
    // The record's Height is one more than the rows, in 8 bits: 17 gives 16 rows, and a wrapped 0
    // gives 255.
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

// For each present slot, the first slot that holds the same glyph (itself when none does), so that
// a glyph that stands in several slots is packed once; -1 for an absent slot.
TSameGlyphs FindSameGlyphs(const Ttipofont1& Font) {
    TSameGlyphs Same;
    Same.fill(-1);
    // Holds first slots only, so an entry of Same never points to a slot that is itself a repeat.
    // FontBytes needs this, as it packs a bitmap only where Same[Slot] is Slot.
    std::vector<int> Distinct;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if (!Letter.Present)
            continue;
        const auto Found = std::find_if(Distinct.begin(), Distinct.end(), [&](int Earlier) {
            return Font.Letters[Earlier] == Letter;
        });
        Same[Slot] = Found == Distinct.end() ? Slot : *Found;
        if (Same[Slot] == Slot)
            Distinct.push_back(Slot);
    }
    return Same;
}

// The whole file: the header, then each distinct bitmap once; identical bitmaps share an offset.
std::vector<std::uint8_t> FontBytes(const Ttipofont1& Font, const TSameGlyphs& Same,
                                    const std::string& FileName) {
    std::vector<std::uint8_t> Bytes(HeaderSize, 0);
    Bytes[0] = SharedHeight(Font, FileName);
    Bytes[1] = Font.MaxWidth;
    // Keyed by packed bytes, this also joins glyphs that differ as records: rows of 1, 2, 3 (width
    // 3) and 1, 2, 3, 0 (width 4) both pack to 0x6C, and the widths table tells them apart.
    std::map<TPackedGlyph, std::int64_t> Placed;
    std::array<std::int64_t, GlyphSlots> OffsetOf{};
    std::int64_t Over = 0;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if (!Letter.Present)
            continue;
        Bytes[1] = std::max(Bytes[1], Letter.Width);
        Bytes[2 + Slot] = Letter.Width;
        if (Same[Slot] == Slot) {
            TPackedGlyph Bitmap = PackGlyph(Letter);
            auto Found = Placed.find(Bitmap);
            if (Found == Placed.end()) {
                // The size before the append is the offset at which the bitmap will start, so this
                // must come before the insert.
                Found = Placed.emplace(Bitmap, static_cast<std::int64_t>(Bytes.size())).first;
                Bytes.insert(Bytes.end(), Bitmap.begin(), Bitmap.end());
            }
            OffsetOf[Slot] = Found->second;
        }
        // Same[Slot] is never later than Slot, so its offset is already known here.
        const std::int64_t Offset = OffsetOf[Same[Slot]];
        // Only a bitmap's start must fit in 16 bits; its bytes may run past the limit. A start at
        // 65540 gives 5. The loop goes on after an overflow so that the message can tell the full
        // excess.
        Over = std::max(Over, Offset - (OffsetLimit - 1));
        // Low byte first, after the widths table: offset 1000 is stored as 232, then 3.
        Bytes[2 + GlyphSlots + 2 * Slot] = static_cast<std::uint8_t>(Offset & 0xFF);
        Bytes[3 + GlyphSlots + 2 * Slot] = static_cast<std::uint8_t>((Offset >> 8) & 0xFF);
    }
    if (Over > 0)
        Refuse(FileName, "Its bitmaps do not fit: the last would start " + std::to_string(Over) +
                             " bytes past offset 65535, the last offset an FF_1 header can name. "
                             "A BDF file holds the font whole (Save As, BDF font); an FF_1 file "
                             "needs fewer or smaller glyphs.");
    return Bytes;
}

} // namespace

bool FitsFf1(const Ttipofont1& Font) {
    try {
        // The empty name would only appear in the message, which is dropped with the exception.
        FontBytes(Font, FindSameGlyphs(Font), {});
        return true;
    } catch (const EFontError&) {
        return false;
    }
}

void SaveFont(const std::string& FileName, const Ttipofont1& Font) {
    const TSameGlyphs Same = FindSameGlyphs(Font);
    const std::vector<std::uint8_t> Bytes = FontBytes(Font, Same, FileName);
    // The check reads the file under its temporary name, but a refusal names the target the user
    // asked for.
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font", [&](const std::string& Written) {
        if (!HoldsGlyphs(Written, Font, Same))
            Refuse(FileName, "The written file did not read back as the same glyphs.");
    });
}
