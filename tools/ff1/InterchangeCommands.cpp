// export and import between FF_1 and the interchange forms, BDF and text, told apart by extension.

#include "font/FontFile.h"
#include "platform/Exception.h"
#include "tools/ff1/BdfFormat.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/TextFormat.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

enum class TFormat { Bdf, Text };

TFormat FormatOf(const std::string& FileName) {
    std::string Extension = std::filesystem::path(FileName).extension().string();
    std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                   [](unsigned char Character) { return std::tolower(Character); });
    if (Extension == ".bdf")
        return TFormat::Bdf;
    if (Extension == ".txt")
        return TFormat::Text;
    throw EUsage("\"" + FileName + "\" is neither a .bdf nor a .txt file");
}

} // namespace

int ExportCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    if (Arguments.size() != 2)
        throw EUsage("export takes a font and an output file");
    const TFormat Format = FormatOf(Arguments[1]);
    Ttipofont1 Font;
    LoadFont(Arguments[0], Font);
    std::ofstream Out(Arguments[1], std::ios::binary | std::ios::trunc);
    if (Format == TFormat::Bdf)
        WriteBdf(Out, Font, std::filesystem::path(Arguments[0]).stem().string());
    else
        WriteText(Out, Font);
    Out.flush();
    if (!Out)
        throw EFCreateError("Cannot write \"" + ExpandFileName(Arguments[1]) + "\".");
    return ExitOk;
}

int ImportCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    if (Arguments.size() != 2)
        throw EUsage("import takes a .bdf or .txt file and an output font");
    const TFormat Format = FormatOf(Arguments[0]);
    std::ifstream In(Arguments[0], std::ios::binary);
    if (!In)
        throw EFOpenError("Cannot open file \"" + ExpandFileName(Arguments[0]) + "\".");
    SaveFont(Arguments[1],
             Format == TFormat::Bdf ? ReadBdf(In, Arguments[0]) : ReadText(In, Arguments[0]));
    return ExitOk;
}
