#include "font/FontError.h"
#include "font/FontFile.h"
#include "font/ReadBack.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

const std::array<std::uint8_t, 4> CodeMap = {255, 15, 7, 8};

std::uint8_t TopTwoBits(std::uint8_t Value) {
    return Value >> 6;
}

namespace {

void DecodeHeader(const std::uint8_t* Header, Ttipofont1& Font) {
    Font.Height = Header[0];
    Font.MaxWidth = Header[1];
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        Font.Widths[Slot] = Header[2 + Slot];
        const int At = 2 + GlyphSlots + 2 * Slot;
        Font.Offsets[Slot] = static_cast<std::uint16_t>(Header[At] | Header[At + 1] << 8);
    }
}

// The four decoded codes of each byte value, first pixel first.
using TFourCodes = std::array<std::uint8_t, 4>;

std::array<TFourCodes, 256> MakeFourCodes() {
    std::array<TFourCodes, 256> Table{};
    for (unsigned Byte = 0; Byte < 256; ++Byte)
        for (unsigned Pixel = 0; Pixel < 4; ++Pixel) {
            const std::uint8_t Code = TopTwoBits(static_cast<std::uint8_t>(Byte << (2 * Pixel)));
            Table[Byte][Pixel] = CodeMap[Code] == 255 ? 0 : Code;
        }
    return Table;
}

const std::array<TFourCodes, 256> FourCodes = MakeFourCodes();

// The file from its start to the end of the last bitmap the header names, read before the record
// changes. Bytes past the end of the file read as 0, so their pixels are empty. Every bitmap starts
// below offset 65,536, so this is never more than about 80 KB, however large the file.
class TFontBytes {
public:
    TFontBytes(TFileStream& Stream, const Ttipofont1& Header, const std::uint8_t* HeaderBytes) {
        std::size_t End = HeaderSize;
        for (int Slot = 0; Slot < GlyphSlots; ++Slot)
            if (Header.Widths[Slot] > 0)
                End = std::max(End, static_cast<std::size_t>(Header.Offsets[Slot] +
                                                             BitmapBytesOf(Header, Slot)));
        Bytes = std::make_unique_for_overwrite<std::uint8_t[]>(End);
        std::memcpy(Bytes.get(), HeaderBytes, HeaderSize);
        Stream.Seek(HeaderSize);
        const std::size_t Got = Stream.Read(Bytes.get() + HeaderSize, End - HeaderSize);
        std::memset(Bytes.get() + HeaderSize + Got, 0, End - HeaderSize - Got);
    }

    const std::uint8_t* At(std::uint16_t Offset) const { return Bytes.get() + Offset; }

private:
    std::unique_ptr<std::uint8_t[]> Bytes;
};

// Reads the header into Font's first four fields; a file too short to hold it is refused.
void ReadHeader(TFileStream& Stream, Ttipofont1& Font, std::uint8_t (&Bytes)[HeaderSize]) {
    const std::size_t Got = Stream.Read(Bytes, HeaderSize);
    if (Got < HeaderSize)
        throw EFontError("Cannot open font \"" + ExpandFileName(Stream.FileName()) +
                         "\". The file holds " + std::to_string(Got) +
                         " bytes, too short to be an FF_1 font (its header alone takes " +
                         std::to_string(HeaderSize) + " bytes).");
    DecodeHeader(Bytes, Font);
}

// The arrays a load needs beyond those of the record it fills: one for each slot whose present
// array is too small, or so much larger than the glyph that keeping it would waste memory.
using TArrays = std::array<std::vector<std::uint8_t>, GlyphSlots>;

bool Reusable(const std::vector<std::uint8_t>& Array, std::size_t Size) {
    return Array.capacity() >= Size && Array.capacity() <= 2 * Size;
}

TArrays NewArrays(const Ttipofont1& Header, const Ttipofont1& Font) {
    TArrays Arrays;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const std::size_t Size = std::size_t{Header.Widths[Slot]} * Header.Height;
        if (Size > 0 && !Reusable(Font.Letters[Slot].Data, Size))
            Arrays[Slot].reserve(Size);
    }
    return Arrays;
}

// Decodes one row from its packed bytes, four codes to a byte; the low bits of a row's last byte
// are ignored when the width is not a multiple of 4.
void DecodeRow(const std::uint8_t* Bytes, std::uint8_t* Pixels, int Width) {
    const int WholeBytes = Width / 4;
    for (int Index = 0; Index < WholeBytes; ++Index)
        std::memcpy(Pixels + 4 * Index, FourCodes[Bytes[Index]].data(), 4);
    if (Width % 4 != 0)
        std::memcpy(Pixels + 4 * WholeBytes, FourCodes[Bytes[WholeBytes]].data(), Width % 4);
}

void DecodeGlyph(const std::uint8_t* Bitmap, TLetter& Letter) {
    const std::int64_t RowBytes = RowBytesOf(Letter.Width);
    for (int Row = 0; Row < Letter.Height; ++Row)
        DecodeRow(Bitmap + Row * RowBytes, Letter.RowCodes(Row), Letter.Width);
}

// Rewrites every slot of Font from what was read, in its own arrays or in the new ones. Nothing
// here reads the file or asks for memory, so nothing here can fail.
void Fill(Ttipofont1& Font, const Ttipofont1& Header, const TFontBytes& Bytes, TArrays& Arrays) {
    SetFieldsOf(Font, FieldsOf(Header));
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

// Decodes the slot's bitmap from the file's bytes and compares it with the glyph.
bool GlyphReadsBack(const TFontBytes& Bytes, const Ttipofont1& Header, int Slot,
                    const TLetter& Letter, std::vector<std::uint8_t>& Decoded) {
    TLetter Read{{}, Header.Widths[Slot], Header.Height, true};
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
    Ttipofont1 Header = EmptyFont(0);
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
        const int First = Same[Slot];
        const bool Shared = First != Slot && Header.Offsets[Slot] == Header.Offsets[First] &&
                            Header.Widths[Slot] == Header.Widths[First];
        if (!Shared && !GlyphReadsBack(Bytes, Header, Slot, Letter, Decoded))
            return false;
    }
    return true;
}

std::int64_t ReadFontHeader(const std::string& FileName, Ttipofont1& Font) {
    TFileStream Stream(FileName, fmOpenRead);
    std::uint8_t Bytes[HeaderSize];
    ReadHeader(Stream, Font, Bytes);
    return Stream.Size();
}

// Everything that can fail (reading the file, asking for memory) happens before Font changes, so
// a refused or unreadable file leaves it as it was. The new font reuses the arrays of the one it
// replaces wherever they fit, which saves asking the system for fresh pages on every load.
void LoadFont(const std::string& FileName, Ttipofont1& Font) {
    TFileStream Stream(FileName, fmOpenRead | fmShareExclusive);
    Ttipofont1 Header = EmptyFont(0);
    std::uint8_t HeaderBytes[HeaderSize];
    ReadHeader(Stream, Header, HeaderBytes);
    const TFontBytes Bytes(Stream, Header, HeaderBytes);
    TArrays Arrays = NewArrays(Header, Font);
    Fill(Font, Header, Bytes, Arrays);
}
