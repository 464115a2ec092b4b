#include "tools/ff1/ImportRequest.h"

#include "interchange/kit/SlotMapping.h"
#include "tools/ff1/Options.h"

#include <algorithm>
#include <ostream>

namespace {

int InkBrightnessNamed(const std::string& Name) {
    for (int Brightness = 1; Brightness < 4; ++Brightness)
        if (LevelNames[CodeOfBrightness[Brightness]] == Name)
            return Brightness;
    throw EUsage("--ink takes one level: grey, silver or white");
}

} // namespace

TImportRequest ReadImportRequest(const TArguments& Arguments, const std::string& Subcommand,
                                 bool TakesForce) {
    TImportRequest Request;
    const TOptionReaders Readers = {
        {"--size",
         [&](const std::string& Value) {
             Request.Options.PixelSize = WholeNumber(
                 Value, 1, TallestGlyph,
                 "--size takes a whole number of pixels from 1 to " + std::to_string(TallestGlyph));
             Request.SizeGiven = true;
         }},
        {"--levels",
         [&](const std::string& Value) {
             if (!ReadLevelBounds(Value, Request.Options.LevelBounds))
                 throw EUsage("--levels takes three rising brightnesses from 1 to 255 joined by "
                              "commas, from which a pixel is grey, silver and white (" +
                              LevelBoundsText(NearestLevelBounds) + " by default)");
             Request.LevelsGiven = true;
         }},
        {"--ink",
         [&](const std::string& Value) {
             Request.Options.InkBrightness = InkBrightnessNamed(Value);
             Request.InkGiven = true;
         }},
    };
    TFlagOptions Flags;
    if (TakesForce)
        Flags["--force"] = &Request.Force;
    ReadOptions(
        Arguments, Subcommand, Readers,
        [&](const std::string& Argument) { Request.Files.push_back(Argument); }, Flags);
    return Request;
}

void CheckImportOptions(const TImportRequest& Request, const TFileFormat& Format) {
    if (Request.SizeGiven && !Format.ReadsSizes)
        throw EUsage("--size is for fonts of several strikes or outlines; a " + Format.Kind +
                     " font has one size");
    if (Request.LevelsGiven && !ReadsDeeperPixels(Format))
        throw EUsage("--levels is for fonts of more than 2 bits a pixel; a " + Format.Kind +
                     " font has none");
    if (Request.InkGiven && !ReadsOneBitPixels(Format))
        throw EUsage("--ink is for fonts of 1 bit a pixel; a " + Format.Kind + " font has none");
}

std::vector<std::string> ImportOptionWords(const TFileFormat& Format) {
    std::vector<std::string> Words;
    if (Format.ReadsSizes)
        Words.push_back("[--size N]");
    if (ReadsDeeperPixels(Format))
        Words.push_back("[--levels G,S,W]");
    if (ReadsOneBitPixels(Format))
        Words.push_back("[--ink LEVEL]");
    return Words;
}

void WriteImportReport(std::ostream& Out, const TImportReport& Report, const std::string& Prefix) {
    Out << Prefix << CountOf(Report.Placed, "glyph") << " placed: " << Report.Mapping;
    if (Report.PixelSize > 0)
        Out << "; " << Report.PixelSize << " pixels";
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
