// ff1 lint: the design check of a font, for the target it is made for and the panel it is shown
// on, one line a finding, or the findings as JSON.

#include "check/DesignCheck.h"
#include "check/FontCheck.h"
#include "font/FontError.h"
#include "font/FontReader.h"
#include "font/SlotCharacter.h"
#include "interchange/kit/SlotMapping.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/DeviceRender.h"
#include "tools/ff1/ExportRequest.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/JsonText.h"
#include "tools/ff1/Options.h"

#include <ostream>

namespace {

// The options of a target that lint takes, as ff1 export takes them.
const std::vector<const TExportOption*>& TargetOptions() {
    // Built once on the first call, so the returned reference stays good. Reading the flags and
    // refusing them without --target both go through this list.
    static const std::vector<const TExportOption*> Options = {BitsOption(), InkOption()};
    return Options;
}

// What the command line asks for. Target goes to the design check; Given exists so that
// CheckExportOptions can judge the same options as it does for an export.
struct TLintRequest {
    std::string Font;
    TDesignTarget Target;
    TExportRequest Given;
    bool Json = false;
};

TLintRequest ReadLintRequest(const TArguments& Arguments) {
    TLintRequest Request;
    // The readers write into Request by reference, so they may run only while this function does.
    TOptionReaders Readers = {
        {"--target",
         [&](const std::string& Value) {
             Request.Target.Format = FormatNamed(Value, ExportedFormats());
             if (!Request.Target.Format)
                 throw EUsage("--target takes " + NamesOf(ExportedFormats(), "or"));
         }},
        {"--palette",
         [&](const std::string& Value) {
             Request.Target.Palette = DevicePaletteNamed(Value);
             if (!Request.Target.Palette)
                 throw EUsage("--palette is one of " + PaletteNames());
         }},
    };
    for (const TExportOption* Option : TargetOptions()) {
        const std::string& Flag = Option->Flags.front();
        // Option and Flag are captured by value: the readers run in ReadOptions, after this loop's
        // variables are gone. The value goes to Target, and Given notes that the option was given.
        Readers[Flag] = [&Request, Option, Flag](const std::string& Value) {
            ReadExportValue(*Option, Flag, Value, Request.Target.Options);
            Request.Given.Given.insert(Option);
        };
    }
    ReadOptions(Arguments, "lint", Readers,
                [&](const std::string& Argument) {
                    if (!Request.Font.empty())
                        throw EUsage("lint takes one font");
                    Request.Font = Argument;
                },
                {{"--json", &Request.Json}});
    if (Request.Font.empty())
        throw EUsage("lint needs a font");
    // Checked once every argument is read, so --bits may stand before --target. Without a target,
    // the first option of the list that was given is the one named.
    if (!Request.Target.Format) {
        for (const TExportOption* Option : TargetOptions())
            if (Request.Given.Gave(*Option))
                throw EUsage(Option->Flags.front() + " goes with --target FORMAT");
    } else {
        // The readers filled only Target.Options, so the values are copied over before the check
        // looks at them.
        Request.Given.Options = Request.Target.Options;
        CheckExportOptions(Request.Given, *Request.Target.Format, "--target");
    }
    return Request;
}

// The font of the file, refused as ff1 check calls it no FF_1 font: any file reads as one.
Ttipofont1 LintedFont(const std::string& FileName) {
    // Only these two kinds of problem stop the lint here; a font with problems of another kind
    // goes on to LoadFont.
    for (const TFontProblem& Problem : FontFileProblems(FileName))
        if (Problem.Kind == "not-an-ff1-font" || Problem.Kind == "too-short")
            throw EFontError(FileName + ": " + Problem.Message + ".");
    Ttipofont1 Font;
    LoadFont(FileName, Font);
    return Font;
}

// A negative slot stands for the whole font and has no character, so it must not reach
// SlotCharacter.
std::string CharacterOf(int Slot) {
    return Slot < 0 ? std::string() : SlotCharacter(Slot);
}

void WriteLine(std::ostream& Out, const TDesignFinding& Finding) {
    // A finding on slot 34, which holds code 33, starts with: slot 34 "!": and then the rule and
    // the message.
    if (Finding.Slot < 0)
        Out << "font";
    else
        Out << "slot " << Finding.Slot << " \"" << CharacterOf(Finding.Slot) << "\"";
    Out << ": " << Finding.Rule << ": " << Finding.Message << "\n";
}

// Writes one array with an object a line. Rule, message and character pass through JsonString, so
// quotes in them cannot break the syntax; the slot and the cells are plain numbers.
void WriteJson(std::ostream& Out, const std::vector<TDesignFinding>& Findings) {
    Out << "[";
    for (std::size_t Index = 0; Index < Findings.size(); ++Index) {
        const TDesignFinding& Finding = Findings[Index];
        std::string Cells;
        // Separators go in front of each cell but the first, so none trails. Cells (3, 4) and (3,
        // 5) give "[3, 4], [3, 5]".
        for (const TCell& Cell : Finding.Cells)
            Cells += (Cells.empty() ? "[" : ", [") + std::to_string(Cell.Column) + ", " +
                     std::to_string(Cell.Row) + "]";
        // The comma belongs to the object that follows it, which keeps the last one free of a
        // trailing comma. The word null for a finding on the whole font is written without quotes,
        // as JSON's null.
        Out << (Index == 0 ? "\n  " : ",\n  ") << "{\"slot\": " << Finding.Slot
            << ", \"character\": "
            << (Finding.Slot < 0 ? "null" : JsonString(CharacterOf(Finding.Slot)))
            << ", \"rule\": " << JsonString(Finding.Rule)
            << ", \"message\": " << JsonString(Finding.Message) << ", \"cells\": [" << Cells
            << "]}";
    }
    // No findings give "[]" on one line, which is still a valid array.
    Out << (Findings.empty() ? "]\n" : "\n]\n");
}

} // namespace

