#include "interchange/kit/FileBytes.h"

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <fstream>
#include <iterator>

std::string WholeFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmOpenRead);
    std::string Bytes(static_cast<std::size_t>(Stream.Size()), '\0');
    // An empty file has nothing to read, and the stream no buffer to read it from yet.
    if (!Bytes.empty())
        Bytes.resize(Stream.Read(Bytes.data(), Bytes.size()));
    return Bytes;
}

void ReplaceWithBytes(const std::string& FileName, const std::string& Bytes,
                      const std::function<void()>& BeforeReplacing) {
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font", [&](const std::string& Written) {
        std::ifstream In(Written, std::ios::binary);
        const std::string Read((std::istreambuf_iterator<char>(In)),
                               std::istreambuf_iterator<char>());
        if (Read != Bytes)
            throw EInOutError("Cannot save font \"" + ExpandFileName(FileName) +
                              "\". The written file did not read back as written.");
        if (BeforeReplacing)
            BeforeReplacing();
    });
}
