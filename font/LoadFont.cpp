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

void ReadGlyph(TFileStream& Stream, Ttipofont1& Font, int Slot) {
    TLetter& Letter = Font.Letters[Slot];
    Letter.Present = true;
    Letter.Width = Font.Widths[Slot];
    Letter.Height = Font.Height;
    if (Letter.Width > Font.MaxWidth)
        Font.MaxWidth = Letter.Width;
    Letter.Data.resize(std::size_t{Letter.Width} * Letter.Height);
    Stream.Seek(Font.Offsets[Slot]);
    std::uint8_t* Pixel = Letter.Data.data();
    for (int Row = 0; Row < Letter.Height; ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            *Pixel++ = ReadPixelCode(Stream, static_cast<std::uint8_t>(Column));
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
