#include "tools/ff1/ExportRequest.h"

#include "tools/ff1/Options.h"

#include <map>

TFormats ExportedFormats() {
    TFormats Formats = FormatsBut(FontFormats(), Ff1FileFormat());
    const TFormats Targets = TargetFormats();
    Formats.insert(Formats.end(), Targets.begin(), Targets.end());
    return Formats;
}

std::string NamesOf(const TFormats& Formats, const std::string& Conjunction) {
    std::vector<std::string> Names;
    for (const TFileFormat* Format : Formats)
        Names.push_back(Format->Name);
    return JoinedForASentence(Names, Conjunction);
}

void ReadExportValue(const TExportOption& Option, const std::string& Flag, const std::string& Value,
                     TTargetOptions& Options) {
    if (const auto Complaint =
            ReadExportOption(Option, Flag, Value, PresetsOf(ExportedFormats()), Options))
        throw EUsage(*Complaint);
}

TExportRequest ReadExportRequest(const TArguments& Arguments) {
    TExportRequest Request;
    TOptionReaders Readers = {
        {"--format", [&](const std::string& Value) { Request.Format = Value; }},
    };
    TFlagOptions Flags = {{"--force", &Request.Force}};
    // A flag is noted while the arguments are read and taken as its option's value after.
    std::map<std::string, bool> Switched;
    for (const TExportOption* Option : ExportOptions())
        for (const std::string& Flag : Option->Flags) {
            if (!TakesAValue(*Option)) {
                Flags[Flag] = &Switched[Flag];
                continue;
            }
            Readers[Flag] = [&Request, Option, Flag](const std::string& Value) {
                ReadExportValue(*Option, Flag, Value, Request.Options);
                if (Option->Kind != TOptionKind::Text || !Value.empty())
                    Request.Given.insert(Option);
            };
        }
    ReadOptions(
        Arguments, "export", Readers,
        [&](const std::string& Argument) { Request.Files.push_back(Argument); }, Flags);
    for (const TExportOption* Option : ExportOptions())
        for (const std::string& Flag : Option->Flags)
            if (Switched[Flag]) {
                ReadExportValue(*Option, Flag, "", Request.Options);
                Request.Given.insert(Option);
            }
    if (Request.Files.size() != 2)
        throw EUsage("export takes a font and an output file");
    return Request;
}

const TFileFormat& FormatToExport(const TExportRequest& Request) {
    const std::string& Output = Request.Files[1];
    if (Request.Format) {
        if (const TFileFormat* Named = FormatNamed(*Request.Format, ExportedFormats()))
            return *Named;
        throw EUsage("--format takes " + NamesOf(ExportedFormats(), "or"));
    }
    if (const TFileFormat* Told = FormatOfFile(Output, ExportedFormats()))
        return *Told;
    throw EUsage("\"" + Output + "\" is none of " +
                 KindsWithExtensionsOf(ExportedFormats(), "and") + "; --format names the format");
}

namespace {

// The flags of Option and of the options that go together with it: "--preset, --scan, ... and
// --offset-table".
std::string FlagsWith(const TExportOption& Option) {
    std::vector<std::string> Flags;
    for (const TExportOption* Other : ExportOptions())
        if (Other == &Option || (!Option.Together.empty() && Other->Together == Option.Together))
            Flags.insert(Flags.end(), Other->Flags.begin(), Other->Flags.end());
    return JoinedForASentence(Flags, "and");
}

// Why an option that counts only where another has a value cannot go with Format: "--ink is for
// one bit a pixel: --format gfx and psf, or bdf, otb and c with --bits 1".
std::string NeedsRefusal(const TExportOption& Option, const std::string& FormatFlag) {
    const TExportOption& Needed = *Option.Needs();
    TFormats Fixed, Chosen;
    for (const TFileFormat* Format : FormatsTaking(ExportedFormats(), Option))
        (Takes(*Format, Needed) ? Chosen : Fixed).push_back(Format);
    return Option.Flags.front() + " is for " + Option.NeedsWhat + ": " + FormatFlag + " " +
           NamesOf(Fixed, "and") + ", or " + NamesOf(Chosen, "and") + " with " +
           Needed.Flags.front() + " " + std::to_string(Option.NeedsValue);
}

} // namespace

void CheckExportOptions(const TExportRequest& Request, const TFileFormat& Format,
                        const std::string& FormatFlag) {
    // An option that counts only where another has a value is checked once the others stand.
    for (const bool Needing : {false, true})
        for (const TExportOption* Option : ExportOptions()) {
            if (!Request.Gave(*Option) || (Option->Needs != nullptr) != Needing)
                continue;
            if (Needing && (!Takes(Format, *Option) ||
                            NumberOf(*Option->Needs(), Request.Options) != Option->NeedsValue))
                throw EUsage(NeedsRefusal(*Option, FormatFlag));
            if (!Takes(Format, *Option))
                throw EUsage(FlagsWith(*Option) + " is for " + FormatFlag + " " +
                             NamesOf(FormatsTaking(ExportedFormats(), *Option), "and"));
        }
}

namespace {

// An option's words in a usage line, with those of the options that count only where it has a
// value inside them: "[--bits 2|1 [--ink LEVELS]]"; a flag of several parts a word each.
std::vector<std::string> WordsOf(const TExportOption& Option, const TFileFormat& Format) {
    std::vector<std::string> Words;
    if (!TakesAValue(Option)) {
        for (const std::string& Flag : Option.Flags)
            Words.push_back("[" + Flag + "]");
        return Words;
    }
    std::string Word = "[" + Option.Flags.front() + " " + UsageValueOf(Option, Format.Presets);
    for (const TExportOption* Inside : ExportOptions())
        if (Inside->Needs && Inside->Needs() == &Option && Takes(Format, *Inside))
            Word += " " + WordsOf(*Inside, Format).front();
    Words.push_back(Word + "]");
    return Words;
}

} // namespace

std::vector<std::string> ExportOptionWords(const TFileFormat& Format) {
    std::vector<std::string> Words;
    for (const TExportOption* Option : ExportOptions()) {
        if (!Takes(Format, *Option) || (Option->Needs && Takes(Format, *Option->Needs())))
            continue;
        for (const std::string& Word : WordsOf(*Option, Format))
            Words.push_back(Word);
    }
    return Words;
}
