#include "font/FontReader.h"

#include "font/BitPacking.h"
#include "font/FontBytes.h"

#include <vector>

namespace {

// The arrays a load needs beyond those of the record it fills: one for each slot whose present
// array is too small, or so much larger than the glyph that keeping it would waste memory.
using TArrays = std::array<std::vector<std::uint8_t>, GlyphSlots>;

bool Reusable(const std::vector<std::uint8_t>& Array, std::size_t Size) {
    return Array.capacity() >= Size && Array.capacity() <= 2 * Size;
}

TArrays NewArrays(const TFontFields& Header, const Ttipofont1& Font) {
    TArrays Arrays;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const std::size_t Size = std::size_t{Header.Widths[Slot]} * Header.Height;
        if (Size > 0 && !Reusable(Font.Letters[Slot].Data, Size))
            Arrays[Slot].reserve(Size);
    }
    return Arrays;
}

// Rewrites every slot of Font from what was read, in its own arrays or in the new ones. Nothing
// here reads the file or asks for memory, so nothing here can fail.
void Fill(Ttipofont1& Font, const TFontFields& Header, const TFontBytes& Bytes, TArrays& Arrays) {
    SetFieldsOf(Font, Header);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        TLetter& Letter = Font.Letters[Slot];
        const std::uint8_t Width = Header.Widths[Slot];
        Letter.Present = Width > 0;
        Letter.Width = Width;
        Letter.Height = Width > 0 ? Header.Height : 0;
        const std::size_t Size = std::size_t{Letter.Width} * Letter.Height;
        // A new array replaces the old one, and a slot without codes keeps no memory.
        if (Arrays[Slot].capacity() > 0 || (Size == 0 && Letter.Data.capacity() > 0))
            Letter.Data.swap(Arrays[Slot]);
        Letter.Data.resize(Size);
        if (Width > Font.MaxWidth)
            Font.MaxWidth = Width;
        if (Letter.Present)
            DecodeGlyph(Bytes.At(Header.Offsets[Slot]), Letter);
    }
    ++Font.Height;
}

} // namespace

std::int64_t ReadFontHeader(const std::string& FileName, TFontFields& Fields) {
    TFileStream Stream(FileName, fmOpenRead);
    std::uint8_t Bytes[HeaderSize];
    ReadHeader(Stream, Fields, Bytes);
    return Stream.Size();
}

// Everything that can fail (reading the file, asking for memory) happens before Font changes, so
// a refused or unreadable file leaves it as it was. The new font reuses the arrays of the one it
// replaces wherever they fit, which saves asking the system for fresh pages on every load.
void LoadFont(const std::string& FileName, Ttipofont1& Font) {
    TFileStream Stream(FileName, fmOpenRead | fmShareExclusive);
    TFontFields Header = EmptyFields(0);
    std::uint8_t HeaderBytes[HeaderSize];
    ReadHeader(Stream, Header, HeaderBytes);
    const TFontBytes Bytes(Stream, Header, HeaderBytes);
    TArrays Arrays = NewArrays(Header, Font);
    Fill(Font, Header, Bytes, Arrays);
}
