#pragma once

// What ff1 import and ff1 info are asked to read: the files, and how a font of another kind comes
// into the slots, each option read, checked and refused as the table of import options declares
// it (ImportOptions.h), for the formats whose reader takes it.

#include "interchange/FileFormats.h"
#include "tools/ff1/Commands.h"

#include <iosfwd>
#include <set>
#include <string>

struct TImportRequest {
    std::vector<std::string> Files;
    TImportOptions Options;
    std::set<const TImportOption*> Given;
    bool Force = false;
};

// The options of Subcommand and its plain arguments; --force only where TakesForce.
TImportRequest ReadImportRequest(const TArguments& Arguments, const std::string& Subcommand,
                                 bool TakesForce);

// Bad usage for an option given to a format whose reader does not take it.
void CheckImportOptions(const TImportRequest& Request, const TFileFormat& Format);

// The usage words of the options that apply to Format: "[--size N]"; without a format, of all.
std::vector<std::string> ImportOptionWords(const TFileFormat* Format = nullptr);

// What the reading found, a line each: how codes went to slots, the size and depth, what was left
// out; each line after Prefix.
void WriteImportReport(std::ostream& Out, const TImportReport& Report, const std::string& Prefix);
