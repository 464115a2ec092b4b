#pragma once

// The subcommands of ff1. Each takes the arguments after its name, writes its result to Out and
// its errors to Err, and returns the exit code.

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

using TArguments = std::vector<std::string>;

// Bad usage of a subcommand; the message is shown after "ff1: ".
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int InfoCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);
int CheckCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);
int LintCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);
// The help of lint, with its rules and the formats and panels it names.
std::string LintHelp();
int RenderCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);
int DumpCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);
int ExportCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);
int ImportCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);

// The summaries and help texts of export and import, written from the tables of formats and of
// options, and the help of info, whose options are import's.
std::string ExportSummary();
std::string ExportHelp();
std::string ImportSummary();
std::string ImportHelp();
std::string InfoHelp();
int NewCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);
int TransformCommand(const TArguments& Arguments, std::ostream& Out, std::ostream& Err);
std::string TransformSummary();
std::string TransformHelp();
