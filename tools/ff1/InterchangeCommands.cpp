// export and import between FF_1 and the text form.

#include "font/FontFile.h"
#include "platform/Exception.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/TextFormat.h"

#include <fstream>

namespace {

void RequireText(const std::string& FileName) {
    if (!FileName.ends_with(".txt"))
        throw EUsage("\"" + FileName +
                     "\" is not a .txt file; the text form is the one format so far");
}

} // namespace

int ExportCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    if (Arguments.size() != 2)
        throw EUsage("export takes a font and an output file");
    RequireText(Arguments[1]);
    Ttipofont1 Font;
    LoadFont(Arguments[0], Font);
    std::ofstream Out(Arguments[1], std::ios::binary | std::ios::trunc);
    WriteText(Out, Font);
    Out.flush();
    if (!Out)
        throw EFCreateError("Cannot write \"" + ExpandFileName(Arguments[1]) + "\".");
    return ExitOk;
}

int ImportCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    if (Arguments.size() != 2)
        throw EUsage("import takes a text file and an output font");
    RequireText(Arguments[0]);
    std::ifstream In(Arguments[0], std::ios::binary);
    if (!In)
        throw EFOpenError("Cannot open file \"" + ExpandFileName(Arguments[0]) + "\".");
    SaveFont(Arguments[1], ReadText(In, Arguments[0]));
    return ExitOk;
}
