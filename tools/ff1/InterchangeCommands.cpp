// ff1 import and export: between FF_1 and every other format of the table of formats, told apart
// by the file's extension or named with --format. Their usage and help are written from the table.

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FileFormats.h"
#include "interchange/formats/carray/CArrayPresets.h"
#include "interchange/kit/SlotMapping.h"
#include "render/TextDrawing.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/ImportRequest.h"
#include "tools/ff1/Options.h"

#include <algorithm>
#include <filesystem>

namespace {

// What import reads (every format, FF_1 too, to copy or normalise one) and export writes (every
// format but FF_1, which is the other side).
TFormats Imported() {
    return ReadFormats();
}

TFormats Exported() {
    TFormats Formats = FormatsBut(FontFormats(), Ff1FileFormat());
    const TFormats Targets = TargetFormats();
    Formats.insert(Formats.end(), Targets.begin(), Targets.end());
    return Formats;
}

// The names of Formats for a sentence, as --format takes them.
std::string NamesOf(const TFormats& Formats, const std::string& Conjunction) {
    std::string Names;
    for (std::size_t Index = 0; Index < Formats.size(); ++Index)
        Names += (Index == 0                    ? ""
                  : Index + 1 == Formats.size() ? " " + Conjunction + " "
                                                : ", ") +
                 Formats[Index]->Name;
    return Names;
}

TFormats Where(const TFormats& Formats, bool (*Keeps)(const TFileFormat&)) {
    TFormats Kept;
    for (const TFileFormat* Format : Formats)
        if (Keeps(*Format))
            Kept.push_back(Format);
    return Kept;
}

bool OneBitOnly(const TFileFormat& Format) {
    return Format.TakesInk && Format.Bits == std::vector<int>{1};
}

bool BitsChosen(const TFileFormat& Format) {
    return Format.Bits.size() > 1;
}

bool TakesName(const TFileFormat& Format) {
    return Format.TakesName;
}

bool TakesLine(const TFileFormat& Format) {
    return Format.Use == TFormatUse::Target && Format.TakesLine;
}

bool TakesBaseLine(const TFileFormat& Format) {
    return TakesLine(Format) || Format.TakesBaseLine;
}

bool TakesCell(const TFileFormat& Format) {
    return Format.TakesCell;
}

bool TakesColours(const TFileFormat& Format) {
    return Format.TakesColours;
}

bool TakesLayout(const TFileFormat& Format) {
    return Format.TakesLayout;
}

// One of Names for Option's value, by its place.
int OneOf(const std::string& Value, const std::string& Option,
          const std::vector<std::string>& Names) {
    const auto Found = std::find(Names.begin(), Names.end(), Value);
    if (Found == Names.end()) {
        std::string Listed;
        for (std::size_t Index = 0; Index < Names.size(); ++Index)
            Listed += (Index == 0 ? "" : Index + 1 == Names.size() ? " or " : ", ") + Names[Index];
        throw EUsage(Option + " takes " + Listed);
    }
    return static_cast<int>(Found - Names.begin());
}

// What export was asked to write: the output and its format, named or told by the extension.
struct TExportRequest {
    std::vector<std::string> Files;
    std::optional<std::string> Format;
    TTargetOptions Options;
    bool InkGiven = false;
    bool BitsGiven = false;
    bool SpacingGiven = false;
    bool ColoursGiven = false;
    bool LayoutGiven = false;
    bool Force = false;
};

// Refuses Option unless Format is among those Takes keeps.
void RefuseUnless(bool Given, const std::string& Option, const TFileFormat& Format,
                  bool (*Takes)(const TFileFormat&)) {
    if (Given && !Takes(Format))
        throw EUsage(Option + " is for --format " + NamesOf(Where(Exported(), Takes), "and"));
}

TExportRequest ReadExportRequest(const TArguments& Arguments) {
    TExportRequest Request;
    const TOptionReaders Readers = {
        {"--format", [&](const std::string& Value) { Request.Format = Value; }},
        {"--name", [&](const std::string& Value) { Request.Options.Name = Value; }},
        {"--base-line",
         [&](const std::string& Value) {
             Request.Options.BaseLine =
                 WholeNumber(Value, 0, TallestGlyph - 1,
                             "--base-line takes a whole number of rows from 0 to " +
                                 std::to_string(TallestGlyph - 1));
         }},
        {"--bits",
         [&](const std::string& Value) {
             Request.Options.Bits = WholeNumber(Value, 1, 2, "--bits takes 1 or 2");
             Request.BitsGiven = true;
         }},
        {"--spacing",
         [&](const std::string& Value) {
             Request.Options.Spacing = WholeNumber(Value, 0, LargestLetterSpacing,
                                                   "--spacing takes a whole number from 0 to " +
                                                       std::to_string(LargestLetterSpacing));
             Request.SpacingGiven = true;
         }},
        {"--preset",
         [&](const std::string& Value) {
             std::vector<std::string> Names;
             for (const TCArrayPreset& Preset : CArrayPresets())
                 Names.push_back(Preset.Name);
             OneOf(Value, "--preset", Names);
             Request.Options.Preset = Value;
             Request.LayoutGiven = true;
         }},
        {"--scan",
         [&](const std::string& Value) {
             Request.Options.Scan = OneOf(Value, "--scan", {"rows", "pages", "columns"});
             Request.LayoutGiven = true;
         }},
        {"--bit-order",
         [&](const std::string& Value) {
             Request.Options.LsbFirst = OneOf(Value, "--bit-order", {"msb", "lsb"}) == 1;
             Request.LayoutGiven = true;
         }},
        {"--pad",
         [&](const std::string& Value) {
             Request.Options.Pad = OneOf(Value, "--pad", {"row", "glyph", "none"});
             Request.LayoutGiven = true;
         }},
        {"--range",
         [&](const std::string& Value) {
             const auto Dash = Value.find('-');
             if (Dash == std::string::npos)
                 throw EUsage("--range takes two codes from 0 to 255 joined by a dash: 32-126");
             const std::string Complaint = "--range takes two codes from 0 to 255 joined by a dash";
             Request.Options.FirstCode = WholeNumber(Value.substr(0, Dash), 0, 255, Complaint);
             Request.Options.LastCode = WholeNumber(Value.substr(Dash + 1), 0, 255, Complaint);
             Request.LayoutGiven = true;
         }},
        {"--colours",
         [&](const std::string& Value) {
             if (Value != "alpha" && Value != "font")
                 throw EUsage("--colours takes alpha (white, its alpha by brightness) or font (the "
                              "font's own colours)");
             Request.Options.OwnColours = Value == "font";
             Request.ColoursGiven = true;
         }},
        {"--ink",
         [&](const std::string& Value) {
             const auto Ink = InkLevelsNamed(Value);
             if (!Ink)
                 throw EUsage("--ink takes levels joined by commas: grey, silver, white");
             Request.Options.Ink = *Ink;
             Request.InkGiven = true;
         }},
    };
    ReadOptions(Arguments, "export", Readers,
                [&](const std::string& Argument) { Request.Files.push_back(Argument); },
                {{"--force", &Request.Force},
                 {"--cell", &Request.Options.FixedCell},
                 {"--width-table", &Request.Options.WidthTable},
                 {"--offset-table", &Request.Options.OffsetTable}});
    if (Request.Files.size() != 2)
        throw EUsage("export takes a font and an output file");
    return Request;
}

const TFileFormat& FormatToExport(const TExportRequest& Request) {
    const std::string& Output = Request.Files[1];
    if (Request.Format) {
        if (const TFileFormat* Named = FormatNamed(*Request.Format, Exported()))
            return *Named;
        throw EUsage("--format takes " + NamesOf(Exported(), "or"));
    }
    if (const TFileFormat* Told = FormatOfFile(Output, Exported()))
        return *Told;
    throw EUsage("\"" + Output + "\" is none of " + KindsWithExtensionsOf(Exported(), "and") +
                 "; --format names the format");
}

// Each option goes with the formats that take it.
void CheckOptions(const TExportRequest& Request, const TFileFormat& Format) {
    RefuseUnless(!Request.Options.Name.empty(), "--name", Format, TakesName);
    RefuseUnless(Request.Options.BaseLine >= 0, "--base-line", Format, TakesBaseLine);
    RefuseUnless(Request.SpacingGiven, "--spacing", Format, TakesLine);
    RefuseUnless(Request.BitsGiven, "--bits", Format, BitsChosen);
    RefuseUnless(Request.Options.FixedCell, "--cell", Format, TakesCell);
    RefuseUnless(Request.ColoursGiven, "--colours", Format, TakesColours);
    RefuseUnless(Request.LayoutGiven || Request.Options.WidthTable || Request.Options.OffsetTable,
                 "--preset, --scan, --bit-order, --pad, --range, --width-table and --offset-table",
                 Format, TakesLayout);
    const int Bits = Request.BitsGiven ? Request.Options.Bits : Format.Bits.front();
    if (Request.InkGiven && !(Format.TakesInk && Bits == 1))
        throw EUsage("--ink is for one bit a pixel: --format " +
                     NamesOf(Where(Exported(), OneBitOnly), "and") + ", or " +
                     NamesOf(Where(Exported(), BitsChosen), "and") + " with --bits 1");
}

// One usage line of export for a format, with the options it takes.
std::vector<std::string> UsageWords(const TFileFormat& Format) {
    std::vector<std::string> Words = {"ff1", "export", "[--force]"};
    if (Format.Use == TFormatUse::Target)
        Words.push_back("[--format " + Format.Name + "]");
    if (Format.TakesName)
        Words.push_back("[--name NAME]");
    if (TakesBaseLine(Format))
        Words.push_back("[--base-line N]");
    if (TakesLine(Format))
        Words.push_back("[--spacing N]");
    if (BitsChosen(Format))
        Words.push_back("[--bits 2|1" + std::string(Format.TakesInk ? " [--ink LEVELS]]" : "]"));
    else if (Format.TakesInk)
        Words.push_back("[--ink LEVELS]");
    if (Format.TakesCell)
        Words.push_back("[--cell]");
    if (Format.TakesColours)
        Words.push_back("[--colours alpha|font]");
    if (Format.TakesLayout) {
        std::string Presets;
        for (const TCArrayPreset& Preset : CArrayPresets())
            Presets += (Presets.empty() ? "" : "|") + Preset.Name;
        Words.push_back("[--preset " + Presets + "]");
        for (const char* Word :
             {"[--scan rows|pages|columns]", "[--bit-order msb|lsb]", "[--pad row|glyph|none]",
              "[--range FIRST-LAST]", "[--width-table]", "[--offset-table]"})
            Words.push_back(Word);
    }
    Words.push_back("FONT");
    Words.push_back("OUT" + Format.Extensions.front());
    return Words;
}

// Usage lines, each wrapped within the width of the help, the words after the first line under
// the subcommand's arguments.
std::string UsageLines(const std::vector<std::vector<std::string>>& Lines) {
    constexpr std::size_t Width = 90;
    const std::string Continued(18, ' ');
    std::string Text;
    for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
        std::string Line = Index == 0 ? "usage:" : "      ";
        for (const std::string& Word : Lines[Index]) {
            if (Line.size() + 1 + Word.size() > Width) {
                Text += Line + "\n";
                Line = Continued.substr(1);
            }
            Line += " " + Word;
        }
        Text += Line + "\n";
    }
    return Text;
}

