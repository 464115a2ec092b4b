// One fuzz input is one file the user might open and export: when it loads as an FF_1 font, every
// format of the table writes it (also in each of its presets), or refuses it with a font error,
// and writes nothing then; no writer may fail any other way.

#include "font/FontError.h"
#include "font/FontReader.h"
#include "interchange/FileFormats.h"
#include "platform/Exception.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Folder;

void WriteOrRefuse(const TFileFormat& Format, const Ttipofont1& Font,
                   const TTargetOptions& Options) {
    const std::string Output = Folder + "/out" + Format.Extensions.front();
    std::filesystem::remove(Output);
    try {
        Format.Write(Output, Font, Options);
        FUZZ_CHECK(std::filesystem::exists(Output));
    } catch (const EFontError&) {
        FUZZ_CHECK(!std::filesystem::exists(Output));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char Template[] = "/tmp/tessolvane-export-fuzz-XXXXXX";
    FUZZ_CHECK(mkdtemp(Template) != nullptr);
    Folder = Template;
    std::atexit([] { std::filesystem::remove_all(Folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Input = Folder + "/input.ff1";
    {
        std::ofstream File(Input, std::ios::binary | std::ios::trunc);
        File.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    }
    Ttipofont1 Font;
    try {
        LoadFont(Input, Font);
    } catch (const Exception&) {
        return 0;
    }
    for (const TFileFormat* Format : FileFormats()) {
        if (!Format->Write || Format == &Ff1FileFormat())
            continue;
        std::vector<TTargetOptions> Ways(1);
        for (const TFormatPreset& Preset : Format->Presets)
            Ways.push_back({.Preset = Preset.Name});
        for (const TTargetOptions& Options : Ways)
            WriteOrRefuse(*Format, Font, Options);
    }
    return 0;
}
