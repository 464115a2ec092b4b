#include "interchange/kit/StoredPixels.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using TSixteen = std::uint8_t __attribute__((vector_size(16)));
using TEight = std::uint16_t __attribute__((vector_size(16)));
using TFour = std::uint32_t __attribute__((vector_size(16)));
using TTwo = std::uint64_t __attribute__((vector_size(16)));

constexpr std::size_t Lanes = 16;

// The brightness of each code: its bits c1 c0 become c0 (c1 ^ c0), so 0 stays 0, 1 (white) is
// 3, 2 (grey) 1 and 3 (silver) 2.
TSixteen BrightnessOf(TSixteen Codes) {
    const TSixteen Low = Codes & 1;
    return static_cast<TSixteen>(Low << 1) | ((Codes >> 1) ^ Low);
}

// 1 for each code that is ink, else 0; Ink holds 1 or 0 in every lane, for each code.
TSixteen InkOf(TSixteen Codes, const TSixteen (&Ink)[4]) {
    return (reinterpret_cast<TSixteen>(Codes == 0) & Ink[0]) |
           (reinterpret_cast<TSixteen>(Codes == 1) & Ink[1]) |
           (reinterpret_cast<TSixteen>(Codes == 2) & Ink[2]) |
           (reinterpret_cast<TSixteen>(Codes == 3) & Ink[3]);
}

// Sixteen values of 2 bits, one a lane, into the low byte of each 32-bit lane, the first of each
// four on top: pairs join in 16-bit lanes, then pairs of pairs.
TFour PackedTwoBits(TSixteen Values) {
    TEight Pairs = reinterpret_cast<TEight>(Values);
    Pairs = ((Pairs << 2) | (Pairs >> 8)) & 0x0F;
    TFour Fours = reinterpret_cast<TFour>(Pairs);
    return ((Fours << 4) | (Fours >> 16)) & 0xFF;
}

#if defined(__SSE2__)
// Each byte with its bits in the other order, the first pixel's bit on top.
constexpr std::array<std::uint8_t, 256> Reversed = [] {
    std::array<std::uint8_t, 256> Made{};
    for (int Byte = 0; Byte < 256; ++Byte)
        for (int Bit = 0; Bit < 8; ++Bit)
            Made[std::size_t(Byte)] |= static_cast<std::uint8_t>(((Byte >> Bit) & 1) << (7 - Bit));
    return Made;
}();

// Sixteen values of 1 bit into two bytes, the first of each eight on top: the lanes' bits
// gathered by one instruction, each byte's then turned over.
void PackedOneBit(TSixteen Values, std::uint8_t* Packed) {
    const unsigned Mask = static_cast<unsigned>(
        _mm_movemask_epi8(reinterpret_cast<__m128i>(static_cast<TSixteen>(Values << 7))));
    Packed[0] = Reversed[Mask & 0xFF];
    Packed[1] = Reversed[Mask >> 8];
}
#else
// Sixteen values of 1 bit into two bytes, the first of each eight on top.
void PackedOneBit(TSixteen Values, std::uint8_t* Packed) {
    TEight Pairs = reinterpret_cast<TEight>(Values);
    Pairs = ((Pairs << 1) | (Pairs >> 8)) & 0x03;
    TFour Fours = reinterpret_cast<TFour>(Pairs);
    Fours = ((Fours << 2) | (Fours >> 16)) & 0x0F;
    TTwo Eights = reinterpret_cast<TTwo>(Fours);
    Eights = ((Eights << 4) | (Eights >> 32)) & 0xFF;
    Packed[0] = static_cast<std::uint8_t>(Eights[0]);
    Packed[1] = static_cast<std::uint8_t>(Eights[1]);
}
#endif

// What Rule stores of each code, one a lane.
class TStoredLanes {
public:
    explicit TStoredLanes(const TInkRule& Rule) : Bits(Rule.Bits) {
        for (int Code = 0; Code < 4; ++Code)
            Ink[Code] = TSixteen{} + static_cast<std::uint8_t>(Rule.Inked(Code));
    }
    TSixteen operator()(TSixteen Codes) const {
        return Bits == 2 ? BrightnessOf(Codes) : InkOf(Codes, Ink);
    }

private:
    int Bits;
    TSixteen Ink[4];
};

TSixteen Load(const std::uint8_t* Codes) {
    TSixteen Lanes;
    std::memcpy(&Lanes, Codes, sizeof Lanes);
    return Lanes & 3;
}

// Sixteen codes, or the Count (fewer) there are followed by empty ones.
TSixteen LoadUpTo(const std::uint8_t* Codes, std::size_t Count) {
    if (Count >= Lanes)
        return Load(Codes);
    std::uint8_t Padded[Lanes] = {};
    std::memcpy(Padded, Codes, Count);
    return Load(Padded);
}

