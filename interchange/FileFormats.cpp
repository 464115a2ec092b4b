/*
 * Holds the table of font formats and answers from it what can be read or written, which format a
 * file's name calls for, and how formats are listed in filters and messages. A list holds pointers
 * to the objects the format functions return by reference, so formats are told apart by address
 * and a list owns none of them. To read or write, ImportFontFile and WriteFontFile pick a list,
 * FormatOrRefuse finds the format in it by the file's name or throws, and the format's own Read or
 * Write does the work.
 */
#include "interchange/FileFormats.h"

#include "font/FontError.h"
#include "interchange/formats/bdf/BdfFormat.h"
#include "interchange/formats/bmfont/BmfontFormat.h"
#include "interchange/formats/bmfont/BmfontXmlFormat.h"
#include "interchange/formats/carray/CArrayFormat.h"
#include "interchange/formats/ff1/Ff1Format.h"
#include "interchange/formats/gfx/GfxFormat.h"
#include "interchange/formats/godot/GodotFormat.h"
#include "interchange/formats/love/LoveFormat.h"
#include "interchange/formats/lvgl/LvglBinFormat.h"
#include "interchange/formats/lvgl/LvglFormat.h"
#include "interchange/formats/otb/OtbFormat.h"
#include "interchange/formats/outline/OutlineFormat.h"
#include "interchange/formats/pcf/PcfFormat.h"
#include "interchange/formats/psf/PsfFormat.h"
#include "interchange/formats/sheet/SheetFormat.h"
#include "interchange/formats/text/TextFormat.h"
#include "interchange/formats/winfnt/WinFntFormat.h"
#include "platform/FileStream.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// Keeps the order of Formats, so lists cut from the table stay in its order.
TFormats Where(const std::function<bool(const TFileFormat&)>& Keeps,
               const TFormats& Formats = FileFormats()) {
    TFormats Kept;
    for (const TFileFormat* Format : Formats)
        if (Keeps(*Format))
            Kept.push_back(Format);
    return Kept;
}

// The lambda takes an unsigned char because std::tolower is undefined for most negative values,
// which a plain char may hold.
std::string Lowered(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char Character) { return std::tolower(Character); });
    return Text;
}

// Runs the extensions of the formats together in one list: FF_1 and C array with ";" between give
// "*.ff1;*.inc".
std::string Patterns(const TFormats& Formats, const std::string& Between) {
    std::vector<std::string> Each;
    for (const TFileFormat* Format : Formats)
        for (const std::string& Extension : Format->Extensions)
            Each.push_back("*" + Extension);
    std::string Text;
    for (const std::string& Pattern : Each)
        Text += (Text.empty() ? "" : Between) + Pattern;
    return Text;
}

// Goes by the name alone; the file is not opened here. The result refers to the format itself, not
// to the list, so it outlives a temporary list passed as Formats.
const TFileFormat& FormatOrRefuse(const std::string& FileName, const TFormats& Formats,
                                  const std::string& Doing) {
    if (const TFileFormat* Format = FormatOfFile(FileName, Formats))
        return *Format;
    throw EFontError("Cannot " + Doing + " \"" + ExpandFileName(FileName) +
                     "\". Its name names no kind of font file that is " +
                     (Doing == "read" ? "read" : "written") + ": " +
                     KindsWithExtensionsOf(Formats, "or") + ".");
}

} // namespace

// The table: one row a format, in the order lists show them.
const TFormats& FileFormats() {
    // Filled on the first call, which calls the format functions in turn, so the table does not
    // depend on the order in which source files are initialised.
    static const TFormats Formats = {
        &Ff1FileFormat(),       &BdfFileFormat(),    &PcfFileFormat(),   &WinFntFileFormat(),
        &OutlineFileFormat(),   &TextFileFormat(),   &LvglFileFormat(),  &LvglBinFileFormat(),
        &GfxFileFormat(),       &OtbFileFormat(),    &PsfFileFormat(),   &BmfontFileFormat(),
        &BmfontXmlFileFormat(), &CArrayFileFormat(), &SheetFileFormat(), &GodotFileFormat(),
        &LoveFileFormat(),
    };
    return Formats;
}

TFormats ReadFormats() {
    return Where([](const TFileFormat& Format) { return Format.Read != nullptr; });
}

TFormats FontFormats() {
    return Where([](const TFileFormat& Format) {
        // A format of this use that can only be read is left out; TargetFormats makes no such
        // test.
        return Format.Use == TFormatUse::Font && Format.Write != nullptr;
    });
}

TFormats TargetFormats() {
    return Where([](const TFileFormat& Format) { return Format.Use == TFormatUse::Target; });
}

TFormats FormatsBut(const TFormats& Formats, const TFileFormat& Left) {
    return Where([&](const TFileFormat& Format) { return &Format != &Left; }, Formats);
}

TFormats FormatsTaking(const TFormats& Formats, const TExportOption& Option) {
    return Where([&](const TFileFormat& Format) { return Takes(Format, Option); }, Formats);
}

