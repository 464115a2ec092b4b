#pragma once

// What ff1 export is asked to write: the font, the output and its format (named with --format or
// told by the output's extension), and the options, each read, checked and refused as the table of
// export options declares it (ExportOptions.h), which also gives the usage lines their words.

#include "interchange/FileFormats.h"
#include "tools/ff1/Commands.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

struct TExportRequest {
    std::vector<std::string> Files;
    std::optional<std::string> Format;
    TTargetOptions Options;
    // The options given; an empty name names nothing.
    std::set<const TExportOption*> Given;
    bool Force = false;

    bool Gave(const TExportOption& Option) const { return Given.count(&Option) > 0; }
};

// The formats export writes: every one but FF_1, which is the other side.
TFormats ExportedFormats();

TExportRequest ReadExportRequest(const TArguments& Arguments);

// Value, given to Flag, as Option's value in Options; anything else is bad usage, which says what
// the option takes.
void ReadExportValue(const TExportOption& Option, const std::string& Flag, const std::string& Value,
                     TTargetOptions& Options);

// The format --format names, or the output's extension; bad usage for none.
const TFileFormat& FormatToExport(const TExportRequest& Request);

// Each option given goes with the formats that take it: bad usage, naming them after
// FormatFlag, for one the format does not take, or one that counts only where another has a
// value it does not have.
void CheckExportOptions(const TExportRequest& Request, const TFileFormat& Format,
                        const std::string& FormatFlag = "--format");

// The usage words of the options Format takes: "[--base-line N]", "[--bits 2|1 [--ink LEVELS]]".
std::vector<std::string> ExportOptionWords(const TFileFormat& Format);

// The names of Formats for a sentence, as --format takes them: "lvgl, gfx and c".
std::string NamesOf(const TFormats& Formats, const std::string& Conjunction);
