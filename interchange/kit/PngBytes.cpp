#include "interchange/kit/PngBytes.h"

#include "font/FontError.h"
#include "platform/PngPicture.h"

#include <algorithm>
#include <future>
#include <memory>
#include <vector>
#include <zlib.h>

namespace {

void PutBigEndian(std::string& Bytes, std::uint32_t Value) {
    for (int Shift = 24; Shift >= 0; Shift -= 8)
        Bytes += static_cast<char>((Value >> Shift) & 0xFF);
}

// A chunk: its length, its type and data, and the CRC of the two.
void PutChunk(std::string& Bytes, const char* Type, const std::string& Data) {
    PutBigEndian(Bytes, static_cast<std::uint32_t>(Data.size()));
    const std::string Body = std::string(Type, 4) + Data;
    Bytes += Body;
    PutBigEndian(Bytes,
                 static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(Body.data()),
                                                  static_cast<uInt>(Body.size()))));
}

[[noreturn]] void CannotCompress() {
    throw EFontError("zlib cannot compress the picture of the font.");
}

// Deflates what it is given into Packed, a buffer at a time, as raw deflate blocks that the
// next band's blocks may follow.
class TDeflater {
public:
    TDeflater() {
        // The fastest level: a page of glyphs packs well at any level, and the largest holds
        // 30 MB.
        if (deflateInit2(&Stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            CannotCompress();
    }
    ~TDeflater() { deflateEnd(&Stream); }
    TDeflater(const TDeflater&) = delete;
    TDeflater& operator=(const TDeflater&) = delete;

    void Put(const std::uint8_t* Bytes, std::size_t Size, int Flush) {
        Stream.next_in = const_cast<Bytef*>(Bytes);
        Stream.avail_in = static_cast<uInt>(Size);
        do {
            Stream.next_out = Buffer;
            Stream.avail_out = sizeof Buffer;
            if (deflate(&Stream, Flush) == Z_STREAM_ERROR)
                CannotCompress();
            Packed.append(reinterpret_cast<const char*>(Buffer), sizeof Buffer - Stream.avail_out);
        } while (Stream.avail_out == 0);
    }

    std::string Packed;

private:
    z_stream Stream{};
    Bytef Buffer[1 << 16];
};

struct TBand {
    std::string Packed;
    uLong Adler = adler32(0, nullptr, 0);
    std::size_t Length = 0;
};

// Rows First to End - 1, each after its filter byte (0: none); the last band ends the stream.
TBand DeflateBand(int Width, int First, int End, bool Last, const TPngRowFiller& FillRow) {
    std::vector<std::uint8_t> Row(std::size_t(Width) * 4 + 1);
    auto Deflater = std::make_unique<TDeflater>();
    TBand Band;
    for (int Y = First; Y < End; ++Y) {
        std::fill(Row.begin(), Row.end(), 0);
        FillRow(Y, Row.data() + 1);
        Band.Adler = adler32(Band.Adler, Row.data(), static_cast<uInt>(Row.size()));
        Deflater->Put(Row.data(), Row.size(), Z_NO_FLUSH);
    }
    Deflater->Put(nullptr, 0, Last ? Z_FINISH : Z_SYNC_FLUSH);
    Band.Packed = std::move(Deflater->Packed);
    Band.Length = (std::size_t(Width) * 4 + 1) * std::size_t(End - First);
    return Band;
}

// The zlib stream of every row: its header, the bands' blocks in turn, the Adler-32 of all.
std::string DeflatedRows(int Width, int Height, const TPngRowFiller& FillRow) {
    const std::size_t RowBytes = std::size_t(Width) * 4 + 1;
    const int BandRows = static_cast<int>(std::max<std::size_t>(1, PngBandBytes / RowBytes));
    std::vector<std::future<TBand>> Bands;
    for (int First = 0; First < std::max(Height, 1); First += BandRows) {
        const int End = std::min(First + BandRows, Height);
        Bands.push_back(std::async(First == 0 ? std::launch::deferred : std::launch::async,
                                   DeflateBand, Width, First, End, End >= Height,
                                   std::cref(FillRow)));
    }
    // 32K window, the fastest level.
    std::string Stream = "\x78\x01";
    uLong Adler = adler32(0, nullptr, 0);
    for (std::future<TBand>& Future : Bands) {
        const TBand Band = Future.get();
        Stream += Band.Packed;
        Adler = adler32_combine(Adler, Band.Adler, static_cast<z_off_t>(Band.Length));
    }
    PutBigEndian(Stream, static_cast<std::uint32_t>(Adler));
    return Stream;
}

} // namespace

void CheckPictureSize(long long Width, long long Height, const std::string& Target) {
    if (Width > LargestPictureSide || Height > LargestPictureSide ||
        Width * Height > LargestPicturePixels)
        throw EFontError("The font does not fit " + Target + ": its picture would be " +
                         std::to_string(Width) + " x " + std::to_string(Height) +
                         " pixels, past the largest picture read back (" +
                         std::to_string(LargestPictureSide) + " pixels a side, " +
                         std::to_string(LargestPicturePixels) + " in all).");
}

std::string PngBytes(int Width, int Height, const TPngRowFiller& FillRow) {
    std::string Header;
    PutBigEndian(Header, static_cast<std::uint32_t>(Width));
    PutBigEndian(Header, static_cast<std::uint32_t>(Height));
    // 8 bits a channel, colour type 6 (RGBA), deflate, adaptive filters, no interlace.
    Header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string Bytes = "\x89PNG\r\n\x1A\n";
    PutChunk(Bytes, "IHDR", Header);
    PutChunk(Bytes, "IDAT", DeflatedRows(Width, Height, FillRow));
    PutChunk(Bytes, "IEND", "");
    return Bytes;
}