TFormats FormatsTaking(const TFormats& Formats, const TImportOption& Option) {
    return Where([&](const TFileFormat& Format) { return Takes(Format, Option); }, Formats);
}

std::vector<TFormatPreset> PresetsOf(const TFormats& Formats) {
    std::vector<TFormatPreset> Presets;
    for (const TFileFormat* Format : Formats)
        Presets.insert(Presets.end(), Format->Presets.begin(), Format->Presets.end());
    return Presets;
}

namespace {

// How much of a file's name the longest of a format's extensions it ends with takes, in any case;
// 0 for none. A name that is only an extension (".bdf") has none.
std::size_t ExtensionLength(const std::string& FileName, const TFileFormat& Format) {
    // Only the last part of the path counts, and only the name is lowered, so Extensions must be
    // written in lower case to match.
    const std::string Name = Lowered(std::filesystem::path(FileName).filename().string());
    // The longest is wanted so that RenamedFor cuts a double ending whole: with ".gz" and
    // ".pcf.gz" both listed, "a.pcf.gz" gives 7.
    std::size_t Length = 0;
    for (const std::string& Extension : Format.Extensions)
        if (Name.size() > Extension.size() && Name.ends_with(Extension))
            Length = std::max(Length, Extension.size());
    return Length;
}

} // namespace

// Null when no format fits. When two list the same ending, the earlier in Formats wins.
const TFileFormat* FormatOfFile(const std::string& FileName, const TFormats& Formats) {
    // By the name's ending, so that ".pcf.gz" names PCF where ".gz" alone names nothing.
    for (const TFileFormat* Format : Formats)
        if (ExtensionLength(FileName, *Format) > 0)
            return Format;
    return nullptr;
}

std::string RenamedFor(const std::string& FileName, const TFileFormat& From,
                       const TFileFormat& To) {
    const std::filesystem::path Path(FileName);
    std::string Name = Path.filename().string();
    // A name without an ending of From loses nothing and gets the new one added: from FF_1 to C
    // array, "Small.FF1" becomes "Small.inc" but "Small.txt" becomes "Small.txt.inc".
    Name.resize(Name.size() - ExtensionLength(FileName, From));
    return (Path.parent_path() / (Name + To.Extensions.front())).string();
}

// Exact in case, unlike FormatOfFile: "ff1" finds FF_1, "FF1" does not.
const TFileFormat* FormatNamed(const std::string& Name, const TFormats& Formats) {
    for (const TFileFormat* Format : Formats)
        if (Format->Name == Name)
            return Format;
    return nullptr;
}

int IndexOf(const TFileFormat& Format, const TFormats& Formats) {
    const auto Found = std::find(Formats.begin(), Formats.end(), &Format);
    return Found == Formats.end() ? -1 : static_cast<int>(Found - Formats.begin());
}

// Pairs of a caption and its patterns, in the order of Formats, such as "FF_1 font (*.ff1)|*.ff1".
// Commas part the patterns shown in the caption, semicolons those that do the filtering.
std::string FilterOf(const TFormats& Formats) {
    std::string Filter;
    for (const TFileFormat* Format : Formats)
        Filter += (Filter.empty() ? "" : "|") + Format->Caption + " (" + Patterns({Format}, ", ") +
                  ")|" + Patterns({Format}, ";");
    return Filter;
}

std::string JointFilterOf(const TFormats& Formats) {
    return KindsOf(Formats, "or") + " font (" + Patterns(Formats, ", ") + ")|" +
           Patterns(Formats, ";");
}

std::string KindsOf(const TFormats& Formats, const std::string& Conjunction) {
    std::vector<std::string> Kinds;
    for (const TFileFormat* Format : Formats)
        Kinds.push_back(Format->Kind);
    return JoinedForASentence(Kinds, Conjunction);
}

std::string KindsWithExtensionsOf(const TFormats& Formats, const std::string& Conjunction) {
    std::vector<std::string> Kinds;
    for (const TFileFormat* Format : Formats) {
        std::string Extensions;
        for (const std::string& Extension : Format->Extensions)
            Extensions += (Extensions.empty() ? "" : ", ") + Extension;
        Kinds.push_back(Format->Kind + " (" + Extensions + ")");
    }
    return JoinedForASentence(Kinds, Conjunction);
}

TImported ImportFontFile(const std::string& FileName, const TImportOptions& Options) {
    return FormatOrRefuse(FileName, ReadFormats(), "read").Read(FileName, Options);
}

// Reads with the default options and hands on only the font of what was imported.
Ttipofont1 ReadFontFile(const std::string& FileName) {
    return ImportFontFile(FileName).Font;
}

void WriteFontFile(const std::string& FileName, const Ttipofont1& Font,
                   const TTargetOptions& Options) {
    // Wider than FontFormats: targets are included too, as long as they have a Write.
    const TFormats Written =
        Where([](const TFileFormat& Format) { return Format.Write != nullptr; });
    FormatOrRefuse(FileName, Written, "write").Write(FileName, Font, Options);
}
