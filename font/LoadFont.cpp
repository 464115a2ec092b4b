#include "font/FontError.h"
#include "font/FontFile.h"

#include <utility>

const std::array<std::uint8_t, 4> CodeMap = {255, 15, 7, 8};

std::uint8_t PixelBits = 0;

std::uint8_t TopTwoBits(std::uint8_t Value) {
    return Value >> 6;
}

std::uint8_t ReadPixelCode(TFileStream& Stream, std::uint8_t Column) {
    // Every fourth column starts a byte; past the end of the file the byte is 0, so pixels there
    // read as empty and no bits of an earlier row show up.
    if (Column % 4 == 0 && Stream.Read(&PixelBits, 1) == 0)
        PixelBits = 0;
    const std::uint8_t Code = TopTwoBits(PixelBits);
    PixelBits = static_cast<std::uint8_t>(PixelBits << 2);
    return CodeMap[Code] == 255 ? 0 : Code;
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

constexpr int WidestRowBytes = (255 + 3) / 4;

// The four decoded codes of each byte value, first pixel in the lowest byte.
std::array<std::uint32_t, 256> MakeFourCodes() {
    std::array<std::uint32_t, 256> Table{};
    for (unsigned Byte = 0; Byte < 256; ++Byte)
        for (unsigned Pixel = 0; Pixel < 4; ++Pixel) {
            const std::uint8_t Code = TopTwoBits(static_cast<std::uint8_t>(Byte << (2 * Pixel)));
            Table[Byte] |= std::uint32_t{CodeMap[Code] == 255 ? 0u : Code} << (8 * Pixel);
        }
    return Table;
}

const std::array<std::uint32_t, 256> FourCodes = MakeFourCodes();

// Whole bytes of a row decode four codes at a time; the row's last, partial byte goes pixel by
// pixel. Bytes past the end of the file read as 0, so their pixels are empty.
void ReadRow(TFileStream& Stream, std::uint8_t* Pixel, int Width) {
    std::uint8_t Bytes[WidestRowBytes] = {};
    const int WholeBytes = Width / 4;
    Stream.Read(Bytes, static_cast<std::size_t>(WholeBytes));
    for (int Index = 0; Index < WholeBytes; ++Index, Pixel += 4) {
        const std::uint32_t Codes = FourCodes[Bytes[Index]];
        Pixel[0] = static_cast<std::uint8_t>(Codes);
        Pixel[1] = static_cast<std::uint8_t>(Codes >> 8);
        Pixel[2] = static_cast<std::uint8_t>(Codes >> 16);
        Pixel[3] = static_cast<std::uint8_t>(Codes >> 24);
    }
    for (int Column = WholeBytes * 4; Column < Width; ++Column)
        *Pixel++ = ReadPixelCode(Stream, static_cast<std::uint8_t>(Column));
}

void ReadGlyph(TFileStream& Stream, Ttipofont1& Font, int Slot) {
    TLetter& Letter = Font.Letters[Slot];
    Letter.Present = true;
    Letter.Width = Font.Widths[Slot];
    Letter.Height = Font.Height;
    if (Letter.Width > Font.MaxWidth)
        Font.MaxWidth = Letter.Width;
    Letter.Data.resize(std::size_t{Letter.Width} * Letter.Height);
    Stream.Seek(Font.Offsets[Slot]);
    for (int Row = 0; Row < Letter.Height; ++Row)
        ReadRow(Stream, Letter.Data.data() + Row * Letter.Width, Letter.Width);
}

} // namespace

void LoadFont(const std::string& FileName, Ttipofont1& Font) {
    TFileStream Stream(FileName, fmOpenRead | fmShareExclusive);
    std::uint8_t Header[HeaderSize];
    const std::size_t Got = Stream.Read(Header, HeaderSize);
    if (Got < HeaderSize)
        throw EFontError("Cannot open font \"" + ExpandFileName(FileName) + "\". The file holds " +
                         std::to_string(Got) +
                         " bytes, too short to be an FF_1 font (its header "
                         "alone takes " +
                         std::to_string(HeaderSize) + " bytes).");

    // The new font is built whole before it replaces the old one.
    Ttipofont1 NewFont;
    DecodeHeader(Header, NewFont);
    NewFont.Loaded = true;
    NewFont.GlyphCount = GlyphSlots;
    NewFont.NominalSize = 8;
    NewFont.CodesPerGlyph = 8;
    for (int Slot = 0; Slot < NewFont.GlyphCount; ++Slot)
        if (NewFont.Widths[Slot] > 0)
            ReadGlyph(Stream, NewFont, Slot);
    ++NewFont.Height;
    Font = std::move(NewFont);
}
