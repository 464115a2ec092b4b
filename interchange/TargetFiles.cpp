#include "interchange/TargetFiles.h"

#include "interchange/GfxFormat.h"
#include "interchange/LvglFormat.h"
#include "interchange/OtbFormat.h"
#include "platform/SafeWrite.h"

#include <cctype>
#include <filesystem>
#include <sstream>

namespace {

std::string Lower(std::string Text) {
    for (char& Character : Text)
        Character = static_cast<char>(std::tolower(static_cast<unsigned char>(Character)));
    return Text;
}

} // namespace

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
    const std::string Extension = Lower(std::filesystem::path(FileName).extension().string());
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
    return Any ? std::optional(Ink) : std::nullopt;
}

int WriteTargetFile(const std::string& FileName, const Ttipofont1& Font, TTargetFormat Format,
                    const TTargetOptions& Options) {
    const int BaseLine = BaseLineOf(Font, Options);
    if (Format == TTargetFormat::Otb) {
        // The family is the file's name as it stands: a name, not a C identifier.
        const std::vector<std::uint8_t> Bytes =
            OtbBytes(Font, std::filesystem::path(FileName).stem().string(), BaseLine,
                     InkRuleOf(Options, Options.Bits));
        ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font", nullptr);
        return ControlGlyphsLeftOut(Font);
    }
    const std::string Name = TargetNameOf(FileName, Options);
    std::ostringstream Out;
    switch (Format) {
    case TTargetFormat::Lvgl:
        WriteLvgl(Out, Font, Name, BaseLine);
        break;
    case TTargetFormat::Gfx:
        WriteGfx(Out, Font, Name, BaseLine, InkRuleOf(Options, 1));
        break;
    case TTargetFormat::Otb:
        break;
    }
    const std::string Bytes = Out.str();
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "font", nullptr);
    return ControlGlyphsLeftOut(Font);
}
