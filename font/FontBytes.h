#pragma once

// Inside the font layer: an FF_1 file's bytes as the reader and the read-back take them, the
// header decoded and every bitmap it names read before anything is made of them.

#include "font/BitPacking.h"
#include "font/FontRecord.h"
#include "platform/FileStream.h"

#include <cstdint>
#include <memory>

// Reads the header into Header's first four fields as the file holds them (Height is the file's
// glyph height), keeping its bytes; a file too short to hold it is refused with EFontError.
void ReadHeader(TFileStream& Stream, TFontFields& Header, std::uint8_t (&Bytes)[HeaderSize]);

// The file from its start to the end of the last bitmap the header names. Bytes past the end of
// the file read as 0, so their pixels are empty. Every bitmap starts below offset 65,536, so this
// is never more than about 80 KB, however large the file.
class TFontBytes {
public:
    TFontBytes(TFileStream& Stream, const TFontFields& Header, const std::uint8_t* HeaderBytes);

    const std::uint8_t* At(std::uint16_t Offset) const { return Bytes.get() + Offset; }

private:
    std::unique_ptr<std::uint8_t[]> Bytes;
};
