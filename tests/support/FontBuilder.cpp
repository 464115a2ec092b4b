/*
 * Assembles font files in one flat byte vector: a 386-byte header, then packed bitmaps that the
 * header's offsets point into. The header holds the height, the maximum width, 128 widths and 128
 * two-byte offsets counted from the start of the file. Glyph points its slot at the current end
 * before appending, so bitmaps lie in call order. The two large fonts set their slots by hand
 * instead and append one block that starts right at 386. The finished bytes reach the disk through
 * the temporary folder's Write.
 */
#include "tests/support/FontBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>

// 386 is 2 + 128 + 2 * 128; a slot never set keeps width 0 and offset 0.
TFontBuilder::TFontBuilder() : Bytes(386, 0) {}

TLetter GlyphOf(const TRows& Rows) {
    // The first row alone gives the width, so all rows must be equally long. No rows still make a
    // present glyph, 0 x 0.
    TLetter Letter{{},
                   static_cast<std::uint8_t>(Rows.empty() ? 0 : Rows[0].size()),
                   static_cast<std::uint8_t>(Rows.size()),
                   true};
    for (const auto& Row : Rows)
        Letter.Data.insert(Letter.Data.end(), Row.begin(), Row.end());
    return Letter;
}

TFontBuilder& TFontBuilder::Height(std::uint8_t Value) {
    Bytes[0] = Value;
    return *this;
}

TFontBuilder& TFontBuilder::MaxWidth(std::uint8_t Value) {
    Bytes[1] = Value;
    return *this;
}

TFontBuilder& TFontBuilder::Slot(int Slot, std::uint8_t Width, std::uint16_t Offset) {
    // Slot must be 0 to 127, for nothing checks it. Slot 1 at offset 386 (0x0182) puts its width
    // at 3, 0x82 at 132 and 0x01 at 133: low byte first.
    Bytes[2 + Slot] = Width;
    Bytes[130 + 2 * Slot] = static_cast<std::uint8_t>(Offset & 0xFF);
    Bytes[131 + 2 * Slot] = static_cast<std::uint8_t>(Offset >> 8);
    return *this;
}

TFontBuilder& TFontBuilder::Glyph(int SlotNumber, const TRows& Rows) {
    // End() must be read before Append, while it still is where the new bitmap will begin. It is
    // 16 bits wide, so that place must lie below 65536.
    Slot(SlotNumber, static_cast<std::uint8_t>(Rows.empty() ? 0 : Rows[0].size()), End());
    return Append(PackRows(Rows));
}

TFontBuilder& TFontBuilder::Append(const TBytes& More) {
    Bytes.insert(Bytes.end(), More.begin(), More.end());
    return *this;
}

TFontBuilder HeaviestFont() {
    TFontBuilder Font;
    Font.Height(255).MaxWidth(255);
    for (int Slot = 0; Slot < 128; ++Slot)
        Font.Slot(Slot, 255, 386);
    // A row of 255 codes takes 64 bytes, and the last code of each row is padding.
    return Font.Append(TBytes(255 * 64, 0xE4));
}

