// ff1 import and export: between FF_1 and every other format of the table of formats, told apart
// by the file's extension or named with --format. Their usage and help are written from the table.

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FileFormats.h"
#include "interchange/TargetRules.h"
#include "interchange/kit/SlotMapping.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/ExportRequest.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/ImportRequest.h"
#include "tools/ff1/Options.h"

#include <algorithm>
#include <filesystem>

namespace {

// What import reads: every format, FF_1 too, to copy or normalise one.
TFormats Imported() {
    // The help, the summary, the complaints and the lookup in ImportCommand share this list, so
    // they name the same formats.
    return ReadFormats();
}

// What the options whose help stands in Place say of themselves, in the order of their table: the
// clauses of what their values' words stand for joined by "; ", sentences by a space.
template <class TOption>
std::string HelpOf(const std::vector<const TOption*>& Options, THelpPlace Place) {
    std::string Text;
    // The first text gets no separator. Two Word clauses "a" and "b" give "a; b" without a final
    // full stop, which the caller adds.
    for (const TOption* Option : Options)
        if (Option->HelpPlace == Place)
            Text += (Text.empty() ? "" : Place == THelpPlace::Word ? "; " : " ") + Option->Help;
    return Text;
}

// Usage lines, each wrapped within the width of the help, the words after the first line under
// the subcommand's arguments.
std::string UsageLines(const std::vector<std::vector<std::string>>& Lines) {
    constexpr std::size_t Width = 90;
    // "usage:", " ff1" and " export" or " import" fill 17 columns, so the third word starts after
    // 18, and continued lines line up with it. A subcommand of another length would need another
    // indent.
    const std::string Continued(18, ' ');
    std::string Text;
    for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
        std::string Line = Index == 0 ? "usage:" : "      ";
        for (const std::string& Word : Lines[Index]) {
            // A line may fill all 90 columns. A word too long for any line is not split but stands
            // on a line of its own.
            if (Line.size() + 1 + Word.size() > Width) {
                Text += Line + "\n";
                // One space fewer than the indent, as the word appended next brings its own.
                Line = Continued.substr(1);
            }
            Line += " " + Word;
        }
        Text += Line + "\n";
    }
    return Text;
}

} // namespace

std::string ExportSummary() {
    return "write a font as " + KindsOf(ExportedFormats(), "or");
}

// Builds the help in three layers: a usage line for each exported format, each format's own
// WriteHelp, then the rules they share. Option help is placed by HelpPlace: Word and Sentence
// texts go into the shared paragraph, Paragraph texts after it.
std::string ExportHelp() {
    std::vector<std::vector<std::string>> Lines;
    for (const TFileFormat* Format : ExportedFormats()) {
        std::vector<std::string> Words = {"ff1", "export", "[--force]"};
        if (Format->Use == TFormatUse::Target)
            Words.push_back("[--format " + Format->Name + "]");
        for (const std::string& Word : ExportOptionWords(*Format))
            Words.push_back(Word);
        Words.push_back("FONT");
        // The first extension stands for the format in the usage line, so a format needs at least
        // one: front() of an empty list is undefined.
        Words.push_back("OUT" + Format->Extensions.front());
        Lines.push_back(Words);
    }
    std::string Help = UsageLines(Lines) + "\n" +
                       Paragraph("Writes every glyph of FONT in the format that OUT's extension "
                                 "names, or that --format names:");
    for (const TFileFormat* Format : ExportedFormats())
        Help += Paragraph(Format->WriteHelp);
    Help += Paragraph(
        "The targets (" + NamesOf(FormatsTaking(TargetFormats(), *SpacingOption()), "and") +
        ") take the glyphs of codes 32 to 126 (slots 33 to 127), each cut to the box of its "
        "ink, with its offsets from the baseline and its width and the spacing as the advance; "
        "glyphs of control characters (slots 0 to 32) are left out and counted on the standard "
        "error. The line height is the font's glyph height. " +
        HelpOf(ExportOptions(), THelpPlace::Word) + ". " +
        HelpOf(ExportOptions(), THelpPlace::Sentence) +
        " A font a format's fields cannot hold (its bitmaps' size, offsets from -128 to 127, "
        "advances past 255, the rows of a strike) is refused with the field, and OUT is "
        "untouched.");
    for (const TExportOption* Option : ExportOptions())
        if (Option->HelpPlace == THelpPlace::Paragraph)
            Help += Paragraph(Option->Help);
    Help += Paragraph("An OUT that is read-only is refused unless --force is given; a file "
                      "replaced keeps its mode.");
    // Paragraph ends its text with two newlines; dropping one leaves the help ending in a single
    // line break.
    return Help.substr(0, Help.size() - 1);
}

std::string ImportSummary() {
    return "make a font from " + KindsOf(Imported(), "or");
}

