#pragma once

// Builds small FF_1 files for tests, byte by byte, and writes them into a folder of their own.

#include "font/FontRecord.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;
// A glyph's pixel codes, one row of codes per entry.
using TRows = std::vector<std::vector<std::uint8_t>>;

class TFontBuilder {
public:
    TFontBuilder();

    TFontBuilder& Height(std::uint8_t Value);
    TFontBuilder& MaxWidth(std::uint8_t Value);
    // Sets a slot's width and offset without adding a bitmap.
    TFontBuilder& Slot(int Slot, std::uint8_t Width, std::uint16_t Offset);
    // Appends the rows as a packed bitmap (every row on a fresh byte) and points the slot at it.
    TFontBuilder& Glyph(int Slot, const TRows& Rows);
    // Appends raw bytes after what is there.
    TFontBuilder& Append(const TBytes& More);

    std::uint16_t End() const { return static_cast<std::uint16_t>(Bytes.size()); }
    const TBytes& Build() const { return Bytes; }

private:
    TBytes Bytes;
};

// The heaviest font there is: all 128 slots 255 x 255, sharing one bitmap of the codes 3 2 1 0.
TFontBuilder HeaviestFont();

// The heaviest font of glyphs Width x Rows that all differ, as a file can hold them: 128 slots,
// each bitmap at an offset of its own inside the 64 KiB the offsets reach, cut from one stream of
// pseudo-random codes, so that no glyph is another's and every glyph is inked to its edges. Its
// "H" has a bitmap to itself, inked above its middle row alone, so that the font's base line lies
// half way down, Rows / 2 rows from the bottom, where the targets' fields hold it.
TFontBuilder AllDifferentFont(int Width, int Rows);

// A glyph in memory from rows of codes, as the reader makes it.
TLetter GlyphOf(const TRows& Rows);

// Packs rows of pixel codes four to a byte, the first pixel in bits 7-6.
TBytes PackRows(const TRows& Rows);

// The whole file as text.
std::string TextOf(const std::string& Path);

// A folder under the system's temporary folder, removed with everything in it at the end.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();

    std::string Write(const std::string& Name, const TBytes& Bytes) const;
    std::string PathOf(const std::string& Name) const { return (Folder / Name).string(); }
    TBytes Read(const std::string& Name) const;

private:
    std::filesystem::path Folder;
};
