/*
 * Maps characters to slot numbers and sets lines of slots, measuring them or drawing them with a
 * position that moves right slot by slot. Measuring and drawing take each slot's width from the
 * same function, so a line fills the width measured for it at the same spacing and scale. A
 * character without a slot stays in the line as -1 and ends up as a framed gap, so it is neither
 * dropped nor an error.
 */
#include "render/TextDrawing.h"

#include "platform/CodePages.h"
#include "render/GlyphDrawing.h"

#include <algorithm>

namespace {

bool HasGlyph(const Ttipofont1& Font, int Slot) {
    // The range is tested first, so that a slot of -1 is never used as an index.
    return Slot >= 0 && Slot < GlyphSlots && Font.Letters[Slot].Present;
}

// A gap is half as wide as the glyphs are high, and never less than two pixels.
int GapWidth(const Ttipofont1& Font) {
    // 13 rows give a gap of 6 columns; 3 rows would give 1, which is raised to 2.
    return std::max(RowsOf(Font) / 2, 2);
}


void DrawGap(TCanvas& Canvas, int Left, int Top, int Width, int Height) {
    Canvas.Pen.Color = GapMarkColor;
    Canvas.MoveTo(Left, Top);
    Canvas.LineTo(Left + Width - 1, Top);
    Canvas.LineTo(Left + Width - 1, Top + Height - 1);
    Canvas.LineTo(Left, Top + Height - 1);
    Canvas.LineTo(Left, Top);
}

} // namespace

int SlotOfAnsiCode(std::uint8_t Code) {
    const int Oem = OemCodeOfAnsi(Code);
    return Oem >= 0 && SlotOfCode(Oem) < GlyphSlots ? SlotOfCode(Oem) : -1;
}

int SlotOfCharacter(char32_t Character) {
    const int Ansi = UnicodeToAnsiChar(Character);
    return Ansi < 0 ? -1 : SlotOfAnsiCode(static_cast<std::uint8_t>(Ansi));
}

std::vector<int> SlotsOfCharacters(const std::u32string& Text) {
    std::vector<int> Slots;
    for (const char32_t Character : Text)
        Slots.push_back(SlotOfCharacter(Character));
    return Slots;
}

std::vector<std::string> LetterSpacingChoices() {
    std::vector<std::string> Choices;
    for (int Spacing = 0; Spacing <= LargestLetterSpacing; ++Spacing)
        Choices.push_back(std::to_string(Spacing));
    return Choices;
}

int WidthOnLine(const Ttipofont1& Font, int Slot) {
    return HasGlyph(Font, Slot) ? Font.Letters[Slot].Width : GapWidth(Font);
}

int TextLineWidth(const Ttipofont1& Font, const std::vector<int>& Slots, int Spacing, int Scale) {
    int Width = 0;
    for (const int Slot : Slots)
        Width += WidthOnLine(Font, Slot) + Spacing;
    // The loop adds Spacing after the last slot too, so one is taken off: widths 5 and 7 with
    // spacing 2 sum to 16, giving 14. An empty line would come out as -Spacing without the test.
    return Slots.empty() ? 0 : (Width - Spacing) * Scale;
}

void DrawTextLine(TCanvas& Canvas, const Ttipofont1& Font, const std::vector<int>& Slots,
                  int Spacing, const TPalette& Palette, int Scale, int Left, int Top) {
    Canvas.Brush.Color = Palette[0];
    Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
    int X = Left;
    for (const int Slot : Slots) {
        if (HasGlyph(Font, Slot))
            DrawGlyph(Canvas, Font.Letters[Slot], X, Top, Palette, Scale);
        else
            DrawGap(Canvas, X, Top, GapWidth(Font) * Scale, std::max(RowsOf(Font), 1) * Scale);
        // Spacing is scaled along with the width, as in TextLineWidth.
        X += (WidthOnLine(Font, Slot) + Spacing) * Scale;
    }
}
