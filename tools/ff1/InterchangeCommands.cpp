// export and import between FF_1 and the interchange forms, BDF and text, told apart by extension,
// and export to the targets LVGL, Adafruit GFX and OpenType bitmap fonts.

#include "font/FontReader.h"
#include "font/FontWriter.h"
#include "interchange/FontFiles.h"
#include "interchange/TargetFiles.h"
#include "render/TextDrawing.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/Options.h"

#include <filesystem>

namespace {

// An empty optional compares unequal to both values, so an unknown extension is refused together
// with FF_1, and the dereference at the end has a value to read.
TFontFormat InterchangeFormatOf(const std::string& FileName) {
    const std::optional<TFontFormat> Format = FormatOfName(FileName);
    if (Format != TFontFormat::Bdf && Format != TFontFormat::Text)
        throw EUsage("\"" + FileName + "\" is neither a .bdf nor a .txt file");
    return *Format;
}

// What export was asked to write: the output and its format, named or told by the extension.
struct TExportRequest {
    // In the order given: the font to read, then the output.
    std::vector<std::string> Files;
    std::optional<std::string> Format;
    TTargetOptions Options;
    // These flags record that an option was given, which its value alone cannot tell: "--spacing
    // 0" sets SpacingGiven and is refused for a BDF just as "--spacing 3" is.
    bool InkGiven = false;
    bool BitsGiven = false;
    bool SpacingGiven = false;
    bool Force = false;
};

// The readers write into Request through references, so they must not outlive this function. They
// check single values; whether an option suits the format is decided later, once the format is
// known.
TExportRequest ReadExportRequest(const TArguments& Arguments) {
    TExportRequest Request;
    const TOptionReaders Readers = {
        {"--format", [&](const std::string& Value) { Request.Format = Value; }},
        {"--name", [&](const std::string& Value) { Request.Options.Name = Value; }},
        {"--base-line",
         [&](const std::string& Value) {
             // The bounds are inclusive, and the message is built from the same constant as the
             // limit, so the two change together.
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
                {{"--force", &Request.Force}});
    if (Request.Files.size() != 2)
        throw EUsage("export takes a font and an output file");
    return Request;
}

// Both option checks come before the write, so a refused combination leaves the output as it was.
// For instance, "--format otb --ink white" is refused unless "--bits 1" is given too.
void ExportToTarget(const TExportRequest& Request, TTargetFormat Format, const Ttipofont1& Font,
                    std::ostream& Err) {
    if (Request.BitsGiven && Format != TTargetFormat::Otb)
        throw EUsage("--bits is for --format otb");
    if (Request.InkGiven && Format != TTargetFormat::Gfx &&
        !(Format == TTargetFormat::Otb && Request.Options.Bits == 1))
        throw EUsage("--ink is for one bit a pixel: --format gfx, or otb with --bits 1");
    const int LeftOut = WriteTargetFile(Request.Files[1], Font, Format, Request.Options);
    if (LeftOut > 0)
        Err << "ff1: " << LeftOut << (LeftOut == 1 ? " glyph" : " glyphs")
            << " of control characters (slots 0 to 32) left out\n";
}

} // namespace

int ExportCommand(const TArguments& Arguments, std::ostream&, std::ostream& Err) {
    const TExportRequest Request = ReadExportRequest(Arguments);
    const std::string& Output = Request.Files[1];
    // A named format wins over the extension: "--format gfx" with OUT.txt writes a GFX header into
    // OUT.txt.
    const std::optional<TTargetFormat> Target =
        Request.Format ? TargetFormatNamed(*Request.Format) : TargetFormatOfName(Output);
    // The interchange form: named, or told by the extension; FF_1 stands for none.
    const TFontFormat Interchange = Target ? TFontFormat::Ff1
                                    : Request.Format
                                        ? (*Request.Format == "bdf"    ? TFontFormat::Bdf
                                           : *Request.Format == "text" ? TFontFormat::Text
                                                                       : TFontFormat::Ff1)
                                        : FormatOfName(Output).value_or(TFontFormat::Ff1);
    // Reached both by an unknown --format and by an output name that tells no usable format.
    // Throwing here means that neither file has been touched yet.
    if (!Target && Interchange == TFontFormat::Ff1)
        throw EUsage(Request.Format ? "--format takes lvgl, gfx, otb, bdf or text"
                                    : "\"" + Output +
                                          "\" is none of .c (LVGL), .h (Adafruit GFX), .otb, .bdf "
                                          "and .txt; --format names the format");
    Ttipofont1 Font;
    // The font is loaded before the output is looked at, so an unreadable font is reported first.
    LoadFont(Request.Files[0], Font);
    RefuseReadOnly(Output, Request.Force);
    if (Target) {
        ExportToTarget(Request, *Target, Font, Err);
        return ExitOk;
    }
    // A target has returned by now, so what is left is BDF or text, which would otherwise drop
    // these options silently. An empty Name or a negative BaseLine counts as not given; 0 is a
    // valid base line, hence the comparison with >= 0.
    if (!Request.Options.Name.empty() || Request.Options.BaseLine >= 0 || Request.InkGiven ||
        Request.BitsGiven || Request.SpacingGiven)
        throw EUsage("--name, --base-line, --ink, --bits and --spacing are for --format lvgl, gfx "
                     "and otb");
    // Passes on the input's name without folder and extension: "fonts/Small.ff1" gives "Small".
    WriteFontFile(Output, Font, Interchange,
                  std::filesystem::path(Request.Files[0]).stem().string());
    return ExitOk;
}

int ImportCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    std::vector<std::string> Files;
    bool Force = false;
    ReadOptions(Arguments, "import", {},
                [&](const std::string& Argument) { Files.push_back(Argument); },
                {{"--force", &Force}});
    if (Files.size() != 2)
        throw EUsage("import takes a .bdf or .txt file and an output font");
    // The extension is checked before the file is read, because InterchangeFormatOf runs first to
    // supply the argument. Only the input's extension is checked; the output is saved as FF_1
    // whatever its name.
    const Ttipofont1 Font = ReadFontFile(Files[0], InterchangeFormatOf(Files[0]));
    // Comes after the read and before the save: an input that fails to read ends the command with
    // the output untouched, and a refused output is not written to.
    RefuseReadOnly(Files[1], Force);
    SaveFont(Files[1], Font);
    return ExitOk;
}
