/*
 * Recognises, inflates and writes gzip data through zlib, all in memory. IsGzip looks at the
 * content and NamesGzip at the file's name, so neither answer implies the other. Gunzipped and
 * Gzipped each take one zlib stream from its init to its end call, and judge the result only after
 * the stream is released.
 */
#include "interchange/kit/Gunzip.h"

#include "font/FontError.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

namespace {

// Far more than the largest font of any kind read here inflates to, and a bound on what a
// hostile file can make the reader hold.
constexpr std::size_t LargestInflated = std::size_t(256) << 20;

} // namespace

// The size is tested first, so that fewer than two bytes are never indexed. The casts matter where
// char is signed: 0x8B would read there as -117 and never match.
bool IsGzip(const std::string& Bytes) {
    return Bytes.size() >= 2 && static_cast<unsigned char>(Bytes[0]) == 0x1F &&
           static_cast<unsigned char>(Bytes[1]) == 0x8B;
}

std::string Gunzipped(const std::string& Bytes, const std::string& Name) {
    z_stream Stream{};
    // 16 above the window's bits asks for the gzip wrapper.
    if (inflateInit2(&Stream, 16 + MAX_WBITS) != Z_OK)
        throw EFontError("Cannot read \"" + Name + "\": zlib cannot start.");
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.data()));
    Stream.avail_in = static_cast<uInt>(Bytes.size());
    std::string Out;
    char Buffer[1 << 16];
    int Result = Z_OK;
    // Each pass moves at most 64 KiB into Out. Z_OK asks for another pass; Z_STREAM_END or an
    // error ends the loop.
    while (Result == Z_OK) {
        Stream.next_out = reinterpret_cast<Bytef*>(Buffer);
        Stream.avail_out = sizeof Buffer;
        Result = inflate(&Stream, Z_NO_FLUSH);
        Out.append(Buffer, sizeof Buffer - Stream.avail_out);
        // Tested after every pass, so Out outgrows the limit by at most one buffer. Z_BUF_ERROR
        // with no input left means the data ended before its stream did.
        if (Out.size() > LargestInflated)
            Result = Z_MEM_ERROR;
        else if (Result == Z_BUF_ERROR && Stream.avail_in == 0)
            Result = Z_DATA_ERROR;
        else if (Result == Z_BUF_ERROR)
            Result = Z_OK;
    }
    inflateEnd(&Stream);
    if (Result == Z_MEM_ERROR)
        throw EFontError("Cannot read \"" + Name + "\": it inflates to more than " +
                         std::to_string(LargestInflated >> 20) + " MiB, more than any font holds.");
    if (Result != Z_STREAM_END)
        throw EFontError("Cannot read \"" + Name +
                         "\": its compressed data is cut short or damaged.");
    return Out;
}

// Compares backwards from both ends, lowering the name's letters: "font.PSF.GZ" matches, while
// ".gz" alone does not.
bool NamesGzip(const std::string& FileName) {
    constexpr std::string_view Ending = ".gz";
    return FileName.size() > Ending.size() &&
           std::equal(Ending.rbegin(), Ending.rend(), FileName.rbegin(), [](char A, char B) {
               return A == std::tolower(static_cast<unsigned char>(B));
           });
}

std::string Gzipped(const std::string& Bytes) {
    z_stream Stream{};
    // 16 above the window's bits asks for the gzip wrapper; its header is zlib's plain one.
    if (deflateInit2(&Stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw EFontError("zlib cannot start to compress the font.");
    // deflateBound leaves room for the worst case, so that a single Z_FINISH call can end the
    // stream; total_out then cuts off the spare.
    std::string Out(deflateBound(&Stream, static_cast<uLong>(Bytes.size())), '\0');
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.data()));
    Stream.avail_in = static_cast<uInt>(Bytes.size());
    Stream.next_out = reinterpret_cast<Bytef*>(Out.data());
    Stream.avail_out = static_cast<uInt>(Out.size());
    const int Result = deflate(&Stream, Z_FINISH);
    Out.resize(Stream.total_out);
    deflateEnd(&Stream);
    if (Result != Z_STREAM_END)
        throw EFontError("zlib cannot compress the font.");
    return Out;
}
