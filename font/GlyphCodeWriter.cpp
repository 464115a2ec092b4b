/*
 * Patches the first pixel codes of the slots into an existing file, at a position the file itself
 * names. The run is built in memory with a fixed length per slot, then written over the bytes
 * there in one call.
 */
#include "font/GlyphCodeWriter.h"

#include "font/FontError.h"
#include "platform/FileStream.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int PositionByte = 6;

// The leading codes of every slot, each slot padded with zeros to the same length.
std::vector<std::uint8_t> GlyphRows(const Ttipofont1& Font) {
    // Both counts are cut to 8 bits first: 128 slots stay 128, but 256 codes per glyph would
    // become 0 and leave the run empty.
    const int Slots = std::min<int>(static_cast<std::uint8_t>(Font.GlyphCount), GlyphSlots);
    const int Codes = static_cast<std::uint8_t>(Font.CodesPerGlyph);
    std::vector<std::uint8_t> Run(static_cast<std::size_t>(Slots) * Codes, 0);
    for (int Slot = 0; Slot < Slots; ++Slot) {
        const std::vector<std::uint8_t>& Data = Font.Letters[Slot].Data;
        const auto Count = std::min<std::size_t>(Codes, Data.size());
        std::copy_n(Data.begin(), Count, Run.begin() + static_cast<std::ptrdiff_t>(Slot) * Codes);
    }
    return Run;
}

} // namespace

void SaveGlyphRows(const std::string& FileName, Ttipofont1& Font) {
    TFileStream Stream(FileName, fmOpenReadWrite | fmShareExclusive);
    std::uint8_t Start = 0;
    Stream.Seek(PositionByte);
    if (Stream.Read(&Start, 1) == 0)
        throw EFontError("Cannot write glyph codes into \"" + ExpandFileName(FileName) +
                         "\". The file holds " + std::to_string(Stream.Size()) +
                         " bytes, so it has no byte 6 to say where the codes go.");
    const std::vector<std::uint8_t> Run = GlyphRows(Font);
    // The position is a single byte, so the run starts no later than offset 255.
    Stream.Seek(Start);
    Stream.Write(Run.data(), Run.size());
}
