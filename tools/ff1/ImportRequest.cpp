/*
 * Reads import options from a command line, checks them against a format, and words them for usage
 * lines and reports. ReadImportRequest builds its readers and flags from the ImportOptions table
 * and records in Given which options were used. CheckImportOptions needs that record and runs once
 * the format is known. Values are therefore checked while reading, but whether an option suits the
 * format only afterwards.
 */
#include "tools/ff1/ImportRequest.h"

#include "interchange/kit/SlotMapping.h"
#include "tools/ff1/Options.h"

#include <map>
#include <ostream>

TImportRequest ReadImportRequest(const TArguments& Arguments, const std::string& Subcommand,
                                 bool TakesForce) {
    TImportRequest Request;
    TOptionReaders Readers;
    TFlagOptions Flags;
    // A flag is noted while the arguments are read and taken as its option's value after.
    std::map<const TImportOption*, bool> Switched;
    for (const TImportOption* Option : ImportOptions()) {
        if (!TakesAValue(*Option)) {
            // The address stays valid as more options are added, because a std::map does not move
            // its elements.
            Flags[Option->Flag] = &Switched[Option];
            continue;
        }
        Readers[Option->Flag] = [&Request, Option](const std::string& Value) {
            if (const auto Complaint = ReadImportOption(*Option, Value, Request.Options))
                throw EUsage(*Complaint);
            // Noted only after the value was accepted.
            Request.Given.insert(Option);
        };
    }
    // Without TakesForce, --force is not registered among the flags at all.
    if (TakesForce)
        Flags["--force"] = &Request.Force;
    ReadOptions(
        Arguments, Subcommand, Readers,
        [&](const std::string& Argument) { Request.Files.push_back(Argument); }, Flags);
    for (const auto& [Option, On] : Switched)
        if (On) {
            ReadImportOption(*Option, "", Request.Options);
            Request.Given.insert(Option);
        }
    return Request;
}

void CheckImportOptions(const TImportRequest& Request, const TFileFormat& Format) {
    // Options are tried in the table's order, so of several that do not fit, the first in the
    // table is named.
    for (const TImportOption* Option : ImportOptions())
        if (Request.Given.count(Option) && !Takes(Format, *Option))
            throw EUsage(Option->Flag + " is for " + Option->For + "; a " + Format.Kind + " font " +
                         Option->Lacks);
}

// A null Format gives the words of every option, otherwise only of those the format takes.
std::vector<std::string> ImportOptionWords(const TFileFormat* Format) {
    std::vector<std::string> Words;
    for (const TImportOption* Option : ImportOptions())
        if (!Format || Takes(*Format, *Option))
            Words.push_back("[" + Option->Flag +
                            (TakesAValue(*Option) ? " " + Option->Value : std::string()) + "]");
    return Words;
}

void WriteImportReport(std::ostream& Out, const TImportReport& Report, const std::string& Prefix) {
    Out << Prefix << CountOf(Report.Placed, "glyph") << " placed: " << Report.Mapping;
    if (Report.PixelSize > 0)
        Out << "; " << Report.PixelSize << " pixels";
    // A single strike is not listed; sizes 8, 12 and 16 print as "(strikes of 8, 12, 16)".
    if (Report.Strikes.size() > 1) {
        Out << " (strikes of";
        for (std::size_t Index = 0; Index < Report.Strikes.size(); ++Index)
            Out << (Index == 0 ? " " : ", ") << Report.Strikes[Index];
        Out << ")";
    }
    if (Report.Bits > 0)
        Out << "; " << Report.Bits << (Report.Bits == 1 ? " bit" : " bits") << " a pixel";
    Out << "\n";
    for (const std::string& LeftOut : Report.LeftOut)
        Out << Prefix << "left out: " << LeftOut << "\n";
}
