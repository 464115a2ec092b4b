/*
 * Splits the arguments of check into options and file names, has FontFileProblems examine the
 * files one after another, and prints each problem as it comes, as a line of text or of JSON. The
 * exit code only climbs, from 0 to 1 once a problem is reported and to 2 once a file fails, so a
 * later file cannot hide an earlier failure. A file that fails does not stop the ones after it.
 */
#include "check/FontCheck.h"
#include "platform/Exception.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/JsonText.h"

#include <algorithm>
#include <iostream>
#include <unistd.h>

namespace {

void Report(std::ostream& Out, const std::string& FileName, const TFontProblem& Problem,
            bool Json) {
    if (!Json) {
        Out << FileName << ": " << Problem.Message << "\n";
        return;
    }
    std::string Slots;
    for (const int Slot : Problem.Slots)
        Slots += (Slots.empty() ? "" : ", ") + std::to_string(Slot);
    // A negative Slot means no single slot and becomes null: Slot -1 with Slots 3 and 7 gives
    // "slot": null, "slots": [3, 7].
    Out << "{\"file\": " << JsonString(FileName)
        << ", \"slot\": " << (Problem.Slot < 0 ? "null" : std::to_string(Problem.Slot))
        << ", \"slots\": [" << Slots << "], \"problem\": " << JsonString(Problem.Kind)
        << ", \"message\": " << JsonString(Problem.Message) << "}\n";
}

} // namespace

int CheckCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err) {
    bool Json = false;
    std::vector<std::string> Files;
    for (const std::string& Argument : Arguments) {
        if (Argument == "--json")
            Json = true;
        else if (Argument.starts_with("-") && Argument != "-")
            throw EUsage("check has no option " + Argument);
        else
            Files.push_back(Argument);
    }
    if (Files.empty())
        throw EUsage("check takes at least one font");
    // A counter on a terminal shows progress over many files; piped output stays quiet.
    const bool ShowProgress =
        Files.size() > 1 && Err.rdbuf() == std::cerr.rdbuf() && isatty(STDERR_FILENO);
    int Result = ExitOk;
    for (std::size_t Index = 0; Index < Files.size(); ++Index) {
        if (ShowProgress && Index % 64 == 0)
            Err << "\rchecked " << Index << " of " << Files.size() << std::flush;
        try {
            for (const TFontProblem& Problem : FontFileProblems(Files[Index])) {
                Report(Out, Files[Index], Problem, Json);
                // The larger value wins, so a problem found after an unreadable file leaves the
                // code at 2.
                Result = std::max(Result, ExitProblems);
            }
        } catch (const Exception& Error) {
            Err << (ShowProgress ? "\r" : "") << "ff1: " << Error.Message << "\n";
            Result = ExitUsage;
        }
    }
    if (ShowProgress)
        Err << "\rchecked " << Files.size() << " of " << Files.size() << "\n";
    return Result;
}
