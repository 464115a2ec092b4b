/*
 * Computes a file's size, write time and content digest, giving no identity if the size, time or
 * opening fails. The digest step is shared with the in-memory version, so equal bytes give equal
 * digests from either source.
 */
#include "font/FileIdentity.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// FNV-1a over the bytes: enough to tell two versions of a file apart, not to resist anyone.
constexpr std::uint64_t DigestStart = 14695981039346656037ull;

// The multiplication wraps modulo 2^64, as FNV-1a expects; XOR must come first.
std::uint64_t AddToDigest(std::uint64_t Digest, unsigned char Byte) {
    return (Digest ^ Byte) * 1099511628211ull;
}

std::uint64_t DigestOf(std::istream& In) {
    std::uint64_t Digest = DigestStart;
    for (auto Byte = std::istreambuf_iterator<char>(In); Byte != std::istreambuf_iterator<char>();
         ++Byte)
        Digest = AddToDigest(Digest, static_cast<unsigned char>(*Byte));
    return Digest;
}

} // namespace

std::optional<TFileIdentity> FileIdentityOf(const std::string& FileName) {
    std::error_code Error;
    const std::filesystem::path Path(FileName);
    const std::uintmax_t Size = std::filesystem::file_size(Path, Error);
    if (Error)
        return std::nullopt;
    // The count is from the file clock's own epoch, so it serves for comparison, not as a calendar
    // date.
    const auto Written = std::filesystem::last_write_time(Path, Error);
    if (Error)
        return std::nullopt;
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        return std::nullopt;
    return TFileIdentity{
        Size,
        std::chrono::duration_cast<std::chrono::nanoseconds>(Written.time_since_epoch()).count(),
        DigestOf(In)};
}

// With Count 0 it returns DigestStart, as an empty file does.
std::uint64_t DigestOfBytes(const void* Bytes, std::size_t Count) {
    std::uint64_t Digest = DigestStart;
    const auto* Byte = static_cast<const unsigned char*>(Bytes);
    for (std::size_t Index = 0; Index < Count; ++Index)
        Digest = AddToDigest(Digest, Byte[Index]);
    return Digest;
}
