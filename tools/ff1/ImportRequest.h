#pragma once

// What ff1 import and ff1 info are asked to read: the files, and how a font of another kind comes
// into the slots (--size, --levels, --ink), each option for the formats it applies to.

#include "interchange/FileFormats.h"
#include "tools/ff1/Commands.h"

#include <iosfwd>
#include <string>

struct TImportRequest {
    std::vector<std::string> Files;
    TImportOptions Options;
    bool SizeGiven = false;
    bool LevelsGiven = false;
    bool InkGiven = false;
    bool Force = false;
};

// The options of Subcommand and its plain arguments; --force only where TakesForce.
TImportRequest ReadImportRequest(const TArguments& Arguments, const std::string& Subcommand,
                                 bool TakesForce);

// Bad usage for an option given to a format it does not apply to.
void CheckImportOptions(const TImportRequest& Request, const TFileFormat& Format);

// The usage words of the options that apply to Format: "[--size N]".
std::vector<std::string> ImportOptionWords(const TFileFormat& Format);

// What the reading found, a line each: how codes went to slots, the size and depth, what was left
// out; each line after Prefix.
void WriteImportReport(std::ostream& Out, const TImportReport& Report, const std::string& Prefix);
