/*
 * Shared argument reading, checks and help layout for the subcommands. ReadOptions walks the
 * arguments once and hands values to the caller's readers, which may call WholeNumber on them. Bad
 * usage is thrown as EUsage, a read-only output as Exception.
 */
#include "tools/ff1/Options.h"

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <algorithm>
#include <charconv>

void ReadOptions(const TArguments& Arguments, const std::string& Subcommand,
                 const TOptionReaders& Options,
                 const std::function<void(const std::string& Argument)>& Plain,
                 const TFlagOptions& Flags) {
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index) {
        const std::string& Argument = Arguments[Index];
        const auto Reader = Options.find(Argument);
        // Flags are looked up first, so a name in both maps would act as a flag and take no value.
        if (const auto Flag = Flags.find(Argument); Flag != Flags.end()) {
            *Flag->second = true;
        } else if (Reader != Options.end()) {
            // The next argument is the value whatever it looks like: "-o --force" makes "--force"
            // the output name.
            if (++Index == Arguments.size())
                throw EUsage(Argument + " needs a value");
            Reader->second(Arguments[Index]);
        } else if (Argument.starts_with("-")) {
            // A lone "-" ends up here too, so it cannot be a plain argument.
            throw EUsage(Subcommand + " has no option " + Argument);
        } else {
            Plain(Argument);
        }
    }
}

int WholeNumber(const std::string& Value, int Least, int Most, const std::string& Complaint) {
    int Number = 0;
    const auto [End, Error] = std::from_chars(Value.data(), Value.data() + Value.size(), Number);
    // from_chars takes no leading space or plus sign. "14px" stops at the p, so End falls short; a
    // number too large for int sets Error.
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

std::string Paragraph(const std::string& Text) {
    constexpr std::size_t Width = 90;
    std::string Wrapped;
    std::string Line;
    std::size_t From = 0;
    while (From < Text.size()) {
        // Without a further space, find gives npos, and the minimum turns that into the end of the
        // text.
        const std::size_t To = std::min(Text.find(' ', From), Text.size());
        const std::string Word = Text.substr(From, To - From);
        // A word longer than the width is kept whole on its own line.
        if (!Line.empty() && Line.size() + 1 + Word.size() > Width) {
            Wrapped += Line + "\n";
            Line.clear();
        }
        Line += (Line.empty() ? "" : " ") + Word;
        From = To + 1;
    }
    return Wrapped + Line + "\n\n";
}
