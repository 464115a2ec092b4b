// Replays fuzz inputs without a fuzzing engine: every file named, or found under a folder named,
// goes through the fuzz target once.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The program is linked with one fuzz target, which defines both functions.
extern "C" int LLVMFuzzerInitialize(int* ArgumentCount, char*** Arguments);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

void Replay(const std::filesystem::path& File) {
    std::ifstream Input(File, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> Bytes((std::istreambuf_iterator<char>(Input)),
                                          std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(Bytes.data(), Bytes.size());
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
    // It gets the addresses, so the target may change the count and the arguments before the loop
    // reads them.
    LLVMFuzzerInitialize(&ArgumentCount, &Arguments);
    std::size_t Count = 0;
    for (int Index = 1; Index < ArgumentCount; ++Index) {
        const std::filesystem::path Named(Arguments[Index]);
        if (std::filesystem::is_directory(Named)) {
            for (const auto& Entry : std::filesystem::recursive_directory_iterator(Named))
                if (Entry.is_regular_file()) {
                    Replay(Entry.path());
                    ++Count;
                }
        } else {
            Replay(Named);
            ++Count;
        }
    }
    std::printf("replayed %zu inputs, none broke an invariant\n", Count);
    // With no input replayed, as for an empty folder, the run counts as failed, so a wrong path to
    // a folder of inputs cannot pass for success.
    return Count == 0 ? 1 : 0;
}