TFontBuilder AllDifferentFont(int Width, int Rows) {
    const std::size_t RowBytes = (static_cast<std::size_t>(Width) + 3) / 4;
    const std::size_t GlyphBytes = RowBytes * static_cast<std::size_t>(Rows);
    // "H" first, then the other 127 as far apart as the last offset allows: a whole bitmap apart
    // where they fit so, else overlapping, each at an offset of its own.
    const std::size_t HeaderEnd = 386;
    const std::size_t FirstOther = HeaderEnd + GlyphBytes;
    // The 127 others lie 126 steps apart. At 8 x 16 a bitmap is 32 bytes and up to 516 would fit,
    // so they lie 32 apart; at 255 x 255 it is 16320 bytes but only 387 fit, so they overlap.
    const std::size_t Apart = std::min(GlyphBytes, (0xFFFF - FirstOther) / (GlyphSlots - 2));
    // The fixed seed gives the same font on every run.
    std::minstd_rand Random(47);
    // Codes begins at file offset 386, hence the subtraction; the last bitmap ends exactly at its
    // end.
    TBytes Codes(FirstOther + Apart * (GlyphSlots - 2) + GlyphBytes - HeaderEnd);
    for (std::uint8_t& Byte : Codes)
        Byte = static_cast<std::uint8_t>(Random() >> 8);
    const int BaseLine = Rows / 2;
    // Blanks the bottom Rows / 2 rows of the first bitmap, the one "H" gets: at 8 x 16, bytes 16
    // to 31.
    std::fill(Codes.begin() + static_cast<long>(RowBytes * (Rows - BaseLine)),
              Codes.begin() + static_cast<long>(GlyphBytes), 0);
    TFontBuilder Font;
    Font.Height(static_cast<std::uint8_t>(Rows)).MaxWidth(static_cast<std::uint8_t>(Width));
    const int H = SlotOfCode('H');
    // Other advances only on slots that are not "H", so it runs from 0 to 126 without a gap.
    for (int Slot = 0, Other = 0; Slot < GlyphSlots; ++Slot)
        Font.Slot(Slot, static_cast<std::uint8_t>(Width),
                  static_cast<std::uint16_t>(Slot == H ? HeaderEnd : FirstOther + Apart * Other++));
    return Font.Append(Codes);
}

TBytes PackRows(const TRows& Rows) {
    TBytes Packed;
    for (const auto& Row : Rows) {
        TBytes RowBytes((Row.size() + 3) / 4, 0);
        // Codes must be 0 to 3, or they would spill into a neighbour's bits. The row 3 2 1 0 packs
        // to 0xE4; a fifth code starts a second byte, whose unused bits stay 0.
        for (std::size_t Column = 0; Column < Row.size(); ++Column)
            RowBytes[Column / 4] |=
                static_cast<std::uint8_t>(Row[Column] << (6 - 2 * (Column % 4)));
        Packed.insert(Packed.end(), RowBytes.begin(), RowBytes.end());
    }
    return Packed;
}

TTempFolder::TTempFolder() {
    std::random_device Seed;
    Folder = std::filesystem::temp_directory_path() /
             ("tessolvane-test-" + std::to_string(Seed()) + std::to_string(Seed()));
    std::filesystem::create_directories(Folder);
}

TTempFolder::~TTempFolder() {
    // With an error code to fill, a failed removal does not throw out of the destructor.
    std::error_code Ignored;
    std::filesystem::remove_all(Folder, Ignored);
}

namespace {

// With TESSOLVANE_SEED_DIR set, every fixture file a test writes is kept there too, named by its
// content, as a seed for the fuzzer.
void KeepAsSeed(const TBytes& Bytes) {
    const char* SeedFolder = std::getenv("TESSOLVANE_SEED_DIR");
    if (SeedFolder == nullptr)
        return;
    const std::string Content(Bytes.begin(), Bytes.end());
    std::ofstream Seed(std::filesystem::path(SeedFolder) /
                           ("fixture-" + std::to_string(std::hash<std::string>{}(Content))),
                       std::ios::binary);
    Seed << Content;
}

} // namespace

std::string TTempFolder::Write(const std::string& Name, const TBytes& Bytes) const {
    KeepAsSeed(Bytes);
    const std::string Path = PathOf(Name);
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    File.write(reinterpret_cast<const char*>(Bytes.data()),
               static_cast<std::streamsize>(Bytes.size()));
    // A failed open also leaves the stream failed, so this one check covers it as well as the
    // write.
    if (!File)
        throw std::runtime_error("cannot write test file " + Path);
    return Path;
}

std::string TextOf(const std::string& Path) {
    // A file that cannot be opened reads as an empty text, with no error.
    std::ifstream File(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

TBytes TTempFolder::Read(const std::string& Name) const {
    std::ifstream File(PathOf(Name), std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}
