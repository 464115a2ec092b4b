#pragma once

// The editor's command line: Tessolvane [FILE], --help and --version.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What --help prints.
extern const char* const EditorHelp;

// Answers --help (or -h) and --version, wherever they stand, on Out; the exit code then, or
// nothing when neither was given. Runs before the window toolkit starts, so it needs no display.
std::optional<int> AnswerInformationOptions(const std::vector<std::string>& Arguments,
                                            std::ostream& Out);

struct TCommandLine {
    // The font to open at start; empty for none.
    std::string FileName;
    // Set when the arguments are wrong: the exit code, after the reason went to Err.
    std::optional<int> ExitCode;
};

// Reads the arguments after the program's name, once the toolkit has taken out its own.
TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments, std::ostream& Err);
