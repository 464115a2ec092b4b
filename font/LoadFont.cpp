#include "font/FontError.h"
#include "font/FontFile.h"

#include <cstring>
#include <utility>
#include <vector>

const std::array<std::uint8_t, 4> CodeMap = {255, 15, 7, 8};

std::uint8_t TopTwoBits(std::uint8_t Value) {
    return Value >> 6;
}

namespace {

void DecodeHeader(const std::uint8_t (&Header)[HeaderSize], Ttipofont1& Font) {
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

constexpr std::int64_t WidestRowBytes = RowBytesOf(255);

// The pixel arrays of the font the last load replaced. The next load refills them, so loading
// again reuses memory the process already holds instead of asking the system for fresh pages.
std::array<std::vector<std::uint8_t>, GlyphSlots> SpareArrays;

// An array of Size codes for the slot, made from its spare where that fits.
std::vector<std::uint8_t> ArrayFor(int Slot, std::size_t Size) {
    std::vector<std::uint8_t> Array = std::move(SpareArrays[Slot]);
    // A much larger spare would keep memory the glyph does not need.
    if (Array.capacity() > 2 * Size)
        Array = {};
    Array.resize(Size);
    return Array;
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

// Reads the glyph's whole bitmap at once; bytes past the end of the file read as 0, so their
// pixels are empty.
void ReadGlyph(TFileStream& Stream, Ttipofont1& Font, int Slot) {
    TLetter& Letter = Font.Letters[Slot];
    Letter.Present = true;
    Letter.Width = Font.Widths[Slot];
    Letter.Height = Font.Height;
    if (Letter.Width > Font.MaxWidth)
        Font.MaxWidth = Letter.Width;
    const std::int64_t RowBytes = RowBytesOf(Letter.Width);
    std::uint8_t Bitmap[WidestRowBytes * 255];
    const std::size_t BitmapSize = static_cast<std::size_t>(RowBytes) * Letter.Height;
    Stream.Seek(Font.Offsets[Slot]);
    const std::size_t Got = Stream.Read(Bitmap, BitmapSize);
    std::memset(Bitmap + Got, 0, BitmapSize - Got);
    Letter.Data = ArrayFor(Slot, std::size_t{Letter.Width} * Letter.Height);
    for (int Row = 0; Row < Letter.Height; ++Row)
        DecodeRow(Bitmap + Row * RowBytes, Letter.Data.data() + Row * Letter.Width, Letter.Width);
}

// Reads the header into Font's first four fields; a file too short to hold it is refused.
void ReadHeader(TFileStream& Stream, Ttipofont1& Font) {
    std::uint8_t Header[HeaderSize];
    const std::size_t Got = Stream.Read(Header, HeaderSize);
    if (Got < HeaderSize)
        throw EFontError("Cannot open font \"" + ExpandFileName(Stream.FileName()) +
                         "\". The file holds " + std::to_string(Got) +
                         " bytes, too short to be an FF_1 font (its header alone takes " +
                         std::to_string(HeaderSize) + " bytes).");
    DecodeHeader(Header, Font);
}

} // namespace

std::int64_t ReadFontHeader(const std::string& FileName, Ttipofont1& Font) {
    TFileStream Stream(FileName, fmOpenRead);
    ReadHeader(Stream, Font);
    return Stream.Size();
}

void LoadFont(const std::string& FileName, Ttipofont1& Font) {
    TFileStream Stream(FileName, fmOpenRead | fmShareExclusive);
    // The new font is built whole before it replaces the old one.
    Ttipofont1 NewFont = EmptyFont(0);
    ReadHeader(Stream, NewFont);
    for (int Slot = 0; Slot < NewFont.GlyphCount; ++Slot)
        if (NewFont.Widths[Slot] > 0)
            ReadGlyph(Stream, NewFont, Slot);
    ++NewFont.Height;
    std::swap(Font, NewFont);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        SpareArrays[Slot] = std::move(NewFont.Letters[Slot].Data);
}
