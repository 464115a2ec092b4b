#include "interchange/PngBytes.h"

#include "font/FontError.h"

#include <zlib.h>

namespace {

void PutBigEndian(std::string& Bytes, std::uint32_t Value) {
    for (int Shift = 24; Shift >= 0; Shift -= 8)
        Bytes += static_cast<char>((Value >> Shift) & 0xFF);
}

// A chunk: its length, its type and data, and the CRC of the two.
void PutChunk(std::string& Bytes, const char* Type, const std::string& Data) {
    PutBigEndian(Bytes, static_cast<std::uint32_t>(Data.size()));
    const std::string Body = std::string(Type, 4) + Data;
    Bytes += Body;
    PutBigEndian(Bytes,
                 static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(Body.data()),
                                                  static_cast<uInt>(Body.size()))));
}

} // namespace

std::string PngBytes(int Width, int Height, const std::vector<std::uint8_t>& Rgba) {
    std::string Header;
    PutBigEndian(Header, static_cast<std::uint32_t>(Width));
    PutBigEndian(Header, static_cast<std::uint32_t>(Height));
    // 8 bits a channel, colour type 6 (RGBA), deflate, adaptive filters, no interlace.
    Header += std::string("\x08\x06\x00\x00\x00", 5);
    // Each row starts with its filter, 0: none.
    std::string Rows;
    const std::size_t RowBytes = std::size_t(Width) * 4;
    for (int Row = 0; Row < Height; ++Row) {
        Rows += '\0';
        Rows.append(reinterpret_cast<const char*>(Rgba.data()) + Row * RowBytes, RowBytes);
    }
    // The fastest level: a page of glyphs packs well at any level, and the largest holds 30 MB.
    uLongf Packed = compressBound(static_cast<uLong>(Rows.size()));
    std::string Data(Packed, '\0');
    if (compress2(reinterpret_cast<Bytef*>(Data.data()), &Packed,
                  reinterpret_cast<const Bytef*>(Rows.data()), static_cast<uLong>(Rows.size()),
                  Z_BEST_SPEED) != Z_OK)
        throw EFontError("zlib cannot compress the picture of the font.");
    Data.resize(Packed);
    std::string Bytes = "\x89PNG\r\n\x1A\n";
    PutChunk(Bytes, "IHDR", Header);
    PutChunk(Bytes, "IDAT", Data);
    PutChunk(Bytes, "IEND", "");
    return Bytes;
}