// What Rule stores of up to sixteen codes, packed into the bytes of Packed in turn.
void PackSixteen(const TStoredLanes& Stored, const std::uint8_t* Codes, std::size_t Count, int Bits,
                 std::uint8_t (&Packed)[4]) {
    const TSixteen Values = Stored(LoadUpTo(Codes, Count));
    if (Bits == 2) {
        const TFour Bytes = PackedTwoBits(Values);
        for (int Byte = 0; Byte < 4; ++Byte)
            Packed[Byte] = static_cast<std::uint8_t>(Bytes[Byte]);
    } else {
        PackedOneBit(Values, Packed);
    }
}

} // namespace

void PackStored(const std::uint8_t* Codes, std::size_t Count, const TInkRule& Rule,
                std::uint8_t* Out) {
    const TStoredLanes Stored(Rule);
    std::uint8_t Packed[4];
    std::size_t Pixel = 0;
    // Each depth a loop of its own, so that each copy is of a size the compiler knows.
    if (Rule.Bits == 2)
        for (; Pixel + Lanes <= Count; Pixel += Lanes, Out += 4) {
            PackSixteen(Stored, Codes + Pixel, Lanes, 2, Packed);
            std::memcpy(Out, Packed, 4);
        }
    else
        for (; Pixel + Lanes <= Count; Pixel += Lanes, Out += 2) {
            PackSixteen(Stored, Codes + Pixel, Lanes, 1, Packed);
            std::memcpy(Out, Packed, 2);
        }
    if (Pixel == Count)
        return;
    // The last few pixels packed as sixteen, and the bits past them cleared, since an empty
    // pixel may be ink.
    const std::size_t Rest = Count - Pixel;
    PackSixteen(Stored, Codes + Pixel, Rest, Rule.Bits, Packed);
    const std::size_t Bits = Rest * static_cast<std::size_t>(Rule.Bits);
    if (Bits % 8 != 0)
        Packed[Bits / 8] = static_cast<std::uint8_t>(Packed[Bits / 8] & (0xFF00 >> Bits % 8));
    std::memcpy(Out, Packed, PackedBytesOf(Rest, Rule.Bits));
}

void GatherStored(const std::uint8_t* Codes, std::size_t Count, const TInkRule& Rule, int Shift,
                  std::uint8_t* Bytes) {
    const TStoredLanes Stored(Rule);
    std::size_t Pixel = 0;
    for (; Pixel + Lanes <= Count; Pixel += Lanes) {
        TSixteen Gathered;
        std::memcpy(&Gathered, Bytes + Pixel, Lanes);
        Gathered |= Stored(Load(Codes + Pixel)) << Shift;
        std::memcpy(Bytes + Pixel, &Gathered, Lanes);
    }
    if (Pixel == Count)
        return;
    const std::size_t Rest = Count - Pixel;
    TSixteen Gathered{};
    std::memcpy(&Gathered, Bytes + Pixel, Rest);
    Gathered |= Stored(LoadUpTo(Codes + Pixel, Rest)) << Shift;
    std::memcpy(Bytes + Pixel, &Gathered, Rest);
}

void TBitStream::Append(const std::uint8_t* From, std::size_t Bits) {
    const std::size_t Count = (Bits + 7) / 8;
    const unsigned Shift = Used % 8;
    if (Shift == 0) {
        Bytes.insert(Bytes.end(), From, From + Count);
    } else if (Count > 0) {
        // Each byte's top bits finish the byte begun before it, and its low bits begin the next.
        const std::size_t Begun = Bytes.size() - 1;
        Bytes.resize(Begun + Count + 1);
        std::uint8_t* Out = Bytes.data() + Begun;
        Out[0] |= From[0] >> Shift;
        for (std::size_t Index = 1; Index < Count; ++Index)
            Out[Index] =
                static_cast<std::uint8_t>(From[Index - 1] << (8 - Shift) | From[Index] >> Shift);
        Out[Count] = static_cast<std::uint8_t>(From[Count - 1] << (8 - Shift));
    }
    Used += Bits;
    Bytes.resize((Used + 7) / 8);
}

void TBitStream::AppendStored(const std::uint8_t* Codes, std::size_t Count, const TInkRule& Rule) {
    const std::size_t Packed = PackedBytesOf(Count, Rule.Bits);
    const std::size_t Bits = Count * static_cast<std::size_t>(Rule.Bits);
    if (Used % 8 == 0) {
        Bytes.resize(Bytes.size() + Packed);
        PackStored(Codes, Count, Rule, Bytes.data() + Bytes.size() - Packed);
        Used += Bits;
        return;
    }
    Row.resize(Packed);
    PackStored(Codes, Count, Rule, Row.data());
    Append(Row.data(), Bits);
}

void TBitStream::Put(std::uint32_t Value, int Bits) {
    for (int Bit = Bits - 1; Bit >= 0; --Bit, ++Used) {
        if (Used % 8 == 0)
            Bytes.push_back(0);
        Bytes.back() =
            static_cast<std::uint8_t>(Bytes.back() | ((Value >> Bit) & 1) << (7 - Used % 8));
    }
}