std::string ImportHelp() {
    std::vector<std::vector<std::string>> Lines;
    for (const TFileFormat* Format : Imported()) {
        std::vector<std::string> Words = {"ff1", "import", "[--force]"};
        for (const std::string& Word : ImportOptionWords(Format))
            Words.push_back(Word);
        Words.push_back("IN" + Format->Extensions.front());
        Words.push_back("OUT.ff1");
        Lines.push_back(Words);
    }
    std::string Help = UsageLines(Lines) + "\n" +
                       Paragraph("Reads a font in the format that IN's extension names and saves "
                                 "it as a complete FF_1 file:");
    for (const TFileFormat* Format : Imported())
        Help += Paragraph(Format->ReadHelp);
    Help += Paragraph(std::string(SlotMappingText) +
                      " Glyphs stand on one baseline in a cell of the font's ascent and descent, "
                      "raised to hold every glyph's ink; a glyph is as wide as its advance, or "
                      "as its ink where that reaches further.");
    // An import option is described here only if its help place is Sentence.
    Help += Paragraph(HelpOf(ImportOptions(), THelpPlace::Sentence));
    Help += Paragraph("What does not come in (glyphs of characters past code 126, the control "
                      "characters and DEC special graphics of codes 1 to 31, glyphs without a "
                      "character, ink cut at 255 pixels wide or at 254 rows, glyphs that lost all "
                      "their ink) is counted and named on the standard error with the reason, "
                      "and the rest is saved. A cell taller than 254 rows keeps the rows that "
                      "hold the whole ink of the most glyphs; ink left of the origin widens a "
                      "glyph on the left, as far as 255 columns allow. A file that is refused "
                      "leaves OUT.ff1 untouched. A read-only "
                      "OUT.ff1 is refused unless --force is given.");
    return Help.substr(0, Help.size() - 1);
}

// Settles the options first, then loads the font, and touches OUT last. A refusal at any step
// before Write therefore leaves the output as it was. Glyphs left out are told on Err but do not
// change the exit status.
int ExportCommand(const TArguments& Arguments, std::ostream&, std::ostream& Err) {
    TExportRequest Request = ReadExportRequest(Arguments);
    const TFileFormat& Format = FormatToExport(Request);
    // A format starts from its own defaults, its first depth among them, where not told another.
    if (!Request.Gave(*BitsOption()))
        Request.Options.Bits = DefaultOf(Format, *BitsOption());
    // Option->Number points to a member of the options, so one loop can fill whichever field a
    // default names. It runs after the depth is set, so a default here for that same field would
    // win.
    for (const TOptionDefault& Default : Format.Defaults)
        if (!Request.Gave(*Default.Option))
            Request.Options.*Default.Option->Number = Default.Value;
    // Has to follow the defaults, so that the check sees the values the writer will get.
    CheckExportOptions(Request, Format);
    Ttipofont1 Font;
    LoadFont(Request.Files[0], Font);
    const std::string& Output = Request.Files[1];
    // The font has loaded by now, so an unreadable font is reported ahead of a read-only output.
    RefuseReadOnly(Output, Request.Force);
    // A BDF font is named after the font it was made from.
    Request.Options.Family = std::filesystem::path(Request.Files[0]).stem().string();
    Format.Write(Output, Font, Request.Options);
    // A count of zero prints nothing; 1 gives "1 glyph", 2 gives "2 glyphs".
    if (const int LeftOut = ControlGlyphsToldOf(Font, Format, Request.Options))
        Err << "ff1: " << LeftOut << (LeftOut == 1 ? " glyph" : " glyphs")
            << " of control characters (slots 0 to 32) left out\n";
    return ExitOk;
}

// Reads the input completely before looking at the output, so a font that its reader refuses never
// reaches SaveFont. What was left out is a notice, a line each on Err, and the command still ends
// with ExitOk.
int ImportCommand(const TArguments& Arguments, std::ostream&, std::ostream& Err) {
    const TImportRequest Request = ReadImportRequest(Arguments, "import", true);
    const std::vector<std::string>& Files = Request.Files;
    // Exactly two plain arguments, and their order decides their roles: the first is read, the
    // second written.
    if (Files.size() != 2)
        throw EUsage("import takes an " + KindsOf(Imported(), "or") + " font and an output font");
    const TFileFormat* Format = FormatOfFile(Files[0], Imported());
    // There is no falling back to FF_1 as in InfoCommand: an input of no known format is bad
    // usage.
    if (Format == nullptr)
        throw EUsage("\"" + Files[0] + "\" is none of " + KindsWithExtensionsOf(Imported(), "and"));
    CheckImportOptions(Request, *Format);
    const TImported Read = Format->Read(Files[0], Request.Options);
    // Must stand before SaveFont, which is not told about Force.
    RefuseReadOnly(Files[1], Request.Force);
    SaveFont(Files[1], Read.Font);
    for (const std::string& LeftOut : Read.Report.LeftOut)
        Err << "ff1: left out: " << LeftOut << "\n";
    return ExitOk;
}
