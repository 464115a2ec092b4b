#pragma once

// The text of a file built in one buffer, as a stream's << writes it in the C locale (numbers in
// decimal, without grouping), without a stream's cost for every piece: the text exports build
// their files so, and write them once.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TTextBytes {
public:
    TTextBytes& operator<<(std::string_view Text) {
        Bytes.append(Text);
        return *this;
    }
    TTextBytes& operator<<(char Character) {
        Bytes += Character;
        return *this;
    }
    template <std::integral TNumber>
    requires(!std::same_as<TNumber, char> && !std::same_as<TNumber, bool>) TTextBytes&
    operator<<(TNumber Number) {
        char Digits[24];
        Bytes.append(Digits, std::to_chars(Digits, Digits + sizeof Digits, Number).ptr);
        return *this;
    }
    // The number in small hexadecimal digits, as a stream writes it after std::hex.
    TTextBytes& Hex(unsigned Number) {
        char Digits[8];
        Bytes.append(Digits, std::to_chars(Digits, Digits + sizeof Digits, Number, 16).ptr);
        return *this;
    }
    // Room for More bytes after those there, for a text whose size is known about beforehand.
    void Reserve(std::size_t More) { Bytes.reserve(Bytes.size() + More); }
    // The length of the text HexBytes writes of Count bytes: six characters a byte, and each
    // line's indent and end.
    static constexpr std::size_t HexBytesLength(std::size_t Count) {
        return Count * 6 + (Count + 11) / 12 * 4;
    }
    // Bytes as C hexadecimal numbers, twelve to a line, each line indented four spaces.
    TTextBytes& HexBytes(const std::uint8_t* From, std::size_t Count);
    TTextBytes& HexBytes(const std::vector<std::uint8_t>& From) {
        return HexBytes(From.data(), From.size());
    }

    std::string Bytes;
};
