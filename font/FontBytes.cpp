/*
 * Reads an FF_1 file in two steps: the header first, then as many bytes as its widths and offsets
 * call for. The second step relies on the decoded header and on the raw bytes kept from the first.
 */
#include "font/FontBytes.h"

#include "font/BitPacking.h"
#include "font/FontError.h"

#include <algorithm>
#include <cstring>

namespace {

void DecodeHeader(const std::uint8_t* Header, TFontFields& Font) {
    Font.Height = Header[0];
    Font.MaxWidth = Header[1];
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        Font.Widths[Slot] = Header[2 + Slot];
        // Offsets follow the widths: slot 1's is at 132, and bytes 0x82, 0x01 there make 386.
        const int At = 2 + GlyphSlots + 2 * Slot;
        Font.Offsets[Slot] = static_cast<std::uint16_t>(Header[At] | Header[At + 1] << 8);
    }
}

} // namespace

void ReadHeader(TFileStream& Stream, TFontFields& Header, std::uint8_t (&Bytes)[HeaderSize]) {
    const std::size_t Got = Stream.Read(Bytes, HeaderSize);
    if (Got < HeaderSize)
        throw EFontError("Cannot open font \"" + ExpandFileName(Stream.FileName()) +
                         "\". The file holds " + std::to_string(Got) +
                         " bytes, too short to be an FF_1 font (its header alone takes " +
                         std::to_string(HeaderSize) + " bytes).");
    DecodeHeader(Bytes, Header);
}

TFontBytes::TFontBytes(TFileStream& Stream, const TFontFields& Header,
                       const std::uint8_t* HeaderBytes) {
    // Slots of width 0 do not extend the buffer. Offset 386 with width 10 and height 8 needs 3 x 8
    // bytes, so End becomes 410.
    std::size_t End = HeaderSize;
    for (int Slot = 0; Slot < GlyphSlots; ++Slot)
        if (Header.Widths[Slot] > 0)
            End = std::max(
                End, static_cast<std::size_t>(Header.Offsets[Slot] + BitmapBytesOf(Header, Slot)));
    Bytes = std::make_unique_for_overwrite<std::uint8_t[]>(End);
    // Keeps buffer positions equal to file offsets, including those below HeaderSize.
    std::memcpy(Bytes.get(), HeaderBytes, HeaderSize);
    Stream.Seek(HeaderSize);
    const std::size_t Got = Stream.Read(Bytes.get() + HeaderSize, End - HeaderSize);
    std::memset(Bytes.get() + HeaderSize + Got, 0, End - HeaderSize - Got);
}
