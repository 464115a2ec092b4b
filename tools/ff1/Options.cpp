/*
 * Sorts a subcommand's arguments into flags, options with a value and plain arguments, and holds
 * two checks on values. Each function raises on bad input, so callers go on without testing a
 * result.
 */
#include "tools/ff1/Options.h"

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <charconv>

void ReadOptions(const TArguments& Arguments, const std::string& Subcommand,
                 const TOptionReaders& Options,
                 const std::function<void(const std::string& Argument)>& Plain,
                 const TFlagOptions& Flags) {
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index) {
        const std::string& Argument = Arguments[Index];
        const auto Reader = Options.find(Argument);
        if (const auto Flag = Flags.find(Argument); Flag != Flags.end()) {
            *Flag->second = true;
        } else if (Reader != Options.end()) {
            // The next argument is the value whatever it looks like: "--text --force" sets the
            // text to "--force". Argument still refers to the option itself, so the message names
            // it after the step.
            if (++Index == Arguments.size())
                throw EUsage(Argument + " needs a value");
            Reader->second(Arguments[Index]);
        } else if (Argument.starts_with("-")) {
            throw EUsage(Subcommand + " has no option " + Argument);
        } else {
            Plain(Argument);
        }
    }
}

int WholeNumber(const std::string& Value, int Least, int Most, const std::string& Complaint) {
    int Number = 0;
    const auto [End, Error] = std::from_chars(Value.data(), Value.data() + Value.size(), Number);
    // from_chars stops at the first character it cannot use: "14px" gives 14 and is caught by End.
    // A number too large for int is caught by Error.
    if (Error != std::errc() || End != Value.data() + Value.size() || Number < Least ||
        Number > Most)
        throw EUsage(Complaint);
    return Number;
}

void RefuseReadOnly(const std::string& FileName, bool Force) {
    if (!Force && IsReadOnlyFile(FileName))
        throw Exception("Cannot replace \"" + ExpandFileName(FileName) +
                        "\": it is read-only. --force replaces it all the same.");
}