int LintCommand(const TArguments& Arguments, std::ostream& Out, std::ostream&) {
    const TLintRequest Request = ReadLintRequest(Arguments);
    const std::vector<TDesignFinding> Findings =
        DesignFindings(LintedFont(Request.Font), Request.Target);
    // JSON output leaves out the line with the count, as text after the array would make it
    // invalid for a parser.
    if (Request.Json) {
        WriteJson(Out, Findings);
    } else {
        for (const TDesignFinding& Finding : Findings)
            WriteLine(Out, Finding);
        Out << CountOf(static_cast<long long>(Findings.size()), "finding") << "\n";
    }
    // The status depends on the findings alone, not on the form they are printed in.
    return Findings.empty() ? ExitOk : ExitProblems;
}

// The brackets of the usage line nest, as --bits and --ink are refused without --target. Formats,
// panels and rules are taken from their tables, so a new rule shows up here by itself.
std::string LintHelp() {
    std::string Help = "usage: ff1 lint FONT [--target FORMAT [--bits " +
                       UsageValueOf(*BitsOption(), {}) + " [--ink " +
                       UsageValueOf(*InkOption(), {}) + "]]] [--palette PANEL] [--json]\n\n";
    Help += Paragraph(
        "Checks the design of FONT for the device it is made for and prints one line a finding, "
        "slot N \"c\": RULE: what and why (font: RULE: ... for the whole font), then how many "
        "there are. --target FORMAT checks it for that export (" +
        NamesOf(ExportedFormats(), "or") +
        ", as ff1 export --format names them), at the bits a pixel and by the ink rule --bits and "
        "--ink give as export takes them; --palette PANEL for that panel of ff1 render --palette "
        "(" +
        PaletteNames() +
        "). Inked is any level but empty. --json writes the same findings as one JSON array of "
        "objects with the keys slot (-1 for the whole font), character, rule, message and cells "
        "(the glyph's cells it concerns, a list of [column, row]). Exits 0 with no finding, 1 "
        "with findings, and 2 for bad usage or a file that cannot be read as a font.");
    Help += Paragraph("The rules:");
    for (const TDesignRule& Rule : DesignRules())
        Help += Paragraph(Rule.Name + ": " + Rule.Help);
    return Help;
}
