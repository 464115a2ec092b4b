#pragma once

// The files of the formats that are read and written as bytes whole: read through the layer's
// stream, and written beside the target and read back before they replace it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The file's bytes. Raises EFOpenError, with the system's reason, when it cannot be read.
std::string WholeFile(const std::string& FileName);

// Writes Bytes as the named font file as ReplaceFile does, refusing a file that does not read back
// as written. For a file that goes with another, BeforeReplacing runs once the bytes are written
// and read back, before they take the file's place: what it raises leaves the file as it was.
void ReplaceWithBytes(const std::string& FileName, std::string_view Bytes,
                      const std::function<void()>& BeforeReplacing = {});

// The bytes as characters, to be written without a copy.
inline std::string_view BytesOf(const std::vector<std::uint8_t>& Bytes) {
    return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
}
