// export and import between FF_1 and the interchange forms, BDF and text, told apart by extension.

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FontFiles.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"

#include <filesystem>

namespace {

TFontFormat InterchangeFormatOf(const std::string& FileName) {
    const std::optional<TFontFormat> Format = FormatOfName(FileName);
    if (Format != TFontFormat::Bdf && Format != TFontFormat::Text)
        throw EUsage("\"" + FileName + "\" is neither a .bdf nor a .txt file");
    return *Format;
}

} // namespace

int ExportCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    if (Arguments.size() != 2)
        throw EUsage("export takes a font and an output file");
    const TFontFormat Format = InterchangeFormatOf(Arguments[1]);
    Ttipofont1 Font;
    LoadFont(Arguments[0], Font);
    WriteFontFile(Arguments[1], Font, Format, std::filesystem::path(Arguments[0]).stem().string());
    return ExitOk;
}

int ImportCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    if (Arguments.size() != 2)
        throw EUsage("import takes a .bdf or .txt file and an output font");
    SaveFont(Arguments[1], ReadFontFile(Arguments[0], InterchangeFormatOf(Arguments[0])));
    return ExitOk;
}
