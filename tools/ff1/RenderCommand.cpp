/*
 * Draws a font into a bitmap and saves it, in one of three ways: as a device screen if the device
 * options ask for one, as a line of text if --text was given, or else as an overview of the font.
 * ParseOptions settles which options go together before the font is loaded. The drawing is
 * finished before the output file is checked and written.
 */
#include "font/FontReader.h"
#include "platform/Bitmap.h"
#include "platform/CodePages.h"
#include "render/OverviewDrawing.h"
#include "render/TextDrawing.h"
#include "render/WindowSizes.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/DeviceRender.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/Options.h"

#include <optional>
#include <ostream>

namespace {

constexpr int LargestScale = 64;

struct TRenderOptions {
    std::string Font;
    std::string Output;
    // Optional so that an empty --text still counts as given and draws a line of text, not the
    // overview.
    std::optional<std::string> Text;
    int Scale = 1;
    int Spacing = 0;
    bool Inverted = false;
    bool Force = false;
    TDeviceRequest Device;
};

TRenderOptions ParseOptions(const TArguments& Arguments) {
    TRenderOptions Options;
    TOptionReaders Readers = {
        {"-o", [&](const std::string& Value) { Options.Output = Value; }},
        {"--text", [&](const std::string& Value) { Options.Text = Value; }},
        {"--scale",
         [&](const std::string& Value) {
             Options.Scale = WholeNumber(Value, 1, LargestScale,
                                         "--scale takes a whole number from 1 to " +
                                             std::to_string(LargestScale));
         }},
        {"--spacing",
         [&](const std::string& Value) {
             Options.Spacing = WholeNumber(Value, 0, LargestLetterSpacing,
                                           "--spacing takes a whole number from 0 to " +
                                               std::to_string(LargestLetterSpacing));
         }},
        {"--ramp",
         [&](const std::string& Value) {
             if (Value != "normal" && Value != "inverted")
                 throw EUsage("--ramp is normal or inverted");
             Options.Inverted = Value == "inverted";
         }},
    };
    // Adds readers that fill Options.Device, so it has to come before ReadOptions looks names up
    // in the map.
    AddDeviceOptions(Readers, Options.Device);
    ReadOptions(Arguments, "render", Readers,
                [&](const std::string& Argument) {
                    if (!Options.Font.empty())
                        throw EUsage("render takes one font");
                    Options.Font = Argument;
                },
                {{"--force", &Options.Force}, {"--gap", &Options.Device.Screen.Gap}});
    if (Options.Font.empty() || Options.Output.empty())
        throw EUsage("render needs a font and -o OUT.png");
    // --gap is a plain flag without a reader of its own that could note its name, so it is noted
    // here for the complaint below. It replaces a name noted earlier.
    if (Options.Device.Screen.Gap)
        Options.Device.DisplayOption = "--gap";
    if (!Options.Device.Asked && !Options.Device.DisplayOption.empty())
        throw EUsage(Options.Device.DisplayOption + " is for --display");
    // Only an inverted ramp is refused: "--ramp normal" equals the default and cannot be told from
    // no --ramp.
    if (Options.Device.Asked && Options.Inverted)
        throw EUsage("--ramp is for the overview and a line of text; --display takes --palette");
    return Options;
}

// The slots that set Text, as the character box maps characters. Characters the font cannot show
// are left out and named on Err.
std::vector<int> TextSlots(const std::string& Text, const Ttipofont1& Font, std::ostream& Err) {
    std::vector<int> Slots;
    for (const char32_t Character : Utf32Of(Text)) {
        const int Slot = SlotOfCharacter(Character);
        // The test for a negative slot must come first, as Slot then indexes Letters. A character
        // that occurs twice without a glyph is named twice.
        if (Slot < 0 || !Font.Letters[Slot].Present) {
            Err << "ff1: the font has no glyph for \"" << Utf8Of(Character) << "\"; left out\n";
            continue;
        }
        // Slots keep the order of the text, repeats included.
        Slots.push_back(Slot);
    }
    return Slots;
}

std::unique_ptr<TBitmap> DrawText(const std::vector<int>& Slots, const Ttipofont1& Font,
                                  int Spacing, const TPalette& Palette) {
    // An empty text, or one whose characters were all left out, can have no width; the minimum of
    // 1 keeps the bitmap from having an empty side.
    auto Bitmap = std::make_unique<TBitmap>(std::max(TextLineWidth(Font, Slots, Spacing), 1),
                                            std::max(RowsOf(Font), 1));
    DrawTextLine(*Bitmap->Canvas, Font, Slots, Spacing, Palette);
    return Bitmap;
}

} // namespace

int RenderCommand(const TArguments& Arguments, std::ostream&, std::ostream& Err) {
    const TRenderOptions Options = ParseOptions(Arguments);
    Ttipofont1 Font;
    LoadFont(Options.Font, Font);
    // Serves the line of text and the overview; the device drawing gets its settings from
    // Options.Device instead.
    const TPalette& Palette = Options.Inverted ? InvertedColors : CodeColors;
    std::unique_ptr<TBitmap> Bitmap;
    if (Options.Device.Asked) {
        // Without --text the screen shows ScreenSampleText. The characters go in as they are,
        // without passing through TextSlots.
        Bitmap = DrawDeviceRequest(Font, Utf32Of(Options.Text.value_or(ScreenSampleText)),
                                   Options.Spacing, Options.Device);
    } else if (Options.Text) {
        Bitmap = DrawText(TextSlots(*Options.Text, Font, Err), Font, Options.Spacing, Palette);
    } else {
        Bitmap = std::make_unique<TBitmap>(OverviewBoxWidth, OverviewBoxHeight);
        DrawOverview(*Bitmap->Canvas, Font, OverviewBoxWidth, Palette);
    }
    // Comes after the drawing, so a font that cannot be loaded is reported first, and before the
    // save, so a refused output stays untouched.
    RefuseReadOnly(Options.Output, Options.Force);
    // None of the drawings above is given the scale; it takes effect only in saving.
    Bitmap->SaveToFile(Options.Output, Options.Scale);
    return ExitOk;
}
