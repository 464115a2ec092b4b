#pragma once

// What tells one version of a font's file from another: its size, the time it was last written,
// and a digest of its bytes (a rewrite within the clock's resolution that keeps the size shows
// there). A file that cannot be read has no identity.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct TFileIdentity {
    std::uintmax_t Size = 0;
    std::int64_t WrittenNanoseconds = 0;
    std::uint64_t Digest = 0;

    bool operator==(const TFileIdentity&) const = default;
};

std::optional<TFileIdentity> FileIdentityOf(const std::string& FileName);

// The digest a file of these bytes would have.
std::uint64_t DigestOfBytes(const void* Bytes, std::size_t Count);
