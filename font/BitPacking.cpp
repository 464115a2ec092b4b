#include "font/BitPacking.h"

#include <cstring>

const std::array<std::uint8_t, 4> CodeMap = {255, 15, 7, 8};

std::uint8_t TopTwoBits(std::uint8_t Value) {
    return Value >> 6;
}

namespace {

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

void DecodeRow(const std::uint8_t* Bytes, std::uint8_t* Pixels, int Width) {
    const int WholeBytes = Width / 4;
    for (int Index = 0; Index < WholeBytes; ++Index)
        std::memcpy(Pixels + 4 * Index, FourCodes[Bytes[Index]].data(), 4);
    if (Width % 4 != 0)
        std::memcpy(Pixels + 4 * WholeBytes, FourCodes[Bytes[WholeBytes]].data(), Width % 4);
}

} // namespace

void PackRow(const std::uint8_t* Codes, int Width, std::uint8_t* Bytes) {
    const int WholeBytes = Width / 4;
    for (int Index = 0; Index < WholeBytes; ++Index) {
        const std::uint8_t* Four = Codes + 4 * Index;
        Bytes[Index] = static_cast<std::uint8_t>((Four[0] & 3) << 6 | (Four[1] & 3) << 4 |
                                                 (Four[2] & 3) << 2 | (Four[3] & 3));
    }
    if (Width % 4 == 0)
        return;
    std::uint8_t Last = 0;
    for (int Column = 4 * WholeBytes; Column < Width; ++Column)
        Last |= static_cast<std::uint8_t>((Codes[Column] & 3) << (6 - 2 * (Column % 4)));
    Bytes[WholeBytes] = Last;
}

// Every pixel of every load passes through here, so its start is kept on a cache line: how fast
// its loop runs then no longer depends on where the linker happens to put it.
[[gnu::aligned(64)]] void DecodeGlyph(const std::uint8_t* Bitmap, TLetter& Letter) {
    const std::int64_t RowBytes = RowBytesOf(Letter.Width);
    for (int Row = 0; Row < Letter.Height; ++Row)
        DecodeRow(Bitmap + Row * RowBytes, Letter.RowCodes(Row), Letter.Width);
}
