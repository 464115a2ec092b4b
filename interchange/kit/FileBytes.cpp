/*
 * Reads a file whole into a string, and replaces a font file only once the new bytes have been
 * checked on disk. ReplaceWithBytes gives ReplaceFile a step to run on the written file:
 * HoldsBytes compares that file with the bytes, then the caller's own step runs. An exception from
 * either one leaves the step early.
 */
#include "interchange/kit/FileBytes.h"

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <algorithm>
#include <cstring>
#include <vector>

std::string WholeFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmOpenRead);
    // The size is only a first guess: the string is cut to the count Read returns, so a short read
    // leaves no padding of zeros.
    std::string Bytes(static_cast<std::size_t>(Stream.Size()), '\0');
    // An empty file has nothing to read, and the stream no buffer to read it from yet.
    if (!Bytes.empty())
        Bytes.resize(Stream.Read(Bytes.data(), Bytes.size()));
    return Bytes;
}

namespace {

// Whether the file holds Bytes and nothing more, read back a block at a time.
bool HoldsBytes(const std::string& FileName, std::string_view Bytes) {
    constexpr std::size_t BlockSize = std::size_t(1) << 20;
    try {
        TFileStream Stream(FileName, fmOpenRead);
        if (Stream.Size() != static_cast<std::int64_t>(Bytes.size()))
            return false;
        // For empty Bytes the block is empty too, and the loop, whose step would be zero, does not
        // run.
        std::vector<char> Block(std::min(Bytes.size(), BlockSize));
        for (std::size_t At = 0; At < Bytes.size(); At += Block.size()) {
            const std::size_t Count = std::min(Block.size(), Bytes.size() - At);
            if (Stream.Read(Block.data(), Count) != Count ||
                std::memcmp(Block.data(), Bytes.data() + At, Count) != 0)
                return false;
        }
        // One more read at the end catches a file that grew after its size was taken.
        char Past;
        return Stream.Read(&Past, 1) == 0;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

void ReplaceWithBytes(const std::string& FileName, std::string_view Bytes,
                      const std::function<void()>& BeforeReplacing) {
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font", [&](const std::string& Written) {
        if (!HoldsBytes(Written, Bytes))
            throw EInOutError("Cannot save font \"" + ExpandFileName(FileName) +
                              "\". The written file did not read back as written.");
        if (BeforeReplacing)
            BeforeReplacing();
    });
}
