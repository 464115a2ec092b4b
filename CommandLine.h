#pragma once

// The editor's command line: Tessolvane [FILE], --help and --version.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The usage lines that begin the help, and follow a usage error.
extern const char* const EditorUsage;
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

// How many arguments an option of the window toolkit takes, itself included; 0 for an argument
// that is not one.
using TToolkitOptions = std::function<int(const std::string& Argument)>;

// Reads the arguments after the program's name before the toolkit starts, so that a usage error
// needs no display; the toolkit's own options, and their values, are left to it.
TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments,
                             const TToolkitOptions& ToolkitOptions, std::ostream& Err);
