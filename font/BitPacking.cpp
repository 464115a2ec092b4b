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
            // The shift brings the wanted pair to bits 7-6 and the cast drops the pairs before it.
            // Byte 0x1B gives 0, 1, 2, 3.
            const std::uint8_t Code = TopTwoBits(static_cast<std::uint8_t>(Byte << (2 * Pixel)));
            Table[Byte][Pixel] = CodeMap[Code] == 255 ? 0 : Code;
        }
    return Table;
}

const std::array<TFourCodes, 256> FourCodes = MakeFourCodes();

using TSixteen = std::uint8_t __attribute__((vector_size(16)));

// The bytes of the first (or last) halves of A and B in turn, one of each.
TSixteen LowBytes(TSixteen A, TSixteen B) {
    return __builtin_shufflevector(A, B, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}
TSixteen HighBytes(TSixteen A, TSixteen B) {
    return __builtin_shufflevector(A, B, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15,
                                   31);
}

// The pairs of bytes of the first (or last) halves of A and B in turn, one pair of each.
TSixteen LowPairs(TSixteen A, TSixteen B) {
    return __builtin_shufflevector(A, B, 0, 1, 16, 17, 2, 3, 18, 19, 4, 5, 20, 21, 6, 7, 22, 23);
}
TSixteen HighPairs(TSixteen A, TSixteen B) {
    return __builtin_shufflevector(A, B, 8, 9, 24, 25, 10, 11, 26, 27, 12, 13, 28, 29, 14, 15, 30,
                                   31);
}

void Store(std::uint8_t* To, TSixteen Lanes) {
    std::memcpy(To, &Lanes, sizeof Lanes);
}

// Sixteen bytes as their 64 codes at once: the codes of each place in a byte, from all sixteen
// bytes, then interleaved so that each byte's four follow one another, first pixel first.
void DecodeSixteen(const std::uint8_t* Bytes, std::uint8_t* Codes) {
    TSixteen In;
    std::memcpy(&In, Bytes, sizeof In);
    const TSixteen First = In >> 6;
    const TSixteen Second = (In >> 4) & 3;
    const TSixteen Third = (In >> 2) & 3;
    const TSixteen Fourth = In & 3;
    const TSixteen Fronts[2] = {LowBytes(First, Second), HighBytes(First, Second)};
    const TSixteen Backs[2] = {LowBytes(Third, Fourth), HighBytes(Third, Fourth)};
    Store(Codes, LowPairs(Fronts[0], Backs[0]));
    Store(Codes + 16, HighPairs(Fronts[0], Backs[0]));
    Store(Codes + 32, LowPairs(Fronts[1], Backs[1]));
    Store(Codes + 48, HighPairs(Fronts[1], Backs[1]));
}

// Count bytes as four codes each, sixteen bytes at a time while sixteen remain.
[[gnu::always_inline]] inline void DecodeBytes(const std::uint8_t* Bytes, std::size_t Count,
                                               std::uint8_t* Codes) {
    std::size_t Index = 0;
    for (; Index + 16 <= Count; Index += 16)
        DecodeSixteen(Bytes + Index, Codes + 4 * Index);
    for (; Index < Count; ++Index)
        std::memcpy(Codes + 4 * Index, FourCodes[Bytes[Index]].data(), 4);
}

// A glyph of at most 16 x 64 pixels is decoded whole at once, and each row is then taken from the
// codes of its bytes, sixteen codes at a time: the codes past a row land on the rows below, which
// their own copies then write over; the rows near the end, where sixteen would pass it, are
// copied exactly.
constexpr int NarrowWidth = 16;
constexpr int NarrowHeight = 64;

void DecodeNarrow(const std::uint8_t* Bitmap, TLetter& Letter) {
    const int Width = Letter.Width;
    const int RowBytes = static_cast<int>(RowBytesOf(Width));
    std::array<std::uint8_t, NarrowWidth * NarrowHeight> Codes;
    DecodeBytes(Bitmap, RowBytes * Letter.Height, Codes.data());
    const int Size = Width * Letter.Height;
    for (int Row = 0; Row < Letter.Height; ++Row)
        std::memcpy(Letter.RowCodes(Row), Codes.data() + Row * 4 * RowBytes,
                    Row * Width + NarrowWidth <= Size ? NarrowWidth : Width);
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
    // Width 6 leaves columns 4 and 5, shifted by 6 and 4; codes 3 and 1 give 0xD0.
    for (int Column = 4 * WholeBytes; Column < Width; ++Column)
        Last |= static_cast<std::uint8_t>((Codes[Column] & 3) << (6 - 2 * (Column % 4)));
    Bytes[WholeBytes] = Last;
}

// Every pixel of every load passes through here, so its start is kept on a cache line: how fast
// its loop runs then no longer depends on where the linker happens to put it.
[[gnu::aligned(64)]] void DecodeGlyph(const std::uint8_t* Bitmap, TLetter& Letter) {
    const int Width = Letter.Width;
    const std::size_t RowBytes = RowBytesOf(Width);
    // Rows of whole bytes follow one another without a gap, in the file as in the glyph.
    if (Width % 4 == 0) {
        DecodeBytes(Bitmap, RowBytes * Letter.Height, Letter.Data.data());
        return;
    }
    if (Width <= NarrowWidth && Letter.Height <= NarrowHeight) {
        DecodeNarrow(Bitmap, Letter);
        return;
    }
    for (int Row = 0; Row < Letter.Height; ++Row) {
        const std::uint8_t* Bytes = Bitmap + Row * RowBytes;
        std::uint8_t* Codes = Letter.RowCodes(Row);
        // The spare codes of a row's last byte land on the first pixels of the row below, which
        // its own decoding then writes over; past the last row, or a row of fewer pixels than
        // the spare codes, they would not.
        if (Row + 1 < Letter.Height && Width >= 3) {
            DecodeBytes(Bytes, RowBytes, Codes);
            continue;
        }
        const int WholeBytes = Width / 4;
        DecodeBytes(Bytes, WholeBytes, Codes);
        std::memcpy(Codes + 4 * WholeBytes, FourCodes[Bytes[WholeBytes]].data(), Width % 4);
    }
}