// A paragraph of the help, wrapped within its width.
std::string Paragraph(const std::string& Text) {
    constexpr std::size_t Width = 90;
    std::string Wrapped;
    std::string Line;
    std::size_t From = 0;
    while (From < Text.size()) {
        const std::size_t To = std::min(Text.find(' ', From), Text.size());
        const std::string Word = Text.substr(From, To - From);
        if (!Line.empty() && Line.size() + 1 + Word.size() > Width) {
            Wrapped += Line + "\n";
            Line.clear();
        }
        Line += (Line.empty() ? "" : " ") + Word;
        From = To + 1;
    }
    return Wrapped + Line + "\n\n";
}

} // namespace

std::string ExportSummary() {
    return "write a font as " + KindsOf(Exported(), "or");
}

std::string ExportHelp() {
    std::vector<std::vector<std::string>> Lines;
    for (const TFileFormat* Format : Exported())
        Lines.push_back(UsageWords(*Format));
    std::string Help = UsageLines(Lines) + "\n" +
                       Paragraph("Writes every glyph of FONT in the format that OUT's extension "
                                 "names, or that --format names:");
    for (const TFileFormat* Format : Exported())
        Help += Paragraph(Format->WriteHelp);
    Help += Paragraph(
        "The targets (" + NamesOf(Where(TargetFormats(), TakesLine), "and") +
        ") take the glyphs of codes 32 to 126 (slots 33 to 127), each cut to the box of its "
        "ink, with its offsets from the baseline and its width and the spacing as the advance; "
        "glyphs of control characters (slots 0 to 32) are left out and counted on the standard "
        "error. The line height is the font's glyph height. NAME is the font's C name (by "
        "default OUT's name made one); N is the rows below the baseline (by default those below "
        "the lowest inked row of \"H\"). At one bit a pixel the levels LEVELS names are ink "
        "(grey, silver and white joined by commas; silver,white by default). A font a format's "
        "fields cannot hold (its bitmaps' size, offsets from -128 to 127, advances past 255, the "
        "rows of a strike) is refused with the field, and OUT is untouched.");
    Help +=
        Paragraph("--spacing N puts N empty columns (0 to " + std::to_string(LargestLetterSpacing) +
                  "; 0 by default) after each glyph of every target: a glyph advances by its "
                  "width and N, as the editor's text preview and ff1 render --spacing N set a "
                  "line, so that they show what the device will.");
    Help += Paragraph("An OUT that is read-only is refused unless --force is given; a file "
                      "replaced keeps its mode.");
    return Help.substr(0, Help.size() - 1);
}

