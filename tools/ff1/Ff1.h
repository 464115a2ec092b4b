#pragma once

// ff1, the command-line companion of the editor: info, check, render and dump of FF_1 fonts.

#include <iosfwd>
#include <string>
#include <vector>

// Exit codes: success, problems found by check, bad usage or an unreadable file.
constexpr int ExitOk = 0;
constexpr int ExitProblems = 1;
constexpr int ExitUsage = 2;

// Runs ff1 with the arguments that follow the program's name.
int RunFf1(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err);

// What ff1 --help prints, and each subcommand's name, summary and the text of ff1 help NAME, in the
// order --help lists them: the one source of the help and of the manual page.
struct TSubcommandHelp {
    std::string Name;
    std::string Summary;
    std::string Help;
};

std::string Ff1Usage();
std::vector<TSubcommandHelp> Ff1Subcommands();
