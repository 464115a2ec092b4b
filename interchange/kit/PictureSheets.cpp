#include "interchange/kit/PictureSheets.h"

#include "font/FontError.h"
#include "interchange/kit/FileBytes.h"
#include "platform/FileStream.h"

#include <filesystem>

namespace {

// What cannot be cut, as the sentence of a refusal.
[[noreturn]] void Refuse(const std::string& FileName, const std::string& Reason) {
    throw EFontError("Cannot cut \"" + ExpandFileName(FileName) + "\" into glyphs: " + Reason +
                     ".");
}

std::optional<std::string> FirstLineOf(const std::string& FileName) {
    if (!std::filesystem::is_regular_file(FileName))
        return std::nullopt;
    std::string Line = WholeFile(FileName);
    Line = Line.substr(0, Line.find('\n'));
    if (Line.ends_with('\r'))
        Line.pop_back();
    return Line;
}

// An option given that the layout does not take: its flag.
std::optional<std::string> NotTaken(TSheetLayout Kind, bool GlyphString,
                                    const TImportOptions& Options) {
    const TImportOptions Defaults;
    if (Kind != TSheetLayout::Grid) {
        if (Options.Fixed)
            return "--fixed is for a grid (--grid WxH)";
        if (Options.Gutter != Defaults.Gutter)
            return "--gutter is for a grid (--grid WxH)";
        if (Options.Margin != Defaults.Margin)
            return "--margin is for a grid (--grid WxH)";
    }
    if (Kind == TSheetLayout::Godot && Options.Zoom != Defaults.Zoom)
        return "--zoom is for a grid or a strip; the Godot image font's .import states the cells";
    if ((Kind == TSheetLayout::Godot || GlyphString) && Options.FirstCode != Defaults.FirstCode)
        return std::string("--first is for a grid, or a strip without its glyph string; ") +
               (GlyphString ? "the glyph string beside it gives the codes"
                            : "the Godot image font's .import gives the codes");
    return std::nullopt;
}

TPictureLayout LayoutOrRefuse(const std::string& FileName, TLayoutOrReason Made) {
    if (auto* Reason = std::get_if<std::string>(&Made))
        Refuse(FileName, *Reason);
    return std::get<TPictureLayout>(std::move(Made));
}

} // namespace

TRgbaPicture ReadPngPicture(const std::string& FileName) {
    TRgbaPicture Picture;
    if (const auto Reason = DecodePng(WholeFile(FileName), Picture))
        throw EFontError("Cannot read \"" + ExpandFileName(FileName) +
                         "\" as a PNG picture: " + *Reason + ".");
    return Picture;
}

std::string GodotImportFileOf(const std::string& FileName) {
    return FileName + ".import";
}

std::string GlyphStringFileOf(const std::string& FileName) {
    return std::filesystem::path(FileName).replace_extension(".txt").string();
}

TSheetCut CutSheet(const std::string& FileName, const TRgbaPicture& Picture,
                   const TImportOptions& Options) {
    if (Options.GridWidth > 0 && Options.Strip)
        Refuse(FileName, "--grid and --strip are two layouts; give one of them");
    TSheetCut Cut;
    std::optional<std::string> GlyphString;
    if (Options.GridWidth > 0) {
        Cut.Kind = TSheetLayout::Grid;
    } else if (Options.Strip) {
        Cut.Kind = TSheetLayout::Strip;
        GlyphString = FirstLineOf(GlyphStringFileOf(FileName));
    } else if (std::filesystem::is_regular_file(GodotImportFileOf(FileName))) {
        Cut.Kind = TSheetLayout::Godot;
    } else {
        Refuse(FileName,
               "give the size of its cells (--grid WxH, in pixels) or --strip for a LÖVE "
               "strip; no Godot image font's " +
                   std::filesystem::path(GodotImportFileOf(FileName)).filename().string() +
                   " lies beside it to give its layout");
    }
    if (const auto Flag = NotTaken(Cut.Kind, GlyphString.has_value(), Options))
        Refuse(FileName, *Flag);
    switch (Cut.Kind) {
    case TSheetLayout::Grid:
        Cut.Layout = LayoutOrRefuse(FileName, GridLayout(Picture, Options));
        break;
    case TSheetLayout::Strip:
        Cut.Layout = LayoutOrRefuse(FileName, StripLayout(Picture, Options, GlyphString));
        break;
    case TSheetLayout::Godot: {
        const std::string ImportFile = GodotImportFileOf(FileName);
        const TGodotImportRead Read = ReadGodotImport(WholeFile(ImportFile));
        if (!Read.Import)
            Refuse(FileName, "its " + std::filesystem::path(ImportFile).filename().string() +
                                 " states no layout: " + Read.Reason);
        Cut.Layout =
            LayoutOrRefuse(FileName, GodotLayout(Picture.Width, Picture.Height, *Read.Import));
        break;
    }
    }
    Cut.Imported = GlyphsOfPicture(Picture, Cut.Layout, Options);
    return Cut;
}

TImportOptions SheetOptionsToStart(const std::string& FileName, const TRgbaPicture& Picture) {
    TImportOptions Options;
    const std::string ImportFile = GodotImportFileOf(FileName);
    if (std::filesystem::is_regular_file(ImportFile) &&
        ReadGodotImport(WholeFile(ImportFile)).Import)
        return Options;
    if (std::filesystem::is_regular_file(GlyphStringFileOf(FileName))) {
        Options.Strip = true;
        return Options;
    }
    const bool FromZero = Picture.Height % 8 == 0 && Picture.Height % 6 != 0;
    if (FromZero)
        Options.FirstCode = 0;
    Options.GridWidth = std::max(Picture.Width / 16, 1);
    Options.GridHeight = std::max(Picture.Height / (FromZero ? 8 : 6), 1);
    return Options;
}