std::string ImportSummary() {
    return "make a font from " + KindsOf(Imported(), "or");
}

std::string ImportHelp() {
    std::vector<std::vector<std::string>> Lines;
    for (const TFileFormat* Format : Imported()) {
        std::vector<std::string> Words = {"ff1", "import", "[--force]"};
        for (const std::string& Word : ImportOptionWords(*Format))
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
    Help += Paragraph("Deeper pixels go by brightness: from G of 255 a pixel is grey, from S "
                      "silver and from W white (--levels " +
                      LevelBoundsText(NearestLevelBounds) +
                      ", the nearest of 0, 85, 170 and 255, by default). At 1 bit a pixel ink "
                      "takes the level --ink LEVEL names (grey, silver or white; white by "
                      "default).");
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

int ExportCommand(const TArguments& Arguments, std::ostream&, std::ostream& Err) {
    TExportRequest Request = ReadExportRequest(Arguments);
    const TFileFormat& Format = FormatToExport(Request);
    CheckOptions(Request, Format);
    if (!Request.BitsGiven)
        Request.Options.Bits = Format.Bits.front();
    Ttipofont1 Font;
    LoadFont(Request.Files[0], Font);
    const std::string& Output = Request.Files[1];
    RefuseReadOnly(Output, Request.Force);
    // A BDF font is named after the font it was made from.
    Request.Options.Family = std::filesystem::path(Request.Files[0]).stem().string();
    Format.Write(Output, Font, Request.Options);
    // A C array holds the range of codes it was given.
    if (Format.Use == TFormatUse::Target && Format.FirstCode == FirstTargetCode &&
        !Format.TakesLayout)
        if (const int LeftOut = ControlGlyphsLeftOut(Font))
            Err << "ff1: " << LeftOut << (LeftOut == 1 ? " glyph" : " glyphs")
                << " of control characters (slots 0 to 32) left out\n";
    return ExitOk;
}

int ImportCommand(const TArguments& Arguments, std::ostream&, std::ostream& Err) {
    const TImportRequest Request = ReadImportRequest(Arguments, "import", true);
    const std::vector<std::string>& Files = Request.Files;
    if (Files.size() != 2)
        throw EUsage("import takes an " + KindsOf(Imported(), "or") + " font and an output font");
    const TFileFormat* Format = FormatOfFile(Files[0], Imported());
    if (Format == nullptr)
        throw EUsage("\"" + Files[0] + "\" is none of " + KindsWithExtensionsOf(Imported(), "and"));
    CheckImportOptions(Request, *Format);
    const TImported Read = Format->Read(Files[0], Request.Options);
    RefuseReadOnly(Files[1], Request.Force);
    SaveFont(Files[1], Read.Font);
    for (const std::string& LeftOut : Read.Report.LeftOut)
        Err << "ff1: left out: " << LeftOut << "\n";
    return ExitOk;
}
