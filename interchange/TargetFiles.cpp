/*
 * Picks an export format by name or file extension and writes the font as that format's file.
 * WriteTargetFile has TargetBytes build the entire contents in memory first, through the LVGL, GFX
 * or OpenType writer, and only then replaces the file, so a refused font leaves an existing file
 * untouched.
 */
#include "interchange/TargetFiles.h"

#include "interchange/FontFiles.h"
#include "interchange/GfxFormat.h"
#include "interchange/LvglFormat.h"
#include "interchange/OtbFormat.h"
#include "platform/SafeWrite.h"

#include <filesystem>
#include <sstream>

std::optional<TTargetFormat> TargetFormatNamed(const std::string& Name) {
    if (Name == "lvgl")
        return TTargetFormat::Lvgl;
    if (Name == "gfx")
        return TTargetFormat::Gfx;
    if (Name == "otb")
        return TTargetFormat::Otb;
    return std::nullopt;
}

std::optional<TTargetFormat> TargetFormatOfName(const std::string& FileName) {
    // The lowered extension is compared with what ExtensionOf returns, so a format is tied to its
    // extension in that one place.
    const std::string Extension = LoweredExtensionOf(FileName);
    for (const TTargetFormat Format : {TTargetFormat::Lvgl, TTargetFormat::Gfx, TTargetFormat::Otb})
        if (Extension == ExtensionOf(Format))
            return Format;
    return std::nullopt;
}

std::string ExtensionOf(TTargetFormat Format) {
    switch (Format) {
    case TTargetFormat::Lvgl:
        return ".c";
    case TTargetFormat::Gfx:
        return ".h";
    case TTargetFormat::Otb:
        return ".otb";
    }
    return {};
}

std::optional<std::array<bool, 4>> InkLevelsNamed(const std::string& Names) {
    std::array<bool, 4> Ink{};
    std::stringstream Stream(Names);
    bool Any = false;
    // After a closing comma getline finds no further name, so "silver," is accepted; spaces are
    // not trimmed, so "silver, white" yields nothing.
    for (std::string Name; std::getline(Stream, Name, ',');) {
        bool Known = false;
        // Empty is never ink: a target's ground.
        for (int Brightness = 1; Brightness < 4; ++Brightness)
            if (LevelNames[CodeOfBrightness[Brightness]] == Name)
                Ink[Brightness] = Known = true;
        if (!Known)
            return std::nullopt;
        Any = true;
    }
    // An empty string gives no names and so no value, rather than a rule under which no level is
    // ink.
    return Any ? std::optional(Ink) : std::nullopt;
}

namespace {

// The bytes of the file for a target, whole, so that nothing is written of a font it refuses.
std::vector<std::uint8_t> TargetBytes(const std::string& FileName, const Ttipofont1& Font,
                                      TTargetFormat Format, const TTargetOptions& Options) {
    const int BaseLine = BaseLineOf(Font, Options);
    // An OpenType family is the file's name as it stands: a name, not a C identifier.
    if (Format == TTargetFormat::Otb)
        return OtbBytes(Font, std::filesystem::path(FileName).stem().string(), BaseLine,
                        InkRuleOf(Options, Options.Bits), Options.Spacing);
    // Asked for after the OpenType case has returned, so that a name that is no C identifier does
    // not refuse an OpenType font.
    const std::string Name = TargetNameOf(FileName, Options);
    std::ostringstream Out;
    // Options.Bits has no say in either case: LVGL output stays at two bits, and GFX output takes
    // one bit with the ink levels of Options.
    if (Format == TTargetFormat::Lvgl)
        WriteLvgl(Out, Font, Name, BaseLine, Options.Spacing);
    else
        WriteGfx(Out, Font, Name, BaseLine, InkRuleOf(Options, 1), Options.Spacing);
    const std::string Text = Out.str();
    return {Text.begin(), Text.end()};
}

} // namespace

int WriteTargetFile(const std::string& FileName, const Ttipofont1& Font, TTargetFormat Format,
                    const TTargetOptions& Options) {
    const std::vector<std::uint8_t> Bytes = TargetBytes(FileName, Font, Format, Options);
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font", nullptr);
    return ControlGlyphsLeftOut(Font);
}
