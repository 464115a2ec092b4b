// Writes the manual page of Tessolvane or of ff1 from the program's own help texts.
//
// Usage: MakeManPage Tessolvane|ff1 OUTPUT

#include "CommandLine.h"
#include "packaging/ManPage.h"
#include "tools/ff1/Ff1.h"

#include <fstream>
#include <iostream>

namespace {

// TESSOLVANE_VERSION must be a string literal, since it is joined to the one before it at compile
// time. Any name but "Tessolvane" gets the page of ff1, so main checks the name first.
TManPageSource SourceOf(const std::string& Program) {
    const std::string Version = "Tessolvane " TESSOLVANE_VERSION;
    if (Program == "Tessolvane")
        return {"Tessolvane", "editor of FF_1 bitmap fonts", Version, EditorHelp, {}, {"ff1(1)"}};
    std::vector<TManPageSubcommand> Subcommands;
    for (const TSubcommandHelp& Help : Ff1Subcommands())
        Subcommands.push_back({Help.Name, Help.Summary, Help.Help});
    return {"ff1",       "look at, check, draw and convert FF_1 bitmap fonts",
            Version,     Ff1Usage(),
            Subcommands, {"Tessolvane(1)"}};
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
    // With a wrong argument count the name stays empty and fails the check below, so both mistakes
    // end in the usage line and exit code 2.
    const std::string Program = ArgumentCount == 3 ? Arguments[1] : "";
    if (Program != "Tessolvane" && Program != "ff1") {
        std::cerr << "usage: MakeManPage Tessolvane|ff1 OUTPUT\n";
        return 2;
    }
    std::ofstream Out(Arguments[2], std::ios::binary | std::ios::trunc);
    Out << RoffOfManPage(SourceOf(Program));
    // Closing flushes the buffer, so the test after it catches late write errors as well as a
    // failed open.
    Out.close();
    if (!Out) {
        std::cerr << "MakeManPage: cannot write " << Arguments[2] << "\n";
        return 1;
    }
    return 0;
}
