#pragma once

// The pixels a target stores, as bytes: what each pixel code becomes (its brightness at 2 bits a
// pixel, ink or not at 1), packed from the top bit of a byte, sixteen pixels at a time in the
// compiler's vector lanes; and a stream of bits that such rows and a format's own fields are
// appended to at any bit.

#include "font/FontRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Counts the pixels of a brightness level for a target that stores Bits a pixel: at 2 bits every
// level but empty, at 1 bit those of Ink.
struct TInkRule {
    int Bits = 2;
    std::array<bool, 4> Ink = {false, true, true, true};

    bool Inked(std::uint8_t Code) const { return Ink[BrightnessOfCode[Code & 3]]; }
    // The rule as InkBoxOf asks it.
    bool operator()(std::uint8_t Code) const { return Inked(Code); }
    // What a target stores for the pixel: its brightness, or 1 for ink at one bit.
    std::uint8_t Stored(std::uint8_t Code) const {
        return Bits == 2 ? BrightnessOfCode[Code & 3] : Inked(Code);
    }
};

// The bytes Count pixels take at Bits a pixel, a last byte filled out with zero bits.
constexpr std::size_t PackedBytesOf(std::size_t Count, int Bits) {
    return (Count * static_cast<std::size_t>(Bits) + 7) / 8;
}

// Packs what Rule stores of Count codes into PackedBytesOf(Count, Rule.Bits) bytes at Out, the
// first pixel in the top bits of the first byte, the bits past the last pixel 0.
void PackStored(const std::uint8_t* Codes, std::size_t Count, const TInkRule& Rule,
                std::uint8_t* Out);

// ORs what Rule stores of each of Count codes, shifted up by Shift bits, into a byte of its own
// at Bytes: bytes that each hold a column of 8 rows gather a row at a time so.
void GatherStored(const std::uint8_t* Codes, std::size_t Count, const TInkRule& Rule, int Shift,
                  std::uint8_t* Bytes);

// Bits one after another from the top bit of each byte, as the targets' bitmaps and bit fields
// run: rows of pixels and fields of any width appended at any bit.
class TBitStream {
public:
    // Appends the first Bits bits of From, whose bits past them are 0 (as PackStored leaves them).
    void Append(const std::uint8_t* From, std::size_t Bits);
    // Appends what Rule stores of Count codes.
    void AppendStored(const std::uint8_t* Codes, std::size_t Count, const TInkRule& Rule);
    // Appends the Bits low bits of Value (at most 32), the highest first.
    void Put(std::uint32_t Value, int Bits);
    // Appends Bits bits of 0.
    void PutZeros(std::size_t Bits) {
        Used += Bits;
        Bytes.resize((Used + 7) / 8);
    }
    // The next bit starts a byte of its own.
    void ToFreshByte() { Used = Bytes.size() * 8; }
    std::size_t BitsUsed() const { return Used; }
    void Reserve(std::size_t MoreBytes) { Bytes.reserve(Bytes.size() + MoreBytes); }

    // Every byte begun; the bits past BitsUsed are 0.
    std::vector<std::uint8_t> Bytes;

private:
    std::size_t Used = 0;
    std::vector<std::uint8_t> Row;
};
