#include "interchange/kit/StoredPixels.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Bits as a list, the first on the left: the plainest way to lay bits out.
using TBits = std::vector<bool>;

void AddBits(TBits& Bits, std::uint32_t Value, int Count) {
    for (int Bit = Count - 1; Bit >= 0; --Bit)
        Bits.push_back((Value >> Bit) & 1);
}

std::vector<std::uint8_t> BytesOf(const TBits& Bits) {
    std::vector<std::uint8_t> Bytes((Bits.size() + 7) / 8, 0);
    for (std::size_t Bit = 0; Bit < Bits.size(); ++Bit)
        Bytes[Bit / 8] |= static_cast<std::uint8_t>(Bits[Bit] << (7 - Bit % 8));
    return Bytes;
}

std::vector<std::uint8_t> RandomCodes(std::minstd_rand& Random, std::size_t Count) {
    std::vector<std::uint8_t> Codes(Count);
    for (std::uint8_t& Code : Codes)
        Code = static_cast<std::uint8_t>(Random());
    return Codes;
}

// Both depths, and at one bit every set of levels that may be ink.
std::vector<TInkRule> EveryRule() {
    std::vector<TInkRule> Rules = {TInkRule{}};
    for (int Set = 0; Set < 16; ++Set)
        Rules.push_back({1, {(Set & 1) != 0, (Set & 2) != 0, (Set & 4) != 0, (Set & 8) != 0}});
    return Rules;
}

// Rows of every length up to 300 pixels, whatever their codes' high bits hold, pack as their
// pixels' stored values one after another.
TEST(PackStored, LaysEachPixelsStoredValueAfterTheOneBefore) {
    std::minstd_rand Random(3);
    for (const TInkRule& Rule : EveryRule())
        for (std::size_t Count = 0; Count <= 300; ++Count) {
            const std::vector<std::uint8_t> Codes = RandomCodes(Random, Count);
            TBits Expected;
            for (const std::uint8_t Code : Codes)
                AddBits(Expected, Rule.Stored(Code), Rule.Bits);
            // A byte past the row shows that nothing is written beyond it.
            std::vector<std::uint8_t> Packed(PackedBytesOf(Count, Rule.Bits) + 1, 0xA5);
            PackStored(Codes.data(), Count, Rule, Packed.data());
            ASSERT_EQ(Packed.back(), 0xA5) << Count << " pixels at " << Rule.Bits;
            Packed.pop_back();
            ASSERT_EQ(Packed, BytesOf(Expected)) << Count << " pixels at " << Rule.Bits;
        }
}

// Rows gathered into bytes a column each, as bytes of 8 rows are made: each pixel's stored value,
// at its bit, joins what its column's byte held.
TEST(GatherStored, AddsEachPixelsStoredValueAtItsBitToItsOwnByte) {
    std::minstd_rand Random(11);
    for (const TInkRule& Rule : EveryRule())
        for (std::size_t Count = 0; Count <= 70; ++Count) {
            const int Shift = static_cast<int>(Random() % (9 - Rule.Bits));
            const std::vector<std::uint8_t> Codes = RandomCodes(Random, Count);
            std::vector<std::uint8_t> Bytes = RandomCodes(Random, Count + 1);
            std::vector<std::uint8_t> Expected = Bytes;
            for (std::size_t Pixel = 0; Pixel < Count; ++Pixel)
                Expected[Pixel] |= static_cast<std::uint8_t>(Rule.Stored(Codes[Pixel]) << Shift);
            GatherStored(Codes.data(), Count, Rule, Shift, Bytes.data());
            ASSERT_EQ(Bytes, Expected) << Count << " pixels at bit " << Shift;
        }
}

// Fields, rows at either depth and fresh bytes in any order land where the bits before them end.
TEST(BitStream, AppendsEveryPieceWhereTheBitsBeforeItEnd) {
    std::minstd_rand Random(5);
    const std::vector<TInkRule> Rules = EveryRule();
    for (int Trial = 0; Trial < 200; ++Trial) {
        TBitStream Stream;
        TBits Expected;
        for (int Piece = 0; Piece < 40; ++Piece)
            switch (Random() % 4) {
            case 0: {
                const int Bits = static_cast<int>(Random() % 33);
                const std::uint32_t Value = static_cast<std::uint32_t>(Random());
                Stream.Put(Value, Bits);
                AddBits(Expected, Bits == 32 ? Value : Value & ((1u << Bits) - 1), Bits);
                break;
            }
            case 1: {
                const TInkRule& Rule = Rules[Random() % Rules.size()];
                const std::vector<std::uint8_t> Codes = RandomCodes(Random, Random() % 70);
                Stream.AppendStored(Codes.data(), Codes.size(), Rule);
                for (const std::uint8_t Code : Codes)
                    AddBits(Expected, Rule.Stored(Code), Rule.Bits);
                break;
            }
            case 2: {
                TBits Bits;
                for (std::size_t Bit = Random() % 90; Bit > 0; --Bit)
                    Bits.push_back(Random() % 2);
                Stream.Append(BytesOf(Bits).data(), Bits.size());
                Expected.insert(Expected.end(), Bits.begin(), Bits.end());
                break;
            }
            default:
                Stream.ToFreshByte();
                Expected.resize((Expected.size() + 7) / 8 * 8, false);
            }
        ASSERT_EQ(Stream.BitsUsed(), Expected.size()) << "trial " << Trial;
        ASSERT_EQ(Stream.Bytes, BytesOf(Expected)) << "trial " << Trial;
    }
}

} // namespace
