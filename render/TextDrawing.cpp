#include "render/TextDrawing.h"

#include "platform/CodePages.h"
#include "render/GlyphDrawing.h"

int SlotOfCharacter(char32_t Character) {
    const int Ansi = UnicodeToAnsiChar(Character);
    if (Ansi < 0)
        return -1;
    const int Slot = AnsiToOemChar(static_cast<std::uint8_t>(Ansi)) + 1;
    return Slot < GlyphSlots ? Slot : -1;
}

int TextLineWidth(const Ttipofont1& Font, const std::vector<int>& Slots) {
    int Width = 0;
    for (const int Slot : Slots)
        Width += Font.Letters[Slot].Width + 1;
    return Slots.empty() ? 0 : Width - 1;
}

void DrawTextLine(TCanvas& Canvas, const Ttipofont1& Font, const std::vector<int>& Slots,
                  const TPalette& Palette) {
    Canvas.Brush.Color = Palette[0];
    Canvas.FillRect({0, 0, Canvas.Width(), Canvas.Height()});
    int X = 0;
    for (const int Slot : Slots) {
        DrawGlyph(Canvas, Font.Letters[Slot], X, 0, Palette);
        X += Font.Letters[Slot].Width + 1;
    }
}
