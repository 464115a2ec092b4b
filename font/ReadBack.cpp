/*
 * Checks that an FF_1 file decodes to the glyphs of a given font, slot by slot, stopping at the
 * first difference. It holds the file's header and bytes and one decoded glyph at a time, not a
 * second font.
 */
#include "font/ReadBack.h"

#include "font/BitPacking.h"
#include "font/FontBytes.h"

namespace {

// Decodes the slot's bitmap from the file's bytes and compares it with the glyph.
bool GlyphReadsBack(const TFontBytes& Bytes, const TFontFields& Header, int Slot,
                    const TLetter& Letter, std::vector<std::uint8_t>& Decoded) {
    TLetter Read{{}, Header.Widths[Slot], Header.Height, true};
    // Borrows the caller's buffer and hands it back below, so slots can share one allocation.
    Read.Data.swap(Decoded);
    Read.Data.resize(std::size_t{Read.Width} * Read.Height);
    DecodeGlyph(Bytes.At(Header.Offsets[Slot]), Read);
    const bool Same = Read == Letter;
    Decoded.swap(Read.Data);
    return Same;
}

} // namespace

bool HoldsGlyphs(const std::string& FileName, const Ttipofont1& Font, const TSameGlyphs& Same) {
    TFileStream Stream(FileName, fmOpenRead | fmShareExclusive);
    TFontFields Header = EmptyFields(0);
    std::uint8_t HeaderBytes[HeaderSize];
    ReadHeader(Stream, Header, HeaderBytes);
    const TFontBytes Bytes(Stream, Header, HeaderBytes);
    std::vector<std::uint8_t> Decoded;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        if ((Header.Widths[Slot] > 0) != Letter.Present)
            return false;
        if (!Letter.Present)
            continue;
        // SaveFont's table names an earlier slot, which has already passed, so an equal offset and
        // width settle this one too. If either differs, the slot is decoded on its own.
        const int First = Same[Slot];
        const bool Shared = First != Slot && Header.Offsets[Slot] == Header.Offsets[First] &&
                            Header.Widths[Slot] == Header.Widths[First];
        if (!Shared && !GlyphReadsBack(Bytes, Header, Slot, Letter, Decoded))
            return false;
    }
    return true;
}
