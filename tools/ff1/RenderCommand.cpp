#include "editor/OverviewDrawing.h"
#include "font/FontFile.h"
#include "platform/Bitmap.h"
#include "platform/CodePages.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace {

// The overview box of the editor's window.
constexpr int OverviewWidth = 257;
constexpr int OverviewHeight = 329;
constexpr int LargestScale = 64;

struct TRenderOptions {
    std::string Font;
    std::string Output;
    std::optional<std::string> Text;
    int Scale = 1;
    bool Inverted = false;
};

int ParseScale(const std::string& Value) {
    int Scale = 0;
    const auto [End, Error] = std::from_chars(Value.data(), Value.data() + Value.size(), Scale);
    if (Error != std::errc() || End != Value.data() + Value.size() || Scale < 1 ||
        Scale > LargestScale)
        throw EUsage("--scale takes a whole number from 1 to " + std::to_string(LargestScale));
    return Scale;
}

TRenderOptions ParseOptions(const TArguments& Arguments) {
    TRenderOptions Options;
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index) {
        const std::string& Argument = Arguments[Index];
        const auto Value = [&]() -> const std::string& {
            if (++Index == Arguments.size())
                throw EUsage(Argument + " needs a value");
            return Arguments[Index];
        };
        if (Argument == "-o")
            Options.Output = Value();
        else if (Argument == "--text")
            Options.Text = Value();
        else if (Argument == "--scale")
            Options.Scale = ParseScale(Value());
        else if (Argument == "--ramp") {
            const std::string& Ramp = Value();
            if (Ramp != "normal" && Ramp != "inverted")
                throw EUsage("--ramp is normal or inverted");
            Options.Inverted = Ramp == "inverted";
        } else if (Argument.starts_with("-"))
            throw EUsage("render has no option " + Argument);
        else if (Options.Font.empty())
            Options.Font = Argument;
        else
            throw EUsage("render takes one font");
    }
    if (Options.Font.empty() || Options.Output.empty())
        throw EUsage("render needs a font and -o OUT.png");
    return Options;
}

// The slots that set Text: each character through Windows-1252 to code page 850, code c in slot
// c + 1. Characters the font cannot show are left out and named on Err.
std::vector<int> TextSlots(const std::string& Text, const Ttipofont1& Font, std::ostream& Err) {
    std::vector<int> Slots;
    const std::u32string Characters = Utf32Of(Text);
    for (const char32_t Character : Characters) {
        const int Ansi = UnicodeToAnsiChar(Character);
        const int Slot = Ansi < 0 ? -1 : AnsiToOemChar(static_cast<std::uint8_t>(Ansi)) + 1;
        if (Slot < 0 || Slot >= GlyphSlots || !Font.Letters[Slot].Present) {
            Err << "ff1: the font has no glyph for \"" << Utf8Of(Character) << "\"; left out\n";
            continue;
        }
        Slots.push_back(Slot);
    }
    return Slots;
}

// The text left to right, one empty column between glyphs.
std::unique_ptr<TBitmap> DrawText(const std::vector<int>& Slots, const Ttipofont1& Font) {
    int Width = 0;
    for (const int Slot : Slots)
        Width += Font.Letters[Slot].Width + 1;
    const int Height = RowsOf(Font);
    auto Bitmap = std::make_unique<TBitmap>(std::max(Width - 1, 1), std::max(Height, 1));
    int X = 0;
    for (const int Slot : Slots) {
        DrawGlyph(*Bitmap->Canvas, Font.Letters[Slot], X, 0);
        X += Font.Letters[Slot].Width + 1;
    }
    return Bitmap;
}

// Dark glyphs on white: every colour turned to its opposite.
void Invert(TBitmap& Bitmap) {
    TCanvas& Canvas = *Bitmap.Canvas;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            Canvas.Pixels(X, Y) = clWhite ^ TColor(Canvas.Pixels(X, Y));
}

} // namespace

int RenderCommand(const TArguments& Arguments, std::ostream&, std::ostream& Err) {
    const TRenderOptions Options = ParseOptions(Arguments);
    Ttipofont1 Font;
    LoadFont(Options.Font, Font);
    std::unique_ptr<TBitmap> Bitmap;
    if (Options.Text) {
        Bitmap = DrawText(TextSlots(*Options.Text, Font, Err), Font);
    } else {
        Bitmap = std::make_unique<TBitmap>(OverviewWidth, OverviewHeight);
        DrawOverview(*Bitmap->Canvas, Font, OverviewWidth);
    }
    if (Options.Inverted)
        Invert(*Bitmap);
    Bitmap->SaveToFile(Options.Output, Options.Scale);
    return ExitOk;
}
