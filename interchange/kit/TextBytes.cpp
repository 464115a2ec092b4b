/*
 * Appends bytes as C hexadecimal numbers by copying ready-made pieces from a table into room made
 * beforehand, then cuts the buffer to what was written.
 */
#include "interchange/kit/TextBytes.h"

#include <array>
#include <cstring>

namespace {

// " 0xAB," of every byte, in eight bytes, so that each is one copy.
std::array<std::array<char, 8>, 256> MakeHexNumbers() {
    constexpr char Digits[] = "0123456789abcdef";
    std::array<std::array<char, 8>, 256> Numbers{};
    for (std::size_t Byte = 0; Byte < 256; ++Byte)
        Numbers[Byte] = {' ', '0', 'x', Digits[Byte >> 4], Digits[Byte & 15], ',', '\0', '\0'};
    return Numbers;
}

const std::array<std::array<char, 8>, 256> HexNumbers = MakeHexNumbers();

constexpr std::size_t NumbersALine = 12;

} // namespace

TTextBytes& TTextBytes::HexBytes(const std::uint8_t* From, std::size_t Count) {
    const std::size_t Start = Bytes.size();
    // Two more for the last number's copy of eight.
    Bytes.resize(Start + HexBytesLength(Count) + 2);
    char* Out = Bytes.data() + Start;
    for (std::size_t Index = 0; Index < Count; ++Index) {
        if (Index % NumbersALine == 0) {
            // Three spaces, because the number brings a space of its own: a full line takes 3 + 12
            // * 6 + 1 = 76 characters.
            std::memcpy(Out, "   ", 3);
            Out += 3;
        }
        std::memcpy(Out, HexNumbers[From[Index]].data(), 8);
        // Only six of the eight copied bytes count; the next copy, the line end or the final
        // resize disposes of the two zeros.
        Out += 6;
        if (Index % NumbersALine == NumbersALine - 1 || Index + 1 == Count)
            *Out++ = '\n';
    }
    Bytes.resize(static_cast<std::size_t>(Out - Bytes.data()));
    return *this;
}
